#pragma once
// The main screen of salary withholding slips: the tax year of the run's slips and the payer
// (address, name, telephone number), typed in on screen only; and the preview of a finished delivery
// file. It has no creation method, no CSV file and no progress dialog.
#include "views/framework/ZqCMainScreen.h"

class ZqCA010KGCView : public ZqCMainScreen {
    Q_OBJECT
  public:
    static constexpr int kScreenId = 2434;
    static constexpr int kMarkerId = 2661;

    ZqCA010KGCView();

  protected:
    DataKeyMap GatherItems() const override;
    void StoreChoices() override;
    int InputTarget() const override;
    bool RouteReturn(int controlId) override;
};
