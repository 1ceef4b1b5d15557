/*
 * Builds the five-row page and maps its 70 item numbers onto controls and, through the group set
 * by SetGroup, onto item keys. SetItems and GetItems translate between those keys and the
 * controls: eras by number, years as text, month marks as list indexes 0-2. The page keeps no
 * values of its own; ClearRow and typing in the controls reach the dialog only when it next calls
 * GetItems. The key hook turns Escape, and Tab past the last visible row, into messages posted to
 * the owner set by SetOwner, and turns Shift+Tab on the first era into focus on the tab bar.
 */
#include "views/pension_mutual/ZqCE102_TABDlg.h"

#include <array>

#include "platform/Cp932.h"
#include "platform/Messages.h"
#include "utility/ZqCUtil.h"
#include "views/framework/ZqCEraComboBox.h"

namespace {

// The controls of page rows 1-5: era, year, the first of twelve month lists, 削除.
struct PageRow {
    // The twelve month lists of a row are firstMonth to firstMonth + 11.
    int era, year, firstMonth, erase;
};
constexpr std::array<PageRow, ZqCE102_TABDlg::kRows> kPageRows = {{
    {2995, 2996, 2805, 2817},
    {2369, 2370, 2818, 2830},
    {2371, 2372, 2831, 2843},
    {2373, 2374, 2844, 2856},
    {2375, 2376, 2857, 2869},
}};
// The third group uses rows 1-3 only.
constexpr int kThirdGroupRows = 3;

// The header labels are sized from these widths, so they line up with the columns below them.
constexpr int kEraWidth = 90;
constexpr int kYearWidth = 40;
constexpr int kMarkWidth = 56;
constexpr int kSpacing = 6;  // the form's, between the controls of a line

// Accepts only 1-9 plain digits, so std::stoi can neither throw nor overflow an int; "", "-1", "a"
// and "1234567890" all give 0, and "02" gives 2.
int numberOr0(const std::string& text) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::stoi(text);
}

const std::vector<platform::ControlRow>& controlTable() {
    using platform::ControlKind;
    using platform::RightAlign;
    using platform::SameLine;
    auto eraCombo = [](QWidget* parent) -> QWidget* { return new ZqCEraComboBox(parent); };
    // Built once: two header lines, then one line per row with era, two-digit year, twelve month
    // lists and 削除.
    static const std::vector<platform::ControlRow> rows = [&] {
        static const std::array<const char*, 12> kMonthNumbers = {"1", "2", "3", "4",  "5",  "6",
                                                                  "7", "8", "9", "10", "11", "12"};
        // The first header spans 90 + 6 + 40 = 136, the era and year columns; 納付対象月 spans 12 × (56
        // + 6) − 6 = 738, the twelve marks with the gaps between them.
        std::vector<platform::ControlRow> r = {
            {0, ControlKind::Label, "\n納付対象年", 0, 0, kEraWidth + kSpacing + kYearWidth},
            {0, ControlKind::Label, "納付対象月", 0, SameLine, 12 * (kMarkWidth + kSpacing) - kSpacing},
            {0, ControlKind::Label, "\n削除", 0, SameLine},
            {0, ControlKind::Label, "", 0, 0, kEraWidth + kSpacing + kYearWidth},
        };
        // After the blank 136-wide label, the month numbers sit above their lists at the lists'
        // width.
        for (const char* month : kMonthNumbers)
            r.push_back({0, ControlKind::Label, month, 0, SameLine, kMarkWidth});
        for (const PageRow& row : kPageRows) {
            r.push_back({row.era, ControlKind::DropDownList, "", 0, 0, kEraWidth, eraCombo});
            r.push_back({row.year, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign, kYearWidth});
            for (int m = 0; m < 12; ++m)
                r.push_back({row.firstMonth + m, ControlKind::DropDownList, "", 0, SameLine, kMarkWidth});
            r.push_back({row.erase, ControlKind::Button, "削除", 0, SameLine});
        }
        return r;
    }();
    return rows;
}

}  // namespace

