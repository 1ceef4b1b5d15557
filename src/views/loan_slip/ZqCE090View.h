#pragma once
// The salary withholding slip input screen: one slip per page, the form's own items, three amount
// pages under one tab bar and four dependants under each of two more. The form edition of the run's
// tax year, asked once per entry, lays out the captions, limits, widow boxes, era lists and the
// pages. A failed check on an item no row of the form holds is routed to the page and dependant
// that hold it.
#include <array>

#include "utility/ErrorInfo.h"
#include "views/framework/ZqIInputView.h"

class ZqCTabPage;
class ZqCE090_1_1Dlg;
class ZqCE090_1_2Dlg;
class ZqCE090_1_3Dlg;
class ZqCE090_2Dlg;

class ZqCE090View : public ZqIInputView {
    Q_OBJECT
  public:
    static constexpr int kScreenId = 2435;
    static constexpr int kMarkerId = 2752;

    ZqCE090View();

    void ResetState() override;

    // The edition this entry laid the form out for (0-5).
    int FormVersion() const { return m_FormVersion; }
    ZqCE090_1_1Dlg& AmountsPage() const { return *m_AmountsPage; }
    ZqCE090_1_2Dlg& BreakdownPage() const { return *m_BreakdownPage; }
    ZqCE090_1_3Dlg& HousingLoanPage() const { return *m_HousingLoanPage; }
    ZqCE090_2Dlg& DependantPage() const { return *m_DependantPage; }
    ZqCE090_2Dlg& Under16Page() const { return *m_Under16Page; }

  protected:
    void PrepareEntry() override;
    void OnPageCleared() override;
    void OnPageFilled(const DataKeyMap& record) override;
    void GatherExtraItems(DataKeyMap& items) override;
    void ClearItem(const ScreenItemDef& row) override;
    void LoadItem(const ScreenItemDef& row, const std::string& stored) override;
    void GatherItem(const ScreenItemDef& row, DataKeyMap& items) const override;
    bool TabIntoWidget(int from, bool backwards) override;
    int BackButton() const override;
    void OnErrorDropped() override;
    void ShowErrorWithoutRow(const ErrorInfo& error) override;

  private:
    // The four dependants of one dependant tab bar and the page that shows one of them.
    struct DependantTabs {
        int tabBar;
        ZqCE090_2Dlg* page;
        std::array<DataKeyMap, 4> items;
        int shown = 0;
    };

    void LayoutForTaxYear();
    void SetupTabPages();
    void ShowAmountsTabPage(int tab);
    std::vector<ZqCTabPage*> AmountPages() const;
    void ClearPageMarks();
    // The record's dependants into the four maps; an absent 区分 reads as "2" when `classDefault`.
    void SplitDependants(DependantTabs& tabs, const DataKeyMap& record, bool classDefault);
    void ShowDependant(DependantTabs& tabs, int column);
    void OnDependantTabChanged(DependantTabs& tabs);
    platform::LRESULT OnFocusControlMessage(platform::WPARAM templateId, platform::LPARAM mode);

    ZqCE090_1_1Dlg* m_AmountsPage;
    ZqCE090_1_2Dlg* m_BreakdownPage;
    ZqCE090_1_3Dlg* m_HousingLoanPage;
    ZqCE090_2Dlg* m_DependantPage;
    ZqCE090_2Dlg* m_Under16Page;
    DependantTabs m_Dependants;
    DependantTabs m_Under16;
    int m_FormVersion = 0;
    // The last check's error while it stands on a dependant page (item key 0 otherwise): selecting
    // its dependant's tab again marks it again.
    ErrorInfo m_ErrorInfo;
};
