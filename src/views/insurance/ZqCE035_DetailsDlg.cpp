/*
 * Builds one donation-detail form from a layout table and binds its twelve controls to data keys
 * 158-169 through an item table. SetData, GetData and ClearData walk that item table to move
 * values between a DataKeyMap and the controls, and SetErrorHighlight walks it to find an error's
 * field. A key hook sends Tab out of the last field and Shift+Tab out of the first to the targets
 * stored by SetNotifyTarget. Until SetNotifyTarget is called, OnKey passes both keys on.
 */
#include "views/insurance/ZqCE035_DetailsDlg.h"

#include "platform/Messages.h"
#include "utility/ZqCUtil.h"

namespace {

enum ControlId {
    IDC_NUMBER = 2631,
    IDC_NAME = 2632,
    IDC_CANCEL = 2633,
    IDC_REMARK = 2634,
    IDC_AMOUNT = 2635,
    IDC_DAY = 2636,
    IDC_MONTH = 2637,
    IDC_YEAR = 2638,
    IDC_CORP1 = 2639,
    IDC_CORP2 = 2640,
    IDC_CORP3 = 2641,
    IDC_CORP4 = 2642,
};

constexpr int kLabelWidth = 150;
constexpr int kCheckKind = 2;  // the cancellation box; every other row is an edit

const std::vector<platform::ControlRow>& controlTable() {
    using platform::ControlKind;
    using platform::RightAlign;
    using platform::SameLine;
    using platform::WantReturn;
    static const std::vector<platform::ControlRow> rows = {
        {0, ControlKind::Label, " 寄附番号", 0, 0, kLabelWidth},
        {IDC_NUMBER, ControlKind::Edit, "", 50, SameLine, 360},
        {0, ControlKind::Label, " 寄附年月日", 0, 0, kLabelWidth},
        {IDC_YEAR, ControlKind::DigitsEdit, "", 4, SameLine},
        {0, ControlKind::Label, "年", 0, SameLine},
        {IDC_MONTH, ControlKind::DigitsEdit, "", 2, SameLine},
        {0, ControlKind::Label, "月", 0, SameLine},
        {IDC_DAY, ControlKind::DigitsEdit, "", 2, SameLine},
        {0, ControlKind::Label, "日", 0, SameLine},
        {0, ControlKind::Label, "寄附先に\n関する事項"},
        {0, ControlKind::Label, " 名称", 0, 0, kLabelWidth},
        {IDC_NAME, ControlKind::Edit, "", 40, SameLine, 360},
        {0, ControlKind::Label, " 法人番号", 0, 0, kLabelWidth},
        {IDC_CORP1, ControlKind::DigitsEdit, "", 1, SameLine},
        {0, ControlKind::Label, "-", 0, SameLine},
        {IDC_CORP2, ControlKind::DigitsEdit, "", 4, SameLine},
        {0, ControlKind::Label, "-", 0, SameLine},
        {IDC_CORP3, ControlKind::DigitsEdit, "", 4, SameLine},
        {0, ControlKind::Label, "-", 0, SameLine},
        {IDC_CORP4, ControlKind::DigitsEdit, "", 4, SameLine},
        {0, ControlKind::Label, " 寄附金額", 0, 0, kLabelWidth},
        {IDC_AMOUNT, ControlKind::DigitsEdit, "", 13, SameLine | RightAlign, 160},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::Label, " 備考", 0, 0, kLabelWidth},
        {IDC_REMARK, ControlKind::MultiLineEdit, "", 100, SameLine | WantReturn, 360},
        {0, ControlKind::Label, " キャンセル情報", 0, 0, kLabelWidth},
        {IDC_CANCEL, ControlKind::CheckBox, "キャンセル有り", 0, SameLine},
    };
    return rows;
}

// Rows run in key order 158-169, one control each. Every edit keeps the same maximum as its layout
// row. The cancellation box has maxLength -1 and the kind kCheckKind, which every loop below tests
// to choose between text and tick.
std::vector<ScreenItemDef> itemTable() {
    auto edit = [](DATA_KEY item, int max, int id) {
        return ScreenItemDef{ITEMKIND_EDIT, item, max, true, {id}};
    };
    return {
        edit(158, 50, IDC_NUMBER),  edit(159, 4, IDC_YEAR),
        edit(160, 2, IDC_MONTH),    edit(161, 2, IDC_DAY),
        edit(162, 40, IDC_NAME),    edit(163, 1, IDC_CORP1),
        edit(164, 4, IDC_CORP2),    edit(165, 4, IDC_CORP3),
        edit(166, 4, IDC_CORP4),    edit(167, 13, IDC_AMOUNT),
        edit(168, 100, IDC_REMARK), ScreenItemDef{kCheckKind, 169, -1, true, {IDC_CANCEL}},
    };
}

}  // namespace

