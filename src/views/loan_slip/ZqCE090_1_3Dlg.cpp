/*
 * Builds the housing-loan page: the count, the possible amount, and for each of two residence
 * starts an era list, year, month and day, a deduction-kind list and a year-end balance.
 * SetFormVersion must run before a slip is loaded. It stores the edition, narrows both era lists
 * to the edition's era range, and refills both kind lists with the first housingKinds rows of
 * DeductionKindTable. LoadItem and GatherItem translate between these lists and stored text: eras
 * by number and kinds by code. Both are checked against the same edition, so a value the edition
 * lacks reads and writes as blank.
 */
#include "views/loan_slip/ZqCE090_1_3Dlg.h"

#include <charconv>
#include <vector>

#include "module/SlipClassCodes.h"
#include "platform/Cp932.h"
#include "views/framework/ZqCEraComboBox.h"
#include "views/loan_slip/ZqCE090FormEdition.h"

namespace {

enum ControlId {
    IDC_COUNT = 2723,
    IDC_POSSIBLE = 2724,
    IDC_KIND1 = 2725,
    IDC_BALANCE1 = 2726,
    IDC_KIND2 = 2727,
    IDC_BALANCE2 = 2728,
    IDC_ERA1 = 2760,
    IDC_YEAR1 = 2761,
    IDC_MONTH1 = 2762,
    IDC_DAY1 = 2763,
    IDC_ERA2 = 2364,
    IDC_YEAR2 = 2365,
    IDC_MONTH2 = 2366,
    IDC_DAY2 = 2419,
};

constexpr int kLabelWidth = 220;
constexpr int kAmountWidth = 240;
constexpr int kDatePartWidth = 40;
constexpr int kEraWidth = 90;
constexpr int kKindWidth = 150;

// The label is the text shown in the kind list; the code is what the slip stores.
struct DeductionKind {
    std::string label;  // CP932
    const char* code;
};

// Every kind in the order the lists show them, the blank row first; an edition offers the first
// housingKinds of them.
const std::vector<DeductionKind>& DeductionKindTable() {
    // Built once. The blank row sits at index 0, so a list index equals a table index and index 0
    // always stores "".
    static const std::vector<DeductionKind> table = [] {
        std::vector<DeductionKind> rows = {{"", ""}};
        for (const SlipClassCode& kind : HousingDeductionKinds()) rows.push_back({mb(kind.name), kind.code});
        return rows;
    }();
    return table;
}

// The era number a stored text begins with; 0 (no era) for none.
int eraNumber(const std::string& text) {
    // Parsing stops at the first non-digit. "5" gives 5, "12x" gives 12, and "" or text starting
    // with a letter fails and gives 0. "-1" gives -1, which LoadItem's era <= 0 check also treats
    // as no era.
    int era = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), era);
    return error == std::errc() ? era : 0;
}

const std::vector<platform::ControlRow>& controlTable() {
    using platform::ControlKind;
    using platform::RightAlign;
    using platform::SameLine;
    // A factory lambda makes both era rows ZqCEraComboBox widgets, which SetFormVersion, LoadItem
    // and GatherItem later reach through controlAs.
    auto era = [](QWidget* parent) -> QWidget* { return new ZqCEraComboBox(parent); };
    // Built once on the first call. The two residence starts repeat the same six rows, each with
    // its own control ids.
    static const std::vector<platform::ControlRow> rows = {
        {0, ControlKind::Label, "住宅借入金等特別控除\n適用数", 0, 0, kLabelWidth},
        {IDC_COUNT, ControlKind::DigitsEdit, "", 1, SameLine | RightAlign, kDatePartWidth},
        {0, ControlKind::Label, "住宅借入金等特別控除\n可能額", 0, 0, kLabelWidth},
        {IDC_POSSIBLE, ControlKind::DigitsEdit, "", 13, SameLine | RightAlign, kAmountWidth},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::Label, "居住開始年月日\n（1回目）", 0, 0, kLabelWidth},
        {IDC_ERA1, ControlKind::DropDownList, "", 0, SameLine, kEraWidth, era},
        {IDC_YEAR1, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign, kDatePartWidth},
        {0, ControlKind::Label, "年", 0, SameLine},
        {IDC_MONTH1, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign, kDatePartWidth},
        {0, ControlKind::Label, "月", 0, SameLine},
        {IDC_DAY1, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign, kDatePartWidth},
        {0, ControlKind::Label, "日", 0, SameLine},
        {0, ControlKind::Label, "住宅借入金等特別\n控除区分（1回目）", 0, 0, kLabelWidth},
        {IDC_KIND1, ControlKind::DropDownList, "", 0, SameLine, kKindWidth},
        {0, ControlKind::Label, "住宅借入金等年末残高\n（1回目）", 0, 0, kLabelWidth},
        {IDC_BALANCE1, ControlKind::DigitsEdit, "", 13, SameLine | RightAlign, kAmountWidth},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::Label, "居住開始年月日\n（２回目）", 0, 0, kLabelWidth},
        {IDC_ERA2, ControlKind::DropDownList, "", 0, SameLine, kEraWidth, era},
        {IDC_YEAR2, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign, kDatePartWidth},
        {0, ControlKind::Label, "年", 0, SameLine},
        {IDC_MONTH2, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign, kDatePartWidth},
        {0, ControlKind::Label, "月", 0, SameLine},
        {IDC_DAY2, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign, kDatePartWidth},
        {0, ControlKind::Label, "日", 0, SameLine},
        {0, ControlKind::Label, "住宅借入金等特別\n控除区分（２回目）", 0, 0, kLabelWidth},
        {IDC_KIND2, ControlKind::DropDownList, "", 0, SameLine, kKindWidth},
        {0, ControlKind::Label, "住宅借入金等年末残高\n（２回目）", 0, 0, kLabelWidth},
        {IDC_BALANCE2, ControlKind::DigitsEdit, "", 13, SameLine | RightAlign, kAmountWidth},
        {0, ControlKind::Label, "円", 0, SameLine},
    };
    return rows;
}

}  // namespace

