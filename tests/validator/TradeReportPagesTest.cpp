/*
 * Checks the three tab validators of the trade report on their own, without the main form: the
 * transfer tab (_1), the dividend-delivery tab (_2) of both editions, and the dividend-amount tab
 * (_3) of both editions. The fixture's run() builds a fresh page for each call, calls verify with
 * a default ErrorInfo, and returns the error only on failure. Each case gives a map with one or
 * two breaking keys and the expected key, message and label arguments. For the amount tab, helpers
 * list every typed key in evaluation order, and one template drives each key through its accepted
 * and rejected texts and through pairwise ordering.
 */
#include <gtest/gtest.h>

#include "ValidatorTestSupport.h"
#include "validator/ZqCDataValidatorSD00E070_1.h"
#include "validator/ZqCDataValidatorSD00E070_2.h"
#include "validator/ZqCDataValidatorSD00E070_3.h"

namespace {

using namespace validator_test;

class TradeReportPagesTest : public ValidatorTest {
  protected:
    template <typename Page>
    static std::optional<ErrorInfo> run(DataKeyMap items) {
        // A new page for each call, so no state carries over from an earlier verify.
        Page page;
        ErrorInfo error;
        bool valid = page.verify(items, error);
        // Ties the result to the message number: a pass must come with msgNo 0, and a failure with
        // any other value.
        EXPECT_EQ(valid, error.msgNo == 0);
        if (valid) return std::nullopt;
        return error;
    }
    template <typename Page>
    static void expectFailure(const DataKeyMap& items, const Expected& expected) {
        // Traces the map, requires a failure, then compares key, value, message and arguments in
        // full.
        SCOPED_TRACE(testing::PrintToString(items));
        auto error = run<Page>(items);
        ASSERT_TRUE(error);
        expectError(*error, expected);
    }
};

// --- transfer tab -------------------------------------------------------------------------------

TEST_F(TradeReportPagesTest, TransferFields) {
    using Page = ZqCDataValidatorSD00E070_1;
    const std::string shares = "株(口)数又は額面金額"_mb;
    const std::string proceeds = "譲渡の対価の額"_mb;
    const std::string date = "譲渡年月日"_mb;
    struct Case {
        DataKeyMap items;
        Expected expected;
    };
    // Rows of the tab are 11 keys apart: 463 is row 1's 種類, 496 is row 4's and 507 is row 5's, and
    // 512–516 is row 5's date. So 496 is reported before 507. A share count takes up to 12 digits
    // and no sign; proceeds take 13 digits and a sign. A year without an era, or 31 February,
    // gives message 22 on the year. A month of 13 or a day of 0 gives 17 on that part.
    const Case cases[] = {
        {{{455, "-1"}}, {455, "", 17, {shares}}},
        // A count of shares takes no sign, not even on 0.
        {{{455, "-0"}}, {455, "", 17, {shares}}},
        {{{455, "1000000000000"}}, {455, "", 17, {shares}}},
        {{{455, "1.5"}}, {455, "", 12, {shares}}},
        {{{456, "12a"}}, {456, "", 12, {proceeds}}},
        {{{456, "10000000000000"}}, {456, "", 17, {proceeds}}},
        {{{452, repeat("a", 21)}}, {452, "", 18, {"種類"_mb, "２０"_mb}}},
        {{{453, "\x85\x40"}}, {453, "", 15, {"銘柄"_mb}}},
        {{{454, repeat("a", 11)}}, {454, "", 18, {"譲渡区分"_mb, "１０"_mb}}},
        {{{459, "5"}}, {459, "", 22, {}}},
        {{{457, "令和"_mb}, {459, "5"}, {460, "2"}, {461, "31"}}, {459, "", 22, {}}},
        {{{457, "令和"_mb}, {459, "5"}, {460, "13"}, {461, "1"}}, {460, "", 17, {date + "（月）"_mb}}},
        {{{457, "令和"_mb}, {459, "x"}, {460, "1"}, {461, "1"}}, {459, "", 17, {date + "（年）"_mb}}},
        {{{512, "令和"_mb}, {514, "5"}, {515, "1"}, {516, "0"}}, {516, "", 17, {date + "（日）"_mb}}},
        // Row 0 before row 1; within a row the date before 譲渡区分.
        {{{454, repeat("a", 11)}, {463, repeat("a", 21)}}, {454, "", 18, {"譲渡区分"_mb, "１０"_mb}}},
        {{{454, repeat("a", 11)}, {459, "5"}}, {459, "", 22, {}}},
        {{{507, repeat("a", 21)}, {496, repeat("a", 21)}}, {496, "", 18, {"種類"_mb, "２０"_mb}}},
    };
    for (const Case& c : cases) expectFailure<Page>(c.items, c.expected);

    // An empty tab passes, so every field of the tab is optional.
    EXPECT_FALSE(run<Page>({}));
    EXPECT_FALSE(run<Page>({{453, "トヨタ自動車"_mb}}));
    // Edges that pass: 12-digit shares and 13-digit negative proceeds. The 20-character 種類 in
    // multibyte characters passes while 21 single-byte characters fail, so the limit counts
    // characters, not bytes.
    EXPECT_FALSE(run<Page>({{455, "999999999999"}, {456, "-9999999999999"}, {452, repeat("株"_mb, 20)}}));
    // 29 February of 令和6 is accepted, and 458 and 462 take any text.
    EXPECT_FALSE(
        run<Page>({{457, "令和"_mb}, {459, "6"}, {460, "2"}, {461, "29"}, {458, "zz"}, {462, "zz"}}));
    EXPECT_FALSE(run<Page>({{455, "  "}, {456, "\x81\x40"}}));
    // The proceeds take a sign, so "-0" is theirs.
    EXPECT_FALSE(run<Page>({{455, "0"}, {456, "-0"}}));
    // The second form's transfer tab is the same validator.
    EXPECT_TRUE((std::is_same_v<ZqCDataValidatorSD00E075_1, Page>));
}

// --- dividend-delivery tab ----------------------------------------------------------------------

TEST_F(TradeReportPagesTest, DeliveryFieldsOfBothForms) {
    const std::string amount = "配当等の額（特別分配金の額）"_mb;
    const std::string delivered = "交付年月日"_mb;
    struct Case {
        DataKeyMap items;
        Expected expected;
    };
    // The same in both editions.
    const Case common[] = {
        {{{521, "-1"}}, {521, "", 17, {"株(口)数又は額面金額"_mb}}},
        {{{521, "-0"}}, {521, "", 17, {"株(口)数又は額面金額"_mb}}},
        {{{521, "10000000000"}}, {521, "", 17, {"株(口)数又は額面金額"_mb}}},
        {{{522, "10000000000000"}}, {522, "", 17, {amount}}},
        {{{522, "1,000"}}, {522, "", 12, {amount}}},
        {{{523, "x"}}, {523, "", 12, {"源泉徴収税額（所得税）"_mb}}},
        {{{525, "-10000000000000"}}, {525, "", 17, {"外国所得税の額"_mb}}},
        {{{519, repeat("a", 21)}}, {519, "", 18, {"種類"_mb, "２０"_mb}}},
        {{{528, "5"}}, {528, "", 22, {}}},
        {{{531, "令和"_mb}, {533, "5"}, {534, "4"}, {535, "31"}}, {533, "", 22, {}}},
        {{{526, "令和"_mb}, {528, "5"}, {529, "13"}, {530, "1"}}, {529, "", 17, {delivered + "（月）"_mb}}},
        {{{594, "令和"_mb}, {596, "5"}, {597, "1"}, {598, "32"}},
         {598, "", 17, {"支払確定又は支払年月日（日）"_mb}}},
        {{{540, "x"}, {522, "x"}}, {522, "", 12, {amount}}},
    };
    // Every common case runs against both editions with the same expectation. A delivery's share
    // count takes at most 10 digits (9999999999 passes, 10000000000 fails) and no sign. The last
    // case shows that non-numeric text on 540 does not hide the amount error on 522.
    for (const Case& c : common) {
        expectFailure<ZqCDataValidatorSD00E070_2>(c.items, c.expected);
        expectFailure<ZqCDataValidatorSD00E075_2>(c.items, c.expected);
    }
    // The resident tax's labels.
    expectFailure<ZqCDataValidatorSD00E070_2>({{524, "12a"}}, {524, "", 12, {"配当等の額（住民税）"_mb}});
    // The first form labels key 524 one way for a non-numeric text and another way for an
    // out-of-range one. The second form uses one label for both.
    expectFailure<ZqCDataValidatorSD00E070_2>({{524, "10000000000000"}},
                                              {524, "", 17, {"配当等の額（住民税額）"_mb}});
    expectFailure<ZqCDataValidatorSD00E075_2>({{524, "12a"}}, {524, "", 12, {"配当割額（住民税）"_mb}});
    expectFailure<ZqCDataValidatorSD00E075_2>({{524, "10000000000000"}},
                                              {524, "", 17, {"配当割額（住民税）"_mb}});
    // The second form's 内書き and 外書き, checked after the resident tax and before the foreign tax.
    expectFailure<ZqCDataValidatorSD00E075_2>({{538, "x"}}, {538, "", 12, {"内書き（控除所得税相当額）"_mb}});
    expectFailure<ZqCDataValidatorSD00E075_2>({{525, "x"}, {539, "10000000000000"}},
                                              {539, "", 17, {"外書き（上場株式配当等控除額）"_mb}});
    expectFailure<ZqCDataValidatorSD00E075_2>({{524, "x"}, {539, "x"}},
                                              {524, "", 12, {"配当割額（住民税）"_mb}});
    // 601 is 538 plus three rows of 21 keys, and it is reported with the same label as 538.
    expectFailure<ZqCDataValidatorSD00E075_2>({{601, "x"}}, {601, "", 12, {"内書き（控除所得税相当額）"_mb}});

    // Inputs both editions accept: nothing, a name alone, the largest share count with the lowest
    // amount, and keys that take any text.
    for (const DataKeyMap& items : {
             DataKeyMap{},
             DataKeyMap{{520, "トヨタ自動車"_mb}},
             DataKeyMap{{521, "9999999999"}, {522, "-9999999999999"}, {519, repeat("株"_mb, 20)}},
             DataKeyMap{{527, "x"}, {532, "x"}, {536, "x"}, {537, "x"}, {548, "x"}, {600, "x"}},
         }) {
        EXPECT_FALSE(run<ZqCDataValidatorSD00E070_2>(items));
        EXPECT_FALSE(run<ZqCDataValidatorSD00E075_2>(items));
    }
    // The first form does not read the 内書き and 外書き keys.
    DataKeyMap outerOnly;
    // The 内書き and 外書き pairs of four rows, 21 keys apart. The second form would reject "x" on them,
    // as the cases on 538 and 601 show.
    for (DATA_KEY key : {538, 539, 559, 560, 580, 581, 601, 602}) outerOnly[key] = "x";
    EXPECT_FALSE(run<ZqCDataValidatorSD00E070_2>(outerOnly));
}

// --- dividend-amount tab ------------------------------------------------------------------------

// Every typed amount of the tab with its label, in evaluation order.
struct Amount {
    DATA_KEY key;
    std::string label;
};

// Builds three columns starting at 604, 620 and 636. Each column has ten amounts, base+row with
// the row's shared label (620+3 = 623 takes row 3's label), followed by an eleventh: 614 for the
// first column, base+11 (631, 647) for the others. Four lone amounts follow.
std::vector<Amount> firstFormAmounts() {
    const std::string rows[] = {"株式、出資又は基金"_mb,
                                "特定株式投資信託"_mb,
                                "投資信託又は特定受益証券発行信託"_mb,
                                "オープン型証券投資信託"_mb,
                                "国外株式又は国外投資信託等"_mb,
                                "公社債"_mb,
                                "社債的受益権"_mb,
                                "投資信託又は特定受益証券発行信託"_mb,
                                "オープン型証券投資信託"_mb,
                                "国外公社債等又は国外投資信託等"_mb};
    std::vector<Amount> amounts;
    for (DATA_KEY base : {604, 620, 636}) {
        for (int row = 0; row < 10; ++row) amounts.push_back({base + row, rows[row]});
        amounts.push_back(base == 604 ? Amount{614, "譲渡損失の金額"_mb} : Amount{base + 11, "納付税額"_mb});
    }
    // The lone amounts reuse row labels: 652 takes row 3's, 654 row 8's, 659 row 4's and 661 row
    // 9's.
    amounts.push_back({652, rows[3]});
    amounts.push_back({654, rows[8]});
    amounts.push_back({659, rows[4]});
    amounts.push_back({661, rows[9]});
    return amounts;
}

std::vector<Amount> secondFormAmounts() {
    // Inserting the second form's pairs before the last two entries places them after 654 and
    // before 659 and 661. So the second form checks 680 before 659 even though 680 is the larger
    // key.
    std::vector<Amount> amounts = firstFormAmounts();
    const std::vector<Amount> listed = {
        {665, "株式、出資又は基金 内書き（控除所得税相当額）"_mb},
        {666, "株式、出資又は基金 外書き（上場株式配当等控除額）"_mb},
        {667, "特定株式投資信託 内書き（控除所得税相当額）"_mb},
        {668, "特定株式投資信託 外書き（上場株式配当等控除額）"_mb},
        {669, "投資信託又は特定受益証券発行信託 内書き（控除所得税相当額）"_mb},
        {670, "投資信託又は特定受益証券発行信託 外書き（上場株式配当等控除額）"_mb},
        {671, "オープン型証券投資信託 内書き（控除所得税相当額）"_mb},
        {672, "オープン型証券投資信託 外書き（上場株式配当等控除額）"_mb},
        {675, "社債的受益権 内書き（控除所得税相当額）"_mb},
        {676, "社債的受益権 外書き（上場株式配当等控除額）"_mb},
        {677, "投資信託又は特定受益証券発行信託 内書き（控除所得税相当額）"_mb},
        {678, "投資信託又は特定受益証券発行信託 外書き（上場株式配当等控除額）"_mb},
        {679, "オープン型証券投資信託 内書き（控除所得税相当額）"_mb},
        {680, "オープン型証券投資信託 外書き（上場株式配当等控除額）"_mb},
    };
    amounts.insert(amounts.end() - 2, listed.begin(), listed.end());
    return amounts;
}

// For each amount, passes accepted texts, fails rejected ones with the expected message and label,
// then proves the list order is the evaluation order.
template <typename Page>
void expectEveryAmountChecked(const std::vector<Amount>& amounts) {
    // Each amount alone: its label, its limits and its messages.
    for (const Amount& amount : amounts) {
        SCOPED_TRACE(amount.key);
        // Only 614 takes 15 digits; every other amount takes 13.
        const bool loss = amount.key == 614;
        const std::string highest = loss ? "999999999999999" : "9999999999999";
        // Accepted texts: both extremes, 0 and -0, leading zeros, and the last text.
        for (const std::string& text : {highest, "-" + highest, std::string("0"), std::string("-0"),
                                        std::string("000123"), std::string(" \x81\x40")}) {
            Page page;
            DataKeyMap items{{amount.key, text}};
            // ⑯ beside a total difference ③ of the same figure: a loss below 0 is no size of it.
            if (loss) items[440] = text;
            ErrorInfo error;
            // With 440 set to the same text, the negative extreme on 614 is refused. It gets
            // message 169 with no arguments, not a range message.
            if (loss && text == "-" + highest) {
                EXPECT_FALSE(page.verify(items, error)) << text;
                expectError(error, {614, "", 169, {}});
                continue;
            }
            EXPECT_TRUE(page.verify(items, error)) << text;
        }
        // A digit past the limit, or 20 nines, gives 17. A leading plus, a lone minus, separators,
        // decimals, surrounding spaces and full-width digits give 12.
        const std::pair<std::string, int> failures[] = {
            {highest + "0", 17},
            {"-" + highest + "0", 17},
            {repeat("9", 20), 17},
            {"+1", 12},
            {"-", 12},
            {"1,000", 12},
            {"1.5", 12},
            {" 1", 12},
            {"1 ", 12},
            {"１"_mb, 12},
        };
        for (const auto& [text, msgNo] : failures) {
            Page page;
            DataKeyMap items{{amount.key, text}};
            ErrorInfo error;
            EXPECT_FALSE(page.verify(items, error)) << text;
            expectError(error, {amount.key, "", msgNo, {amount.label}});
        }
    }
    // Two bad amounts: the earlier in evaluation order is reported.
    for (std::size_t i = 0; i + 1 < amounts.size(); ++i) {
        Page page;
        DataKeyMap items{{amounts[i + 1].key, "x"}, {amounts[i].key, "x"}};
        ErrorInfo error;
        EXPECT_FALSE(page.verify(items, error));
        EXPECT_EQ(error.itemKey, amounts[i].key);
    }
}

TEST_F(TradeReportPagesTest, DividendAmountsOfTheFirstForm) {
    expectEveryAmountChecked<ZqCDataValidatorSD00E070_3>(firstFormAmounts());
    // 15 digits only in 614; the second form's column and the totals are not read.
    expectFailure<ZqCDataValidatorSD00E070_3>({{604, "999999999999999"}},
                                              {604, "", 17, {"株式、出資又は基金"_mb}});
    // Includes the second form's 665 and 666 and the column totals. "x" on each of them passes the
    // first form's tab.
    DataKeyMap others;
    for (DATA_KEY key : {615, 616, 617, 618, 619, 630, 632, 633, 634, 635, 646, 648, 649, 650, 651,
                         653, 655, 656, 657, 658, 660, 662, 663, 665, 666, 673, 674, 681, 682})
        others[key] = "x";
    EXPECT_FALSE(run<ZqCDataValidatorSD00E070_3>(others));
}

TEST_F(TradeReportPagesTest, DividendAmountsOfTheSecondForm) {
    expectEveryAmountChecked<ZqCDataValidatorSD00E075_3>(secondFormAmounts());
    DataKeyMap totals;
    // The second form's totals and 外書き sums also take any text on this tab; the withholding tests
    // apply their rules.
    for (DATA_KEY key : {616, 617, 618, 673, 674, 681, 682, 662, 663}) totals[key] = "x";
    EXPECT_FALSE(run<ZqCDataValidatorSD00E075_3>(totals));
}

// ⑯ is the size of the transfers' total difference ③ (440), or nothing: on both forms, any other
// figure is refused on ⑯ with message 169.
TEST_F(TradeReportPagesTest, TheTransferLossIsTheSizeOfTheTotalDifference) {
    struct Case {
        const char* loss;
        const char* difference;  // nullptr: no transfers
        bool accepted;
    };
    // Accepted: 614 empty, 614 equal to the size of 440 whatever 440's sign, or 0 when 440 is 0 or
    // absent. Refused: any other size, a negative 614, or a non-zero 614 with no 440. The last
    // case shows 14-digit figures compared exactly.
    const Case cases[] = {
        {"", "-100000", true},          {"100000", "-100000", true}, {"100000", "100000", true},
        {"0", nullptr, true},           {"0", "0", true},            {"99999", "-100000", false},
        {"-100000", "-100000", false},  {"5", nullptr, false},       {"999999999999999", "-99", false},
        {"20000000000000", "-20000000000000", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.loss) + " / " + (c.difference ? c.difference : "none"));
        DataKeyMap items{{614, c.loss}};
        if (c.difference) items[440] = c.difference;
        ErrorInfo first, second;
        ZqCDataValidatorSD00E070_3 firstForm;
        ZqCDataValidatorSD00E075_3 secondForm;
        // Both editions must give the same verdict case by case, and message 169 on 614 when
        // refusing.
        EXPECT_EQ(firstForm.verify(items, first), c.accepted);
        EXPECT_EQ(secondForm.verify(items, second), c.accepted);
        if (!c.accepted) {
            expectError(first, {614, "", 169, {}});
            expectError(second, {614, "", 169, {}});
        }
    }
}

TEST_F(TradeReportPagesTest, AnEarlierMessageIsKept) {
    ZqCDataValidatorSD00E070_3 page;
    DataKeyMap items{{605, "x"}};
    // Seeded as if an earlier check had already failed on key 3.
    ErrorInfo error{3, "", 9, "earlier", 0};
    // The page still reports failure for 605 but keeps the earlier key and text, unlike the main
    // validator tested by run() in the flow tests.
    EXPECT_FALSE(page.verify(items, error));
    EXPECT_EQ(error.itemKey, 3);
    EXPECT_EQ(error.text, "earlier");
}

}  // namespace
