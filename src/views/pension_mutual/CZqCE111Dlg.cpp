/*
 * Builds the monthly contribution-breakdown dialog from two tables. The control table lays out
 * twelve month lines, each with a month label, an amount digits edit, a yen label and a remark
 * edit. The item rows bind each month's two data keys to those controls. ZqCDetailDlg reads,
 * checks and stores through these rows. This constructor only adds the IME switch on focus and the
 * capitals-and-width filter on each remark.
 */
#include "views/pension_mutual/CZqCE111Dlg.h"

#include <QLineEdit>
#include <array>

#include "utility/ZqCUtil.h"
#include "views/pension_mutual/ZqCBoxedTextFilter.h"

namespace {

enum ControlId { IDC_CLOSE = 3133, IDC_COMPLETE = 3134 };

// Month m (1-12): the amount is item 1109 + 2m on control 3107 + m, the remark 1110 + 2m on 3119 + m.
constexpr int amountControl(int month) {
    return 3107 + month;
}
constexpr int remarkControl(int month) {
    return 3119 + month;
}

// Shared by the blank heading label and every month label, so the amount and remark columns start
// at the same x position.
constexpr int kMonthWidth = 60;

// Full-width month names, indexed by month - 1.
const std::array<const char*, 12> kMonths = {"１月", "２月", "３月", "４月",   "５月",   "６月",
                                             "７月", "８月", "９月", "１０月", "１１月", "１２月"};

const std::vector<platform::ControlRow>& controlTable() {
    using platform::ControlKind;
    using platform::RightAlign;
    using platform::SameLine;
    // Built on the first call only, since the twelve month lines come from a loop; every later
    // call returns the same vector.
    static const std::vector<platform::ControlRow> rows = [] {
        std::vector<platform::ControlRow> r = {
            {0, ControlKind::GroupBox, "掛金額の内訳"},
            {0, ControlKind::Label, "", 0, 0, kMonthWidth},
            {0, ControlKind::Label, "金額", 0, SameLine, 200},
            {0, ControlKind::Label, "備考", 0, SameLine},
        };
        for (int month = 1; month <= 12; ++month) {
            r.push_back({0, ControlKind::Label, kMonths[month - 1], 0, 0, kMonthWidth});
            // Amounts take at most 15 digits, right-aligned in a 170-wide box.
            r.push_back({amountControl(month), ControlKind::DigitsEdit, "", 15, SameLine | RightAlign, 170});
            r.push_back({0, ControlKind::Label, "円　", 0, SameLine});
            r.push_back({remarkControl(month), ControlKind::Edit, "", 40, SameLine});
        }
        r.push_back({IDC_CLOSE, ControlKind::Button, "閉じる"});
        r.push_back({IDC_COMPLETE, ControlKind::Button, "入力完了", 0, SameLine});
        return r;
    }();
    return rows;
}

// Each month gives its amount row and then its remark row. For month 3 that is key 1115 on control
// 3110, then key 1116 on control 3122.
std::vector<ZqCDetailDlg::Row> itemRows() {
    std::vector<ZqCDetailDlg::Row> rows;
    for (int month = 1; month <= 12; ++month) {
        rows.push_back(
            {ZqCDetailDlg::ROW_EDIT, static_cast<DATA_KEY>(1109 + 2 * month), amountControl(month)});
        rows.push_back(
            {ZqCDetailDlg::ROW_EDIT, static_cast<DATA_KEY>(1110 + 2 * month), remarkControl(month)});
    }
    return rows;
}

ZqCDetailDlg::Setup dialogSetup() {
    // Screen kind 37 for the check. "入力完了" is not the default button, so Enter in an edit does
    // nothing. A confirmed close ends with IDCANCEL.
    return {"Sorvanta - 掛金額の内訳の入力：SD00E111",
            "CZqCE111Dlg",
            "OnBnClickedBE111Complete",
            "OnBnClickedBE111Close",
            37,
            IDC_COMPLETE,
            IDC_CLOSE,
            platform::IDCANCEL,
            false};
}

}  // namespace

CZqCE111Dlg::CZqCE111Dlg(QWidget* parent) : ZqCDetailDlg(dialogSetup(), controlTable(), itemRows(), parent) {
    for (int month = 1; month <= 12; ++month) {
        // Amount edits switch the IME to mode 0 and remark edits to mode 1; each handler carries
        // its own trace name.
        onFocusIn(
            amountControl(month), "CZqCE111Dlg::OnEnSetfocusAmount", [] { ZqCUtil::SetImeMode(0); },
            "CZqCE111Dlg");
        onFocusIn(
            remarkControl(month), "CZqCE111Dlg::OnEnSetfocusRemark", [] { ZqCUtil::SetImeMode(1); },
            "CZqCE111Dlg");
        // Remarks are capitals, and end where their box ends.
        new ZqCBoxedTextFilter(controlAs<QLineEdit>(remarkControl(month)), true);
    }
}
