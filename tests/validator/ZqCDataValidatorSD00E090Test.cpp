/*
 * Tests ZqCDataValidatorSD00E090, the validator the factory builds for kind 30, over a withholding
 * slip. The slip holds screen items 756-870 and a header in keys 747-751, where 748 and 749 hold
 * the tax year's era and year. Several rules take a different label or range, or are skipped,
 * depending on which window the tax year falls in. The free functions isTaxYearH28ToR1,
 * isTaxYearH30OrLater and isTaxYearR2OrLater decide these windows, and their edges are tabulated
 * here first. The later tests cover the two system-error paths: an exception thrown inside a rule,
 * and the dependant-row walk's mapping from a reported key to its row.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ValidatorTestSupport.h"
#include "validator/ZqCDataValidatorFactory.h"
#include "validator/ZqCDataValidatorSD00E090.h"
#include "platform/MessageBox.h"

namespace {

using namespace validator_test;

// A slip as the controller hands it over: the screen's items 756-870 and the main screen's header.
DataKeyMap slip(std::optional<std::string> era = "5", std::optional<std::string> year = "6") {
    // All screen items start blank; only the address 756 and the name 760 are filled, since the
    // tests show those are the required ones. The default tax year 5/6 falls in the H30OrLater and
    // R2OrLater windows.
    DataKeyMap items;
    for (DATA_KEY key = 756; key <= 870; ++key) items[key] = "";
    items[747] = "";
    items[750] = "東京都港区芝公園４－２－８"_mb;
    items[751] = "株式会社日本商事"_mb;
    items[756] = "東京都新宿区西新宿２－８－１"_mb;
    items[760] = "山田太郎"_mb;
    return with(items, {{748, era}, {749, year}});
}

// An era and year pair for key 748 and key 749; nullopt stands for an absent header item.
struct TaxYear {
    std::optional<std::string> era, year;
};

struct Case {
    DataKeyMap items;
    Expected expected;
};

class ZqCDataValidatorSD00E090Test : public ValidatorTest {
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
    void expectCases(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            // Adds the tax year to the trace, because the same key fails under different labels in
            // different editions.
            SCOPED_TRACE(testing::Message() << "key " << c.expected.key << " msg " << c.expected.msgNo
                                            << " year " << (c.items.count(748) ? c.items.at(748) : "-") << "/"
                                            << (c.items.count(749) ? c.items.at(749) : "-"));
            auto error = run(c.items);
            ASSERT_TRUE(error);
            expectError(*error, c.expected);
        }
    }
    void expectPasses(const std::vector<DataKeyMap>& pages) {
        for (const DataKeyMap& items : pages) {
            SCOPED_TRACE(testing::Message() << "year " << (items.count(748) ? items.at(748) : "-") << "/"
                                            << (items.count(749) ? items.at(749) : "-"));
            EXPECT_FALSE(run(items));
        }
    }

    ZqCDataValidatorSD00E090 validator;
};

// The factory hands out a base pointer; the dynamic_cast proves that kind 30 yields this class.
TEST_F(ZqCDataValidatorSD00E090Test, FactoryMakesItForKind30) {
    ZqCDataValidatorFactory factory;
    EXPECT_NE(dynamic_cast<ZqCDataValidatorSD00E090*>(factory.getValidator(30)), nullptr);
}

// Each row gives a tax year and the expected result of the three window functions. H28ToR1 holds
// from 4/28 through 5/1, H30OrLater from 4/30 on, and R2OrLater from 5/2 on. Era 9 is accepted
// with year 99 but not with year 100, while 5/120 is accepted. Era 3 is never inside. A missing or
// empty part puts the year outside every window without throwing. The text is read like
// std::stoul: " 4" with "29x" is read as 4/29, since a leading space is skipped and a trailing
// non-digit is ignored.
TEST_F(ZqCDataValidatorSD00E090Test, TaxYearWindows) {
    struct Window {
        TaxYear taxYear;
        bool h28ToR1, h30OrLater, r2OrLater;
    };
    const Window windows[] = {
        {{"4", "27"}, false, false, false},
        {{"4", "28"}, true, false, false},
        {{"4", "29"}, true, false, false},
        {{"4", "30"}, true, true, false},
        {{"4", "31"}, true, true, false},
        {{"5", "1"}, true, true, false},
        {{"5", "2"}, false, true, true},
        {{"5", "3"}, false, true, true},
        {{"5", "4"}, false, true, true},
        {{"5", "5"}, false, true, true},
        {{"5", "120"}, false, true, true},
        {{"9", "99"}, false, true, true},
        {{"9", "100"}, false, false, false},
        {{"3", "64"}, false, false, false},
        {{"5", "02"}, false, true, true},
        {{" 4", "29x"}, true, false, false},
        {{std::nullopt, "2"}, false, false, false},
        {{"5", ""}, false, false, false},
        {{"", "2"}, false, false, false},
        // Read as a 32-bit unsigned number: "-1" wraps to the largest year.
        {{"5", "-1"}, false, true, true},
    };
    for (const Window& w : windows) {
        DataKeyMap items = with({}, {{748, w.taxYear.era}, {749, w.taxYear.year}});
        SCOPED_TRACE(testing::Message()
                     << w.taxYear.era.value_or("-") << "/" << w.taxYear.year.value_or("-"));
        EXPECT_EQ(isTaxYearH28ToR1(items), w.h28ToR1);
        EXPECT_EQ(isTaxYearH30OrLater(items), w.h30OrLater);
        EXPECT_EQ(isTaxYearR2OrLater(items), w.r2OrLater);
    }
    // A year with no leading digit throws std::invalid_argument instead of returning false, which
    // is why a broken year turns into a system error in verify().
    EXPECT_THROW(isTaxYearR2OrLater({{748, "5"}, {749, "ab"}}), std::invalid_argument);
    // 2^32 does not fit the 32-bit read and throws std::out_of_range.
    EXPECT_THROW(isTaxYearH30OrLater({{748, "4294967296"}, {749, "1"}}), std::out_of_range);
}

// Among these items only 756 and 760 are required: 757-759 may be absent or blank. The reading 759
// accepts only full-width katakana, so hiragana, kanji and half-width katakana all get message 14.
// Its length is checked before its characters. The limits are 100, 20, 15, 60 and 30 characters.
// Item 760 is checked after 757-759 and before the payment contents.
TEST_F(ZqCDataValidatorSD00E090Test, PaymentRecipient) {
    const std::string block = "支払を受ける者　"_mb;
    const std::string address = block + "住所又は居所"_mb, number = block + "受給者番号"_mb,
                      title = block + "役職名"_mb, reading = block + "氏名（フリガナ）"_mb,
                      name = block + "氏名"_mb;
    expectCases({
        {{}, {756, "", 9, {address}}},
        {with(slip(), {{756, "\x81\x40\x81\x40"}}), {756, "", 9, {address}}},
        {with(slip(), {{756, repeat("漢"_mb, 101)}}), {756, "", 18, {address, "１００"_mb}}},
        {with(slip(), {{756, "新宿♪"_mb}}), {756, "", 15, {address}}},
        {with(slip(), {{757, repeat("a", 21)}}), {757, "", 18, {number, "２０"_mb}}},
        {with(slip(), {{757, "☆"_mb}}), {757, "", 15, {number}}},
        {with(slip(), {{758, repeat("a", 16)}}), {758, "", 18, {title, "１５"_mb}}},
        {with(slip(), {{758, "♪"_mb}}), {758, "", 15, {title}}},
        // The length is tested before the characters.
        {with(slip(), {{759, repeat("や"_mb, 61)}}), {759, "", 18, {reading, "６０"_mb}}},
        {with(slip(), {{759, "やまだ"_mb}}), {759, "", 14, {reading}}},
        {with(slip(), {{759, "山田"_mb}}), {759, "", 14, {reading}}},
        {with(slip(), {{759, "ﾔﾏﾀﾞ"_mb}}), {759, "", 14, {reading}}},
        {with(slip(), {{760, std::nullopt}}), {760, "", 9, {name}}},
        {with(slip(), {{760, " "}}), {760, "", 9, {name}}},
        {with(slip(), {{760, repeat("a", 31)}}), {760, "", 18, {name, "３０"_mb}}},
        {with(slip(), {{760, "山田☆"_mb}}), {760, "", 15, {name}}},
        // Items 757-759 come before a missing name; the name before the payment.
        {with(slip(), {{757, repeat("a", 21)}, {760, ""}}), {757, "", 18, {number, "２０"_mb}}},
        {with(slip(), {{760, ""}, {761, repeat("a", 11)}}), {760, "", 9, {name}}},
    });
    // Each item at its inclusive limit, the optional ones absent, and blanks or a spaced reading
    // also pass.
    expectPasses({with(slip(), {{756, repeat("漢"_mb, 100)},
                                {757, repeat("a", 20)},
                                {758, repeat("漢"_mb, 15)},
                                {759, repeat("ヤ"_mb, 60)},
                                {760, repeat("漢"_mb, 30)}}),
                  with(slip(), {{757, std::nullopt}, {758, std::nullopt}, {759, std::nullopt}}),
                  with(slip(), {{757, "    "}, {759, "ヤマダ　タロウ"_mb}})});
}

// Amounts take plain half-width digits only, up to 13 digits. A sign, a comma, a decimal point or
// a full-width digit gets message 12, and a 14-digit value gets message 17. Item 764 is checked
// only inside the tax-year windows: under one label from 4/28 through 5/1, under another from 5/2
// on.
TEST_F(ZqCDataValidatorSD00E090Test, PaymentContents) {
    const std::string block = "支払内容　"_mb;
    const std::string afterDeduction = block + "給与所得控除後の金額"_mb;
    const std::string afterAdjustment = block + "給与所得控除後の金額（調整控除後）"_mb;
    std::vector<Case> cases = {
        {with(slip(), {{761, repeat("a", 11)}}), {761, "", 18, {block + "種別"_mb, "１０"_mb}}},
        {with(slip(), {{761, "♪"_mb}}), {761, "", 15, {block + "種別"_mb}}},
        {with(slip(), {{762, "-5"}}), {762, "", 12, {block + "支払金額（内書）"_mb}}},
        {with(slip(), {{762, "10000000000000"}}), {762, "", 17, {block + "支払金額（内書）"_mb}}},
        {with(slip(), {{763, "1,000"}}), {763, "", 12, {block + "支払金額"_mb}}},
        {with(slip(), {{765, "1.5"}}), {765, "", 12, {block + "所得控除の額の合計額"_mb}}},
        {with(slip(), {{766, "１"_mb}}), {766, "", 12, {block + "源泉徴収税額（内書）"_mb}}},
        {with(slip(), {{767, "10000000000000"}}), {767, "", 17, {block + "源泉徴収税額"_mb}}},
        // Payment contents come before the deduction subjects.
        {with(slip(), {{767, "x"}, {771, "x"}}), {767, "", 12, {block + "源泉徴収税額"_mb}}},
    };
    // Item 764 under the label of its form edition, at each edge of the windows.
    for (TaxYear y : {TaxYear{"4", "28"}, TaxYear{"4", "31"}, TaxYear{"5", "1"}})
        cases.push_back({with(slip(y.era, y.year), {{764, "1,000"}}), {764, "", 12, {afterDeduction}}});
    // From 5/2 on, R2OrLater holds and the label names the adjustment deduction.
    for (TaxYear y : {TaxYear{"5", "2"}, TaxYear{"5", "5"}})
        cases.push_back({with(slip(y.era, y.year), {{764, "1,000"}}), {764, "", 12, {afterAdjustment}}});
    cases.push_back({with(slip("4", "30"), {{764, "10000000000000"}}), {764, "", 17, {afterDeduction}}});
    cases.push_back({with(slip("5", "2"), {{764, "10000000000000"}}), {764, "", 17, {afterAdjustment}}});
    expectCases(cases);
    // Outside both windows item 764 is not examined, so 1,000 passes there: 4/27, a missing era,
    // an empty year.
    expectPasses(
        {with(slip("4", "27"), {{764, "1,000"}}), with(slip(std::nullopt, "2"), {{764, "1,000"}}),
         with(slip("5", ""), {{764, "1,000"}}),
         with(slip(), {{761, repeat("漢"_mb, 10)}, {762, "9999999999999"}, {764, "0"}, {767, "0"}})});
}

// The label switches between 4/29 and 4/30, matching the H30OrLater edge, and the rule starts at
// 4/28. The 14-character 00000000000001 passes under 5/2, so the 13-digit limit applies to the
// value, not to the text's length.
TEST_F(ZqCDataValidatorSD00E090Test, SpouseDeductionAmountByEdition) {
    const std::string first = "控除対象者　配偶者特別控除の額"_mb;
    const std::string later = "控除対象者　配偶者（特別）控除の額"_mb;
    expectCases({
        {with(slip("4", "28"), {{771, "abc"}}), {771, "", 12, {first}}},
        {with(slip("4", "29"), {{771, "abc"}}), {771, "", 12, {first}}},
        {with(slip("4", "30"), {{771, "abc"}}), {771, "", 12, {later}}},
        {with(slip("5", "5"), {{771, "abc"}}), {771, "", 12, {later}}},
        {with(slip("4", "29"), {{771, "10000000000000"}}), {771, "", 17, {first}}},
        {with(slip("5", "2"), {{771, "10000000000000"}}), {771, "", 17, {later}}},
    });
    expectPasses({with(slip("4", "27"), {{771, "abc"}}), with(slip(std::nullopt, "29"), {{771, "abc"}}),
                  with(slip("4", ""), {{771, "abc"}}), with(slip("4", "29"), {{771, "9999999999999"}}),
                  with(slip("5", "2"), {{771, "00000000000001"}})});
}

// Each count is run against the same set of tax years. A sign or a full-width digit is always
// message 12, even with no tax year. Only the upper limit depends on the edition, and only for the
// items marked byEdition.
TEST_F(ZqCDataValidatorSD00E090Test, DependantCountsByEdition) {
    const std::string block = "控除対象者　"_mb;
    struct Count {
        DATA_KEY key;
        std::string label;
        bool byEdition;  // 0-9 to 令和1, 0-99 from 令和2, unbounded before 平成28; else 0-99 always
    };
    const Count counts[] = {
        {772, block + "控除対象扶養親族の数（特定）　人"_mb, true},
        {773, block + "控除対象扶養親族の数（特定）　従人"_mb, true},
        {774, block + "控除対象扶養親族の数（老人）　内書人"_mb, true},
        {775, block + "控除対象扶養親族の数（老人）　人"_mb, true},
        {776, block + "控除対象扶養親族の数（老人）　従人"_mb, true},
        {777, block + "控除対象扶養親族の数（その他）　人"_mb, false},
        {778, block + "控除対象扶養親族の数（その他）　従人"_mb, false},
        {779, block + "16歳未満扶養親族の数"_mb, false},
        {780, block + "障害者の数（特別）　内書人"_mb, true},
        {781, block + "障害者の数（特別）　人"_mb, true},
        {782, block + "障害者の数（その他）"_mb, true},
        {783, block + "非居住者である親族の数"_mb, false},
    };
    // Chosen to sit on each side of the window edges: before H28, the first H28 year, the last
    // year before R2, the first R2 year, and a later one.
    const TaxYear noYear{std::nullopt, std::nullopt}, h27{"4", "27"}, h28{"4", "28"}, r1{"5", "1"},
        r2{"5", "2"}, r5{"5", "5"};
    for (const Count& c : counts) {
        SCOPED_TRACE(c.key);
        auto page = [&](TaxYear y, const std::string& text) {
            return with(slip(y.era, y.year), {{c.key, text}});
        };
        std::vector<Case> cases;
        for (TaxYear y : {noYear, h27, h28, r2}) {
            cases.push_back({page(y, "-1"), {c.key, "", 12, {c.label}}});
            cases.push_back({page(y, "１"_mb), {c.key, "", 12, {c.label}}});
        }
        // Values every count accepts in its own edition; 9 passes even in the 0-9 window.
        std::vector<DataKeyMap> passing = {page(noYear, "9"), page(h27, "9"), page(h28, "9"), page(r2, "0")};
        if (c.byEdition) {
            for (TaxYear y : {h28, r1}) cases.push_back({page(y, "10"), {c.key, "", 17, {c.label}}});
            for (TaxYear y : {r2, r5}) cases.push_back({page(y, "100"), {c.key, "", 17, {c.label}}});
            // Before 4/28, or with no tax year, the edition-bound counts have no upper limit, so
            // 100 passes.
            for (TaxYear y : {noYear, h27}) passing.push_back(page(y, "100"));
            passing.push_back(page(r2, "99"));
        } else {
            for (TaxYear y : {noYear, h27, h28, r2})
                cases.push_back({page(y, "100"), {c.key, "", 17, {c.label}}});
            passing.push_back(page(h28, "99"));
        }
        expectCases(cases);
        expectPasses(passing);
    }
    // In order: a wrong 783 hides a wrong 784.
    expectCases(
        {{with(slip(), {{783, "x"}, {784, "x"}}), {783, "", 12, {block + "非居住者である親族の数"_mb}}}});
}

// The five deduction amounts share the 13-digit limit. The remarks 789 allow 300 characters,
// counting each kanji as one, and refuse half-width katakana. A remark of the two-byte sequence
// and a space passes. Remarks are checked before the breakdown tab starts at 792.
TEST_F(ZqCDataValidatorSD00E090Test, DeductionAmountsAndRemarks) {
    const std::string block = "各種金額・控除額　"_mb;
    const std::pair<DATA_KEY, std::string> amounts[] = {
        {784, "社会保険料等の金額（内書）"_mb}, {785, "社会保険料等の金額"_mb},
        {786, "生命保険料の控除額"_mb},         {787, "地震保険料の控除額"_mb},
        {788, "住宅借入金等特別控除の額"_mb},
    };
    std::vector<Case> cases;
    std::vector<DataKeyMap> passing;
    for (const auto& [key, label] : amounts) {
        cases.push_back({with(slip(), {{key, "1,000"}}), {key, "", 12, {block + label}}});
        cases.push_back({with(slip(), {{key, "10000000000000"}}), {key, "", 17, {block + label}}});
        passing.push_back(with(slip(), {{key, "9999999999999"}}));
    }
    cases.push_back(
        {with(slip(), {{789, repeat("漢"_mb, 301)}}), {789, "", 18, {block + "摘要"_mb, "３００"_mb}}});
    cases.push_back({with(slip(), {{789, "ｱ"_mb}}), {789, "", 15, {block + "摘要"_mb}}});
    // The deduction amounts come before the breakdown tab.
    cases.push_back({with(slip(), {{789, "ｱ"_mb}, {792, "x"}}), {789, "", 15, {block + "摘要"_mb}}});
    passing.push_back(with(slip(), {{789, repeat("漢"_mb, 300)}}));
    passing.push_back(with(slip(), {{789, "\x81\x40 "}}));
    expectCases(cases);
    expectPasses(passing);
}

// Amounts 792-797 and 800 are checked in every edition, as the 4/28 comma case shows. Items 798
// and 799 exist only from 5/2: before that they may hold anything. Within the tab, 800 is checked
// before 798.
TEST_F(ZqCDataValidatorSD00E090Test, AmountBreakdownTab) {
    const std::string tab = "各種金額・控除額の内訳　"_mb;
    const std::pair<DATA_KEY, std::string> amounts[] = {
        {792, "新生命保険料の金額"_mb},     {793, "旧生命保険料の金額"_mb},
        {794, "介護医療保険料の金額"_mb},   {795, "新個人年金保険料の金額"_mb},
        {796, "旧個人年金保険料の金額"_mb}, {797, "旧長期損害保険料の金額"_mb},
        {800, "国民年金保険料等の金額"_mb},
    };
    std::vector<Case> cases;
    for (const auto& [key, label] : amounts) {
        cases.push_back({with(slip("4", "28"), {{key, "12,000"}}), {key, "", 12, {tab + label}}});
        cases.push_back({with(slip(), {{key, "10000000000000"}}), {key, "", 17, {tab + label}}});
    }
    // The basic and income adjustment deductions are on the form from 令和2.
    for (TaxYear y : {TaxYear{"5", "2"}, TaxYear{"5", "4"}, TaxYear{"5", "5"}}) {
        cases.push_back(
            {with(slip(y.era, y.year), {{798, "abc"}}), {798, "", 12, {tab + "基礎控除の額"_mb}}});
        cases.push_back({with(slip(y.era, y.year), {{799, "10000000000000"}}),
                         {799, "", 17, {tab + "所得金額調整控除額"_mb}}});
    }
    // Item 800 is tested before 798.
    cases.push_back({with(slip("5", "2"), {{798, "abc"}, {800, "abc"}}),
                     {800, "", 12, {tab + "国民年金保険料等の金額"_mb}}});
    expectCases(cases);
    std::vector<DataKeyMap> passing;
    for (TaxYear y : {TaxYear{"5", "1"}, TaxYear{"4", "30"}, TaxYear{std::nullopt, "2"}, TaxYear{"4", "27"}})
        passing.push_back(with(slip(y.era, y.year), {{798, "abc"}, {799, "-1"}}));
    // The edges from 5/6: 13 nines in 792 and 799, and 0 in 798.
    passing.push_back(with(slip(), {{792, "9999999999999"}, {798, "0"}, {799, "9999999999999"}}));
    expectPasses(passing);
}

// The count 801 takes 0-9. Each move has an era, year, month and day, followed by its balance.
// Range errors go to the part (message 17), and an impossible or partly filled date gets message
// 22 on its year key. A date left wholly blank is accepted. The checks run through the first
// move's date and balance before the second move.
TEST_F(ZqCDataValidatorSD00E090Test, HousingLoanBreakdownTab) {
    const std::string tab = "住宅借入金等特別控除の額の内訳　"_mb;
    const std::string count = tab + "住宅借入金等特別控除適用数"_mb;
    std::vector<Case> cases = {
        {with(slip(), {{801, "10"}}), {801, "", 17, {count}}},
        {with(slip(), {{801, "-1"}}), {801, "", 12, {count}}},
        {with(slip(), {{802, "x"}}), {802, "", 12, {tab + "住宅借入金等特別控除可能額"_mb}}},
        {with(slip(), {{802, "10000000000000"}}), {802, "", 17, {tab + "住宅借入金等特別控除可能額"_mb}}},
        {with(slip(), {{808, "1,000"}}), {808, "", 12, {tab + "住宅借入金等年末残高（１回目）"_mb}}},
        {with(slip(), {{814, "10000000000000"}}), {814, "", 17, {tab + "住宅借入金等年末残高（２回目）"_mb}}},
        // The first move's date, then its balance, then the second move.
        {with(slip(), {{803, "5"}, {804, "2"}, {805, "2"}, {806, "30"}, {808, "x"}}), {804, "", 22, {}}},
        {with(slip(), {{808, "x"}, {810, "0"}}), {808, "", 12, {tab + "住宅借入金等年末残高（１回目）"_mb}}},
    };
    // The two moves share one layout: the era key, then year, month and day at +1, +2 and +3.
    for (DATA_KEY era : {803, 809}) {
        const std::string date =
            tab + (era == 803 ? "居住開始年月日（１回目）"_mb : "居住開始年月日（２回目）"_mb);
        auto page = [&](std::optional<std::string> e, std::optional<std::string> y,
                        std::optional<std::string> m, std::optional<std::string> d) {
            return with(slip(), {{era, e}, {era + 1, y}, {era + 2, m}, {era + 3, d}});
        };
        cases.push_back({page("5", "0", "1", "1"), {era + 1, "", 17, {date + "　年"_mb}}});
        cases.push_back({page("5", "1", "13", "1"), {era + 2, "", 17, {date + "　月"_mb}}});
        cases.push_back({page("5", "1", "12", "32"), {era + 3, "", 17, {date + "　日"_mb}}});
        cases.push_back({page("5", "2", "2", "30"), {era + 1, "", 22, {}}});
        // A date with only its era, or only its year, is neither blank nor complete, so it fails
        // as a date.
        cases.push_back({page("5", "", "", ""), {era + 1, "", 22, {}}});
        cases.push_back({page("", "3", "", ""), {era + 1, "", 22, {}}});
        cases.push_back({page("5", "2", "001", "1"), {era + 1, "", 22, {}}});
        // A blank part is no number of its range.
        cases.push_back({page("", "\x81\x40", "", ""), {era + 1, "", 17, {date + "　年"_mb}}});
    }
    expectCases(cases);
    // Edges of the count (0 and 9), the last day of era 4 year 31, 5/2/2/29, and a blank date.
    expectPasses({with(slip(), {{801, "0"}, {803, "4"}, {804, "31"}, {805, "4"}, {806, "30"}}),
                  with(slip(), {{801, "9"}, {809, "5"}, {810, "2"}, {811, "2"}, {812, "29"}}),
                  with(slip(), {{803, "\x81\x40"}, {805, std::nullopt}, {806, std::nullopt}})});
}

TEST_F(ZqCDataValidatorSD00E090Test, SpouseUnderTheLabelOfItsEdition) {
    // The labels match the H30OrLater edge: the first set for years 28 and 29, the later set from
    // 4/30 on.
    const std::string first = "控除対象配偶者　"_mb, later = "（源泉・特別）控除対象配偶者　"_mb;
    std::vector<Case> cases;
    for (TaxYear y : {TaxYear{"4", "28"}, TaxYear{"4", "29"}, TaxYear{"4", "30"}, TaxYear{"5", "5"}}) {
        // The year text alone picks the label, which holds only because era 4 is the one used for
        // 28 and 29 here.
        const std::string& block = (y.year == "28" || y.year == "29") ? first : later;
        auto page = [&](std::initializer_list<Change> changes) { return with(slip(y.era, y.year), changes); };
        cases.push_back(
            {page({{815, repeat("ヤ"_mb, 61)}}), {815, "", 18, {block + "フリガナ"_mb, "６０"_mb}}});
        cases.push_back({page({{815, "やまだ"_mb}}), {815, "", 14, {block + "フリガナ"_mb}}});
        cases.push_back({page({{815, "ﾔﾏﾀﾞ"_mb}}), {815, "", 14, {block + "フリガナ"_mb}}});
        cases.push_back({page({{816, repeat("a", 31)}}), {816, "", 18, {block + "氏名"_mb, "３０"_mb}}});
        cases.push_back({page({{816, "花子♪"_mb}}), {816, "", 15, {block + "氏名"_mb}}});
        cases.push_back({page({{791, "1,000"}}), {791, "", 12, {block + "配偶者の合計所得"_mb}}});
        cases.push_back({page({{791, "-5"}}), {791, "", 12, {block + "配偶者の合計所得"_mb}}});
        cases.push_back({page({{791, "10000000000000"}}), {791, "", 17, {block + "配偶者の合計所得"_mb}}});
        // The spouse comes before the dependants.
        cases.push_back({page({{816, "花子♪"_mb}, {822, "♪"_mb}}), {816, "", 15, {block + "氏名"_mb}}});
    }
    // Before 4/28, with no era or with no year, the spouse items are not examined at all, so
    // invalid values pass.
    expectCases(cases);
    std::vector<DataKeyMap> passing;
    for (TaxYear y : {TaxYear{"4", "27"}, TaxYear{std::nullopt, "29"}, TaxYear{"4", std::nullopt}})
        passing.push_back(with(slip(y.era, y.year), {{815, repeat("や"_mb, 61)}, {816, "♪"_mb}, {791, "x"}}));
    passing.push_back(with(slip("4", "29"),
                           {{815, repeat("ヤ"_mb, 60)}, {816, repeat("漢"_mb, 30)}, {791, "9999999999999"}}));
    passing.push_back(with(slip(), {{815, "\x81\x40 "}, {791, "0"}}));
    expectPasses(passing);
}

// Each of the four rows is tried with a bad reading and a bad name, in both dependant groups. The
// error carries its row index r as a fifth field. Within a group, lower rows are checked first,
// and deductible dependants come before those under 16. Key 823 is the row's third column; a bad
// value there is not reported.
TEST_F(ZqCDataValidatorSD00E090Test, DependantsReportTheirTabAndKey) {
    const std::string deductible = "控除対象扶養親族　"_mb, under16 = "16歳未満の扶養親族　"_mb;
    std::vector<Case> cases;
    for (int r = 0; r < 4; ++r) {
        const DATA_KEY reading = 821 + 3 * r, name = 822 + 3 * r;
        cases.push_back({with(slip(), {{reading, repeat("ヤ"_mb, 61)}}),
                         {reading, "", 18, {deductible + "フリガナ"_mb, "６０"_mb}, r}});
        cases.push_back(
            {with(slip(), {{reading, "やまだ"_mb}}), {reading, "", 14, {deductible + "フリガナ"_mb}, r}});
        cases.push_back({with(slip(), {{name, repeat("漢"_mb, 31)}}),
                         {name, "", 18, {deductible + "氏名"_mb, "３０"_mb}, r}});
        cases.push_back({with(slip(), {{name, "♪"_mb}}), {name, "", 15, {deductible + "氏名"_mb}, r}});
        const DATA_KEY reading16 = 836 + 3 * r, name16 = 837 + 3 * r;
        cases.push_back({with(slip(), {{reading16, repeat("ヤ"_mb, 61)}}),
                         {reading16, "", 18, {under16 + "フリガナ"_mb, "６０"_mb}, r}});
        cases.push_back(
            {with(slip(), {{reading16, "ﾔﾏﾀﾞ"_mb}}), {reading16, "", 14, {under16 + "フリガナ"_mb}, r}});
        cases.push_back({with(slip(), {{name16, repeat("a", 31)}}),
                         {name16, "", 18, {under16 + "氏名"_mb, "３０"_mb}, r}});
        cases.push_back({with(slip(), {{name16, "☆"_mb}}), {name16, "", 15, {under16 + "氏名"_mb}, r}});
    }
    // The lower tab first; deductible dependants before those under 16.
    cases.push_back(
        {with(slip(), {{831, "♪"_mb}, {825, "♪"_mb}}), {825, "", 15, {deductible + "氏名"_mb}, 1}});
    cases.push_back(
        {with(slip(), {{837, "♪"_mb}, {831, "♪"_mb}}), {831, "", 15, {deductible + "氏名"_mb}, 3}});
    // The tab's class item is not checked; a dependant error hides a retirement date error.
    cases.push_back(
        {with(slip(), {{823, "♪"_mb}, {846, "♪"_mb}, {864, "0"}}), {846, "", 15, {under16 + "氏名"_mb}, 3}});
    expectCases(cases);
    // With every dependant item removed, both groups pass, so none of them is required.
    DataKeyMap absent = slip();
    for (DATA_KEY key = 821; key <= 847; ++key) absent.erase(key);
    expectPasses(
        {absent, with(slip(), {{827, "\x81\x40"}, {828, repeat("漢"_mb, 30)}, {845, repeat("ヤ"_mb, 60)}})});
}

// Retirement 863-866 and birth 867-870 share one layout. A full-width digit in the year is out of
// range (message 17), not message 12. A partly filled date, a date with no era, and 4/1/1/7,
// before that era's first day, each get message 22 on the year key. A day of 001 fails as a date,
// yet 3/50/1/1 passes as a birth date, so era 3 is accepted here. A blank day among blank parts is
// out of range.
TEST_F(ZqCDataValidatorSD00E090Test, RetirementAndBirthDates) {
    std::vector<Case> cases;
    for (DATA_KEY era : {863, 867}) {
        const std::string date = era == 863 ? "中途就・退職年月日"_mb : "受給者生年月日"_mb;
        auto page = [&](std::optional<std::string> e, std::optional<std::string> y,
                        std::optional<std::string> m, std::optional<std::string> d) {
            return with(slip(), {{era, e}, {era + 1, y}, {era + 2, m}, {era + 3, d}});
        };
        cases.push_back({page("4", "0", "1", "1"), {era + 1, "", 17, {date + "　年"_mb}}});
        cases.push_back({page("4", "100", "1", "1"), {era + 1, "", 17, {date + "　年"_mb}}});
        cases.push_back({page("4", "１"_mb, "1", "1"), {era + 1, "", 17, {date + "　年"_mb}}});
        cases.push_back({page("4", "1", "13", "1"), {era + 2, "", 17, {date + "　月"_mb}}});
        cases.push_back({page("4", "1", "1", "32"), {era + 3, "", 17, {date + "　日"_mb}}});
        cases.push_back({page("5", "2", "2", "30"), {era + 1, "", 22, {}}});
        cases.push_back({page("4", "1", "1", "7"), {era + 1, "", 22, {}}});
        cases.push_back({page("4", "", "", ""), {era + 1, "", 22, {}}});
        cases.push_back({page(std::nullopt, "1", "1", "1"), {era + 1, "", 22, {}}});
        cases.push_back({page("3", "50", "01", "001"), {era + 1, "", 22, {}}});
        cases.push_back({page("", "", "", " "), {era + 3, "", 17, {date + "　日"_mb}}});
    }
    // The retirement date before the birth date.
    cases.push_back({with(slip(), {{866, "32"}, {870, "32"}}), {866, "", 17, {"中途就・退職年月日　日"_mb}}});
    expectCases(cases);
    expectPasses({with(slip(), {{863, "5"},
                                {864, "6"},
                                {865, "3"},
                                {866, "31"},
                                {867, "3"},
                                {868, "50"},
                                {869, "1"},
                                {870, "1"}}),
                  with(slip(), {{867, "\x81\x40"}, {868, std::nullopt}})});
}

// A tax year that does not begin with a number fails inside the first rule that consults a window:
// one system-error box, and message 1 with its code on item 0.
TEST_F(ZqCDataValidatorSD00E090Test, BrokenTaxYearIsASystemError) {
    // With year ab, the first rule that asks for a tax-year window throws, and verify() turns that
    // into a failure.
    DataKeyMap items = slip("5", "ab");
    ErrorInfo error;
    EXPECT_FALSE(validator.verify(items, error));
    EXPECT_EQ(error.itemKey, 0);
    EXPECT_EQ(error.msgNo, 1);
    EXPECT_EQ(error.rowIndex, 0);
    // MessageBoxScript records each box raised; exactly one must appear for the one exception.
    auto shown = platform::MessageBoxScript::shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, error.text);
    // The code names this validator's own source file.
    EXPECT_NE(error.text.find("ZqCDataValidatorSD00E090-A"), std::string::npos) << error.text;

    // Nothing consults a window before the payment contents' item 764; an earlier error wins.
    items = with(slip("5", "ab"), {{760, ""}});
    // The same ErrorInfo is reused, so this call must overwrite the system-error fields left by
    // the first one.
    EXPECT_FALSE(validator.verify(items, error));
    expectError(error, {760, "", 9, {"支払を受ける者　氏名"_mb}});
}

// Opens the dependant walk to a row check that fails on its own.
class DependantProbe : public ZqCDataValidatorSD00E090 {
  public:
    // Counts how many rows the walk asks this check for.
    int calls = 0;
    // When 0, the check throws through runRules; otherwise it reports this key through
    // recordError.
    DATA_KEY reportedKey = 0;
    bool failingRow(DataKeyMap&, ErrorInfo& error) {
        ++calls;
        if (reportedKey == 0)
            return runRules({{[]() -> bool { throw std::runtime_error("boom"); }, 0, 9, {}}}, error,
                            "DependantProbe::failingRow",
                            "SYSTEMERROR:テストの妥当性チェックで例外が発生しました。"_mb);
        return recordError(reportedKey, "", 9, {"x"}, error);
    }
    bool walk(DataKeyMap& items, ErrorInfo& error) {
        // The first triple, 818-820, lists the key for each column. Each of the four rows then
        // gives its own keys for those same columns.
        static const DependantRowTable table = {
            {818, 819, 820}, {{{821, 822, 823}, {824, 825, 826}, {827, 828, 829}, {830, 831, 832}}}};
        // static_cast converts the derived member pointer into the RowCheck type that
        // verifyDependantRows takes.
        return verifyDependantRows(items, table, static_cast<RowCheck>(&DependantProbe::failingRow), error);
    }
};

TEST_F(ZqCDataValidatorSD00E090Test, DependantRowSystemErrorIsShownOnce) {
    DependantProbe probe;
    DataKeyMap items = slip();
    ErrorInfo error;
    EXPECT_FALSE(probe.walk(items, error));
    // Only one call: the walk stops at the first row whose check fails.
    EXPECT_EQ(probe.calls, 1);
    EXPECT_EQ(error.itemKey, 0);
    EXPECT_EQ(error.msgNo, 1);
    EXPECT_EQ(error.rowIndex, 0);
    EXPECT_EQ(platform::MessageBoxScript::shown().size(), 1u);

    // A key the row table does not hold is a fault of the program.
    probe.reportedKey = 999;
    try {
        probe.walk(items, error);
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "エラー位置DATA_KEYが取得できない。"_mb);
    }
    // 820 is the third key in the first triple, so it is reported as row 0's third key, 823, with
    // rowIndex 0.
    probe.reportedKey = 820;
    EXPECT_FALSE(probe.walk(items, error));
    EXPECT_EQ(error.itemKey, 823);
    EXPECT_EQ(error.rowIndex, 0);
}

TEST_F(ZqCDataValidatorSD00E090Test, CompleteSlipPasses) {
    // Passes in the default edition, in the first H28 year and with no tax year at all.
    expectPasses({slip(), slip("4", "28"), slip(std::nullopt, std::nullopt)});
}

}  // namespace
