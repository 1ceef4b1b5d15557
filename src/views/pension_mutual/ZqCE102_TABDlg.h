#pragma once
// The one page under the payment-status dialog's tab bar: five year rows (era, year, twelve month
// marks, 削除) that stand for the item keys of the group the dialog shows; on the third group, of
// three years, rows 4 and 5 are hidden. It holds no items of its own: it shows a group's items and
// gives them back on request. Tab out of its last row and Escape reach the dialog as posted messages.
#include <string>

#include "platform/Form.h"
#include "utility/DataKeyMap.h"
#include "utility/ErrorInfo.h"

class ZqCE102_TABDlg : public platform::Form {
    Q_OBJECT
  public:
    static constexpr int kTemplateId = 2443;
    static constexpr int kRows = 5;
    static constexpr int kItemsPerRow = 14;

    ZqCE102_TABDlg();

    // The dialog that receives the page's messages, their numbers, and the tab bar that Shift+Tab
    // from the first control returns to.
    void SetOwner(platform::MessageTarget* owner, unsigned tabOutMessage, unsigned cancelMessage,
                  QWidget* tabBar);
    void SetGroup(int group);
    int Group() const { return m_Group; }
    void SetItems(const DataKeyMap& items);
    DataKeyMap GetItems() const;
    // Focuses and marks the control of the error's item when the group shown holds it.
    void FocusErrorItem(const ErrorInfo& error);
    void ClearError();
    // Item number n (1-70: 14 x (row - 1) + column) and the key it stands for in the group shown.
    int KeyOfItemNumber(int itemNumber) const;
    int ItemNumberOfKey(int key) const;
    // The key of item number n in group g; 0 where the group has no such item.
    static int KeyOf(int itemNumber, int group);

  private:
    int ControlOf(int itemNumber) const;
    void ClearRow(int row);
    bool PreTranslateKey(int qtKey, Qt::KeyboardModifiers modifiers, int controlId);

    platform::MessageTarget* m_pOwner = nullptr;
    unsigned m_TabOutMessage = 0;
    unsigned m_CancelMessage = 0;
    QWidget* m_TabBar = nullptr;
    int m_Group = 0;
    int m_ErrorControl = 0;
};
