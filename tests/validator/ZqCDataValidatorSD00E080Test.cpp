/*
 * Drives ZqCDataValidatorSD00E080 over a housing-loan certificate page and checks that verify()
 * either passes it or reports exactly one error: the item key, message number and message
 * arguments of the first rule that fails. Each case starts from loanPage(), which passes as a
 * whole, and overrides a few keys with with(). It then runs through a fixture helper that seeds
 * the ErrorInfo with stale values, so a pass must clear msgNo and a failure must overwrite what it
 * reports. The last test pins down rule order: when two groups are wrong, only the one checked
 * first is reported.
 */
#include <gtest/gtest.h>

#include "ValidatorTestSupport.h"
#include "validator/ZqCDataValidatorSD00E080.h"

namespace {

using namespace validator_test;

// A complete certificate page as the screen gathers it: every key 701-746 present.
DataKeyMap loanPage() {
    // Every key starts as an empty text, so optional items are present but blank rather than
    // absent.
    DataKeyMap items;
    for (DATA_KEY key = 701; key <= 746; ++key) items[key] = "";
    // Each value passes its rule. The initial borrowing date is era 5, year 2, month 4, day 1. The
    // repayment period runs from 5/2/5 to 5/37/4, so its end comes after its start. Choices 719,
    // 725 and 728 are set to 1, which the tests show leaves their dependent items unchecked.
    const std::pair<DATA_KEY, std::string> texts[] = {
        {701, "東京都新宿区西新宿２－８－１"_mb},
        {702, "山田太郎"_mb},
        {703, "3"},
        {704, "25000000"},
        {705, "5"},
        {706, "2"},
        {707, "4"},
        {708, "1"},
        {709, "30000000"},
        {710, "5"},
        {711, "2"},
        {712, "5"},
        {713, "5"},
        {714, "37"},
        {715, "4"},
        {716, "35"},
        {717, "0"},
        {719, "1"},
        {725, "1"},
        {728, "1"},
        {730, "5"},
        {731, "6"},
        {732, "12"},
        {733, "31"},
        {734, "5"},
        {735, "7"},
        {736, "1"},
        {737, "15"},
    };
    // Keys 718, 720-724, 726-727, 729 and 738-746 keep their empty text from the loop above.
    for (const auto& [key, text] : texts) items[key] = text;
    return items;
}

// Pairs an input page with the one error verify() must report for it.
struct Case {
    DataKeyMap items;
    Expected expected;
};

// Every test shares these helpers; a false return from verify() is read as a failure whose details
// sit in the ErrorInfo.
class ZqCDataValidatorSD00E080Test : public ValidatorTest {
  protected:
    std::optional<ErrorInfo> run(DataKeyMap items) {
        // Stale values in every field expose a pass that leaves msgNo set, or a failure that
        // leaves a field untouched.
        ErrorInfo error{99, "old", 9, "old", 3};
        if (validator.verify(items, error)) {
            EXPECT_EQ(error.msgNo, 0);
            return std::nullopt;
        }
        return error;
    }
    // ASSERT_TRUE returns from this helper, so the first case that passes unexpectedly skips the
    // remaining cases. SCOPED_TRACE tags any failure with the expected key and message.
    void expectCases(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "key " << c.expected.key << " msg " << c.expected.msgNo);
            auto error = run(c.items);
            ASSERT_TRUE(error);
            expectError(*error, c.expected);
        }
    }
    void expectPasses(const std::vector<DataKeyMap>& pages) {
        for (const DataKeyMap& items : pages) EXPECT_FALSE(run(items));
    }

    // The same validator instance checks every page of a test, one after another.
    ZqCDataValidatorSD00E080 validator;
};

TEST_F(ZqCDataValidatorSD00E080Test, CompletePagePasses) {
    // The baseline the other tests depend on: without it, their single-field failures would prove
    // nothing.
    expectPasses({loanPage()});
}

