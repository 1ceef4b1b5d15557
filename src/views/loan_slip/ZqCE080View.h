#pragma once
// The year-end loan balance input screen: one certificate of the selected contractor per page, ten
// per contractor at most. The borrower and the reference items belong to the contractor (typed on
// page 1, shown disabled on later pages; "その他" editable everywhere), the answers of the three radio
// pairs switch their fields on and off, and Tab lands on an unanswered pair instead of passing it.
#include "views/framework/ZqIInputView.h"

class ZqCE080View : public ZqIInputView {
    Q_OBJECT
  public:
    static constexpr int kScreenId = 101;
    static constexpr int kMarkerId = 2330;

    ZqCE080View();

    // The two enabling rules of the radio pairs, run after every page display.
    void OnUpdateForm();

  protected:
    void PrepareControls() override;
    void OnPageFilled(const DataKeyMap& record) override;
    void ClearItem(const ScreenItemDef& row) override;
    void LoadItem(const ScreenItemDef& row, const std::string& stored) override;
    void GatherItem(const ScreenItemDef& row, DataKeyMap& items) const override;
    int PageFocus(int page) const override;
    int TabJumpTarget(int from, bool backwards) const override;
    // Entered from the creation list only, so both ways out lead back there.
    int CompleteTarget() const override { return kCreationList; }
    int BackButton() const override;

  private:
    void OnBnClickedRbE080SolidarityDebtor();
    void OnBnClickedRbE080LoanAmount();
};
