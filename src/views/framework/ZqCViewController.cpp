#include "views/framework/ZqCViewController.h"

#include <QWidget>
#include <algorithm>
#include <stdexcept>

#include "controller/ZqCRezodeCtrl.h"
#include "platform/Cp932.h"
#include "utility/ErrorTrace.h"
#include "utility/ZqCUtil.h"
#include "views/framework/CMainFrame.h"
#include "views/framework/ZqCScreenTable.h"
#include "views/framework/ZqCView.h"

namespace {

const char* const kMainTitle = "Sorvanta - メイン：SD00A010";
const char* const kUnexpectedException = "予期せぬ例外が発生しました。";

std::map<int, std::function<ZqCView*()>>& makerOverrides() {
    static std::map<int, std::function<ZqCView*()>> overrides;
    return overrides;
}

std::function<ZqCView*()> makerOf(const ZqCScreenTable& screens, int screenId) {
    if (auto it = makerOverrides().find(screenId); it != makerOverrides().end()) return it->second;
    if (const ZqCScreenRow* row = screens.FindScreenRow(screenId)) return row->make;
    for (const ZqCModeRow& row : screens.modes) {
        if (row.mainScreenId == screenId) return row.make;
    }
    return nullptr;
}

void recordFailure(const char* function, const char* messageUtf8, int kind) {
    SetErrorKind(kind, 0);
    PushErrorTraceIn(function, operator""_mb(messageUtf8, std::char_traits<char>::length(messageUtf8)), 0);
}

std::string rememberedFolder() {
    std::string folder;
    ZqCRezodeCtrl::getEntryFileDialogPath(folder);
    return folder;
}

// The next file dialog starts in the folder of the file chosen now; a cancelled one ("") changes
// nothing.
std::string rememberFolderOf(const std::string& path) {
    if (path.empty()) return "";
    std::string folder = path;
    ZqCUtil::RemoveFileSpec(folder);
    ZqCRezodeCtrl::setEntryFileDialogPath(folder);
    return path;
}

}  // namespace

ZqCViewController::ZqCViewController(int mode, const ZqCScreenTable& screens)
    : m_Screens(screens), m_Mode(mode) {}

ZqCViewController::~ZqCViewController() {
    if (m_pRezodeCtrl) m_pRezodeCtrl->resetAll();
    delete m_pRezodeCtrl;
}

ZqCView* ZqCViewController::MakeScreen(const ZqCScreenTable& screens, int screenId) {
    std::function<ZqCView*()> maker = makerOf(screens, screenId);
    return maker ? maker() : nullptr;
}

void ZqCViewController::SetScreenMaker(int screenId, std::function<ZqCView*()> maker) {
    if (maker) {
        makerOverrides()[screenId] = std::move(maker);
    } else {
        makerOverrides().erase(screenId);
    }
}

bool ZqCViewController::CreateView(CMainFrame* frame) {
    try {
        m_pMainFrame = frame;
        m_pRezodeCtrl = ZqCRezodeCtrlFactory::create(static_cast<unsigned>(m_Mode));
        if (MakeViews()) {
            // The frame is as wide as the widest screen of the mode needs, not as the whole display;
            // the main screen keeps the full height until it is switched to.
            m_ClientWidth = NeededWidth(m_pMainView, m_pMainView ? m_pMainView->markerId() : 0);
            for (const ZqCScreenRow& row : m_Screens.screens) {
                ZqCView* view = GetView(row.screenId);
                if (view && (row.shownInMode < 0 || row.shownInMode == m_Mode))
                    m_ClientWidth = std::max(m_ClientWidth, NeededWidth(view, row.markerId));
            }
            m_pMainFrame->ResizeClient(m_ClientWidth, QWIDGETSIZE_MAX);
            return true;
        }
        // Start-up ends on a failure here, so it is shown rather than left for later null screens.
        recordFailure("ZqCViewController::CreateView", "SYSTEMERROR:画面を作成できません。", ERRKIND_FAILURE);
    } catch (...) {
        recordFailure("ZqCViewController::CreateView", kUnexpectedException, ERRKIND_EXCEPTION);
    }
    ShowSystemError();
    return false;
}

bool ZqCViewController::MakeViews() {
    // The main screen is the one start-up made as the frame's first view; a mode outside 0-5 has none.
    if (m_Screens.FindModeRow(m_Mode)) {
        m_pMainView = m_pMainFrame->GetActiveView();
        if (!m_pMainView) return false;
        m_pMainView->SetControllers(this, m_pRezodeCtrl);
        m_Views[m_pMainView->screenId()] = m_pMainView;
    }
    for (const ZqCScreenRow& row : m_Screens.screens) {
        if (row.onlyMode >= 0 && row.onlyMode != m_Mode) continue;
        std::function<ZqCView*()> maker = makerOf(m_Screens, row.screenId);
        if (!maker) continue;
        ZqCView* view = maker();
        if (!view) return false;
        AdoptView(view, row.childId);
    }
    return true;
}

void ZqCViewController::AdoptView(ZqCView* view, int childId) {
    view->setObjectName(QStringLiteral("pane_") + QString::number(childId, 16).toUpper());
    view->SetControllers(this, m_pRezodeCtrl);
    m_pMainFrame->AddView(view);
    m_Views[view->screenId()] = view;
    view->OnInitialUpdate();
}