// An empty map already fails on 701, so the address is the first rule checked. A text made only of
// the repeated two-byte sequence is refused like an empty one. Message 18 carries the limit as
// full-width digits, for example １００ for the address. Message 15 covers characters outside the
// allowed set.
TEST_F(ZqCDataValidatorSD00E080Test, Borrower) {
    const std::string address = "住宅取得資金の借入れ等をしている者の住所"_mb;
    const std::string name = "住宅取得資金の借入れ等をしている者の氏名"_mb;
    expectCases({
        {{}, {701, "", 9, {address}}},
        {with(loanPage(), {{701, repeat("\x81\x40", 3)}}), {701, "", 9, {address}}},
        {with(loanPage(), {{701, repeat("漢"_mb, 101)}}), {701, "", 18, {address, "１００"_mb}}},
        {with(loanPage(), {{701, "西新宿♪"_mb}}), {701, "", 15, {address}}},
        {with(loanPage(), {{702, std::nullopt}}), {702, "", 9, {name}}},
        {with(loanPage(), {{702, repeat("a", 31)}}), {702, "", 18, {name, "３０"_mb}}},
        {with(loanPage(), {{702, "山田☆"_mb}}), {702, "", 15, {name}}},
    });
    // 30 kanji pass where 31 'a' fail, so each kanji counts as one character toward the limit, and
    // each limit is inclusive.
    expectPasses({with(loanPage(), {{701, repeat("漢"_mb, 100)}, {702, repeat("漢"_mb, 30)}})});
}

// The kind must be 1, 2 or 3: 0, 4 and a missing entry all fail with message 9. Amounts 704 and
// 709 are required and take up to 15 plain digits: no comma, no sign, no full-width digit. A blank
// 704 counts as missing (message 9), but a blank 718 is a bad value (message 17), because 718 is
// optional.
TEST_F(ZqCDataValidatorSD00E080Test, HousingLoanKindAndAmounts) {
    const std::string kind = "住宅借入金等の内訳"_mb, balance = "住宅借入金等の金額－年末残高"_mb,
                      initial = "住宅借入金等の金額－当初金額"_mb,
                      cost = "居住用家屋の取得の対価等の額又は増改築等に要した費用の額"_mb;
    expectCases({
        {with(loanPage(), {{703, "0"}}), {703, "", 9, {kind}}},
        {with(loanPage(), {{703, "4"}}), {703, "", 9, {kind}}},
        {with(loanPage(), {{703, std::nullopt}}), {703, "", 9, {kind}}},
        {with(loanPage(), {{704, " "}}), {704, "", 9, {balance}}},
        {with(loanPage(), {{704, "-1"}}), {704, "", 17, {balance}}},
        {with(loanPage(), {{704, "1000000000000000"}}), {704, "", 17, {balance}}},
        {with(loanPage(), {{704, "1,000"}}), {704, "", 17, {balance}}},
        {with(loanPage(), {{709, ""}}), {709, "", 9, {initial}}},
        {with(loanPage(), {{709, "１"_mb}}), {709, "", 17, {initial}}},
        {with(loanPage(), {{718, "1,000"}}), {718, "", 17, {cost}}},
        {with(loanPage(), {{718, "-1"}}), {718, "", 17, {cost}}},
        {with(loanPage(), {{718, " "}}), {718, "", 17, {cost}}},
        // The amounts take no sign, not even on 0.
        {with(loanPage(), {{704, "-0"}}), {704, "", 17, {balance}}},
        {with(loanPage(), {{709, "-0"}}), {709, "", 17, {initial}}},
        {with(loanPage(), {{718, "-00"}}), {718, "", 17, {cost}}},
    });
    // The edges: 15 nines is the largest accepted amount, 0 is allowed, and a page without 718
    // passes.
    expectPasses(
        {with(loanPage(), {{703, "1"}, {704, "999999999999999"}, {709, "0"}, {718, "999999999999999"}}),
         with(loanPage(), {{718, std::nullopt}})});
}