ZqCE102_TABDlg::ZqCE102_TABDlg() {
    build(controlTable());
    for (int row = 0; row < kRows; ++row) {
        const PageRow& r = kPageRows[row];
        controlAs<ZqCEraComboBox>(r.era)->SetEra("平成"_mb, true);
        // Lists are wide by default; thirteen columns of them must fit one dialog.
        control(r.era)->setFixedWidth(kEraWidth);
        for (int m = 0; m < 12; ++m) control(r.firstMonth + m)->setFixedWidth(kMarkWidth);
        for (int m = 0; m < 12; ++m) {
            int index = 0;
            // Inserted in this order so that a list index equals the stored mark value (0 blank, 1
            // 済, 2 見), which SetItems and GetItems rely on.
            for (const char* mark : {"", "済", "見"})
                insertItem(r.firstMonth + m,
                           index++, operator""_mb(mark, std::char_traits<char>::length(mark)));
            setCurrentIndex(r.firstMonth + m, 0);
        }
        onClicked(
            r.erase, ("ZqCE102_TABDlg::OnBnClickedE102Delete" + std::to_string(row + 1)).c_str(),
            [this, row] { ClearRow(row); }, "ZqCE102_TABDlg");
        onFocusIn(
            r.year, "ZqCE102_TABDlg::OnEnSetfocusYear", [] { ZqCUtil::SetImeMode(0); }, "ZqCE102_TABDlg");
    }
    setKeyHook([this](int qtKey, Qt::KeyboardModifiers modifiers,
                      int controlId) { return PreTranslateKey(qtKey, modifiers, controlId); },
               "ZqCE102_TABDlg::PreTranslateMessage", "ZqCE102_TABDlg");
}

void ZqCE102_TABDlg::SetOwner(platform::MessageTarget* owner, unsigned tabOutMessage, unsigned cancelMessage,
                              QWidget* tabBar) {
    m_pOwner = owner;
    m_TabOutMessage = tabOutMessage;
    m_CancelMessage = cancelMessage;
    m_TabBar = tabBar;
}

int ZqCE102_TABDlg::KeyOf(int itemNumber, int group) {
    if (itemNumber < 1 || itemNumber > kRows * kItemsPerRow || group < 0 || group > 2) return 0;
    if (group == 2 && itemNumber > kThirdGroupRows * kItemsPerRow) return 0;
    // Item n of group g gives 907 + n + 70g: item 1 of group 0 is 908, item 70 of group 1 is 1047,
    // and item 42 of group 2 is 1089, while items 43-70 of group 2 give 0.
    return 907 + itemNumber + 70 * group;
}

int ZqCE102_TABDlg::KeyOfItemNumber(int itemNumber) const {
    return KeyOf(itemNumber, m_Group);
}

int ZqCE102_TABDlg::ItemNumberOfKey(int key) const {
    // Searches the 70 numbers of the shown group; a key of another group gives 0.
    for (int n = 1; n <= kRows * kItemsPerRow; ++n)
        if (KeyOfItemNumber(n) == key) return n;
    return 0;
}

int ZqCE102_TABDlg::ControlOf(int itemNumber) const {
    // Item 17 lies in row 16 / 14 = 1 (the second row) and column 16 % 14 + 1 = 3, its first month
    // list, 2818; columns 1 and 2 are the era and the year, and itemNumber must be 1-70.
    const PageRow& row = kPageRows[(itemNumber - 1) / kItemsPerRow];
    const int column = (itemNumber - 1) % kItemsPerRow + 1;
    return column == 1 ? row.era : column == 2 ? row.year : row.firstMonth + column - 3;
}

void ZqCE102_TABDlg::SetGroup(int group) {
    m_Group = group;
    // The values stay as they are: the caller shows the group's items next.
    for (int row = kThirdGroupRows; row < kRows; ++row)
        for (int n = 1; n <= kItemsPerRow; ++n) {
            // Only rows 4 and 5 change: they are hidden on the third group and shown again on the
            // others.
            setShown(ControlOf(row * kItemsPerRow + n), group != 2);
            setShown(kPageRows[row].erase, group != 2);
        }
}

