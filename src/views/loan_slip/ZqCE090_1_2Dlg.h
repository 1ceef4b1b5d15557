#pragma once
// The second page under the salary slip's amounts tab bar: the breakdown of the insurance premiums,
// the national-pension premiums, and the basic and income-adjustment deductions (792-800). The last
// two exist only on the form editions that have them; on the others their fields stay disabled but
// are still loaded and gathered.
#include "views/framework/ZqCTabPage.h"

class ZqCE090_1_2Dlg : public ZqCTabPage {
  public:
    static constexpr int kTemplateId = 2436;

    ZqCE090_1_2Dlg();

    // The slip's form edition (0-5, 0 outside every edition); it takes effect at the next ShowTabPage.
    void SetFormVersion(int edition) { m_FormVersion = edition; }
    int FormVersion() const { return m_FormVersion; }

    void ShowTabPage(bool shown) override;

  protected:
    int LastField() const override;

  private:
    int m_FormVersion = 0;
};