// Era codes 4 and 5 are the only ones accepted here. Each part is range-checked (year 1-99, month
// 1-12, day 1-31) before the whole date is judged. A date that is impossible or outside its era
// gets message 22 on the year key, with no arguments. April 31 and 5/3/2/29 are refused, while
// 5/2/2/29 passes, so leap years are honoured. 4/31/4/30 passes but 4/31/5/1 does not. A
// three-digit month such as 004 passes the range check and then fails as a date, while 02, 04 and
// 01 pass.
TEST_F(ZqCDataValidatorSD00E080Test, InitialBorrowingDate) {
    const std::string label = "住宅借入金等の金額－当初借入年月日"_mb;
    // Sets all four date parts at once; each of the other items keeps its value from loanPage().
    auto date = [](std::optional<std::string> e, std::optional<std::string> y, std::optional<std::string> m,
                   std::optional<std::string> d) {
        return with(loanPage(), {{705, e}, {706, y}, {707, m}, {708, d}});
    };
    expectCases({
        // An era combo on its empty entry is reported before anything of the year.
        {date("0", "", "", ""), {705, "", 9, {label + "（元号）"_mb}}},
        {date(std::nullopt, "2", "4", "1"), {705, "", 9, {label + "（元号）"_mb}}},
        {date("3", "2", "4", "1"), {705, "", 9, {label + "（元号）"_mb}}},
        {date("5", "", "4", "1"), {706, "", 9, {label + "（年）"_mb}}},
        {date("5", "0", "4", "1"), {706, "", 17, {label + "（年）"_mb}}},
        {date("5", "100", "4", "1"), {706, "", 17, {label + "（年）"_mb}}},
        {date("5", "2", "\x81\x40", "1"), {707, "", 9, {label + "（月）"_mb}}},
        {date("5", "2", "13", "1"), {707, "", 17, {label + "（月）"_mb}}},
        {date("5", "2", "4", ""), {708, "", 9, {label + "（日）"_mb}}},
        {date("5", "2", "4", "32"), {708, "", 17, {label + "（日）"_mb}}},
        {date("5", "2", "4", "31"), {706, "", 22, {}}},
        {date("5", "3", "2", "29"), {706, "", 22, {}}},
        {date("4", "31", "5", "1"), {706, "", 22, {}}},
        {date("5", "1", "4", "30"), {706, "", 22, {}}},
        {date("5", "2", "004", "1"), {706, "", 22, {}}},
    });
    expectPasses({date("5", "2", "2", "29"), date("4", "31", "4", "30"), date("4", "1", "1", "8"),
                  date("5", "02", "04", "01")});
}

// Both ends go through the same era, year and month checks; a month outside its era gets message
// 57 on that end's year key. An era written as 05 passes the presence check but fails the
// era-month check. A month written as 05 passes, while 005 fails. An end that is not later than
// its start gets message 58 on 714, naming both ends. A period may cross the era boundary, as
// 4/31/4 to 5/1/5 does.
TEST_F(ZqCDataValidatorSD00E080Test, RepaymentPeriod) {
    auto period = [](std::optional<std::string> e1, std::optional<std::string> y1,
                     std::optional<std::string> m1, std::optional<std::string> e2,
                     std::optional<std::string> y2, std::optional<std::string> m2) {
        return with(loanPage(), {{710, e1}, {711, y1}, {712, m1}, {713, e2}, {714, y2}, {715, m2}});
    };
    const std::string from = "償還期間又は賦払期間（自"_mb, to = "償還期間又は賦払期間（至"_mb;
    // Message 58 takes the two full labels as its arguments, start first.
    const std::vector<std::string> order = {from + "）"_mb, to + "）"_mb};
    expectCases({
        {period("0", "2", "5", "5", "37", "4"), {710, "", 9, {from + "元号）"_mb}}},
        {period("5", "", "5", "5", "37", "4"), {711, "", 9, {from + "年）"_mb}}},
        {period("5", "100", "5", "5", "37", "4"), {711, "", 17, {from + "年）"_mb}}},
        {period("5", "2", " ", "5", "37", "4"), {712, "", 9, {from + "月）"_mb}}},
        {period("5", "2", "0", "5", "37", "4"), {712, "", 17, {from + "月）"_mb}}},
        // Months outside the era: after 平成's last month, before 令和's first.
        {period("4", "31", "5", "5", "37", "4"), {711, "", 57, {}}},
        {period("5", "1", "4", "5", "37", "4"), {711, "", 57, {}}},
        {period("5", "2", "005", "5", "37", "4"), {711, "", 57, {}}},
        {period("05", "2", "5", "5", "37", "4"), {711, "", 57, {}}},
        {period("5", "2", "5", std::nullopt, "37", "4"), {713, "", 9, {to + "元号）"_mb}}},
        {period("5", "2", "5", "5", "\x81\x40", "4"), {714, "", 9, {to + "年）"_mb}}},
        {period("5", "2", "5", "5", "0", "4"), {714, "", 17, {to + "年）"_mb}}},
        {period("5", "2", "5", "5", "37", ""), {715, "", 9, {to + "月）"_mb}}},
        {period("5", "2", "5", "5", "37", "13"), {715, "", 17, {to + "月）"_mb}}},
        {period("5", "2", "5", "4", "32", "1"), {714, "", 57, {}}},
        // The end must come after the start; the same month is no period.
        {period("5", "2", "5", "5", "2", "5"), {714, "", 58, order}},
        {period("5", "2", "5", "5", "2", "4"), {714, "", 58, order}},
        {period("5", "10", "1", "5", "9", "12"), {714, "", 58, order}},
        {period("5", "2", "5", "4", "30", "12"), {714, "", 58, order}},
    });
    expectPasses({period("4", "31", "4", "5", "1", "5"), period("4", "30", "1", "5", "2", "5"),
                  period("5", "9", "12", "5", "10", "1"), period("5", "2", "05", "5", "2", "6")});
}