ZqCView* ZqCViewController::SwitchView(int screenId, int fromView, int index) {
    try {
        if (!m_pMainFrame) throw std::logic_error("SwitchView before CreateView");
        ZqCView* oldView = m_pMainFrame->GetActiveView();
        ZqCView* target = nullptr;
        if (const ZqCScreenRow* row = m_Screens.FindScreenRow(screenId)) {
            target = GetView(screenId);
            if (!target) throw std::logic_error("the screen is not made in this mode");
            FitFrameToView(target, row->markerId);
            m_pMainFrame->setWindowTitle(row->title ? QString::fromUtf8(row->title)
                                                    : platform::Cp932::toQString(row->titleOf(m_Mode)));
            if (row->getsFromView) target->SetFromView(fromView);
            target->InitView(row->getsIndex ? index : -1);
            // What InitView wrote (a note of several lines, controls shown or hidden) moves the marker.
            FitFrameToView(target, row->markerId);
        } else {
            m_pMainFrame->setWindowTitle(QString::fromUtf8(kMainTitle));
            m_pMainFrame->ResizeClient(m_ClientWidth, QWIDGETSIZE_MAX);
            const ZqCModeRow* mode = m_Screens.FindModeRow(m_Mode);
            if (!mode) {
                recordFailure("ZqCViewController::SwitchView", "想定外エラーが発生しました。",
                              ERRKIND_FAILURE);
                throw std::logic_error("mode outside 0-5");
            }
            target = m_pMainView;
            if (!target) throw std::logic_error("no main screen");
            // Main screens with a bottom marker are fitted to it; the others keep the full height.
            if (mode->markerId) FitFrameToView(target, mode->markerId);
            target->InitView(-1);
            if (mode->markerId) FitFrameToView(target, mode->markerId);
        }
        if (oldView) oldView->hide();
        target->show();
        m_pMainFrame->SetActiveView(target);
        target->update();
        return oldView;
    } catch (...) {
        recordFailure("ZqCViewController::SwitchView", kUnexpectedException, ERRKIND_EXCEPTION);
        ShowSystemError();
        return nullptr;
    }
}

void ZqCViewController::FitFrameToView(ZqCView* view, int markerId) {
    // A screen that has grown wider than the frame widens it, so that it shows no scroll bar.
    m_ClientWidth = std::max(m_ClientWidth, NeededWidth(view, markerId));
    m_pMainFrame->ResizeClient(m_ClientWidth, ClientHeightFor(view, markerId));
}

int ZqCViewController::ClientHeightFor(ZqCView* view, int markerId) const {
    const int most = m_pMainFrame->MaxClientHeight();
    if (!markerId) return most;
    // The window ends 10 pixels below the marker, its bottom border included. The screen fills the
    // client area from its top, so the marker's bottom within the screen is its bottom in the client.
    return std::min(view->contentBottom(markerId) + 10 - m_pMainFrame->FrameMargins().bottom(), most);
}

int ZqCViewController::NeededWidth(ZqCView* view, int markerId) const {
    return view ? view->widthFor(ClientHeightFor(view, markerId)) : 0;
}

void ZqCViewController::ResetViews() {
    m_Kind = -1;
    m_FileUnit = -1;
    if (m_pRezodeCtrl) m_pRezodeCtrl->resetAll();
    // The main screens reset themselves, and the run's data, when they are shown again.
    for (auto& [screenId, view] : m_Views) {
        if (view != m_pMainView) view->ResetState();
    }
}

bool ZqCViewController::IsMainView(int screenId) {
    // The salary-slip main screen (2434) has no CSV input and never opens the progress dialog.
    static constexpr int kConvertingMainViews[] = {141, 156, 162, 2439, 3040};
    return std::find(std::begin(kConvertingMainViews), std::end(kConvertingMainViews), screenId) !=
           std::end(kConvertingMainViews);
}

bool ZqCViewController::IsSpAc2Form() {
    DataKeyMap common;
    m_pRezodeCtrl->getCommonData(common);
    return m_pRezodeCtrl->isSpAc2Form(common);
}

ZqCView* ZqCViewController::GetView(int screenId) const {
    auto it = m_Views.find(screenId);
    return it == m_Views.end() ? nullptr : it->second;
}

ZqCView* ZqCViewController::GetActiveView() const {
    return m_pMainFrame ? m_pMainFrame->GetActiveView() : nullptr;
}

std::string ZqCViewController::SelectOpenFile(QWidget* owner, int filterFlags) {
    return rememberFolderOf(ZqCUtil::ShowOpenFileDialog(owner, filterFlags, rememberedFolder()));
}

std::string ZqCViewController::SelectSaveFile(QWidget* owner) {
    return rememberFolderOf(ZqCUtil::ShowSaveFileDialog(owner, rememberedFolder()));
}

std::string ZqCViewController::SelectFolder(QWidget* owner) {
    std::string chosen = ZqCUtil::ShowFolderDialog(owner, rememberedFolder());
    if (chosen.empty()) return "";
    // The next dialog starts inside the folder chosen now.
    ZqCRezodeCtrl::setEntryFileDialogPath(chosen + "/");
    return chosen;
}
