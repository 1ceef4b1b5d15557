#pragma once
// One salary withholding slip as typed on SD00E090, with the slip header of the main screen (the
// tax year in items 748 and 749) merged in. Eleven groups in the order of the form; several rules
// and labels follow the form edition of the tax year. A failing dependant is reported with the
// tab (row 0-3) it stands on.
#include <array>

#include "validator/ZqCDataValidator.h"

// Tax-year windows over items 748 (era number) and 749 (year within the era), both ends included;
// false when either item is not entered. A text that does not begin with a number throws.
bool isTaxYearH28ToR1(const DataKeyMap& items);
bool isTaxYearH30OrLater(const DataKeyMap& items);
bool isTaxYearR2OrLater(const DataKeyMap& items);

// The keys of one block of four dependant tabs: the canonical keys the row rules are written for,
// and each tab's own keys, in the order フリガナ, 氏名, 区分.
struct DependantRowTable {
    std::array<DATA_KEY, 3> canonical;
    std::array<std::array<DATA_KEY, 3>, 4> rows;
};
// The deduction dependants (821-832) and the dependants under 16 (836-847); the slip screen's
// dependant pages key their columns by the same tables.
const DependantRowTable& KoujyoFuyouShinzokuRows();
const DependantRowTable& Under16FuyouShinzokuRows();

class ZqCDataValidatorSD00E090 : public ZqCDataValidator {
  public:
    bool verify(DataKeyMap& items, ErrorInfo& error) override;

    bool verifyKoujyoJyuryousya(DataKeyMap& items, ErrorInfo& error);
    bool verifyShiharaiNaiyou(DataKeyMap& items, ErrorInfo& error);
    bool verifyKoujyoTaishousya(DataKeyMap& items, ErrorInfo& error);
    bool verifyKoujyogaku(DataKeyMap& items, ErrorInfo& error);
    bool verifySeihoUchiwake(DataKeyMap& items, ErrorInfo& error);
    bool verifyJyutakuKoujyogakuUchiwake(DataKeyMap& items, ErrorInfo& error);
    bool verifyKoujyoTaishouHaigusya(DataKeyMap& items, ErrorInfo& error);
    bool verifyKoujyoFuyouShinzoku(DataKeyMap& items, ErrorInfo& error);
    bool verifyUnder16FuyouShinzoku(DataKeyMap& items, ErrorInfo& error);
    bool verifyCyutoSyuTaisyoku(DataKeyMap& items, ErrorInfo& error);
    bool verifyJyukyusyaBarthday(DataKeyMap& items, ErrorInfo& error);

    // The rules of one dependant, on a map of the canonical keys only.
    bool verifyKoujyoFuyouShinzoku_part(DataKeyMap& items, ErrorInfo& error);
    bool verifyUnder16FuyouShinzoku_part(DataKeyMap& items, ErrorInfo& error);

  protected:
    using RowCheck = bool (ZqCDataValidatorSD00E090::*)(DataKeyMap&, ErrorInfo&);
    // Each tab of a dependant block through its row check; the failing tab's own key and row go
    // into the record. A row check's own system error (item 0), already shown, goes up unchanged;
    // any other key the table does not hold throws std::logic_error.
    bool verifyDependantRows(const DataKeyMap& items, const DependantRowTable& table, RowCheck check,
                             ErrorInfo& error);
    // Year, month and day in range (17 with the date's label, "　" and 年, 月 or 日), then, when any
    // of the four items holds input, a day of the era and the calendar (22 on the year).
    static void addEraDateRules(std::vector<ValidationRule>& rules, const DataKeyMap& items, DATA_KEY era,
                                const std::string& label);
};
