#pragma once
// The life-insurance input screen: the three insurance types, the deduction system (適用制度), the
// lifelong (終身) boxes beside their years fields, and the button that opens the premium entry for
// the certificate of the page. Taking back a type or a system erases the premiums that belong to it
// from the stored certificate, once the user has agreed.
#include "views/framework/ZqIInputView.h"

class ZqCE010View : public ZqIInputView {
    Q_OBJECT
  public:
    static constexpr int kScreenId = 149;
    static constexpr int kMarkerId = 1200;

    ZqCE010View();

  protected:
    void PrepareControls() override;
    void OnPageFilled(const DataKeyMap& record) override;
    void GatherExtraItems(DataKeyMap& items) override;

  private:
    void OnBnClickedInsuranceType(int checkBox, DATA_KEY typeItem, const char* premiumName);
    void OnCbnSelchangeE010TaisyoSeido();
    void OnUpdateForm();
    void OnBnClickedBE010InputItems();
    // Erase the premium items of an insurance type (52-54) or a system (1, 2) from the page's
    // certificate, through the premium entry's item table.
    void DeleteHokenData(DATA_KEY typeItem);
    void DeleteTargetSeidoData(int seido);
    // Copies the choices that the handlers compare against, as the data exchange does.
    void CopyControls();

    int m_TaisyoSeido = 0;  // the system last copied from the combo box
};
