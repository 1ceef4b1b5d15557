#pragma once
// The payment status of a national-pension certificate: thirteen years of twelve month marks in
// three groups on one shared page under a tab bar. The dialog keeps each group's items; the page
// shows the selected group's. All thirteen rows are checked at once, put in calendar order (marks
// moving with their year) and stored.
#include <array>

#include "views/pension_mutual/ZqCDetailDlg.h"

class ZqCE102_TABDlg;

class ZqCE102_Dlg : public ZqCDetailDlg {
    Q_OBJECT
  public:
    static constexpr int kTemplateId = 2442;
    static constexpr unsigned WM_E102_PAGE_TAB_OUT = 0x8067;
    static constexpr unsigned WM_E102_PAGE_CANCEL = 0x8068;

    explicit ZqCE102_Dlg(QWidget* parent);

    ZqCE102_TABDlg& Page() const { return *m_TabPage; }

  protected:
    void PrepareControls() override;
    void LoadItems(const DataKeyMap& record) override;
    DataKeyMap GatherItems() override;
    void FocusError(const ErrorInfo& error) override;
    void ClearError() override;
    void PrepareStore(DataKeyMap& items) override;

  private:
    // Shows group g on the page, its items and, when the last error lies there, its mark.
    void ShowGroup(int group);
    void OnTcnSelchangeE102NoufujyoukyouUchiwake();
    bool PreTranslateKey(int qtKey, Qt::KeyboardModifiers modifiers, int controlId);

    ZqCE102_TABDlg* m_TabPage;  // owned by the tab bar's page slot
    std::array<DataKeyMap, 3> m_GroupItems;
    int m_CurGroup = 0;
    ErrorInfo m_ErrorInfo;
};