// Both items are required and take only half-width digits 0-99. Unlike the amounts above, a sign
// or a full-width digit here is message 12, while message 17 is kept for values over 99.
TEST_F(ZqCDataValidatorSD00E080Test, RepaymentYearsAndMonths) {
    const std::string years = "償還期間又は賦払期間（年）"_mb, months = "償還期間又は賦払期間（月間）"_mb;
    expectCases({
        {with(loanPage(), {{716, ""}}), {716, "", 9, {years}}},
        {with(loanPage(), {{716, "1a"}}), {716, "", 12, {years}}},
        {with(loanPage(), {{716, "-1"}}), {716, "", 12, {years}}},
        {with(loanPage(), {{716, "100"}}), {716, "", 17, {years}}},
        {with(loanPage(), {{717, " "}}), {717, "", 9, {months}}},
        {with(loanPage(), {{717, "１"_mb}}), {717, "", 12, {months}}},
        {with(loanPage(), {{717, "100"}}), {717, "", 17, {months}}},
    });
    expectPasses({with(loanPage(), {{716, "0"}, {717, "99"}})});
}

TEST_F(ZqCDataValidatorSD00E080Test, JointDebtorsOnlyWhenChosen) {
    // Starts from 719 set to 0, which demands at least one of 720-724, all of which are empty in
    // loanPage().
    auto debtors = [](std::initializer_list<Change> names) {
        DataKeyMap items = with(loanPage(), {{719, "0"}});
        return with(items, names);
    };
    // With no name, the requirement is reported on 720 under the group label. Each name otherwise
    // has a 30-character limit and a character check, and its label carries its position 1-5. A
    // name holding only the two-byte sequence is skipped, while a bad 721 is still reported.
    expectCases({
        {debtors({}), {720, "", 9, {"連帯債務者"_mb}}},
        {debtors({{722, repeat("a", 31)}}), {722, "", 18, {"連帯債務者３"_mb, "３０"_mb}}},
        {debtors({{720, "鈴木♪"_mb}}), {720, "", 15, {"連帯債務者１"_mb}}},
        {debtors({{721, "鈴木"_mb}, {724, repeat("漢"_mb, 31)}}),
         {724, "", 18, {"連帯債務者５"_mb, "３０"_mb}}},
        {debtors({{723, "\x81\x40"}, {721, "☆"_mb}}), {721, "", 15, {"連帯債務者２"_mb}}},
    });
    expectPasses({
        debtors({{724, "鈴木花子"_mb}}),
        debtors({{723, repeat("漢"_mb, 30)}}),
        // Blanks are a name for the presence test and pass both rules.
        debtors({{720, "   "}}),
        // 無, or no choice at all: the names are not examined.
        with(loanPage(), {{719, "1"}, {720, repeat("a", 31)}, {721, "☆"_mb}}),
        with(loanPage(), {{719, std::nullopt}, {720, repeat("a", 31)}}),
    });
}