void ZqCE102_TABDlg::SetItems(const DataKeyMap& items) {
    for (int n = 1; n <= kRows * kItemsPerRow; ++n) {
        const int key = KeyOfItemNumber(n);
        // Key 0, which covers the hidden rows of the third group, is shown as empty, so those rows
        // are blanked.
        auto it = key ? items.find(key) : items.end();
        const std::string text = it == items.end() ? std::string() : it->second;
        const int id = ControlOf(n);
        switch ((n - 1) % kItemsPerRow) {
            case 0:
                // An era the list does not offer shows the blank entry, never the row shown before.
                if (!controlAs<ZqCEraComboBox>(id)->SelectEra(numberOr0(text))) setCurrentIndex(id, 0);
                break;
            case 1:
                setText(id, text);
                break;
            default: {
                const int mark = numberOr0(text);
                // A mark outside 0-2 is shown as the blank entry.
                setCurrentIndex(id, mark <= 2 ? mark : 0);
                break;
            }
        }
    }
}

DataKeyMap ZqCE102_TABDlg::GetItems() const {
    DataKeyMap items;
    for (int n = 1; n <= kRows * kItemsPerRow; ++n) {
        const int key = KeyOfItemNumber(n);
        // The hidden rows of the third group have no key, so nothing is written for them.
        if (!key) continue;
        const int id = ControlOf(n);
        switch ((n - 1) % kItemsPerRow) {
            case 0: {
                const int era = controlAs<ZqCEraComboBox>(id)->GetSelectedEra();
                // When no era is chosen (0 or less), an empty string is stored rather than 0.
                items[key] = era > 0 ? std::to_string(era) : "";
                break;
            }
            case 1:
                items[key] = text(id);
                break;
            default: {
                const int mark = currentIndex(id);
                // The blank entry, index 0, is stored as an empty string, as LoadItems does for
                // absent keys.
                items[key] = mark > 0 ? std::to_string(mark) : "";
                break;
            }
        }
    }
    return items;
}

void ZqCE102_TABDlg::FocusErrorItem(const ErrorInfo& error) {
    const int n = ItemNumberOfKey(error.itemKey);
    // A key outside the shown group leaves any earlier mark in place.
    if (n == 0) return;
    // Only one control carries the error mark at a time.
    ClearError();
    m_ErrorControl = ControlOf(n);
    setFocusTo(m_ErrorControl);
    setErrorMark(m_ErrorControl, true);
}

void ZqCE102_TABDlg::ClearError() {
    if (m_ErrorControl) setErrorMark(m_ErrorControl, false);
    m_ErrorControl = 0;
}

void ZqCE102_TABDlg::ClearRow(int row) {
    const PageRow& r = kPageRows[row];
    // Only the controls are cleared; the dialog gets the emptied values at its next GetItems.
    setCurrentIndex(r.era, 0);
    setText(r.year, "");
    for (int m = 0; m < 12; ++m) setCurrentIndex(r.firstMonth + m, 0);
}

bool ZqCE102_TABDlg::PreTranslateKey(int qtKey, Qt::KeyboardModifiers modifiers, int controlId) {
    const bool backwards =
        qtKey == Qt::Key_Backtab || (qtKey == Qt::Key_Tab && (modifiers & Qt::ShiftModifier));
    if (qtKey == Qt::Key_Escape) {
        // Escape is consumed even when no owner is set.
        if (m_pOwner) platform::postMessage(m_pOwner, m_CancelMessage, 0, 0);
        return true;
    }
    if (!backwards && qtKey == Qt::Key_Tab) {
        // The last visible 削除 is row 3's on the third group and row 5's on the others; Tab from
        // any other control moves normally.
        const int last = kPageRows[m_Group == 2 ? kThirdGroupRows - 1 : kRows - 1].erase;
        if (controlId != last) return false;
        // wParam carries the page's template id, which the dialog checks before moving focus to
        // 閉じる.
        if (m_pOwner) platform::postMessage(m_pOwner, m_TabOutMessage, kTemplateId, 0);
        return true;
    }
    // Shift+Tab from the first era returns to the tab bar once SetOwner has supplied one.
    if (backwards && controlId == kPageRows[0].era && m_TabBar) {
        m_TabBar->setFocus(Qt::BacktabFocusReason);
        return true;
    }
    return false;
}
