#pragma once
// The certified amounts of a national-pension certificate declared year by year: up to three years,
// each an era and year with four amounts typed as they are, stored in calendar order.
#include "views/pension_mutual/ZqCDetailDlg.h"

class ZqCE101_Dlg : public ZqCDetailDlg {
    Q_OBJECT
  public:
    static constexpr int kTemplateId = 2440;

    explicit ZqCE101_Dlg(QWidget* parent);

  protected:
    void PrepareStore(DataKeyMap& items) override;
};
