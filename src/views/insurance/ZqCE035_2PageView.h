#pragma once
// The further pages of a donation-deduction certificate: twenty donation details each, under the
// certificate's tax year read from its first page. Page 1 is shown by the first-page screen.
#include "views/insurance/ZqCE035PageView.h"

class ZqCE035_2PageView : public ZqCE035PageView {
    Q_OBJECT
  public:
    static constexpr int kScreenId = kFurtherPageScreen;

    ZqCE035_2PageView();

    void InitView(int index) override;

  protected:
    bool HandOverPage(int page) override;
};
