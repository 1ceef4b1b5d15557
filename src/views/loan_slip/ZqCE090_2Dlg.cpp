/*
 * Builds one dependant page whose 区分 is asked by either a check box or a class list, chosen by
 * mode through kModes. SetMode stores the mode, swaps in the mode's key map, and shows and enables
 * exactly one of the two 区分 controls. SetDependantIndex picks the column, and KeyOf maps an item
 * number and that column to the stored key. ItemInUse tells the base class which 区分 item is live.
 * LoadItem and GatherItem convert the check state to "1"/"2" and the list index to a class code.
 */
#include "views/loan_slip/ZqCE090_2Dlg.h"

#include <array>
#include <vector>

#include "module/SlipClassCodes.h"
#include "platform/Cp932.h"

namespace {

enum ControlId {
    IDC_FURIGANA = 2729,
    IDC_NAME = 2730,
    IDC_CLASS_CHECK = 2732,
    IDC_CLASS_LIST = 3145,
};

constexpr int kLabelWidth = 120;
constexpr int kTextWidth = 440;
constexpr int kClassListWidth = 380;

struct DependantClass {
    std::string text;  // CP932
    const char* code;
};

// The overseas-dependant classes of 区分 from Reiwa 5 on, the blank row first.
const std::vector<DependantClass>& DependantClassTable() {
    // Built once, with the blank row first, so a list index equals a table index and the blank row
    // stores "".
    static const std::vector<DependantClass> table = [] {
        std::vector<DependantClass> rows = {{"", ""}};
        for (const SlipClassCode& c : DependantClasses()) rows.push_back({mb(c.name), c.code});
        return rows;
    }();
    return table;
}

// What each mode asks 区分 with and whose keys it serves.
struct ModeRow {
    int mode;
    // The key map is reached through a function and resolved in SetMode, not when the table is
    // built.
    const DependantRowTable& (*keys)();
    bool classList;
    const char* checkCaption;  // UTF-8; unused with the class list
};
constexpr const char* kAbroadCaption = "国内に住所を有しない者";
// Modes 1 and 3 share the same key map and differ only in whether 区分 is a list. Mode 2 uses the
// under-16 keys.
const std::array<ModeRow, 3> kModes = {{
    {ZqCE090_2Dlg::DEPENDANT_CHECK, KoujyoFuyouShinzokuRows, false, "非居住者に該当"},
    {ZqCE090_2Dlg::UNDER16, Under16FuyouShinzokuRows, false, kAbroadCaption},
    {ZqCE090_2Dlg::DEPENDANT_CLASS, KoujyoFuyouShinzokuRows, true, ""},
}};

// A linear search over the three modes. Any other mode gives nullptr, which SetMode treats as
// keeping the current key map.
const ModeRow* modeRow(int mode) {
    for (const ModeRow& row : kModes)
        if (row.mode == mode) return &row;
    return nullptr;
}

// An unknown mode reads as no class list, so the check box is used.
bool usesClassList(int mode) {
    const ModeRow* row = modeRow(mode);
    return row && row->classList;
}

const std::vector<platform::ControlRow>& controlTable() {
    using platform::ControlKind;
    using platform::SameLine;
    // The class list starts hidden and disabled and the check box shown, so until SetMode runs,
    // the page asks 区分 with the check box.
    static const std::vector<platform::ControlRow> rows = {
        {0, ControlKind::Label, "フリガナ", 0, 0, kLabelWidth},
        {IDC_FURIGANA, ControlKind::Edit, "", 120, SameLine, kTextWidth},
        {0, ControlKind::Label, "氏名", 0, 0, kLabelWidth},
        {IDC_NAME, ControlKind::Edit, "", 60, SameLine, kTextWidth},
        {0, ControlKind::Label, "区分", 0, 0, kLabelWidth},
        // Two ways of asking the same item in one place; the mode shows one of them.
        {IDC_CLASS_CHECK, ControlKind::CheckBox, kAbroadCaption, 0, SameLine},
        {IDC_CLASS_LIST, ControlKind::DropDownList, "", 0, SameLine | platform::Hidden | platform::Disabled,
         kClassListWidth},
    };
    return rows;
}

}  // namespace

