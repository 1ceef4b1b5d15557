#pragma once
// The earthquake-insurance input screen: one certificate per page, with four fixed lists, the
// premiums typed on the page and the sentence of the applicable law article that the choice of the
// deducted premium writes (and the page stores).
#include "views/framework/ZqIInputView.h"

class ZqCE020View : public ZqIInputView {
    Q_OBJECT
  public:
    static constexpr int kScreenId = 138;
    static constexpr int kMarkerId = 1199;

    ZqCE020View();

  protected:
    void PrepareControls() override;

  private:
    void OnCbnSelchangeE020HokenType();
};
