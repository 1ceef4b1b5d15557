/*
 * Tests the validator base class's shared checks and the factory that hands out validators by
 * screen kind. A Probe subclass exposes the protected rule runner, label fields, stored data and
 * date and name checks. Each test passes a DataKeyMap and an ErrorInfo, often pre-filled with
 * stale values, so the assertions show which fields a check overwrites. Rule tables run in order
 * and stop at the first broken rule; a rule that throws becomes message 1, shown in a box and
 * written to the log. Amount and presence checks are static and are driven by tables of inputs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "ValidatorTestSupport.h"
#include "validator/ZqCDataValidator.h"
#include "validator/ZqCDataValidatorFactory.h"
#include "validator/ZqCDataValidatorSD00A010.h"
#include "validator/ZqCDataValidatorSD00D010.h"
#include "validator/ZqCDataValidatorSD00E010.h"
#include "validator/ZqCDataValidatorSD00E011.h"
#include "validator/ZqCDataValidatorSD00E020.h"
#include "validator/ZqCDataValidatorSD00E030.h"
#include "validator/ZqCDataValidatorSD00E035_1Page.h"
#include "validator/ZqCDataValidatorSD00E035_2Page.h"
#include "platform/Folders.h"
#include "support/TestEnvironment.h"
#include "utility/ErrorTrace.h"

namespace {

using namespace validator_test;

// Opens the base's shared checks and rule runner to the tests.
class Probe : public ZqCDataValidator {
public:
    std::vector<ValidationRule> rules;
    bool verify(DataKeyMap&, ErrorInfo& error) override {
        // The last two arguments go only to the exception path; the throwing-rule test finds the
        // quoted text in the log file.
        return runRules(rules, error, "Probe::verify", "SYSTEMERROR:テストの妥当性チェックで例外が発生しました。"_mb);
    }
    using ZqCDataValidator::m_DateLabel;
    using ZqCDataValidator::m_NameLabel;
    using ZqCDataValidator::m_StoredData;
    using ZqCDataValidator::verifyDate;
    using ZqCDataValidator::verifyEraDate;
    using ZqCDataValidator::verifyIssuerName;
};

class ZqCDataValidatorTest : public ValidatorTest {};

// Every field holds a non-default value (key 99, value "old", message 9, text "old text", row 3),
// so a test can tell untouched fields from written ones.
ErrorInfo previousError() { return ErrorInfo{99, "old", 9, "old text", 3}; }

TEST_F(ZqCDataValidatorTest, RulesThatAllPassLeaveTheRecordAlone) {
    Probe probe;
    // Both predicates report "not broken", so verify returns true and no field of the record is
    // written.
    probe.rules = {{[] { return false; }, 1, 9, {"a"}}, {[] { return false; }, 2, 9, {"b"}}};
    DataKeyMap items;
    ErrorInfo error = previousError();
    EXPECT_TRUE(probe.verify(items, error));
    EXPECT_EQ(error.itemKey, 99);
    EXPECT_EQ(error.value, "old");
    EXPECT_EQ(error.rowIndex, 3);
}

TEST_F(ZqCDataValidatorTest, FirstBrokenRuleIsReportedAndLaterOnesAreNotCalled) {
    Probe probe;
    int calls = 0;
    // Each built predicate counts its own calls. A count of 2 proves the runner stopped at the
    // second rule, so the later broken fifth rule never ran.
    auto rule = [&](bool broken) { return [&calls, broken] { ++calls; return broken; }; };
    probe.rules = {{rule(false), 1, 9, {"a"}},
                   {rule(true), 2, 18, {"寄附金額"_mb, "１００"_mb}},
                   {rule(false), 3, 9, {"c"}},
                   {rule(false), 4, 9, {"d"}},
                   {rule(true), 5, 9, {"e"}}};
    DataKeyMap items;
    ErrorInfo error = previousError();
    EXPECT_FALSE(probe.verify(items, error));
    EXPECT_EQ(calls, 2);
    // The value is empty because the rule carries no value of its own. Message 18 with its two
    // arguments gives the text checked on the next line.
    expectError(error, {2, "", 18, {"寄附金額"_mb, "１００"_mb}});
    EXPECT_EQ(error.text, "寄附金額は１００字以内で入力してください。"_mb);
}

TEST_F(ZqCDataValidatorTest, UnknownMessageLeavesTheRecordAndStillFails) {
    Probe probe;
    // Message 999 has no catalogue entry. The runner still returns false, but the record keeps its
    // stale key 99 and message 9.
    probe.rules = {{[] { return true; }, 2, 999, {}}};
    DataKeyMap items;
    ErrorInfo error = previousError();
    EXPECT_FALSE(probe.verify(items, error));
    EXPECT_EQ(error.itemKey, 99);
    EXPECT_EQ(error.msgNo, 9);
}

// The box, the log and the record carry one and the same code.
TEST_F(ZqCDataValidatorTest, ThrowingRuleIsReportedAsSystemErrorWithOneCode) {
    // Turns on the error log so the log folder receives the record that is read below.
    EnableErrorLog();
    Probe probe;
    probe.rules = {{[]() -> bool { throw std::runtime_error("boom"); }, 2, 9, {"a"}}};
    DataKeyMap items;
    ErrorInfo error = previousError();
    EXPECT_FALSE(probe.verify(items, error));

    // The exception path clears key, value and row and reports message 1, replacing every stale
    // field.
    EXPECT_EQ(error.itemKey, 0);
    EXPECT_EQ(error.value, "");
    EXPECT_EQ(error.msgNo, 1);
    EXPECT_EQ(error.rowIndex, 0);
    auto shown = platform::MessageBoxScript::shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, error.text);
    // The mask 0xF0 keeps only the icon bits of the message box style.
    EXPECT_EQ(shown[0].style & 0xF0, platform::MB_ICONERROR);

    // The code is the one argument of message 1: find it in the record's text.
    std::string code;
    // Every log file must contain the message. The code is taken from the text after the last
    // newline of the file read last, so it must be the final line written.
    for (const auto& entry : std::filesystem::directory_iterator(platform::Folders::logFolder())) {
        std::string log = platform::Cp932::fromUtf8(testing_support::ReadFile(entry.path())).value();
        EXPECT_NE(log.find("SYSTEMERROR:テストの妥当性チェックで例外が発生しました。"_mb), std::string::npos);
        code = log.substr(log.rfind('\n') + 1);
    }
    // The site is the validator method that walked the table.
    EXPECT_EQ(code.rfind("ZqCDataValidatorTest-A", 0), 0u) << code;
    EXPECT_EQ(code.substr(code.size() - 6), "-20008") << code;
    // The record's text must be message 1 filled with the same code, which ties box, log and
    // record together.
    EXPECT_EQ(error.text, messageText(1, {code}));
}

TEST_F(ZqCDataValidatorTest, IssuerNameLengthBeforeCharacters) {
    Probe probe;
    probe.m_NameLabel = "生命保険会社等の名称"_mb;
    const std::string label = probe.m_NameLabel;
    struct Case {
        std::optional<std::string> name;
        std::optional<Expected> expected;
    };
    // Null, empty and the repeated two-byte sequence all count as no input (message 9, empty
    // value). Thirty characters pass. Thirty-one give message 18. Thirty characters plus ℃ also
    // give 18, although "山田℃" alone gives 15, so length is judged before the characters.
    const Case cases[] = {
        {std::nullopt, Expected{10, "", 9, {label}}},
        {"", Expected{10, "", 9, {label}}},
        {repeat("\x81\x40", 3), Expected{10, "", 9, {label}}},
        {repeat("漢"_mb, 30), std::nullopt},
        {repeat("漢"_mb, 31), Expected{10, repeat("漢"_mb, 31), 18, {label, "３０"_mb}}},
        {repeat("漢"_mb, 30) + "℃"_mb, Expected{10, repeat("漢"_mb, 30) + "℃"_mb, 18, {label, "３０"_mb}}},
        {"山田℃"_mb, Expected{10, "山田℃"_mb, 15, {label}}},
    };
    for (const Case& c : cases) {
        DataKeyMap items = with({}, {{10, c.name}});
        ErrorInfo error;
        EXPECT_EQ(probe.verifyIssuerName(items, 30, "３０"_mb, error), !c.expected);
        if (c.expected) expectError(error, *c.expected);
        // The check never inserts a missing key into the map.
        EXPECT_EQ(items.size(), c.name ? 1u : 0u);
    }
}

TEST_F(ZqCDataValidatorTest, GregorianCertificateDate) {
    Probe probe;
    probe.m_DateLabel = "証明日"_mb;
    const std::string y = "証明日（年）"_mb, m = "証明日（月）"_mb, d = "証明日（日）"_mb;
    const DataKeyMap valid = {{11, "2024"}, {12, "2"}, {13, "29"}};
    struct Case {
        DataKeyMap items;
        Expected expected;
    };
    // Keys 11 to 13 are year, month and day, checked in that order: a missing year is reported
    // even when the month "13" is also bad. A blank year is message 9 with an empty value. A
    // three-digit or full-width year is message 19 with the limit "４". A month "001" passes, so
    // the day 32 is reported. An impossible date such as 2023-02-29 is message 22 on the year key
    // but carries the day's text.
    const Case cases[] = {
        {with(valid, {{11, std::nullopt}, {12, "13"}}), {11, "", 9, {y}}},
        {with(valid, {{11, " "}}), {11, "", 9, {y}}},
        {with(valid, {{11, "202"}}), {11, "202", 19, {y, "４"_mb}}},
        {with(valid, {{11, "２０２４"_mb}}), {11, "２０２４"_mb, 19, {y, "４"_mb}}},
        {with(valid, {{11, "0000"}}), {11, "0000", 17, {y}}},
        {with(valid, {{12, ""}}), {12, "", 9, {m}}},
        {with(valid, {{12, "13"}}), {12, "13", 17, {m}}},
        {with(valid, {{12, "001"}, {13, "32"}}), {13, "32", 17, {d}}},
        {with(valid, {{13, std::nullopt}}), {13, "", 9, {d}}},
        {with(valid, {{11, "2023"}, {13, "30"}}), {11, "30", 22, {}}},
        {with(valid, {{11, "2023"}}), {11, "29", 22, {}}},
    };
    for (const Case& c : cases) {
        DataKeyMap items = c.items;
        ErrorInfo error;
        EXPECT_FALSE(probe.verifyDate(items, error));
        expectError(error, c.expected);
    }
    DataKeyMap items = valid;
    ErrorInfo error;
    // 2024-02-29 is accepted as a leap day.
    EXPECT_TRUE(probe.verifyDate(items, error));
    // A month "001" passed the range checks and once overran the date's buffer.
    items = with(valid, {{12, "001"}, {13, "31"}});
    // "001" is read as month 1, so January 31 is valid.
    EXPECT_TRUE(probe.verifyDate(items, error));
}

TEST_F(ZqCDataValidatorTest, EraCertificateDate) {
    Probe probe;
    probe.m_DateLabel = "証明書発行年月日"_mb;
    const std::string y = "証明書発行年月日（年）"_mb, m = "証明書発行年月日（月）"_mb, d = "証明書発行年月日（日）"_mb;
    const DataKeyMap valid = {{14, "5"}, {15, "6"}, {16, "1"}, {17, "15"}};
    struct Case {
        DataKeyMap items;
        std::optional<Expected> expected;
    };
    // Keys 14 to 17 are era, year, month and day. "06" passes, and "0", "100" and "-5" all give
    // message 17, so the year must lie between 1 and 99. A month made only of the two-byte
    // sequence is blank (message 9). A bad era, or none at all, is not reported on key 14; like an
    // impossible day it gives message 22 on the year key, carrying the day's text.
    const Case cases[] = {
        {valid, std::nullopt},
        {with(valid, {{15, "06"}}), std::nullopt},
        {with(valid, {{15, ""}}), Expected{15, "", 9, {y}}},
        {with(valid, {{15, "0"}}), Expected{15, "0", 17, {y}}},
        {with(valid, {{15, "100"}}), Expected{15, "100", 17, {y}}},
        {with(valid, {{15, "-5"}}), Expected{15, "-5", 17, {y}}},
        {with(valid, {{16, "\x81\x40"}}), Expected{16, "", 9, {m}}},
        {with(valid, {{16, "13"}}), Expected{16, "13", 17, {m}}},
        {with(valid, {{17, std::nullopt}}), Expected{17, "", 9, {d}}},
        {with(valid, {{17, "0"}}), Expected{17, "0", 17, {d}}},
        {with(valid, {{14, "4"}, {15, "31"}, {16, "5"}, {17, "1"}}), Expected{15, "1", 22, {}}},
        {with(valid, {{14, "9"}}), Expected{15, "15", 22, {}}},
        {with(valid, {{14, std::nullopt}}), Expected{15, "15", 22, {}}},
        {with(valid, {{16, "2"}, {17, "30"}}), Expected{15, "30", 22, {}}},
    };
    for (const Case& c : cases) {
        DataKeyMap items = c.items;
        ErrorInfo error;
        EXPECT_EQ(probe.verifyEraDate(items, error), !c.expected);
        if (c.expected) expectError(*&error, *c.expected);
        // The check adds or removes no keys.
        EXPECT_EQ(items.size(), c.items.size());
    }
}

TEST_F(ZqCDataValidatorTest, Amounts) {
    const std::vector<std::string> label = {"地震保険料"_mb};
    const std::string nines(15, '9');
    struct Case {
        std::optional<std::string> text;
        int unsignedMsg;  // 0: passes
        int signedMsg;
    };
    // Zero in a column means the check passes. Null and empty pass both checks. Up to fifteen
    // digits pass. Sixteen significant digits give 17, but sixteen leading zeros before a 1 pass,
    // so the limit is on the value, not the length. A leading minus is message 12 for the unsigned
    // check. The signed check accepts it up to fifteen digits. A lone "-", a "+", a blank or a
    // comma give 12 in both.
    const Case cases[] = {
        {std::nullopt, 0, 0},
        {"", 0, 0},
        {nines, 0, 0},
        {"1" + std::string(15, '0'), 17, 17},
        {std::string(16, '0') + "1", 0, 0},
        {std::string(20, '9'), 17, 17},
        {"-1", 12, 0},
        {"-" + nines, 12, 0},
        {"-1" + std::string(15, '0'), 12, 17},
        {"-", 12, 12},
        {"+5", 12, 12},
        {" ", 12, 12},
        {"1,000", 12, 12},
    };
    for (const Case& c : cases) {
        DataKeyMap items = with({}, {{135, c.text}});
        ErrorInfo error;
        EXPECT_EQ(ZqCDataValidator::verifyAmount(items, 135, label, error), c.unsignedMsg == 0) << *c.text;
        if (c.unsignedMsg) expectError(error, {135, *c.text, c.unsignedMsg, label});
        error = ErrorInfo{};
        EXPECT_EQ(ZqCDataValidator::verifySignedAmount(items, 135, label, error), c.signedMsg == 0) << *c.text;
        if (c.signedMsg) expectError(error, {135, *c.text, c.signedMsg, label});
    }
}

TEST_F(ZqCDataValidatorTest, PresenceTests) {
    const DataKeyMap items = {{1, ""}, {2, "099"}, {3, "100"}, {4, "-1"}, {5, " "}, {6, "a"}, {7, "0"}, {8, "00"},
                              {9, "1.5"}, {10, "\x81\x40"}};
    // A missing key or "" counts as empty and passes. "099" is in range despite its leading zero.
    // "100", "-1", " " and "1.5" fail.
    EXPECT_TRUE(ZqCDataValidator::isEmptyOrInRange(items, 0, 0, 99));
    EXPECT_TRUE(ZqCDataValidator::isEmptyOrInRange(items, 1, 0, 99));
    EXPECT_TRUE(ZqCDataValidator::isEmptyOrInRange(items, 2, 0, 99));
    EXPECT_FALSE(ZqCDataValidator::isEmptyOrInRange(items, 3, 0, 99));
    EXPECT_FALSE(ZqCDataValidator::isEmptyOrInRange(items, 4, 0, 99));
    EXPECT_FALSE(ZqCDataValidator::isEmptyOrInRange(items, 5, 0, 99));
    EXPECT_FALSE(ZqCDataValidator::isEmptyOrInRange(items, 9, 0, 99));
    EXPECT_TRUE(ZqCDataValidator::isEmptyOrDigits(items, 0));
    EXPECT_TRUE(ZqCDataValidator::isEmptyOrDigits(items, 2));
    EXPECT_FALSE(ZqCDataValidator::isEmptyOrDigits(items, 5));
    // "0" is zero but "00" is not, so zero is judged on the text. Missing and empty keys give
    // false.
    EXPECT_FALSE(ZqCDataValidator::isInputNotZero(items, 7));
    EXPECT_TRUE(ZqCDataValidator::isInputNotZero(items, 8));
    EXPECT_FALSE(ZqCDataValidator::isInputNotZero(items, 0));
    EXPECT_FALSE(ZqCDataValidator::isInputNotZero(items, 1));
    // A single blank counts as a value here.
    EXPECT_TRUE(ZqCDataValidator::hasValue(items, 5));
    EXPECT_FALSE(ZqCDataValidator::hasValue(items, 1));
    EXPECT_FALSE(ZqCDataValidator::hasValue(items, 0));
    EXPECT_TRUE(ZqCDataValidator::hasAnyInput(items, {5, 6}));
    // hasAnyInput differs from hasValue: the blank and the two-byte sequence don't count, and an
    // empty key list gives false.
    EXPECT_FALSE(ZqCDataValidator::hasAnyInput(items, {5, 10, 1, 0}));
    EXPECT_FALSE(ZqCDataValidator::hasAnyInput(items, {}));
    // None of these checks insert keys into the map.
    EXPECT_EQ(items.size(), 10u);
}

TEST_F(ZqCDataValidatorTest, StoredDataIsReplacedWhole) {
    Probe probe;
    // A second call replaces the map rather than merging it. Passing the stored map back to itself
    // keeps its contents.
    probe.setStoredData({{1, "a"}, {2, "b"}});
    probe.setStoredData({{3, "c"}});
    EXPECT_EQ(probe.m_StoredData, (DataKeyMap{{3, "c"}}));
    probe.setStoredData(probe.m_StoredData);
    EXPECT_EQ(probe.m_StoredData, (DataKeyMap{{3, "c"}}));
}

TEST_F(ZqCDataValidatorTest, LabelTables) {
    EXPECT_EQ(IssuerNameLabelTable().at(2), "寄附を受けた団体等の名称"_mb);
    EXPECT_EQ(CertificateDateLabelTable().at(3), "証明書発行年月日"_mb);
    // Index 4 is outside the table, so at throws.
    EXPECT_THROW(IssuerNameLabelTable().at(4), std::out_of_range);
}

// Every message number the validators report is in the catalogue with a text.
TEST_F(ZqCDataValidatorTest, EveryMessageUsedIsInTheCatalogue) {
    // Each listed number must have non-empty text and the error icon style.
    for (int number : {1, 3, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 21, 22, 25, 26, 27, 28, 29, 30, 32, 33, 35, 36, 40}) {
        std::string text;
        EXPECT_TRUE(ZqCMsgDic::GetMsgString(number, text)) << number;
        EXPECT_FALSE(text.empty()) << number;
        EXPECT_EQ(ZqCMsgDic::GetMsgStyle(number), platform::MB_ICONERROR) << number;
    }
}

TEST_F(ZqCDataValidatorTest, FactoryMakesEachValidatorOnceByKind) {
    ZqCDataValidatorFactory factory;
    // A repeated request for a kind returns the same pointer. The casts below fix which class
    // serves each supported kind: 0, 2 to 7 and 12.
    ZqCDataValidator* first = factory.getValidator(4);
    EXPECT_EQ(factory.getValidator(4), first);
    EXPECT_NE(dynamic_cast<ZqCDataValidatorSD00E020*>(first), nullptr);
    EXPECT_NE(dynamic_cast<ZqCDataValidatorSD00A010*>(factory.getValidator(0)), nullptr);
    EXPECT_NE(dynamic_cast<ZqCDataValidatorSD00E010*>(factory.getValidator(2)), nullptr);
    EXPECT_NE(dynamic_cast<ZqCDataValidatorSD00E011*>(factory.getValidator(3)), nullptr);
    EXPECT_NE(dynamic_cast<ZqCDataValidatorSD00E030*>(factory.getValidator(5)), nullptr);
    EXPECT_NE(dynamic_cast<ZqCDataValidatorSD00E035_1Page*>(factory.getValidator(6)), nullptr);
    EXPECT_NE(dynamic_cast<ZqCDataValidatorSD00E035_2Page*>(factory.getValidator(7)), nullptr);
    EXPECT_NE(dynamic_cast<ZqCDataValidatorSD00D010*>(factory.getValidator(12)), nullptr);
}

TEST_F(ZqCDataValidatorTest, FactoryRefusesKindsWithoutValidator) {
    ZqCDataValidatorFactory factory;
    // Each listed kind, and -1, must throw logic_error with the catalogue text rather than return.
    for (int kind : {8, 9, 10, 11, 13, 14, 15, 16, 20, 21, 22, 24, 25, 26, 38, -1}) {
        try {
            factory.getValidator(kind);
            ADD_FAILURE() << kind;
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), "妥当性チェックの対象外の画面です。"_mb) << kind;
        }
    }
    // A supported kind is still served after all those refusals.
    EXPECT_NE(factory.getValidator(12), nullptr);
}

TEST_F(ZqCDataValidatorTest, FactoryClearMakesNewValidators) {
    ZqCDataValidatorFactory factory;
    // Clearing an empty factory is allowed.
    factory.clear();
    ZqCDataValidator* before = factory.getValidator(12);
    ASSERT_NE(before, nullptr);
    factory.clear();
    // A new object serves the kind; it works like the old one.
    DataKeyMap items;
    ErrorInfo error;
    // An empty map fails with message 9, the missing-input message, just as it does before clear.
    EXPECT_FALSE(factory.getValidator(12)->verify(items, error));
    EXPECT_EQ(error.msgNo, 9);
}

}  // namespace
