#pragma once
// The mutual-aid premium certificate screen: one certificate per page. The premium kind chosen on
// the main screen (item 43) decides whether the identifier is the contractor number or the basic
// pension number, and which of the two sections is open: the contract and payment of a
// small-enterprise mutual aid, or the monthly breakdown of an individual pension (its own dialog).
#include "views/pension_mutual/ZqCEraInputView.h"

class ZqCE110View : public ZqCEraInputView {
    Q_OBJECT
  public:
    static constexpr int kScreenId = 3041;
    static constexpr int kMarkerId = 3079;
    static constexpr int kMainScreenId = 3040;

    ZqCE110View();

  protected:
    void PrepareControls() override;
    void ShowCommonItems(const DataKeyMap& common) override;
    void GatherExtraItems(DataKeyMap& items) override;

  private:
    void OnBnClickedBE110KakekinUchiwake();
};
