#pragma once
// The main screen of national pension certificates: the creation method, the issuer, the issuing
// body and the certificate date for screen input, the CSV file for CSV input; and the preview of a
// finished delivery file. Screen input opens the input screen for a first, new certificate.
#include "views/framework/ZqCMainScreen.h"

class ZqCA010SH_KNHView : public ZqCMainScreen {
    Q_OBJECT
  public:
    static constexpr int kScreenId = 2439;

    ZqCA010SH_KNHView();

  protected:
    DataKeyMap GatherItems() const override;
    void StoreChoices() override;
    int InputTarget() const override;
    void ApplyCreationMethod() override;
    bool RouteTab(bool shift, int controlId) override;
};
