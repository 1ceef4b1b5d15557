#pragma once
// The main screen of insurance and donation certificates: the kind of certificate, the creation
// method, the issuer (name, corporate number, certificate date) for screen input, the CSV file for
// CSV input and the delivery-file unit; and the preview of a finished delivery file.
#include "views/framework/ZqCMainScreen.h"

class ZqCA010View : public ZqCMainScreen {
    Q_OBJECT
  public:
    static constexpr int kScreenId = 141;

    ZqCA010View();

  protected:
    DataKeyMap GatherItems() const override;
    void StoreChoices() override;
    int InputTarget() const override;
    void ResetControls() override;
    void ApplyCreationMethod() override;
    bool RouteTab(bool shift, int controlId) override;

  private:
    void OnBnClickedRbRezudKinds();
    // Which date fields fit the kind, and whether they can be typed into with the method.
    void ApplyDateVisibility(int kind);
    void ApplyDateEnabling(int kind, int method);
};
