/*
 * Builds the second amounts page from a control table assembled by addAmountRow and an item list
 * for keys 792-800. The form edition, stored by SetFormVersion, is read only in ShowTabPage.
 * ShowTabPage enables or disables the basic and income-adjustment deduction fields before the base
 * class shows the page. LastField then reports the national-pension field as the end of the tab
 * order whenever those two are disabled.
 */
#include "views/loan_slip/ZqCE090_1_2Dlg.h"

#include "views/loan_slip/ZqCE090FormEdition.h"

namespace {

enum ControlId {
    IDC_NEW_LIFE = 2715,
    IDC_OLD_LIFE = 2716,
    IDC_CARE = 2717,
    IDC_NEW_PENSION = 2718,
    IDC_OLD_PENSION = 2719,
    IDC_OLD_DAMAGE = 2720,
    IDC_BASIC = 2721,
    IDC_ADJUSTMENT = 2722,
    IDC_NATIONAL_PENSION = 2723,
};

constexpr int kLabelWidth = 220;
constexpr int kAmountWidth = 240;

// One amount row: its caption, the field, "円".
void addAmountRow(std::vector<platform::ControlRow>& rows, const char* caption, int id, unsigned flags = 0) {
    using platform::ControlKind;
    using platform::SameLine;
    rows.push_back({0, ControlKind::Label, caption, 0, 0, kLabelWidth});
    // The extra flags are ORed in, so the basic and adjustment rows start disabled until
    // ShowTabPage enables them.
    rows.push_back(
        {id, ControlKind::DigitsEdit, "", 13, SameLine | platform::RightAlign | flags, kAmountWidth});
    rows.push_back({0, ControlKind::Label, "円", 0, SameLine});
}

const std::vector<platform::ControlRow>& controlTable() {
    // Filled once by a lambda on the first call. National pension is added before the two
    // deductions, so it is the last reachable field when they are disabled.
    static const std::vector<platform::ControlRow> rows = [] {
        std::vector<platform::ControlRow> r;
        addAmountRow(r, "新生命保険料の金額", IDC_NEW_LIFE);
        addAmountRow(r, "旧生命保険料の金額", IDC_OLD_LIFE);
        addAmountRow(r, "介護医療保険料の金額", IDC_CARE);
        addAmountRow(r, "新個人年金保険料の金額", IDC_NEW_PENSION);
        addAmountRow(r, "旧個人年金保険料の金額", IDC_OLD_PENSION);
        addAmountRow(r, "旧長期損害保険料の金額", IDC_OLD_DAMAGE);
        addAmountRow(r, "国民年金保険料等の金額", IDC_NATIONAL_PENSION);
        addAmountRow(r, "基礎控除の額", IDC_BASIC, platform::Disabled);
        addAmountRow(r, "所得金額調整控除額", IDC_ADJUSTMENT, platform::Disabled);
        return r;
    }();
    return rows;
}

}  // namespace

// Items follow the row order. IDC_NEW_LIFE and IDC_ADJUSTMENT are passed as the page's first and
// last fields, and LastField narrows the last one to the national-pension field when the
// deductions are disabled.
ZqCE090_1_2Dlg::ZqCE090_1_2Dlg()
    : ZqCTabPage(kTemplateId, "ZqCE090_1_2Dlg", controlTable(),
                 {{IDC_NEW_LIFE, TEXT, 792, 0, 0},
                  {IDC_OLD_LIFE, TEXT, 793, 0, 0},
                  {IDC_CARE, TEXT, 794, 0, 0},
                  {IDC_NEW_PENSION, TEXT, 795, 0, 0},
                  {IDC_OLD_PENSION, TEXT, 796, 0, 0},
                  {IDC_OLD_DAMAGE, TEXT, 797, 0, 0},
                  {IDC_NATIONAL_PENSION, TEXT, 800, 0, 0},
                  {IDC_BASIC, TEXT, 798, 0, 0},
                  {IDC_ADJUSTMENT, TEXT, 799, 0, 0}},
                 IDC_NEW_LIFE, IDC_ADJUSTMENT) {}

void ZqCE090_1_2Dlg::ShowTabPage(bool shown) {
    // One edition flag drives both fields. It is applied before the base call, so the page appears
    // already in the edition's state.
    const bool basic = ZqCE090FormEdition::Of(m_FormVersion).basicDeductions;
    setEnabled(IDC_BASIC, basic);
    setEnabled(IDC_ADJUSTMENT, basic);
    ZqCTabPage::ShowTabPage(shown);
}

// The last field the user can reach: the two deductions follow the pension premiums when enabled.
int ZqCE090_1_2Dlg::LastField() const {
    return isEnabled(IDC_ADJUSTMENT) ? IDC_ADJUSTMENT : IDC_NATIONAL_PENSION;
}
