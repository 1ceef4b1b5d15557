#pragma once
// The main screen of year-end loan balance certificates: the creation method, the creditor's address,
// name and licence number for screen input, the CSV file for CSV input; and the preview of a finished
// delivery file. Screen input always starts from the creation list, one delivery file per contractor.
#include "views/framework/ZqCMainScreen.h"

class ZqCA010YEBLNCView : public ZqCMainScreen {
    Q_OBJECT
  public:
    static constexpr int kScreenId = 162;

    ZqCA010YEBLNCView();

  protected:
    DataKeyMap GatherItems() const override;
    void StoreChoices() override;
    int InputTarget() const override;
    void ApplyCreationMethod() override;
    bool RouteTab(bool shift, int controlId) override;
};
