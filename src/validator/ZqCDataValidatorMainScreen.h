#pragma once
// What the main screens of the loan-balance, national-pension and mutual-aid kinds check alike:
// the creation method (item 2), then either the items typed on the screen or the CSV file
// (item 8). Their checks are written out in order; the first failure is the one reported.
#include "validator/ZqCDataValidator.h"

class ZqCDataValidatorMainScreen : public ZqCDataValidator {
  public:
    bool verify(DataKeyMap& items, ErrorInfo& error) override;

  protected:
    // The items of the screen, when the certificates are typed one at a time.
    virtual bool verifyInputData(DataKeyMap& items, ErrorInfo& error) = 0;
    bool verifyCSVFile(DataKeyMap& items, ErrorInfo& error);
    // 証明日 in four items: era (17), year, month and day (9, then 17 outside 1..99, 1..12, 1..31),
    // then a day of the era and the calendar (22 on the year, the day's text as value).
    static bool verifySyoumeiDate(const DataKeyMap& items, DATA_KEY era, DATA_KEY year, DATA_KEY month,
                                  DATA_KEY day, ErrorInfo& error);

    // 0 typed on the screen, 1 a CSV file, 2 not read (item 2 was refused).
    int m_MakeKind = 2;
};
