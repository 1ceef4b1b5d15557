#include "views/framework/ZqCC010Dlg.h"

#include <QDialog>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "controller/ZqCProgressObserver.h"
#include "controller/ZqCRezodeCtrl.h"
#include "platform/Cp932.h"
#include "platform/MessageBox.h"
#include "platform/Windows.h"
#include "utility/ErrorTrace.h"
#include "utility/ZqCUtil.h"
#include "views/framework/ErrorBox.h"
#include "views/framework/SecretItems.h"
#include "views/framework/ZqCViewController.h"

namespace {

enum ControlId {
    IDC_PROGRESS = 1189,
    IDC_STATE = 1190,
    IDC_COUNT = 1191,
    IDC_OK = 1013,
    IDC_CANCEL = 1017,
};

constexpr int kMessageConfirmCancel = 45;

const std::vector<platform::ControlRow>& controlTable() {
    using platform::ControlKind;
    static const std::vector<platform::ControlRow> rows = {
        {IDC_PROGRESS, ControlKind::ProgressBar, "", 0, 0, 420},
        {IDC_STATE, ControlKind::Label, "データ保存（署名付与）中 ......"},
        {IDC_COUNT, ControlKind::Label, "（２０件目／５０件中）"},
        {IDC_OK, ControlKind::Button, "OK"},
        {IDC_CANCEL, ControlKind::Button, "キャンセル", 0, platform::SameLine},
    };
    return rows;
}

// The converter's codes for faults of the CSV file as a whole: the list of record errors would say
// nothing more, so the bar shows full and the count goes.
bool isFileLevelErrorCode(const std::string& code) {
    static const std::vector<std::string> FileLevelErrorCodes = {
        "HCD6012E", "HCD6013E", "HCD6019E", "HCD6020E", "HCD6022E", "HCD6024E", "HCD6025E",
        "HCD6029E", "HCD6063E", "HCD6070E", "HCD6071E", "HCD6121E", "HCD6150E",
    };
    return std::find(FileLevelErrorCodes.begin(), FileLevelErrorCodes.end(), code) !=
           FileLevelErrorCodes.end();
}

// The converter's own system error, which the controller has already shown.
const char* const kConverterSystemError = "HCD6000E";

}  // namespace

ZqCC010Dlg::ZqCC010Dlg(QWidget* parent)
    : platform::Dialog("Sorvanta - 状況表示：SD00C010", parent), m_pOwnerView(parent) {
    // A captioned popup: only its own buttons end it.
    dropSystemMenu();
    build(controlTable());
    using platform::LPARAM;
    using platform::WPARAM;
    onMessageNo(WM_PROGRESS_NOTIFY, "ZqCC010Dlg::OnProgressNotify", [this](WPARAM done, LPARAM total) {
        OnProgressNotify(static_cast<int>(done), static_cast<int>(total));
        return 0;
    });
    onMessageNo(WM_PROGRESS_START, "ZqCC010Dlg::OnProgressStart", [this](WPARAM, LPARAM) {
        OnProgressStart();
        return 0;
    });
    onMessageNo(WM_PROGRESS_END, "ZqCC010Dlg::OnProgressEnd", [this](WPARAM status, LPARAM) {
        OnProgressEnd(static_cast<int>(status));
        return 0;
    });
    onMessageNo(WM_SIGN_ERROR_END, "ZqCC010Dlg::OnSignErrorEnd", [this](WPARAM status, LPARAM) {
        OnSignErrorEnd(static_cast<int>(status));
        return 0;
    });
    onMessageNo(WM_EXECUTE, "ZqCC010Dlg::OnExecute", [this](WPARAM, LPARAM) {
        OnExecute();
        return 0;
    });
    onClicked(IDC_OK, "ZqCC010Dlg::OnBnClickedBC010OK", [this] { OnBnClickedBC010OK(); });
    onClicked(IDC_CANCEL, "ZqCC010Dlg::OnBnClickedBC010Cancel", [this] { OnBnClickedBC010Cancel(); });
    // Enter presses the default button, OK, and does nothing while OK is disabled (the job runs);
    // Escape does nothing.
    setKeyHook([this](int key, Qt::KeyboardModifiers, int) {
        if (key == Qt::Key_Escape) return true;
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        if (isEnabled(IDC_OK)) controlAs<QPushButton>(IDC_OK)->click();
        return true;
    });
}

ZqCC010Dlg::~ZqCC010Dlg() {
    // Out of the list before the observer goes; a thread still walking its copy of the list keeps
    // the observer alive, and its handle drops what is sent to this dialog once it is gone.
    if (m_pRezodeCtrl && m_pObserver) m_pRezodeCtrl->clearProgressObserver();
    WipeSecretItems(m_InputData);
}

void ZqCC010Dlg::SetControllers(ZqCViewController*, ZqCRezodeCtrl* rezodeCtrl) {
    m_pRezodeCtrl = rezodeCtrl;
}

void ZqCC010Dlg::SetInputData(const DataKeyMap& items) {
    WipeSecretItems(m_InputData);
    m_InputData = items;
}

bool ZqCC010Dlg::isConversion() const {
    return ZqCViewController::IsMainView(m_FromView);
}