// Items 726 and 727 are optional, each taking digits 0-99. With 725 set to 0, at least one of them
// is needed, and either one is enough (727 alone at 6 passes). The requirement is checked before
// the years' own format. Item 728 set to 0 makes 729 a required amount of up to 15 digits with no
// sign. With 728 set to 1, even abc in 729 passes.
TEST_F(ZqCDataValidatorSD00E080Test, DefermentAndLoanAmount) {
    const std::string years = "据置期間（年）"_mb, months = "据置期間（月間）"_mb, loan = "融資額"_mb;
    expectCases({
        {with(loanPage(), {{726, "1a"}}), {726, "", 12, {years}}},
        {with(loanPage(), {{726, "100"}}), {726, "", 17, {years}}},
        {with(loanPage(), {{727, " "}}), {727, "", 12, {months}}},
        {with(loanPage(), {{727, "100"}}), {727, "", 17, {months}}},
        // 死亡時一括償還 有 needs its deferment: refused on the years, before their own checks.
        {with(loanPage(), {{725, "0"}}), {726, "", 9, {"据置期間"_mb}}},
        {with(loanPage(), {{725, "0"}, {726, std::nullopt}, {727, std::nullopt}}), {726, "", 9, {"据置期間"_mb}}},
        {with(loanPage(), {{725, "0"}, {726, "1a"}}), {726, "", 12, {years}}},
        {with(loanPage(), {{728, "0"}}), {729, "", 9, {loan}}},
        {with(loanPage(), {{728, "0"}, {729, "-1"}}), {729, "", 17, {loan}}},
        {with(loanPage(), {{728, "0"}, {729, "-0"}}), {729, "", 17, {loan}}},
        {with(loanPage(), {{728, "0"}, {729, "1000000000000000"}}), {729, "", 17, {loan}}},
    });
    expectPasses({with(loanPage(), {{726, "99"}, {727, "0"}}), with(loanPage(), {{726, std::nullopt}}),
                  with(loanPage(), {{725, "0"}, {726, "0"}}), with(loanPage(), {{725, "0"}, {727, "6"}}),
                  with(loanPage(), {{725, "1"}, {726, ""}, {727, ""}}),
                  with(loanPage(), {{728, "0"}, {729, "0"}}), with(loanPage(), {{728, "1"}, {729, "abc"}})});
}

// Each date goes era, year, month, day, then its validity as a whole; an invalid date gets message
// 22 on its year key. Day 31 of month 11 is one such date, and so is 4/31/5/1, just past the era.
TEST_F(ZqCDataValidatorSD00E080Test, BalanceAndCertificationDates) {
    auto dates = [](std::initializer_list<Change> changes) { return with(loanPage(), changes); };
    expectCases({
        {dates({{730, "0"}}), {730, "", 9, {"残高基準日（元号）"_mb}}},
        {dates({{731, ""}}), {731, "", 9, {"残高基準日（年）"_mb}}},
        {dates({{731, "0"}}), {731, "", 17, {"残高基準日（年）"_mb}}},
        {dates({{732, "13"}}), {732, "", 17, {"残高基準日（月）"_mb}}},
        {dates({{733, ""}}), {733, "", 9, {"残高基準日（日）"_mb}}},
        {dates({{732, "11"}, {733, "31"}}), {731, "", 22, {}}},
        {dates({{730, "4"}, {731, "31"}, {732, "5"}, {733, "1"}}), {731, "", 22, {}}},
        // The certification date is looked at only when the balance date is right.
        {dates({{731, "0"}, {734, ""}}), {731, "", 17, {"残高基準日（年）"_mb}}},
        {dates({{734, ""}}), {734, "", 9, {"証明年月日（元号）"_mb}}},
        {dates({{735, "0"}}), {735, "", 17, {"証明年月日（年）"_mb}}},
        {dates({{736, " "}}), {736, "", 9, {"証明年月日（月）"_mb}}},
        {dates({{737, "32"}}), {737, "", 17, {"証明年月日（日）"_mb}}},
        {dates({{734, "4"}, {735, "31"}, {736, "5"}, {737, "1"}}), {735, "", 22, {}}},
    });
}

