#pragma once
// The main screen of mutual-aid certificates: the creation method, the premium type, the certificate
// date and the issuer for screen input, the CSV file for CSV input; and the preview of a finished
// delivery file. Screen input opens the input screen for a first, new certificate.
#include "views/framework/ZqCMainScreen.h"

class ZqCA010KYOUSAI_KINView : public ZqCMainScreen {
    Q_OBJECT
  public:
    static constexpr int kScreenId = 3040;

    ZqCA010KYOUSAI_KINView();

  protected:
    DataKeyMap GatherItems() const override;
    void StoreChoices() override;
    int InputTarget() const override;
    void PrepareControls() override;
    void ResetControls() override;
    void ApplyCreationMethod() override;
    bool RouteTab(bool shift, int controlId) override;
};
