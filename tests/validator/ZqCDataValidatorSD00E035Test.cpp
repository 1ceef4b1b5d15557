/*
 * Covers the E035 donation-detail validators. ZqCDataValidatorSD00E035_1Page checks the page items
 * 149-157 before any row, ZqCDataValidatorSD00E035_2Page passes with rows alone, and
 * DetailRowKeyTable maps each of the twelve canonical row items 158-169 to its key in 20 row
 * slots. slotKey mirrors that table, so row(r) can place one valid row in any slot and firstPage
 * can join the page items to slot 0. A row error names the canonical key and puts the slot in
 * rowIndex, and a page with no entered row fails with message 28.
 */
#include <gtest/gtest.h>

#include "ValidatorTestSupport.h"
#include "validator/ZqCDataValidatorSD00E035_1Page.h"
#include "validator/ZqCDataValidatorSD00E035_2Page.h"
#include "validator/ZqCDataValidatorSD00E035_Detail.h"

namespace {

using namespace validator_test;

// The key of canonical row item k (158-169) in row slot r.
DATA_KEY slotKey(DATA_KEY k, int r) { return k + 12 * (r + 1); }

// One valid donation row in slot r.
DataKeyMap row(int r) {
    DataKeyMap items;
    // The values sit where the row rules allow. The date 2024-02-29 is a leap day, 167 has 13
    // nines where 14 digits fail, 168 is empty because remarks are optional, and 169 is "0", the
    // unticked value.
    const std::pair<DATA_KEY, std::string> texts[] = {
        {158, "D-1"}, {159, "2024"}, {160, "2"}, {161, "29"}, {162, "日本赤十字社"_mb}, {163, "9"}, {164, "0000"},
        {165, "0000"}, {166, "0000"}, {167, "9999999999999"}, {168, ""}, {169, "0"}};
    // Shifts every canonical key into slot r; for example, 167 in slot 5 becomes 167 + 12 * 6 =
    // 239.
    for (const auto& [key, text] : texts) items[slotKey(key, r)] = text;
    return items;
}

DataKeyMap firstPage() {
    // Item 154 is "3", so 156 may stay empty.
    DataKeyMap items = {{149, "5"}, {150, "6"}, {151, "山田太郎"_mb}, {152, ""}, {153, ""}, {154, "3"},
                        {155, ""},  {156, ""}, {157, "10000"}};
    // The slot 0 keys 170-181 never collide with the page keys 149-157, so merge moves every row
    // item over.
    items.merge(row(0));
    return items;
}

class ZqCDataValidatorSD00E035Test : public ValidatorTest {
protected:
    // Builds a fresh validator for each run. The map is taken by value because verify needs a
    // non-const map.
    template <typename Validator>
    std::optional<ErrorInfo> run(DataKeyMap items) {
        Validator validator;
        ErrorInfo error;
        if (validator.verify(items, error)) return std::nullopt;
        return error;
    }
};

TEST_F(ZqCDataValidatorSD00E035Test, RowKeyTable) {
    // The table's values must match slotKey; for example, 169 in slot 19 is 169 + 12 * 20 = 409,
    // and index 19 is the last slot.
    const auto& table = DetailRowKeyTable();
    ASSERT_EQ(table.size(), 12u);
    EXPECT_EQ(table.at(158)[0], 170);
    EXPECT_EQ(table.at(158)[1], 182);
    EXPECT_EQ(table.at(158)[19], 398);
    EXPECT_EQ(table.at(169)[0], 181);
    EXPECT_EQ(table.at(169)[19], 409);
}

TEST_F(ZqCDataValidatorSD00E035Test, FirstPageRules) {
    const std::string year = "証明年分（年）"_mb, donor = "寄附者の氏名"_mb, address = "寄附者の住所"_mb,
                      id = "寄附者ＩＤ"_mb, article = "適用条文（その他）"_mb, total = "年間寄附額"_mb;
    struct Case {
        DataKeyMap items;
        Expected expected;
    };
    // Every expected text here is empty, whatever was entered. The empty page fails on 150 first.
    // For 154, "0", "9" and "-1" fail while "3", "7", "8" and "08" pass. Only the exact text "8"
    // makes 156 required, and blank content there counts as missing.
    const Case cases[] = {
        {{}, {150, "", 9, {year}}},
        {with(firstPage(), {{150, "0"}}), {150, "", 17, {year}}},
        {with(firstPage(), {{150, "100"}}), {150, "", 17, {year}}},
        {with(firstPage(), {{150, "1.5"}}), {150, "", 17, {year}}},
        {with(firstPage(), {{150, "５"_mb}}), {150, "", 17, {year}}},
        {with(firstPage(), {{151, " "}}), {151, "", 9, {donor}}},
        {with(firstPage(), {{151, repeat("漢"_mb, 101)}}), {151, "", 18, {donor, "１００"_mb}}},
        {with(firstPage(), {{151, "山田★"_mb}}), {151, "", 15, {donor}}},
        {with(firstPage(), {{152, repeat("a", 101)}}), {152, "", 18, {address, "１００"_mb}}},
        {with(firstPage(), {{152, "\x0C"}}), {152, "", 15, {address}}},
        {with(firstPage(), {{153, "ＩＤ"_mb}}), {153, "", 29, {id}}},
        {with(firstPage(), {{153, repeat("a", 21)}}), {153, "", 18, {id, "２０"_mb}}},
        {with(firstPage(), {{153, "a\x0B"}}), {153, "", 15, {id}}},
        {with(firstPage(), {{154, std::nullopt}}), {154, "", 11, {"寄附の種類"_mb}}},
        {with(firstPage(), {{154, "-1"}}), {154, "", 11, {"寄附の種類"_mb}}},
        {with(firstPage(), {{154, "0"}}), {154, "", 11, {"寄附の種類"_mb}}},
        {with(firstPage(), {{154, "9"}}), {154, "", 11, {"寄附の種類"_mb}}},
        {with(firstPage(), {{154, "8"}}), {156, "", 9, {article}}},
        {with(firstPage(), {{154, "8"}, {156, "\x81\x40"}}), {156, "", 9, {article}}},
        {with(firstPage(), {{154, "8"}, {156, repeat("a", 91)}}), {156, "", 18, {article, "９０"_mb}}},
        {with(firstPage(), {{154, "8"}, {156, "♭"_mb}}), {156, "", 15, {article}}},
        {with(firstPage(), {{157, ""}}), {157, "", 9, {total}}},
        {with(firstPage(), {{157, "-5"}}), {157, "", 12, {total}}},
        {with(firstPage(), {{157, "1,000"}}), {157, "", 12, {total}}},
        {with(firstPage(), {{157, "１"_mb}}), {157, "", 12, {total}}},
        {with(firstPage(), {{157, "10000000000000"}}), {157, "", 17, {total}}},
        // The page's own items come before any row.
        {with(firstPage(), {{157, "x"}, {slotKey(167, 0), "x"}}), {157, "", 12, {total}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.key);
        auto error = run<ZqCDataValidatorSD00E035_1Page>(c.items);
        ASSERT_TRUE(error);
        expectError(*error, c.expected);
    }
    // These are the passing edges: 150 as "05", 157 as 0, 100 characters in 151, and blank 152 and
    // 153.
    EXPECT_FALSE(run<ZqCDataValidatorSD00E035_1Page>(firstPage()));
    EXPECT_FALSE(run<ZqCDataValidatorSD00E035_1Page>(with(firstPage(), {{150, "05"}, {157, "0"}})));
    EXPECT_FALSE(run<ZqCDataValidatorSD00E035_1Page>(with(firstPage(), {{151, repeat("漢"_mb, 100)}})));
    EXPECT_FALSE(run<ZqCDataValidatorSD00E035_1Page>(with(firstPage(), {{152, " "}, {153, " "}})));
    // "08" is within range but is not the kind "8".
    EXPECT_FALSE(run<ZqCDataValidatorSD00E035_1Page>(with(firstPage(), {{154, "08"}, {156, "♭"_mb}})));
    EXPECT_FALSE(run<ZqCDataValidatorSD00E035_1Page>(with(firstPage(), {{154, "7"}, {156, "♭"_mb}})));
}

TEST_F(ZqCDataValidatorSD00E035Test, RowRules) {
    const std::string number = "寄附番号"_mb, year = "寄附年月日（年）"_mb, month = "寄附年月日（月）"_mb,
                      day = "寄附年月日（日）"_mb, name = "寄附先に関する事項（名称）"_mb,
                      corp = "寄附先に関する事項（法人番号）"_mb, amount = "寄附金額"_mb, remarks = "備考"_mb;
    // A middle slot, so each case uses slot keys 230-241 and expects rowIndex 5.
    const int r = 5;
    // Makes a change for canonical item k in slot r, so the cases can be written in canonical
    // keys.
    auto in = [&](DATA_KEY k, std::optional<std::string> text) { return Change{slotKey(k, r), text}; };
    struct Case {
        DataKeyMap items;
        Expected expected;
    };
    // Items 163-166 are four parts. Each is first checked alone for length: 163 fails at 2 digits,
    // and the others fail at 3 or 5 characters. The parts are then checked together. With the
    // row's 0000 parts, 163 "8" fails with 10 where "9" passes, and one part filled beside three
    // empty ones also fails with 10 at 163. The nonexistent 2024-02-30 is reported on 159.
    const Case cases[] = {
        {with(row(r), {in(158, "寄附"_mb)}), {158, "", 29, {number}, r}},
        {with(row(r), {in(158, repeat("a", 51))}), {158, "", 18, {number, "５０"_mb}, r}},
        {with(row(r), {in(158, "a\x0B")}), {158, "", 15, {number}, r}},
        {with(row(r), {in(159, "")}), {159, "", 9, {year}, r}},
        {with(row(r), {in(159, "202")}), {159, "", 19, {year, "４"_mb}, r}},
        {with(row(r), {in(159, "２０２４"_mb)}), {159, "", 19, {year, "４"_mb}, r}},
        {with(row(r), {in(159, "0000")}), {159, "", 17, {year}, r}},
        {with(row(r), {in(160, std::nullopt)}), {160, "", 9, {month}, r}},
        {with(row(r), {in(160, "13")}), {160, "", 17, {month}, r}},
        {with(row(r), {in(161, " ")}), {161, "", 9, {day}, r}},
        {with(row(r), {in(161, "32")}), {161, "", 17, {day}, r}},
        {with(row(r), {in(161, "30")}), {159, "", 22, {}, r}},
        {with(row(r), {in(162, "")}), {162, "", 9, {name}, r}},
        {with(row(r), {in(162, repeat("漢"_mb, 21))}), {162, "", 18, {name, "２０"_mb}, r}},
        {with(row(r), {in(162, "☆"_mb)}), {162, "", 15, {name}, r}},
        {with(row(r), {in(163, "12")}), {163, "", 19, {corp + "_１"_mb, "１"_mb}, r}},
        {with(row(r), {in(164, "123")}), {164, "", 19, {corp + "_２"_mb, "４"_mb}, r}},
        {with(row(r), {in(165, "a")}), {165, "", 19, {corp + "_３"_mb, "４"_mb}, r}},
        {with(row(r), {in(166, "12345")}), {166, "", 19, {corp + "_４"_mb, "４"_mb}, r}},
        {with(row(r), {in(163, "5"), in(164, ""), in(165, ""), in(166, "")}), {163, "", 10, {corp}, r}},
        {with(row(r), {in(163, "5"), in(164, "123"), in(165, ""), in(166, "")}), {164, "", 19, {corp + "_２"_mb, "４"_mb}, r}},
        {with(row(r), {in(163, "8")}), {163, "", 10, {corp}, r}},
        {with(row(r), {in(167, "\x81\x40")}), {167, "", 9, {amount}, r}},
        {with(row(r), {in(167, "-1")}), {167, "", 12, {amount}, r}},
        {with(row(r), {in(167, "1,000")}), {167, "", 12, {amount}, r}},
        {with(row(r), {in(167, "１"_mb)}), {167, "", 12, {amount}, r}},
        {with(row(r), {in(167, "10000000000000")}), {167, "", 17, {amount}, r}},
        {with(row(r), {in(168, repeat("漢"_mb, 51))}), {168, "", 18, {remarks, "５０"_mb}, r}},
        {with(row(r), {in(168, "♪"_mb)}), {168, "", 15, {remarks}, r}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.key);
        auto error = run<ZqCDataValidatorSD00E035_2Page>(c.items);
        ASSERT_TRUE(error);
        expectError(*error, c.expected);
    }
    // Blank 158, a month with or without a leading zero, all four number parts empty, amount 0,
    // and 162 and 168 at their 20 and 50 repeat limits all pass.
    const DataKeyMap passing[] = {
        row(r),
        with(row(r), {in(158, "   ")}),
        with(row(r), {in(160, "07"), in(161, "1")}),
        with(row(r), {in(160, "7"), in(161, "1")}),
        with(row(r), {in(163, ""), in(164, ""), in(165, ""), in(166, "")}),
        with(row(r), {in(167, "0")}),
        with(row(r), {in(162, repeat("漢"_mb, 20)), in(168, repeat("漢"_mb, 50))}),
    };
    for (const DataKeyMap& items : passing) EXPECT_FALSE(run<ZqCDataValidatorSD00E035_2Page>(items));
}

TEST_F(ZqCDataValidatorSD00E035Test, WhichRowsAreChecked) {
    // This is the error every empty page gets from either validator: key 158, row 0, message 28.
    const Expected noRows{158, "", 28, {"寄附の内訳"_mb, "１"_mb}, 0};
    // No row, rows of empty texts, and unticked cancellation boxes all count as no row.
    DataKeyMap empty;
    // All 20 slots hold empty texts, and 169 holds "0".
    for (int r = 0; r < 20; ++r) {
        for (DATA_KEY k = 158; k <= 168; ++k) empty[slotKey(k, r)] = "";
        empty[slotKey(169, r)] = "0";
    }
    for (const DataKeyMap& items : {DataKeyMap{}, empty}) {
        auto error = run<ZqCDataValidatorSD00E035_2Page>(items);
        ASSERT_TRUE(error);
        expectError(*error, noRows);
    }
    // Drops slot 0's items 158-167 but keeps 168 "" and 169 "0" from row(0), so the only slot
    // present has nothing entered.
    auto error = run<ZqCDataValidatorSD00E035_1Page>(with(firstPage(), {{slotKey(167, 0), std::nullopt},
                                                                        {slotKey(158, 0), std::nullopt},
                                                                        {slotKey(159, 0), std::nullopt},
                                                                        {slotKey(160, 0), std::nullopt},
                                                                        {slotKey(161, 0), std::nullopt},
                                                                        {slotKey(162, 0), std::nullopt},
                                                                        {slotKey(163, 0), std::nullopt},
                                                                        {slotKey(164, 0), std::nullopt},
                                                                        {slotKey(165, 0), std::nullopt},
                                                                        {slotKey(166, 0), std::nullopt}}));
    ASSERT_TRUE(error);
    expectError(*error, noRows);

    // A ticked cancellation box alone makes a row; so does a full-width space in the remarks.
    error = run<ZqCDataValidatorSD00E035_2Page>({{205, "1"}});
    ASSERT_TRUE(error);
    expectError(*error, {159, "", 9, {"寄附年月日（年）"_mb}, 2});
    // slotKey(168, 3) is 216, the remarks of slot 3.
    error = run<ZqCDataValidatorSD00E035_2Page>({{slotKey(168, 3), "\x81\x40"}});
    ASSERT_TRUE(error);
    EXPECT_EQ(error->rowIndex, 3);

    // The first failing row is reported; empty slots between are skipped; slot 19 is examined.
    DataKeyMap two = row(1);
    two.merge(row(4));
    two[slotKey(167, 1)] = "x";
    two[slotKey(167, 4)] = "y";
    error = run<ZqCDataValidatorSD00E035_2Page>(two);
    ASSERT_TRUE(error);
    expectError(*error, {167, "", 12, {"寄附金額"_mb}, 1});
    // Slot 19 holds keys 398-409.
    error = run<ZqCDataValidatorSD00E035_2Page>(with(row(19), {{slotKey(167, 19), "x"}}));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->rowIndex, 19);
    EXPECT_EQ(error->itemKey, 167);

    // The canonical keys in the page map itself change nothing.
    EXPECT_FALSE(run<ZqCDataValidatorSD00E035_2Page>(with(row(0), {{167, "x"}, {159, ""}})));
    error = run<ZqCDataValidatorSD00E035_2Page>({{158, "D"}, {167, "1"}});
    ASSERT_TRUE(error);
    EXPECT_EQ(error->msgNo, 28);
}

}  // namespace
