/*
 * Common base of the detail dialogs. It builds the controls from the table and wires the complete
 * and close buttons under trace names "<class>::<handler>". On init it loads the certificate at
 * m_Index through m_pRezodeCtrl. On complete it gathers the items, verifies them with its screen
 * kind and stores them. The opener must set m_pRezodeCtrl and m_Index before the dialog
 * initialises. m_ErrorControl holds the one marked control.
 */
#include "views/pension_mutual/ZqCDetailDlg.h"

#include <QDialog>
#include <algorithm>

#include "controller/ZqCRezodeCtrl.h"
#include "platform/Cp932.h"
#include "platform/MessageBox.h"
#include "utility/ErrorTrace.h"
#include "utility/ZqCUtil.h"
#include "views/framework/ErrorBox.h"
#include "views/framework/ZqCEraComboBox.h"

namespace {

// Message number of the discard-edits confirmation shown by "閉じる", Escape and the close box.
constexpr int kDiscardEdits = 42;

// Accepts only 1 to 9 plain digits, which keeps std::stoi inside int. "27" gives 27, while "",
// "-1" and "1234567890" give 0.
int numberOr0(const std::string& text) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::stoi(text);
}

}  // namespace

ZqCDetailDlg::ZqCDetailDlg(Setup setup, const std::vector<platform::ControlRow>& controls,
                           std::vector<Row> rows, QWidget* parent)
    : platform::Dialog(setup.title, parent), m_Setup(setup), m_Rows(std::move(rows)) {
    build(controls);
    if (m_Setup.completeIsDefault) setDefaultButton(m_Setup.completeId);
    onClicked(
        m_Setup.completeId, HandlerName(m_Setup.completeHandler).c_str(), [this] { OnBnClickedComplete(); },
        m_Setup.className);
    onClicked(
        m_Setup.closeId, HandlerName(m_Setup.closeHandler).c_str(), [this] { OnBnClickedClose(); },
        m_Setup.className);
}

std::string ZqCDetailDlg::HandlerName(const char* handler) const {
    return std::string(m_Setup.className) + "::" + handler;
}

bool ZqCDetailDlg::onInitDialog() {
    bool unreadable = false;
    const std::string name = HandlerName("OnInitDialog");
    platform::runGuarded({name.c_str(), m_Setup.className, __LINE__}, [&] {
        for (const Row& row : m_Rows)
            if (row.kind == ROW_ERA) controlAs<ZqCEraComboBox>(row.control)->SetEra("平成"_mb, true);
        PrepareControls();
        DataKeyMap record;
        if (!m_pRezodeCtrl->getDeduclListData(m_Index, record)) {
            unreadable = true;
            return;
        }
        LoadItems(record);
    });
    // The dialog closes with 0 from inside its own init, while onInitDialog still returns true.
    if (unreadable) {
        // The data list has traced the failure.
        ShowSystemError();
        endDialog(0);
    }
    return true;
}

void ZqCDetailDlg::LoadItems(const DataKeyMap& record) {
    for (const Row& row : m_Rows) {
        auto it = record.find(row.key);
        // A key missing from the record shows as empty text, or as the blank era entry.
        const std::string value = it == record.end() ? std::string() : it->second;
        if (row.kind == ROW_ERA) {
            // An era the list does not offer shows the blank entry.
            if (!controlAs<ZqCEraComboBox>(row.control)->SelectEra(numberOr0(value)))
                setCurrentIndex(row.control, 0);
        } else {
            setText(row.control, value);
        }
    }
}

DataKeyMap ZqCDetailDlg::GatherItems() {
    DataKeyMap items;
    for (const Row& row : m_Rows) {
        if (row.kind == ROW_ERA) {
            const int era = controlAs<ZqCEraComboBox>(row.control)->GetSelectedEra();
            // A blank era is stored as "". Reloading it, numberOr0("") gives 0, which falls back
            // to the blank entry.
            items[row.key] = era > 0 ? std::to_string(era) : "";
        } else {
            items[row.key] = text(row.control);
        }
    }
    return items;
}

void ZqCDetailDlg::FocusError(const ErrorInfo& error) {
    auto row =
        std::find_if(m_Rows.begin(), m_Rows.end(), [&](const Row& r) { return r.key == error.itemKey; });
    if (row == m_Rows.end()) return;
    ClearError();
    setFocusTo(row->control);
    m_ErrorControl = row->control;
    setErrorMark(m_ErrorControl, true);
}

void ZqCDetailDlg::ClearError() {
    if (m_ErrorControl) setErrorMark(m_ErrorControl, false);
    m_ErrorControl = 0;
}

void ZqCDetailDlg::OnBnClickedComplete() {
    bool finished = false;
    const std::string name = HandlerName(m_Setup.completeHandler);
    platform::runGuarded({name.c_str(), m_Setup.className, __LINE__}, [&] {
        DataKeyMap items = GatherItems();
        ErrorInfo error;
        if (!m_pRezodeCtrl->verifyDeductionData(m_Setup.screenKind, items, error)) {
            // Key 0: the check itself failed and has been shown as the system error.
            if (error.itemKey != 0) {
                ShowErrorInfo(window(), error);
                FocusError(error);
            }
            finished = true;
            return;
        }
        ClearError();
        // Runs after the check, so the check sees the items as typed and a subclass may still
        // reorder them before they are stored.
        PrepareStore(items);
        // The data list traces a failure; the dialog stays open.
        if (m_pRezodeCtrl->updateDeduclListData(m_Index, items)) endDialog(1);
        finished = true;
    });
    // An unexpected failure has been shown as the system error; nothing was stored.
    if (!finished) endDialog(0);
}

void ZqCDetailDlg::OnBnClickedClose() {
    // Only "Yes" ends the dialog, with closedResult. "No" keeps the dialog and its edits.
    if (ZqCUtil::ShowConfirmMessage(window(), kDiscardEdits,
                                    platform::MB_YESNO | platform::MB_ICONINFORMATION, {}) == platform::IDYES)
        endDialog(m_Setup.closedResult);
}

// Escape and the close box route through the same confirmation as "閉じる".
void ZqCDetailDlg::onCancel() {
    OnBnClickedClose();
}
