/*
 * Checks the CSV converter through its static field escaping, its building of record lines from
 * common and per-record items, its formatters for terms, corporation numbers, telephone numbers
 * and era dates, its grouping code, and its factory. Each case runs on a fresh kind-0 converter
 * with an empty trace; the table-driven cases call ResetErrorTraceState before each conversion, so
 * TracedOnly sees only that call's record, or checks that it left none.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ModuleTestSupport.h"
#include "module/ZqCCSVConverter.h"
#include "platform/Cp932.h"

using module_testing::SplitFields;
using module_testing::TracedOnly;
using module_testing::TraceHolds;

namespace {

class CSVConverter : public module_testing::TraceTest {
  protected:
    // Kind 0 is the kind whose certificate kind code is "001", as FactoryKnowsNineKinds shows.
    std::unique_ptr<ZqCCSVConverter> converter = ZqCCSVConverter::Create(0);
};

// Quoting is added only for a comma, a quote, CR or LF, and inner quotes are doubled, so a lone
// quote becomes four quote characters; empty text, leading blanks and non-ASCII text stay
// unquoted.
TEST_F(CSVConverter, EscapesOnlyFieldsThatNeedIt) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"plain", "plain"},
        {" leading blank", " leading blank"},
        {"a,b", "\"a,b\""},
        {"\"", "\"\"\"\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"line\nfeed", "\"line\nfeed\""},
        {"carriage\rreturn", "\"carriage\rreturn\""},
        {"表示", "表示"},
    };
    for (const auto& [value, field] : cases)
        EXPECT_EQ(ZqCCSVConverter::escapeCSVField(value), field) << value;
}

// A call with no records leaves the lines as they were; records are appended after "kept". A
// record's own value wins even when empty (item 10 stays blank at field 48), and the items it
// lacks come from the common map (2024 at field 62); the empty record takes every item from the
// common map.
TEST_F(CSVConverter, RecordsTakeCommonItemsTheyLack) {
    std::vector<std::string> lines = {"kept"};
    converter->convertCSVData({{10, "common"}}, {}, lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"kept"}));
    converter->convertCSVData({{10, "common"}, {11, "2024"}, {49, "common title"}},
                              {{{49, "title"}, {10, ""}}, {}}, lines);
    ASSERT_EQ(lines.size(), 3u);
    auto own = SplitFields(lines[1]);
    EXPECT_EQ(own[2], "title");
    EXPECT_EQ(own[48], "");
    EXPECT_EQ(own[62], "2024");
    auto bare = SplitFields(lines[2]);
    EXPECT_EQ(bare[2], "common title");
    EXPECT_EQ(bare[48], "common");
}

// Terms are padded to three characters without a digit check ("ab" gives "0ab"). An empty or
// missing term with part 56 set to "1" gives 999, but a term that is given wins. 1000, or an empty
// term with 56 at "0", traces the range message.
TEST_F(CSVConverter, TermsInYears) {
    const struct {
        DataKeyMap items;
        std::vector<DATA_KEY> parts;
        std::string value;
        const char* trace;
    } cases[] = {
        {{{55, "7"}}, {56}, "007", nullptr},
        {{{55, "45"}, {56, "0"}}, {56}, "045", nullptr},
        {{{55, "120"}}, {}, "120", nullptr},
        {{{55, "ab"}}, {}, "0ab", nullptr},
        {{{55, ""}, {56, "1"}}, {56}, "999", nullptr},
        {{{56, "1"}}, {56}, "999", nullptr},
        {{{55, "5"}, {56, "1"}}, {56, 57}, "005", nullptr},
        {{{55, "1000"}}, {56}, "", "保険期間が1～999ではありません。"},
        {{{55, ""}, {56, "0"}}, {56}, "", "保険期間が1～999ではありません。"},
        {{}, {56}, "", "保険期間が入力されていません。"},
    };
    for (const auto& c : cases) {
        ResetErrorTraceState();
        EXPECT_EQ(converter->getCertTerm(c.items, 55, c.parts), c.value) << c.value;
        EXPECT_TRUE(TracedOnly(c.trace)) << c.value;
    }
    // The trace was reset before the last case, so this record comes from that case alone.
    EXPECT_TRUE(TraceHolds("ZqCCSVConverter::getCertTerm"));
}

TEST_F(CSVConverter, CorporationNumbers) {
    const struct {
        DataKeyMap items;
        std::string value;
        const char* trace;
    } cases[] = {
        {{{4, "1"}, {5, "2345"}, {6, "6789"}, {7, "0123"}}, "1234567890123", nullptr},
        {{{4, "1"}, {5, ""}, {6, "6789"}, {7, ""}}, "16789", nullptr},
        {{{4, "1"}, {5, "2345"}, {7, "0123"}}, "", "法人番号に入力されていない項目があります。"},
        {{{5, "2345"}, {6, "6789"}, {7, "0123"}}, "", "法人番号１が入力されていません。"},
    };
    // Key 4 and parts 5, 6, 7 are joined in order; an empty part adds nothing ("16789"), while a
    // missing part or a missing key 4 traces its own message.
    for (const auto& c : cases) {
        ResetErrorTraceState();
        EXPECT_EQ(converter->getCorporationNumber(c.items, 4, {5, 6, 7}), c.value);
        EXPECT_TRUE(TracedOnly(c.trace)) << c.value;
    }
}

TEST_F(CSVConverter, TelephoneNumbersPutTheLastPartFirst) {
    const struct {
        DataKeyMap items;
        std::string value;
        const char* trace;
    } cases[] = {
        {{{24, "03"}, {25, "1234"}, {26, "5678"}}, "(03)(1234)(5678)", nullptr},
        {{{24, "03"}, {25, ""}, {26, "5678"}}, "(03)(    )(5678)", nullptr},
        {{{24, "03"}, {25, "1234"}, {26, ""}}, "", nullptr},
        {{{24, "03"}, {26, "5678"}}, "", "電話番号に入力されていない項目があります。"},
        {{{24, "03"}, {25, "1234"}}, "", "電話番号（加入者番号）が入力されていません。"},
    };
    for (const auto& c : cases) {
        ResetErrorTraceState();
        // Parts come out 24, 25, 26 in parentheses; an empty 25 becomes four blanks, an empty 26
        // gives an empty result with no trace, and a missing key traces.
        EXPECT_EQ(converter->getPhoneNumber(c.items, 26, {25, 24}), c.value);
        EXPECT_TRUE(TracedOnly(c.trace)) << c.value;
    }
}

TEST_F(CSVConverter, EraDates) {
    const struct {
        DataKeyMap items;
        std::string value;
        const char* trace;
    } cases[] = {
        {{{1, "5"}, {2, "6"}, {3, "4"}, {4, "1"}}, "5060401", nullptr},
        {{{1, "4"}, {2, "31"}, {3, "12"}, {4, "25"}}, "4311225", nullptr},
        {{{1, "4"}, {2, "123"}, {3, "1"}, {4, "1"}}, "41230101", nullptr},
        {{{1, "0"}, {2, "6"}, {3, "4"}, {4, "1"}}, "", nullptr},
        {{{1, "4"}, {2, "31"}, {3, "12"}, {4, ""}}, "", nullptr},
        {{{1, "5"}, {2, "6"}, {4, "1"}}, "", "年が入力されていません。"},
        {{{2, "6"}, {3, "4"}, {4, "1"}}, "", "元号が入力されていません。"},
    };
    // The era digit is followed by each part padded to two digits (5, 6, 4, 1 gives "5060401"); a
    // three-digit year is kept whole. Era "0" or an empty day gives an empty result with no trace.
    for (const auto& c : cases) {
        ResetErrorTraceState();
        EXPECT_EQ(converter->getEraComboBoxValue(c.items, 1, {2, 3, 4}), c.value);
        EXPECT_TRUE(TracedOnly(c.trace)) << c.value;
    }
}

TEST_F(CSVConverter, GroupingCodes) {
    const std::pair<unsigned long, std::string> cases[] = {
        {0, "0000"}, {7, "0007"}, {9999, "9999"}, {10000, "10000"}};
    for (const auto& [number, code] : cases) {
        // Numbers are padded to four digits and longer ones are kept (10000); a string code is
        // stored as given, and a new kind-1 converter starts with an empty code.
        converter->setGroupingCode(number);
        EXPECT_EQ(converter->getGroupingCode(), code);
    }
    converter->setGroupingCode(std::string("AB"));
    EXPECT_EQ(converter->getGroupingCode(), "AB");
    EXPECT_EQ(ZqCCSVConverter::Create(1)->getGroupingCode(), "");
}

TEST_F(CSVConverter, FactoryKnowsNineKinds) {
    // Kinds 6 and 7 share "385" and kind 8 repeats "001"; kinds outside 0 to 8 throw logic_error.
    const char* codes[] = {"001", "002", "003", "004", "005", "006", "385", "385", "001"};
    for (int kind = 0; kind <= 8; ++kind)
        EXPECT_EQ(ZqCCSVConverter::Create(kind)->getCertKindCode(), codes[kind]);
    for (int kind : {9, 10, -1}) {
        try {
            ZqCCSVConverter::Create(kind);
            ADD_FAILURE() << kind;
        } catch (const std::logic_error& error) {
            EXPECT_EQ(error.what(), "範囲外の電子証明書の種類が指定されました。"_mb);
        }
    }
    EXPECT_EQ(ZqCCSVConverter::Create(0)->getRadioButton({{1, "1"}}, 1), "");
}

}  // namespace
