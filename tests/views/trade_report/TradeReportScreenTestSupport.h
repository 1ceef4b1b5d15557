#pragma once
// What the tests of the two trade-report input screens share: the program started in the trade-report
// mode with the real controller and every real screen, the edition under test (its screen, the main
// screen's tax year that chooses it, the ids of the controls the tests use, its form), a run's common
// items and stored reports made from the converter tests' sample record, and the tab pages' fields
// found by the report keys they show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utility/DataKeyMap.h"
#include "views/framework/InputScreenTestSupport.h"

class ZqCTradeReportView;
class ZqCTabPage;

namespace trade_screen_test {

// The screen's controls the tests reach, by edition.
struct Ids {
    int pageTop, prevTop, nextTop, back, complete, add, remove, taxYear;
    int address, previousAddress, kana, name, birthEra, birthYear, birthMonth, birthDay;
    int hokan, shinyo, haito, openEra, openYear, openMonth, openDay, withheld, notWithheld;
    int transferTab, deliveryTab, dividendTab;
    int incomeTax, residentTax, foreignTax, listed1, listed1Foreign, listed2, listed2Foreign,
        listedDifference;
    int margin1, margin2, marginDifference, total1, total2, total3;
    int brokerAddress, brokerName, brokerPhone, brokerCorporateNumber, remarks;
};

struct Edition {
    const char* name;
    int screenId;
    int kind;            // of the check
    const char* record;  // the converter tests' encoded kind whose sample is a valid report
    int mainEraIndex;    // the main screen's tax year that chooses the edition: 0 令和, 1 平成
    const char* mainYear;
    const char* eraName;  // UTF-8
    const char* eraNumber;
    const char* root;  // the delivery file's form
    const char* schema;
    int transferTemplate, deliveryTemplate, dividendTemplate;
    int dividendPages;
    std::vector<const char*> dividendTitles;  // UTF-8
    Ids ids;
};
const std::vector<Edition>& Editions();
void PrintTo(const Edition& edition, std::ostream* out);

class TradeReportScreenTest : public input_test::InputScreenTest,
                              public testing::WithParamInterface<Edition> {
  public:
    ZqCTradeReportView& screen() const;
    ZqCTabPage& Page(int group, int index) const;
    // The field of a tab page that shows `key`, or 0.
    static int FieldOf(ZqCTabPage& page, DATA_KEY key);
    // Chooses transfer tab `index` and types a whole transfer into its page, `month` as given.
    void typeTransfer(int index, const char* kind, const char* issue, const char* amount, const char* month);

  protected:
    TradeReportScreenTest() : InputScreenTest(1) {}

    const Ids& ids() const { return GetParam().ids; }

    // The main screen's common items of a dealer in the edition's tax year.
    DataKeyMap common() const;
    // A valid report of the edition as the screen stores it (items from 417 on).
    DataKeyMap report() const;
    // A new contractor of the run, opened as the creation list opens it: no report yet (-1) or the
    // first of `reports` stored ones.
    void open(const std::vector<DataKeyMap>& reports = {});
    DataKeyMap stored(int index);

    void activate();
    bool focusIs(platform::Form& form, int id);
    // Types into a screen field and leaves it, as the user does with Tab.
    void typeAndLeave(int id, const std::string& utf8);
};

}  // namespace trade_screen_test
