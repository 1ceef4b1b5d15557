#pragma once
// The main screen of specified-account annual trade reports: the creation method, the financial
// dealer (report year, address, name, telephone number, corporate number) for screen input, the CSV
// file for CSV input; and the preview of a finished delivery file. Nothing on it is ever hidden.
#include "views/framework/ZqCMainScreen.h"

class ZqCA011View : public ZqCMainScreen {
    Q_OBJECT
  public:
    static constexpr int kScreenId = 156;

    ZqCA011View();

  protected:
    DataKeyMap GatherItems() const override;
    void StoreChoices() override {}
    int InputTarget() const override;
    int ConversionTarget(int result) override;
    void OnConversionEnded(int result) override;
    void ResetControls() override;
    void ApplyCreationMethod() override;
    bool RouteTab(bool shift, int controlId) override;
};