ZqCE035_DetailsDlg::ZqCE035_DetailsDlg() : m_ItemTable(itemTable()) {
    build(controlTable());
    // Applies the item table's maxLength to each edit; the check box is skipped because it holds
    // no text.
    for (const ScreenItemDef& row : m_ItemTable)
        if (row.kind != kCheckKind) setLimit(row.controls.front(), row.maxLength);
    // Number, date, corporate-number and amount fields switch the IME to mode 0 when they take the
    // focus.
    for (int id :
         {IDC_NUMBER, IDC_DAY, IDC_MONTH, IDC_YEAR, IDC_CORP1, IDC_CORP2, IDC_CORP3, IDC_CORP4, IDC_AMOUNT})
        onFocusIn(
            id, "ZqCE035_DetailsDlg::OnSetFocusImeOff", [] { ZqCUtil::SetImeMode(0); }, "ZqCE035_DetailsDlg");
    // The free-text fields, name and remark, switch the IME to mode 1 instead.
    for (int id : {IDC_NAME, IDC_REMARK})
        onFocusIn(
            id, "ZqCE035_DetailsDlg::OnSetFocusImeHiragana", [] { ZqCUtil::SetImeMode(1); },
            "ZqCE035_DetailsDlg");
    // When OnKey returns true the key is consumed, so the default focus move does not also happen.
    setKeyHook([this](int key, Qt::KeyboardModifiers modifiers, int id) { return OnKey(key, modifiers, id); },
               "ZqCE035_DetailsDlg::PreTranslateMessage", "ZqCE035_DetailsDlg");
}

// The page is only stored, not owned; with a null page, OnKey falls back to normal Tab handling at
// both ends.
void ZqCE035_DetailsDlg::SetNotifyTarget(platform::Form* page, int tabBarId) {
    m_NotifyTarget = page;
    m_TabBarId = tabBarId;
}

// Tab may arrive as Key_Backtab or as Key_Tab with Shift held, so both count as backwards. For
// example, Shift+Tab in IDC_NUMBER focuses the page's tab bar, and Tab in IDC_CANCEL posts
// WM_DETAILS_TAB_NEXT to the page with kTemplateId as its first parameter. Any other key or field
// returns false.
bool ZqCE035_DetailsDlg::OnKey(int key, Qt::KeyboardModifiers modifiers, int controlId) {
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab) return false;
    const bool backwards = key == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);
    if (backwards && controlId == IDC_NUMBER && m_NotifyTarget) {
        m_NotifyTarget->setFocusTo(m_TabBarId);
        return true;
    }
    if (!backwards && controlId == IDC_CANCEL && m_NotifyTarget) {
        // Posted, not called, so the page moves the focus only after this key event has finished.
        platform::postMessage(m_NotifyTarget, WM_DETAILS_TAB_NEXT, kTemplateId, 0);
        return true;
    }
    return false;
}

// Clears values only; error marks stay until ClearErrorHighlight.
void ZqCE035_DetailsDlg::ClearData() {
    for (const ScreenItemDef& row : m_ItemTable) {
        if (row.kind == kCheckKind) {
            setChecked(row.controls.front(), false);
        } else {
            setText(row.controls.front(), "");
        }
    }
}

// Unmarks only the controls recorded by the last SetErrorHighlight, then forgets them, so a second
// call does nothing.
void ZqCE035_DetailsDlg::ClearErrorHighlight() {
    for (int id : m_Highlight) setErrorMark(id, false);
    m_Highlight.clear();
}

void ZqCE035_DetailsDlg::SetData(const DataKeyMap& detail) {
    for (const ScreenItemDef& row : m_ItemTable) {
        auto it = detail.find(row.item);
        if (row.kind == kCheckKind) {
            // "0", an empty text, an absent key or any other text all leave the box unticked.
            setChecked(row.controls.front(), it != detail.end() && it->second == "1");
        } else {
            setText(row.controls.front(), it == detail.end() ? std::string() : it->second);
        }
    }
}

// Keys in the map that are not in the item table are left as they are.
void ZqCE035_DetailsDlg::GetData(DataKeyMap& detail) const {
    for (const ScreenItemDef& row : m_ItemTable) {
        const int id = row.controls.front();
        detail[row.item] = row.kind == kCheckKind ? (isChecked(id) ? "1" : "0") : text(id);
    }
}

// The first row whose key matches wins. The old marks are cleared before the new ones are set, so
// at most one item's controls are marked at a time.
void ZqCE035_DetailsDlg::SetErrorHighlight(const ErrorInfo& error) {
    for (const ScreenItemDef& row : m_ItemTable) {
        if (row.item != error.itemKey) continue;
        setFocusTo(row.controls.front());
        ClearErrorHighlight();
        m_Highlight = row.controls;
        for (int id : m_Highlight) setErrorMark(id, true);
        return;
    }
}
