/*
 * Exercises the shared checks of ZqCDataValidatorSD00E070Base through Probe, a subclass whose
 * verify always passes and whose getDateItems declares one composite date: 422, with parts 424,
 * 425 and 426. verifyItem runs a list of CheckSpec entries against one item, each entry holding a
 * check type, numeric parameters and message parameters, and fills an ErrorInfo on failure. For
 * plain items the failing type becomes the message number. An item found through getDateItem takes
 * the date path instead, which checks the parts and the calendar together. verifyEraYearItem, a
 * static era-and-year check, is called directly.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ValidatorTestSupport.h"
#include "validator/ZqCDataValidatorSD00E070Base.h"

namespace {

using namespace validator_test;

// A screen with the account holder's birth date as its one composite date.
class Probe : public ZqCDataValidatorSD00E070Base {
  public:
    // Not called here; the tests reach verifyItem, getDateItem and verifyEraYearItem directly.
    bool verify(DataKeyMap&, ErrorInfo&) override { return true; }
    std::map<int, DateItemDef> getDateItems() const override {
        // Key 422 is both the date's lookup key and its era part, while 424, 425 and 426 are year,
        // month and day. Part errors are labelled from this label plus a suffix.
        return {{422, {{424, 425, 426}, "生年月日"_mb}}};
    }
};

class ZqCDataValidatorSD00E070BaseTest : public ValidatorTest {
  protected:
    Probe probe;

    // The record of a failing list, or nullopt when it passes.
    std::optional<ErrorInfo> run(DATA_KEY key, DataKeyMap items, const std::vector<CheckSpec>& specs) {
        ErrorInfo error;
        if (probe.verifyItem(key, items, specs, error)) return std::nullopt;
        return error;
    }
    // Leaves out any part whose pointer is null, so a test can drop single parts.
    static DataKeyMap birth(const char* era, const char* year, const char* month, const char* day) {
        DataKeyMap items;
        for (auto [key, text] : {std::pair{422, era}, {424, year}, {425, month}, {426, day}})
            if (text) items[key] = operator""_mb(text, std::char_traits<char>::length(text));
        return items;
    }
};

const std::string kItem = "項目"_mb;

TEST_F(ZqCDataValidatorSD00E070BaseTest, RequiredItem) {
    const std::vector<CheckSpec> required = {{9, {}, {kItem}}};
    // Absent, empty and the third text all fail type 9 and are reported with an empty text.
    for (auto items : {DataKeyMap{}, DataKeyMap{{7, ""}}, DataKeyMap{{7, "\x81\x40 "}}}) {
        auto error = run(7, items, required);
        ASSERT_TRUE(error);
        expectError(*error, {7, "", 9, {kItem}});
    }
    EXPECT_FALSE(run(7, {{7, "x"}}, required));
}

TEST_F(ZqCDataValidatorSD00E070BaseTest, ChecksRunInOrderUntilOneFails) {
    // Type 0 lets absent or blank text pass and skips the later checks. Type 12 takes a minus sign
    // but not a plus sign or a letter. Type 17 then keeps the value within 1-99, bounds included.
    const std::vector<CheckSpec> number = {{0, {}, {}}, {12, {}, {kItem}}, {17, {1, 99}, {kItem}}};
    struct Case {
        std::optional<std::string> text;
        int msgNo;  // 0: passes
    };
    const Case cases[] = {
        {std::nullopt, 0}, {"", 0},    {"  ", 0},   {"99", 0}, {"1", 0},
        {"-5", 17},        {"5a", 12}, {"100", 17}, {"0", 17}, {"+1", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.value_or("(absent)"));
        DataKeyMap items;
        if (c.text) items[7] = *c.text;
        auto error = run(7, items, number);
        if (c.msgNo == 0) {
            EXPECT_FALSE(error);
        } else {
            ASSERT_TRUE(error);
            expectError(*error, {7, "", c.msgNo, {kItem}});
        }
    }
}

TEST_F(ZqCDataValidatorSD00E070BaseTest, RangeBoundsAreInclusive) {
    // "00" passes as 0, while "+1" and "1 " fail even though their value is 1.
    const std::vector<CheckSpec> choice = {{9, {}, {kItem}}, {11, {0, 1}, {kItem}}};
    EXPECT_FALSE(run(7, {{7, "0"}}, choice));
    EXPECT_FALSE(run(7, {{7, "1"}}, choice));
    EXPECT_FALSE(run(7, {{7, "00"}}, choice));
    for (const char* text : {"2", "-1", "+1", "1 "}) {
        auto error = run(7, {{7, text}}, choice);
        ASSERT_TRUE(error) << text;
        expectError(*error, {7, "", 11, {kItem}});
    }
}

TEST_F(ZqCDataValidatorSD00E070BaseTest, ListWithoutReadingCheckTestsAnEmptyValue) {
    // Nothing read: the value tested is empty and the first passing check ends the list.
    EXPECT_FALSE(run(7, {{7, repeat("♂"_mb, 200)}}, {{18, {125}, {kItem, "１２５"_mb}}, {15, {}, {kItem}}}));
}

TEST_F(ZqCDataValidatorSD00E070BaseTest, LengthCountsCharacters) {
    // The first numeric parameter is the maximum; 30 repeats pass and 31 fail.
    const std::vector<CheckSpec> text = {{0, {}, {}}, {18, {30}, {kItem, "３０"_mb}}};
    EXPECT_FALSE(run(7, {{7, repeat("漢"_mb, 30)}}, text));
    auto error = run(7, {{7, repeat("漢"_mb, 31)}}, text);
    ASSERT_TRUE(error);
    expectError(*error, {7, "", 18, {kItem, "３０"_mb}});
    // Only the low 32 bits of the maximum count.
    EXPECT_FALSE(run(7, {{7, "abc"}}, {{0, {}, {}}, {18, {(std::int64_t{1} << 32) + 3}, {kItem, "３"_mb}}}));
}

TEST_F(ZqCDataValidatorSD00E070BaseTest, ReadingAndFilingServiceCharacters) {
    // Type 14 accepts katakana with a full-width space and rejects kanji, hiragana and the single
    // byte \xB1.
    const std::vector<CheckSpec> reading = {{0, {}, {}}, {14, {}, {kItem}}};
    EXPECT_FALSE(run(7, {{7, "ヤマダ　タロウ"_mb}}, reading));
    for (const std::string& text : {"山田"_mb, "やまだ"_mb, std::string("\xB1")}) {
        auto error = run(7, {{7, text}}, reading);
        ASSERT_TRUE(error);
        expectError(*error, {7, "", 14, {kItem}});
    }
    auto error = run(7, {{7, "①"_mb}}, {{0, {}, {}}, {15, {}, {kItem}}});
    EXPECT_FALSE(error);
    error = run(7, {{7, "\x85\x40"}}, {{0, {}, {}}, {15, {}, {kItem}}});
    ASSERT_TRUE(error);
    expectError(*error, {7, "", 15, {kItem}});
}

TEST_F(ZqCDataValidatorSD00E070BaseTest, UnknownCheckTypesThrow) {
    // The passing type 9 comes first so each list reaches the type under test, which must throw
    // std::logic_error rather than return.
    for (int type : {1, 8, 13, 16, 19, -1}) {
        DataKeyMap items{{7, "x"}};
        ErrorInfo error;
        try {
            probe.verifyItem(7, items, {{9, {}, {kItem}}, {type, {}, {}}}, error);
            ADD_FAILURE() << type;
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), "想定外の妥当性チェックが行われました。"_mb) << type;
        }
    }
}

TEST_F(ZqCDataValidatorSD00E070BaseTest, CustomCheckAlwaysFails) {
    // Type 10 fails even though the text is present and the required check passed.
    auto error = run(7, {{7, "x"}}, {{9, {}, {kItem}}, {10, {}, {kItem}}});
    ASSERT_TRUE(error);
    expectError(*error, {7, "", 10, {kItem}});
}

TEST_F(ZqCDataValidatorSD00E070BaseTest, EarlierMessageIsKept) {
    DataKeyMap items{{7, "5a"}};
    ErrorInfo error{3, "", 9, "earlier", 0};
    // verifyItem still reports failure for "5a", but the record already held keeps its key and
    // text; the date case below replaces it instead.
    EXPECT_FALSE(probe.verifyItem(7, items, {{0, {}, {}}, {12, {}, {kItem}}}, error));
    EXPECT_EQ(error.itemKey, 3);
    EXPECT_EQ(error.text, "earlier");
}

TEST_F(ZqCDataValidatorSD00E070BaseTest, DateItemLookup) {
    // The preset outputs show that 424, a part key rather than the date key, finds nothing and
    // leaves both untouched. Key 422 then yields the date key followed by its parts.
    std::vector<int> keys{1};
    std::string label = "x";
    EXPECT_FALSE(probe.getDateItem(424, keys, label));
    EXPECT_EQ(keys, std::vector<int>{1});
    EXPECT_EQ(label, "x");
    EXPECT_TRUE(probe.getDateItem(422, keys, label));
    EXPECT_EQ(keys, (std::vector<int>{422, 424, 425, 426}));
    EXPECT_EQ(label, "生年月日"_mb);
}

TEST_F(ZqCDataValidatorSD00E070BaseTest, RequiredDate) {
    // Part errors use the label from getDateItems plus a part suffix, not this spec's own text.
    // Calendar errors (22) carry no parameters and land on 424. A missing era is reported before
    // anything else, and a missing year before a missing day.
    const std::vector<CheckSpec> required = {{9, {}, {"生年月日(元号)"_mb}}};
    const std::string label = "生年月日"_mb;
    struct Case {
        DataKeyMap items;
        std::optional<Expected> expected;
    };
    // The pairs straddle era boundaries: 昭和64/1/7 passes and 64/1/8 fails, and 平成31/4/30 passes
    // and 31/5/1 fails. 平成28/2/29 passes but 平成30/2/29 fails. 令和99/12/31 passes, while years 0,
    // 100 and -1 fail with 17.
    const Case cases[] = {
        {birth("昭和", "64", "1", "7"), std::nullopt},
        {birth("平成", "1", "1", "8"), std::nullopt},
        {birth("平成", "31", "4", "30"), std::nullopt},
        {birth("令和", "1", "5", "1"), std::nullopt},
        {birth("令和", "99", "12", "31"), std::nullopt},
        {birth("平成", "28", "2", "29"), std::nullopt},
        {birth("明治", "1", "1", "1"), std::nullopt},
        {birth("昭和", "64", "1", "8"), Expected{424, "", 22, {}}},
        {birth("昭和", "64", "2", "1"), Expected{424, "", 22, {}}},
        {birth("平成", "1", "1", "7"), Expected{424, "", 22, {}}},
        {birth("平成", "31", "5", "1"), Expected{424, "", 22, {}}},
        {birth("平成", "32", "1", "1"), Expected{424, "", 22, {}}},
        {birth("令和", "1", "4", "30"), Expected{424, "", 22, {}}},
        {birth("平成", "30", "2", "29"), Expected{424, "", 22, {}}},
        {birth("平成", "30", "4", "31"), Expected{424, "", 22, {}}},
        {birth("西暦", "1", "1", "1"), Expected{424, "", 22, {}}},
        {birth("昭和", "0", "1", "1"), Expected{424, "", 17, {label + "（年）"_mb}}},
        {birth("昭和", "100", "1", "1"), Expected{424, "", 17, {label + "（年）"_mb}}},
        {birth("昭和", "-1", "1", "1"), Expected{424, "", 17, {label + "（年）"_mb}}},
        {birth("昭和", "50", "13", "1"), Expected{425, "", 17, {label + "（月）"_mb}}},
        {birth("昭和", "50", "1", "32"), Expected{426, "", 17, {label + "（日）"_mb}}},
        {birth("昭和", "50", "1", nullptr), Expected{426, "", 9, {label + "（日）"_mb}}},
        {birth("昭和", "50", "1", "　"), Expected{426, "", 9, {label + "（日）"_mb}}},
        {birth("昭和", nullptr, "1", nullptr), Expected{424, "", 9, {label + "（年）"_mb}}},
        {birth(nullptr, "50", "1", "1"), Expected{422, "", 9, {label + "（元号）"_mb}}},
        {birth(nullptr, nullptr, nullptr, nullptr), Expected{422, "", 9, {label + "（元号）"_mb}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.items));
        auto error = run(422, c.items, required);
        if (!c.expected) {
            EXPECT_FALSE(error);
            continue;
        }
        ASSERT_TRUE(error);
        expectError(*error, *c.expected);
    }
}

TEST_F(ZqCDataValidatorSD00E070BaseTest, OptionalDate) {
    // With type 0 an absent date passes, and a whole date is still checked, so 令和2/2/29 passes.
    // Once any part is entered the date must be complete, and an era or a year alone fails with
    // 22.
    const std::vector<CheckSpec> optional = {{0, {}, {}}};
    EXPECT_FALSE(run(422, {}, optional));
    EXPECT_FALSE(run(422, birth("令和", "2", "2", "29"), optional));
    struct Case {
        DataKeyMap items;
        Expected expected;
    };
    const Case cases[] = {
        {birth(nullptr, "50", nullptr, nullptr), {424, "", 22, {}}},
        {birth("昭和", nullptr, nullptr, nullptr), {424, "", 22, {}}},
        // Blank parts count as entered in an optional date.
        {birth("昭和", "50", "1", " "), {426, "", 17, {"生年月日（日）"_mb}}},
        {birth("　", "50", "1", "1"), {424, "", 22, {}}},
    };
    for (const Case& c : cases) {
        auto error = run(422, c.items, optional);
        ASSERT_TRUE(error);
        expectError(*error, c.expected);
    }
}

TEST_F(ZqCDataValidatorSD00E070BaseTest, DateCheckOverwritesAnEarlierMessage) {
    // 平成30 has no February 29, so the date check fails and its record replaces every field of the
    // earlier one.
    DataKeyMap items = birth("平成", "30", "2", "29");
    ErrorInfo error{3, "x", 9, "earlier", 2};
    EXPECT_FALSE(probe.verifyItem(422, items, {{0, {}, {}}}, error));
    expectError(error, {424, "", 22, {}});
}

TEST_F(ZqCDataValidatorSD00E070BaseTest, EraYear) {
    const std::string year = "年分（年）"_mb;
    struct Case {
        std::optional<std::string> era, year;
        std::optional<Expected> expected;
    };
    // Unlike the composite date, an unknown era or an out-of-range year fails with 17 on the year
    // key 21. A missing or blank year gives 9 on 21. The era is checked first, and a missing or
    // blank era gives 9 on 19.
    const Case cases[] = {
        {"令和"_mb, "5", std::nullopt},
        {"令和"_mb, "99", std::nullopt},
        {"平成"_mb, "31", std::nullopt},
        {"令和"_mb, "100", Expected{21, "", 17, {year}}},
        {"令和"_mb, "0", Expected{21, "", 17, {year}}},
        {"令和"_mb, "-1", Expected{21, "", 17, {year}}},
        {"平成"_mb, "32", Expected{21, "", 17, {year}}},
        {"西暦"_mb, "5", Expected{21, "", 17, {year}}},
        {"令和"_mb, std::nullopt, Expected{21, "", 9, {year}}},
        {"令和"_mb, " ", Expected{21, "", 9, {year}}},
        {std::nullopt, "5", Expected{19, "", 9, {"年分（元号）"_mb}}},
        {"　"_mb, std::nullopt, Expected{19, "", 9, {"年分（元号）"_mb}}},
    };
    for (const Case& c : cases) {
        DataKeyMap items;
        if (c.era) items[19] = *c.era;
        if (c.year) items[21] = *c.year;
        // A stale record is preset; each failing case expects its own key, message and parameters
        // in its place.
        ErrorInfo error{1, "old", 9, "old", 3};
        bool valid = ZqCDataValidatorSD00E070Base::verifyEraYearItem({19, 21}, items, "年分"_mb, error);
        SCOPED_TRACE(testing::PrintToString(items));
        EXPECT_EQ(valid, !c.expected);
        if (c.expected) expectError(error, *c.expected);
    }
}

}  // namespace