// Items 738-741 are four parts of a corporate number with lengths 1, 4, 4 and 4. A part of the
// wrong length gets message 19, with the part's label and its length in full-width digits. Parts
// of the right length are then judged together with message 10 on 738. With all four parts absent
// the number is not required. The limits for 742-746 are 30, 30, 15, 99 as a number, and 500.
TEST_F(ZqCDataValidatorSD00E080Test, Reference) {
    const std::string number = "債権者等の法人番号"_mb;
    auto parts = [](std::optional<std::string> a, std::optional<std::string> b, std::optional<std::string> c,
                    std::optional<std::string> d) {
        return with(loanPage(), {{738, a}, {739, b}, {740, c}, {741, d}});
    };
    expectCases({
        {parts("12", "", "", ""), {738, "", 19, {number + "１"_mb, "１"_mb}}},
        {parts("7", "123", "1205", "0002"), {739, "", 19, {number + "２"_mb, "４"_mb}}},
        {parts("7", "0000", "12a5", "0002"), {740, "", 19, {number + "３"_mb, "４"_mb}}},
        {parts("7", "0000", "1205", "00002"), {741, "", 19, {number + "４"_mb, "４"_mb}}},
        // Twelve digits, or the wrong check digit, make no corporate number.
        {parts("", "0000", "1205", "0002"), {738, "", 10, {number}}},
        {parts("8", "0000", "1205", "0002"), {738, "", 10, {number}}},
        {parts("7", std::nullopt, "1205", "0002"), {738, "", 10, {number}}},
        {with(loanPage(), {{742, repeat("a", 31)}}), {742, "", 18, {"債権者等の支店名等"_mb, "３０"_mb}}},
        {with(loanPage(), {{742, "支店♪"_mb}}), {742, "", 15, {"債権者等の支店名等"_mb}}},
        {with(loanPage(), {{743, repeat("漢"_mb, 31)}}), {743, "", 18, {"連絡先"_mb, "３０"_mb}}},
        {with(loanPage(), {{743, "☆"_mb}}), {743, "", 15, {"連絡先"_mb}}},
        {with(loanPage(), {{744, repeat("1", 16)}}), {744, "", 18, {"番号"_mb, "１５"_mb}}},
        {with(loanPage(), {{744, "♪"_mb}}), {744, "", 15, {"番号"_mb}}},
        {with(loanPage(), {{745, "1a"}}), {745, "", 12, {"発行回数"_mb}}},
        {with(loanPage(), {{745, "100"}}), {745, "", 17, {"発行回数"_mb}}},
        {with(loanPage(), {{746, repeat("漢"_mb, 501)}}), {746, "", 18, {"その他"_mb, "５００"_mb}}},
        {with(loanPage(), {{746, "♪"_mb}}), {746, "", 15, {"その他"_mb}}},
    });
    expectPasses({parts("7", "0000", "1205", "0002"),
                  parts(std::nullopt, std::nullopt, std::nullopt, std::nullopt),
                  with(loanPage(), {{742, repeat("漢"_mb, 30)},
                                    {743, repeat("a", 30)},
                                    {744, repeat("1", 15)},
                                    {745, "0"},
                                    {746, repeat("漢"_mb, 500)}})});
}

// Each pair puts one wrong item in an earlier group and one in a later group. Only the earlier one
// is reported, which fixes the order: borrower, kind and amounts, joint debtors, deferment, loan
// amount, dates, reference. A non-digit in 718 is message 17, not 12.
TEST_F(ZqCDataValidatorSD00E080Test, FirstGroupInOrderIsReported) {
    expectCases({
        {with(loanPage(), {{702, ""}, {703, "0"}}),
         {702, "", 9, {"住宅取得資金の借入れ等をしている者の氏名"_mb}}},
        {with(loanPage(), {{718, "x"}, {719, "0"}}),
         {718, "", 17, {"居住用家屋の取得の対価等の額又は増改築等に要した費用の額"_mb}}},
        {with(loanPage(), {{719, "0"}, {726, "x"}}), {720, "", 9, {"連帯債務者"_mb}}},
        {with(loanPage(), {{726, "x"}, {728, "0"}}), {726, "", 12, {"据置期間（年）"_mb}}},
        {with(loanPage(), {{728, "0"}, {730, ""}}), {729, "", 9, {"融資額"_mb}}},
        {with(loanPage(), {{737, ""}, {738, "x"}}), {737, "", 9, {"証明年月日（日）"_mb}}},
    });
}

}  // namespace