// Both 区分 items share item number 3, so they resolve to the same key. m_pKeyMap starts on the
// deduction dependants' map, so KeyOf works even before SetMode.
ZqCE090_2Dlg::ZqCE090_2Dlg()
    : ZqCTabPage(kTemplateId, "ZqCE090_2Dlg", controlTable(),
                 {{IDC_FURIGANA, TEXT, 1, 0, 2},
                  {IDC_NAME, TEXT, 2, 0, 1},
                  {IDC_CLASS_CHECK, CHECK, 3},
                  {IDC_CLASS_LIST, LIST, 3}},
                 IDC_FURIGANA, IDC_CLASS_CHECK, 4),
      m_pKeyMap(&KoujyoFuyouShinzokuRows()) {}

void ZqCE090_2Dlg::SetMode(int mode) {
    // m_Mode must be stored before SetDependantMode runs, because its check-box branch reads
    // m_Mode to pick the caption.
    m_Mode = mode;
    if (const ModeRow* row = modeRow(mode)) m_pKeyMap = &row->keys();
    SetDependantMode(mode);
}

void ZqCE090_2Dlg::SetDependantMode(int mode) {
    const bool list = usesClassList(mode);
    setShown(IDC_CLASS_CHECK, !list);
    setEnabled(IDC_CLASS_CHECK, !list);
    setShown(IDC_CLASS_LIST, list);
    setEnabled(IDC_CLASS_LIST, list);
    if (list) {
        // Refilled on every call with every class in the table. It is left with no selection, so
        // the first item is not chosen by default.
        clearList(IDC_CLASS_LIST);
        for (const DependantClass& c : DependantClassTable()) insertItem(IDC_CLASS_LIST, -1, c.text);
        setCurrentIndex(IDC_CLASS_LIST, platform::NoSelection);
    } else {
        const ModeRow* row = modeRow(m_Mode);
        // An unknown mode falls back to kAbroadCaption.
        setCaption(IDC_CLASS_CHECK, row ? row->checkCaption : kAbroadCaption);
    }
    // The list is taller than the check box it stands in for.
    FitToFields();
}

void ZqCE090_2Dlg::FocusErrorItem(const ErrorInfo& error) {
    // Item key 0 means there is no error. Example: an error found in column 2 while column 0 is
    // shown focuses nothing.
    const auto [found, column] = FindItem(error.itemKey);
    if (error.itemKey != 0 && found && column == Column()) FocusItem(error.itemKey);
}

DATA_KEY ZqCE090_2Dlg::KeyOf(const PageItem& item, int column) const {
    // A column outside the four is a fault of the caller, not a key to make up.
    return m_pKeyMap->rows.at(static_cast<std::size_t>(column)).at(static_cast<std::size_t>(item.key - 1));
}

bool ZqCE090_2Dlg::ItemInUse(const PageItem& item) const {
    if (item.kind == TEXT) return true;
    // CHECK is in use exactly when the mode has no class list, and LIST exactly when it has one.
    return (item.kind == LIST) == usesClassList(m_Mode);
}

void ZqCE090_2Dlg::LoadItem(const PageItem& item, const std::string& value, const DataKeyMap&) {
    if (item.kind == CHECK) {
        // Any value other than "1", including "" and "2", leaves the box unchecked.
        setChecked(item.control, value == "1");
        return;
    }
    const std::vector<DependantClass>& classes = DependantClassTable();
    // A code not in the table falls back to index 0, the blank row; "" also matches the blank row.
    int index = 0;
    for (std::size_t i = 0; i < classes.size(); ++i)
        if (classes[i].code == value) {
            index = static_cast<int>(i);
            break;
        }
    setCurrentIndex(item.control, index);
}

void ZqCE090_2Dlg::GatherItem(const PageItem& item, DataKeyMap& items) const {
    // The key comes from the shown column, so the value lands on the dependant being shown.
    std::string& value = items[KeyOf(item, Column())];
    if (item.kind == CHECK) {
        // An unchecked box stores "2", never "".
        value = isChecked(item.control) ? "1" : "2";
        return;
    }
    const int index = currentIndex(item.control);
    const std::vector<DependantClass>& classes = DependantClassTable();
    // A negative index (nothing selected) or one past the table stores "".
    value = index >= 0 && index < static_cast<int>(classes.size())
                ? classes[static_cast<std::size_t>(index)].code
                : "";
}

int ZqCE090_2Dlg::LastField() const {
    // The last field is whichever 区分 control the mode uses.
    return usesClassList(m_Mode) ? IDC_CLASS_LIST : IDC_CLASS_CHECK;
}
