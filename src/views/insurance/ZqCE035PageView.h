#pragma once
// What the two screens of a donation-deduction certificate share: the certificate is one contractor
// of the data list, page 1 (record 0) on the first-page screen and every further page on the other,
// which hand the user to each other whenever the page crosses between 1 and 2, and both always go
// back to the creation list. Each page holds a tab bar of donation details ("%d件目") over one detail
// widget: one map per tab in the detail keys 158-169, stored in the page record under the row keys of
// DonationKKSDetailKeyTable (tab t is row t + 1). A failed check on a detail selects its tab and has
// the widget mark the field; the error is kept so that coming back to that tab marks it again, and it
// follows the detail when an earlier detail is deleted. Every tab map holds all twelve keys from the
// page's clearing on, so that a deleted or emptied detail empties its row in the stored record.
#include <array>
#include <vector>

#include "views/framework/ZqIInputView.h"
#include "views/insurance/ZqCE035_DetailsDlg.h"

class ZqCE035PageView : public ZqIInputView {
    Q_OBJECT
  public:
    static constexpr int kFirstPageScreen = 479;
    static constexpr int kFurtherPageScreen = 481;
    static constexpr int kMarkerId = 2611;
    static constexpr int kMaxPages = 51;

    // The controls every page has.
    enum ControlId {
        IDC_PAGE_LABEL_TOP = 2599,
        IDC_PAGE_TOP = 2600,
        IDC_PREV_TOP = 2601,
        IDC_NEXT_TOP = 2602,
        IDC_ADD = 2603,
        IDC_DELETE = 2604,
        IDC_PAGE_LABEL_BOTTOM = 2605,
        IDC_PAGE_BOTTOM = 2606,
        IDC_PREV_BOTTOM = 2607,
        IDC_NEXT_BOTTOM = 2608,
        IDC_CREATE_LIST = 2609,
        IDC_COMPLETE = 2610,
        IDC_DETAIL_TABS = 2612,
        IDC_DELETE_DETAIL = 2630,
    };

    // Both pages' parameters; the screen fills in its own id, class, kind, rows and focus.
    static Setup CommonSetup();

    // The error of the last check; its row is the detail's tab, -1 for an error on a page item.
    const ErrorInfo& GetErrorInfo() const { return m_ErrorInfo; }
    const std::vector<DataKeyMap>& DetailData() const { return m_DetailData; }
    int CurrentDetail() const { return m_CurDetail; }
    ZqCE035_DetailsDlg& DetailsDlg() { return *m_DetailsDlg; }

  protected:
    // `tabs` details per page (10 on the first page, 20 on the others).
    ZqCE035PageView(Setup setup, const std::vector<platform::ControlRow>& controls,
                    std::vector<ScreenItemDef> items, int tabs);

    void OnPageCleared() override;
    void OnPageFilled(const DataKeyMap& record) override;
    void GatherExtraItems(DataKeyMap& items) override;
    void ShowErrorWithoutRow(const ErrorInfo& error) override;
    bool TabIntoWidget(int from, bool backwards) override;
    int TabJumpTarget(int from, bool backwards) const override;
    int BackButton() const override { return IDC_CREATE_LIST; }
    int CompleteTarget() const override { return kCreationList; }
    void OnErrorDropped() override;

  private:
    void ShowDetail(int tab);
    void OnTcnSelchangeTabE035Detailes();
    void OnBnClickedDelDetail();

    ErrorInfo m_ErrorInfo;
    std::vector<DataKeyMap> m_DetailData;
    int m_CurDetail = 0;
    ZqCE035_DetailsDlg* m_DetailsDlg;
};
