#pragma once
// The first page under the salary slip's amounts tab bar: the social-insurance amounts, the insurance
// deductions, the housing-loan special deduction and the remarks (784-789), all kept as typed.
#include "views/framework/ZqCTabPage.h"

class ZqCE090_1_1Dlg : public ZqCTabPage {
  public:
    static constexpr int kTemplateId = 489;

    ZqCE090_1_1Dlg();
};