bool ZqCC010Dlg::onInitDialog() {
    platform::runGuarded({"ZqCC010Dlg::OnInitDialog", __FILE__, __LINE__}, [this] {
        setText(IDC_COUNT, "算出中……"_mb);
        setEnabled(IDC_OK, false);
        setEnabled(IDC_CANCEL, false);
        m_pObserver = std::make_shared<ZqCProgressObserver>();
        m_pObserver->m_hWnd = platform::TargetHandle(this);
        m_pRezodeCtrl->clearProgressObserver();
        m_pRezodeCtrl->addProgressObserver(m_pObserver);
        platform::postMessage(this, WM_EXECUTE, static_cast<platform::WPARAM>(m_FromView), 0);
    });
    return true;
}

void ZqCC010Dlg::OnExecute() {
    try {
        const bool conversion = isConversion();
        setText(IDC_STATE, conversion ? "データ処理中……"_mb : "データ保存（署名付与）中……"_mb);
        ErrorInfo error;
        m_bStarting = true;
        const bool started = conversion ? m_pRezodeCtrl->convertCSVFileToSignedXML()
                                        : m_pRezodeCtrl->outputSignedXMLFile(m_InputData, error);
        m_bStarting = false;
        if (!started) {
            // Nothing ran: the controller has traced why, and the user learns it as the system error.
            ShowSystemError();
            endDialog(-2);
        } else if (m_bEndedWhileStarting) {
            OnProgressEnd(m_EndStatus);
        }
    } catch (...) {
        m_bStarting = false;
        endDialog(-2);
        throw;  // the handler's guard reports it
    }
}

void ZqCC010Dlg::OnProgressStart() {
    setEnabled(IDC_CANCEL, true);
    setFocusTo(IDC_CANCEL);
    setText(IDC_STATE, isConversion() ? "データ処理中……"_mb : "データ保存（署名付与）中……"_mb);
}

void ZqCC010Dlg::OnProgressNotify(int done, int total) {
    char count[1024];
    std::snprintf(count, sizeof count, "%d 件目／%d 件中"_mb.c_str(), done, total);
    setText(IDC_COUNT, count);
    setProgress(IDC_PROGRESS, done, total);
}

void ZqCC010Dlg::OnProgressEnd(int status) {
    m_EndStatus = status;
    if (m_bStarting) {
        m_bEndedWhileStarting = true;
        return;
    }
    // A saving run has no conversion errors: the list may still hold those of an earlier conversion.
    if (status == PROGRESS_NOTIFY_FAILED && isConversion()) {
        std::vector<CSVFileError> errors;
        m_pRezodeCtrl->getBatchConvertionXMLError(errors);
        if (!errors.empty() && isFileLevelErrorCode(errors.front().code)) {
            setProgress(IDC_PROGRESS, 1, 1);
            setText(IDC_COUNT, "");
        } else if (!errors.empty() && errors.front().code == kConverterSystemError) {
            endDialog(0);
        }
    }
    if (m_bCancelRequested) {
        m_bCancelRequested = false;
        endDialog(0);
    }
    showEnded();
}

void ZqCC010Dlg::showEnded() {
    setText(IDC_STATE, isConversion() ? "データ処理完了"_mb : "データ保存（署名付与）完了"_mb);
    setEnabled(IDC_OK, true);
    setEnabled(IDC_CANCEL, false);
    setFocusTo(IDC_OK);
}

void ZqCC010Dlg::OnSignErrorEnd(int status) {
    m_EndStatus = status;
    ErrorInfo error;
    m_pRezodeCtrl->getLastError(error);
    endDialog(0);
    // The run's own failures (signature, writing, the system error's code) name no item and are
    // shown nowhere else: every record with a message is shown.
    ShowErrorRecord(m_pOwnerView ? m_pOwnerView->window() : platform::Windows::mainWindow(), error);
    if (error.itemKey != 0)
        platform::postMessage(dynamic_cast<platform::MessageTarget*>(m_pOwnerView), WM_FOCUS_ERROR_ITEM,
                              static_cast<platform::WPARAM>(error.itemKey), 0);
}

void ZqCC010Dlg::OnBnClickedBC010OK() {
    switch (m_EndStatus) {
        case PROGRESS_NOTIFY_FAILED:
            endDialog(-1);
            break;
        case PROGRESS_NOTIFY_WARNED:
            endDialog(2);
            break;
        default:
            endDialog(1);
            break;
    }
}

void ZqCC010Dlg::OnBnClickedBC010Cancel() {
    // A save run that finishes while the question is open waits under its temporary names: Yes
    // then still takes back everything, No lets it commit and end as it would have.
    ZqCRezodeCtrl::CommitHold hold(*m_pRezodeCtrl);
    if (ZqCUtil::ShowConfirmMessage(window(), kMessageConfirmCancel,
                                    platform::MB_YESNO | platform::MB_ICONQUESTION, {}) != platform::IDYES)
        return;
    // The dialog stays until the job's end notice, which the cancel brings about.
    setEnabled(IDC_CANCEL, false);
    m_pRezodeCtrl->cancel();
    m_bCancelRequested = true;
}
