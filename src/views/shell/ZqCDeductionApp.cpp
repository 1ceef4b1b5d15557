#include "views/shell/ZqCDeductionApp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "platform/Cp932.h"
#include "platform/Dialog.h"
#include "platform/MessageBox.h"
#include "platform/QtTranslations.h"
#include "utility/ErrorTrace.h"
#include "utility/ZqCMsgDic.h"
#include "utility/ZqCUtil.h"
#include "views/framework/CMainFrame.h"
#include "views/framework/HandlerGuard.h"
#include "views/framework/ZqCNumericEdit.h"
#include "views/framework/ZqCView.h"
#include "views/framework/ZqCViewController.h"
#include "views/shell/ScreenTable.h"
#include "views/shell/ZqCA020Dlg.h"

namespace {

ZqCDeductionApp* g_theApp = nullptr;

const char* const kFunction = "ZqCDeductionApp::InitInstance";

std::string fromUtf8Literal(const char* utf8) {
    return operator""_mb(utf8, std::char_traits<char>::length(utf8));
}

void showStartFailure(const char* messageUtf8, int result) {
    SetErrorKind(ERRKIND_FAILURE, result);
    PushErrorTraceIn(kFunction, fromUtf8Literal(messageUtf8), result);
    ShowSystemError();
}

}  // namespace

ZqCDeductionApp::ZqCDeductionApp(QStringList arguments) : m_Arguments(std::move(arguments)) {
    g_theApp = this;
}

ZqCDeductionApp::~ZqCDeductionApp() {
    if (g_theApp == this) g_theApp = nullptr;
}

CMainFrame* ZqCDeductionApp::GetMainFrame() const {
    return m_pMainFrame.data();
}

std::string ZqCDeductionApp::GetKindNoun() {
    return g_theApp ? g_theApp->m_KindNoun : std::string();
}

int ZqCDeductionApp::Run(const std::function<int()>& eventLoop) {
    int result = 0;
    bool failed = false;
    try {
        if (InitInstance()) result = eventLoop();
    } catch (...) {
        ReportUnexpectedException();
        failed = true;
    }
    try {
        result = ExitInstance(result);
    } catch (...) {
        ReportUnexpectedException();
        failed = true;
    }
    return failed ? 1 : result;
}

bool ZqCDeductionApp::InitInstance() {
    InstallHandlerGuard();
    InstallNumberPasteNotice();
    ResetErrorTrace();
    EnableErrorLog();

    // Nothing of the program's own files is touched before the guard is held: a refused start
    // leaves the running instance's logs and previews alone.
    m_InstanceMutex.SetName();
    if (!m_InstanceMutex.Create()) {
        std::string text;
        ZqCMsgDic::LoadResString(166, text);
        platform::messageBox(nullptr, text, fromUtf8Literal("Sorvanta - メッセージ表示：SD00C030"),
                             platform::MB_OK | platform::MB_ICONERROR);
        return false;
    }
    m_bGuardObtained = true;
    InstallQtTranslations();
    DeleteOldErrorLogs();
    ZqCUtil::ClearTempFolder();

    ZqCA020Dlg kindDialog;
    if (kindDialog.doModal() != platform::IDOK) return false;
    int mode = kindDialog.GetMode();
    const ZqCModeRow* modeRow = ScreenTable().FindModeRow(mode);
    if (!modeRow) {
        SetErrorKind(ERRKIND_FAILURE, 0);
        PushErrorTraceIn(kFunction, fromUtf8Literal("想定外エラーが発生しました。"), 0);
        return false;
    }
    m_KindNoun = fromUtf8Literal(modeRow->kindNoun);

    if (!CheckCommandLineFile() || !CreateMainFrame(mode)) return false;
    m_pMainFrame->setWindowTitle(QString::fromUtf8("Sorvanta - メイン：SD00A010"));

    m_pViewController = std::make_unique<ZqCViewController>(mode, ScreenTable());
    // A run without every screen cannot go on: the failure has been shown.
    if (!m_pViewController->CreateView(m_pMainFrame)) return false;
    // Centred once its width follows the screens that CreateView made.
    m_pMainFrame->CenterWindow();
    m_pMainFrame->show();
    return true;
}

void ZqCDeductionApp::InstallQtTranslations() {
    // Qt's own texts (file dialogs, standard questions, edit menus) speak Japanese like the rest.
    // Without the catalogue the program still runs with those texts in English; the log says why.
    if (platform::QtTranslations::install()) return;
    const std::string file =
        platform::Cp932::fromUtf8(platform::QtTranslations::catalogue().string()).value_or("qtbase_ja.qm");
    SetErrorKind(ERRKIND_FAILURE, 0);
    PushErrorTraceIn("ZqCDeductionApp::InstallQtTranslations",
                     fromUtf8Literal("SYSTEMERROR:Qtの日本語翻訳を読み込めません。") + file, 0);
    LogSystemError();
}

bool ZqCDeductionApp::CheckCommandLineFile() {
    // A file named on the command line is opened as the run's document, which reads nothing from it.
    if (m_Arguments.isEmpty()) return true;
    QByteArray path = QFile::encodeName(m_Arguments.first());
    int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    int error = fd < 0 ? errno : 0;
    struct stat st {};
    bool regular = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (fd >= 0) ::close(fd);
    if (regular) return true;
    showStartFailure("SYSTEMERROR:コマンドラインのファイルを開けません。", error);
    return false;
}

bool ZqCDeductionApp::CreateMainFrame(int mode) {
    m_pMainFrame = new CMainFrame;
    m_pMainFrame->SetKindNoun(GetKindNoun());
    ZqCView* mainView =
        ZqCViewController::MakeScreen(ScreenTable(), ScreenTable().FindModeRow(mode)->mainScreenId);
    if (!mainView) {
        showStartFailure("SYSTEMERROR:メイン画面を作成できません。", 0);
        return false;
    }
    mainView->setObjectName(QStringLiteral("pane_E900"));
    m_pMainFrame->AddView(mainView);
    mainView->show();
    m_pMainFrame->SetActiveView(mainView);
    mainView->OnInitialUpdate();
    return true;
}

int ZqCDeductionApp::ExitInstance(int loopResult) {
    // The frame goes first, with every screen, as the windows are gone before the exit runs.
    delete m_pMainFrame.data();
    if (m_bGuardObtained) ZqCUtil::ClearTempFolder();
    FlushErrorTrace();
    m_pViewController.reset();
    return loopResult;
}
