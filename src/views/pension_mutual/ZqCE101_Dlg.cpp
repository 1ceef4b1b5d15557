/*
 * Yearly amounts dialog with three rows, each holding an era list, a two-digit year and four
 * 15-digit amounts. The rows are bound to keys 890 to 907, six per row. Before storing, the rows
 * are put into calendar order by SortYearRows. "入力完了" is the default button, a confirmed close
 * ends with 0, and the check uses screen kind 33.
 */
#include "views/pension_mutual/ZqCE101_Dlg.h"

#include "utility/ZqCUtil.h"
#include "views/framework/ZqCEraComboBox.h"
#include "views/pension_mutual/SortYearRows.h"

namespace {

enum ControlId { IDC_COMPLETE = 2974, IDC_CLOSE = 2975 };

// Per row: era, year, paid, expected, total and certified amounts; keys 890 + 6 x row on.
struct YearRow {
    int era, year, paid, expected, total, certified;
};
// Control ids of the three rows in YearRow field order; the third row's era and year are 2785 and
// 2786.
constexpr YearRow kRows[] = {
    {2780, 2783, 1037, 1040, 1043, 1046},
    {2781, 2784, 1038, 1041, 1044, 1047},
    {2785, 2786, 1039, 1042, 1045, 1048},
};

constexpr int kEraWidth = 90;
constexpr int kYearWidth = 50;
constexpr int kAmountWidth = 150;

// Keys run era, year, paid, expected, total, certified, so the first two are the era and year
// SortYearRows compares. itemRows and PrepareStore both use this table, so the stored rows and the
// bound controls agree.
const std::vector<std::vector<DATA_KEY>>& YearRowKeys() {
    static const std::vector<std::vector<DATA_KEY>> keys = {
        {890, 891, 892, 893, 894, 895}, {896, 897, 898, 899, 900, 901}, {902, 903, 904, 905, 906, 907}};
    return keys;
}

const std::vector<platform::ControlRow>& controlTable() {
    using platform::ControlKind;
    using platform::RightAlign;
    using platform::SameLine;
    auto eraCombo = [](QWidget* parent) -> QWidget* { return new ZqCEraComboBox(parent); };
    // Runs once, when the static is first initialised. The first heading spans 90 + 50 + 60 = 200,
    // and each amount heading spans 150 + 30 = 180 to cover the yen label.
    static const std::vector<platform::ControlRow> rows = [&] {
        std::vector<platform::ControlRow> r = {
            {0, ControlKind::GroupBox, "各年に分けて申告する場合の証明額"},
            {0, ControlKind::Label, " 申込年分", 0, 0, kEraWidth + kYearWidth + 60},
            {0, ControlKind::Label, "納付済額", 0, SameLine, kAmountWidth + 30},
            {0, ControlKind::Label, "見込額", 0, SameLine, kAmountWidth + 30},
            {0, ControlKind::Label, "合計額", 0, SameLine, kAmountWidth + 30},
            {0, ControlKind::Label, " 証明額", 0, SameLine},
        };
        for (const YearRow& row : kRows) {
            r.push_back({row.era, ControlKind::DropDownList, "", 0, 0, kEraWidth, eraCombo});
            r.push_back({row.year, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign, kYearWidth});
            r.push_back({0, ControlKind::Label, "年分", 0, SameLine});
            // Each of the four amounts is an edit followed by its yen label.
            for (int amount : {row.paid, row.expected, row.total, row.certified}) {
                r.push_back({amount, ControlKind::DigitsEdit, "", 15, SameLine | RightAlign, kAmountWidth});
                r.push_back({0, ControlKind::Label, "円", 0, SameLine});
            }
        }
        r.push_back({IDC_CLOSE, ControlKind::Button, "閉じる"});
        r.push_back({IDC_COMPLETE, ControlKind::Button, "入力完了", 0, SameLine});
        return r;
    }();
    return rows;
}

// Each row gives its era row on keys[0], then the five edits on keys[1] to keys[5] by position.
// The third row binds 902 to 2785, 903 to 2786 and then 904 to 907 to 1039, 1042, 1045 and 1048.
std::vector<ZqCDetailDlg::Row> itemRows() {
    std::vector<ZqCDetailDlg::Row> rows;
    for (std::size_t r = 0; r < std::size(kRows); ++r) {
        const YearRow& row = kRows[r];
        const auto& keys = YearRowKeys()[r];
        rows.push_back({ZqCDetailDlg::ROW_ERA, keys[0], row.era});
        const int edits[] = {row.year, row.paid, row.expected, row.total, row.certified};
        for (std::size_t c = 0; c < std::size(edits); ++c)
            rows.push_back({ZqCDetailDlg::ROW_EDIT, keys[c + 1], edits[c]});
    }
    return rows;
}

ZqCDetailDlg::Setup dialogSetup() {
    return {"Sorvanta - 各年に分けて申告する場合の証明額：SD00E101",
            "ZqCE101_Dlg",
            "OnBnClickedBE101Complete",
            "OnBnClickedBE101Close",
            33,
            IDC_COMPLETE,
            IDC_CLOSE,
            0,
            true};
}

}  // namespace

ZqCE101_Dlg::ZqCE101_Dlg(QWidget* parent) : ZqCDetailDlg(dialogSetup(), controlTable(), itemRows(), parent) {
    // Only edit rows switch the IME to mode 0; the era lists get no focus handler.
    for (const Row& row : rows())
        if (row.kind == ROW_EDIT)
            onFocusIn(
                row.control, "ZqCE101_Dlg::OnEnSetfocusEdit", [] { ZqCUtil::SetImeMode(0); }, "ZqCE101_Dlg");
}

void ZqCE101_Dlg::PrepareStore(DataKeyMap& items) {
    // Sorting follows the passed check and precedes the store. A blank row typed above a filled
    // one is stored after it, and the dialog shows the new order only when it is opened again.
    SortYearRows(items, YearRowKeys());
}
