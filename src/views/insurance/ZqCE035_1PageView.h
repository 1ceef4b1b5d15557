#pragma once
// The first page of a donation-deduction certificate: the tax year (令和 and a year), the donor,
// the donation kind with its law article (or an article typed for the last kind), the annual amount,
// ten donation details, and the issuer's name, corporate number and issue date from the main screen.
// Its free-text fields take no line break: a paste goes in at the selection without line breaks.
#include "views/insurance/ZqCE035PageView.h"

class ZqCE035_1PageView : public ZqCE035PageView {
    Q_OBJECT
  public:
    static constexpr int kScreenId = kFirstPageScreen;

    ZqCE035_1PageView();

    void InitView(int index) override;

  protected:
    void PrepareControls() override;
    void OnPageFilled(const DataKeyMap& record) override;
    bool HandOverPage(int page) override;
    void ClearItem(const ScreenItemDef& row) override;
    void LoadItem(const ScreenItemDef& row, const std::string& value) override;
    void GatherItem(const ScreenItemDef& row, DataKeyMap& items) const override;

  private:
    void ShowIssuer();
    void ShowArticle();
    void OnCbnSelchangeKifuType();
};
