#pragma once
// The third page under the salary slip's amounts tab bar: the breakdown of the housing-loan special
// deduction (801-814), with the residence-start eras and the deduction kinds that the slip's form
// edition offers.
#include "views/framework/ZqCTabPage.h"

class ZqCE090_1_3Dlg : public ZqCTabPage {
  public:
    static constexpr int kTemplateId = 2437;

    ZqCE090_1_3Dlg();

    // The slip's form edition (0-5): both era lists and both kind lists are refilled for it, nothing
    // selected.
    void SetFormVersion(int edition);
    int FormVersion() const { return m_FormVersion; }

  protected:
    // Eras are stored as their number ("" for the blank item), kinds as their code ("" for blank).
    void LoadItem(const PageItem& item, const std::string& value, const DataKeyMap& record) override;
    void GatherItem(const PageItem& item, DataKeyMap& items) const override;

  private:
    void ApplyFormVersion(int edition);

    int m_FormVersion = 0;
};