// Keys 801-814 follow the screen order. The ERA items 803 and 809 and the LIST items 807 and 813
// are the ones LoadItem and GatherItem translate.
ZqCE090_1_3Dlg::ZqCE090_1_3Dlg()
    : ZqCTabPage(kTemplateId, "ZqCE090_1_3Dlg", controlTable(),
                 {{IDC_COUNT, TEXT, 801, 0, 0},
                  {IDC_POSSIBLE, TEXT, 802, 0, 0},
                  {IDC_ERA1, ERA, 803},
                  {IDC_YEAR1, TEXT, 804, 0, 0},
                  {IDC_MONTH1, TEXT, 805, 0, 0},
                  {IDC_DAY1, TEXT, 806, 0, 0},
                  {IDC_KIND1, LIST, 807},
                  {IDC_BALANCE1, TEXT, 808, 0, 0},
                  {IDC_ERA2, ERA, 809},
                  {IDC_YEAR2, TEXT, 810, 0, 0},
                  {IDC_MONTH2, TEXT, 811, 0, 0},
                  {IDC_DAY2, TEXT, 812, 0, 0},
                  {IDC_KIND2, LIST, 813},
                  {IDC_BALANCE2, TEXT, 814, 0, 0}},
                 IDC_COUNT, IDC_BALANCE2) {}

void ZqCE090_1_3Dlg::SetFormVersion(int edition) {
    // Stored first, because LoadItem and GatherItem read m_FormVersion while ApplyFormVersion
    // fills the lists. The stored edition and the lists' contents must therefore agree.
    m_FormVersion = edition;
    const int lastEra = ZqCE090FormEdition::Of(edition).housingLastEra;
    // Both era lists are limited to the range from 4 to the edition's housingLastEra. LoadItem's
    // SelectEra fails for any era outside that range.
    for (int id : {IDC_ERA1, IDC_ERA2}) controlAs<ZqCEraComboBox>(id)->SetEraRange(4, lastEra);
    ApplyFormVersion(edition);
}

void ZqCE090_1_3Dlg::ApplyFormVersion(int edition) {
    // Example: with housingKinds 3, each list shows the blank row plus the first two kinds. With
    // 0, both lists stay empty.
    const int kinds = ZqCE090FormEdition::Of(edition).housingKinds;
    for (int id : {IDC_KIND1, IDC_KIND2}) {
        // Cleared first, so a change of edition replaces the rows instead of appending to them.
        clearList(id);
        for (int i = 0; i < kinds; ++i)
            insertItem(id, -1, DeductionKindTable()[static_cast<std::size_t>(i)].label);
        // Adding to an empty list selects its first item; a fresh list shows no choice.
        setCurrentIndex(id, platform::NoSelection);
    }
}

void ZqCE090_1_3Dlg::LoadItem(const PageItem& item, const std::string& value, const DataKeyMap&) {
    if (item.kind == ERA) {
        // An era the edition's list lacks shows the blank item rather than the previous slip's era,
        // which the next gathering would store into this slip.
        auto* list = controlAs<ZqCEraComboBox>(item.control);
        // A stored "" or a non-numeric value gives 0 and falls to the blank item. So does an era
        // that SelectEra cannot find in the edition's range.
        const int era = eraNumber(value);
        if (era <= 0 || !list->SelectEra(era)) setCurrentIndex(item.control, 0);
        return;
    }
    // Only the edition's rows are searched. Example: a code at table row 3 loads as index 3 when
    // housingKinds is 4, but as the blank index 0 when housingKinds is 3. A stored "" matches the
    // blank row as well.
    const int kinds = ZqCE090FormEdition::Of(m_FormVersion).housingKinds;
    int index = 0;
    for (int i = 0; i < kinds; ++i)
        if (DeductionKindTable()[static_cast<std::size_t>(i)].code == value) {
            index = i;
            break;
        }
    // With an empty list (housingKinds 0), index 0 would name no item, so nothing is selected.
    setCurrentIndex(item.control, itemCount(item.control) > 0 ? index : platform::NoSelection);
}

void ZqCE090_1_3Dlg::GatherItem(const PageItem& item, DataKeyMap& items) const {
    const int index = currentIndex(item.control);
    // The entry is reset to "" first, so every path that writes nothing leaves this slip's key
    // blank rather than absent or stale.
    std::string& value = items[item.key] = std::string();
    if (item.kind == ERA) {
        // Index 0 is the blank item and stores ""; any later index stores the selected era's
        // number.
        if (index > 0) value = std::to_string(controlAs<ZqCEraComboBox>(item.control)->GetSelectedEra());
        return;
    }
    // Bounded by the edition's kinds as in LoadItem, so only a code the edition offers is written.
    // A negative index (nothing selected) stores "".
    if (index >= 0 && index < ZqCE090FormEdition::Of(m_FormVersion).housingKinds)
        value = DeductionKindTable()[static_cast<std::size_t>(index)].code;
}
