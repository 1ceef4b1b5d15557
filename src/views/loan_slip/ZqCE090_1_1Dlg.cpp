/*
 * Builds the first amounts page from a static control table and an item list, both handed to the
 * ZqCTabPage constructor. The page has no code of its own, so loading, gathering and focus all
 * follow the base class.
 */
#include "views/loan_slip/ZqCE090_1_1Dlg.h"

namespace {

enum ControlId {
    IDC_SOCIAL_INNER = 2758,
    IDC_SOCIAL = 2759,
    IDC_LIFE = 2698,
    IDC_EARTHQUAKE = 2710,
    IDC_HOUSING = 2712,
    IDC_REMARKS = 2713,
};

// The label and amount widths are the same as on the other two amounts pages.
constexpr int kLabelWidth = 220;
constexpr int kAmountWidth = 240;
constexpr int kRemarksWidth = 440;

// Built once on the first call and kept after that. Each amount row is a caption label, then a
// right-aligned digit field on the same line, then 円. The remarks field is a multi-line edit that
// takes Return.
const std::vector<platform::ControlRow>& controlTable() {
    using platform::ControlKind;
    using platform::RightAlign;
    using platform::SameLine;
    using platform::WantReturn;
    static const std::vector<platform::ControlRow> rows = {
        {0, ControlKind::Label, "社会保険料等の金額\n（内書）", 0, 0, kLabelWidth},
        {IDC_SOCIAL_INNER, ControlKind::DigitsEdit, "", 13, SameLine | RightAlign, kAmountWidth},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::Label, "社会保険料等の金額", 0, 0, kLabelWidth},
        {IDC_SOCIAL, ControlKind::DigitsEdit, "", 13, SameLine | RightAlign, kAmountWidth},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::Label, "生命保険料の控除額", 0, 0, kLabelWidth},
        {IDC_LIFE, ControlKind::DigitsEdit, "", 13, SameLine | RightAlign, kAmountWidth},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::Label, "地震保険料の控除額", 0, 0, kLabelWidth},
        {IDC_EARTHQUAKE, ControlKind::DigitsEdit, "", 13, SameLine | RightAlign, kAmountWidth},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::Label, "住宅借入金等特別控除\nの額", 0, 0, kLabelWidth},
        {IDC_HOUSING, ControlKind::DigitsEdit, "", 13, SameLine | RightAlign, kAmountWidth},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::Label, "摘要", 0, 0, kLabelWidth},
        {IDC_REMARKS, ControlKind::MultiLineEdit, "", 600, SameLine | WantReturn, kRemarksWidth},
    };
    return rows;
}

}  // namespace

// Each item ties a control to its data key, 784-789, in screen order. IDC_SOCIAL_INNER and
// IDC_REMARKS are passed as the page's first and last fields.
ZqCE090_1_1Dlg::ZqCE090_1_1Dlg()
    : ZqCTabPage(kTemplateId, "ZqCE090_1_1Dlg", controlTable(),
                 {{IDC_SOCIAL_INNER, TEXT, 784, 0, 0},
                  {IDC_SOCIAL, TEXT, 785, 0, 0},
                  {IDC_LIFE, TEXT, 786, 0, 0},
                  {IDC_EARTHQUAKE, TEXT, 787, 0, 0},
                  {IDC_HOUSING, TEXT, 788, 0, 0},
                  {IDC_REMARKS, TEXT, 789, 0, 1}},
                 IDC_SOCIAL_INNER, IDC_REMARKS) {}
