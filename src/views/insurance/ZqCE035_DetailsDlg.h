#pragma once
// One donation detail of a donation-deduction certificate page, shown under the page's tab bar:
// number, date, recipient and its corporate number, amount, remark and cancellation mark. It holds no
// data between calls: the page keeps one map per tab in the canonical detail keys 158-169 and moves a
// detail in and out; the page checks, and tells the widget which field of the detail to mark.
// Tab on the last field asks the page (WM_DETAILS_TAB_NEXT) to take the focus on; Shift+Tab on the
// first field gives it back to the tab bar above. Enter and Esc never end it.
#include <vector>

#include "platform/Form.h"
#include "utility/DataKeyMap.h"
#include "utility/ErrorInfo.h"
#include "views/framework/ScreenItemDef.h"

class ZqCE035_DetailsDlg : public platform::Form {
    Q_OBJECT
  public:
    static constexpr int kTemplateId = 483;
    static constexpr unsigned WM_DETAILS_TAB_NEXT = 0x8000 + 11;  // WM_APP + 11
    static constexpr DATA_KEY kFirstKey = 158;
    static constexpr int kKeyCount = 12;

    ZqCE035_DetailsDlg();

    // The page told when Tab leaves the last field; the tab bar that Shift+Tab on the first goes to.
    void SetNotifyTarget(platform::Form* page, int tabBarId);

    void ClearData();
    void ClearErrorHighlight();
    // Every field takes its key's text (empty when absent); the box is ticked for exactly "1".
    void SetData(const DataKeyMap& detail);
    // Writes all twelve keys: the texts as typed, "1" or "0" for the box.
    void GetData(DataKeyMap& detail) const;
    // Focuses and marks the field of the error's item; an item that is not a detail's changes nothing.
    void SetErrorHighlight(const ErrorInfo& error);

    const std::vector<ScreenItemDef>& ItemTable() const { return m_ItemTable; }
    const std::vector<int>& HighlightList() const { return m_Highlight; }

  private:
    bool OnKey(int key, Qt::KeyboardModifiers modifiers, int controlId);

    std::vector<ScreenItemDef> m_ItemTable;
    std::vector<int> m_Highlight;
    platform::Form* m_NotifyTarget = nullptr;
    int m_TabBarId = 0;
};
