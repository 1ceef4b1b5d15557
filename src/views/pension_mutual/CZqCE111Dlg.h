#pragma once
// The monthly breakdown of a mutual-aid certificate's contributions: an amount and a remark for each
// month from January to December, checked and stored as typed (no sorting, no totals).
#include "views/pension_mutual/ZqCDetailDlg.h"

class CZqCE111Dlg : public ZqCDetailDlg {
    Q_OBJECT
  public:
    static constexpr int kTemplateId = 3043;

    explicit CZqCE111Dlg(QWidget* parent);
};
