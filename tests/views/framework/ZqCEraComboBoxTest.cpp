/*
 * Checks the era combo box against a table of five eras numbered 1 to 5, plus a blank era 0. The
 * tests cover filling the list from a named era or from a number range, selecting by number or by
 * name prefix, reading the selection back, and looking up names. Each list is read back through
 * itemsOf as name/number pairs, so one comparison checks the rows, their order and each row's
 * UserRole number together. Names travel as Cp932 byte strings and print as UTF-8 when an
 * expectation fails. The last test checks that none of these calls emits the user-choice signal.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Cp932.h"
#include "views/framework/ZqCEraComboBox.h"

namespace {

// One combo row as the tests see it; the defaulted == lets EXPECT_EQ compare whole vectors of
// rows.
struct Item {
    std::string name;
    int era;
    bool operator==(const Item&) const = default;
};

// gtest prints failing values through this; converting the name to UTF-8 keeps messages readable
// instead of raw code-page bytes.
std::ostream& operator<<(std::ostream& out, const Item& item) {
    return out << platform::Cp932::toUtf8(item.name) << "=" << item.era;
}

// Reads every row's text back into Cp932 and its era number from the UserRole data, so a wrong
// name, number or order shows up as a differing pair.
std::vector<Item> itemsOf(const ZqCEraComboBox& combo) {
    std::vector<Item> items;
    for (int i = 0; i < combo.count(); ++i) {
        items.push_back(
            {*platform::Cp932::fromQString(combo.itemText(i)), combo.itemData(i, Qt::UserRole).toInt()});
    }
    return items;
}

// Newest first, as the combo lists them, so era n sits at kEveryEra[5 - n]; for example, era 4 is
// at index 1, 平成.
const std::vector<Item> kEveryEra = {
    {"令和"_mb, 5}, {"平成"_mb, 4}, {"昭和"_mb, 3}, {"大正"_mb, 2}, {"明治"_mb, 1}};

// Takes the vector by value, so the caller's list is not changed, and puts the blank row {"", 0}
// in front, as lists with a blank start.
std::vector<Item> withBlankFirst(std::vector<Item> eras) {
    eras.insert(eras.begin(), Item{"", 0});
    return eras;
}

}  // namespace

TEST(ZqCEraComboBox, SetEraListsTheErasNewestFirstDownToTheNamedOne) {
    struct Case {
        const char* eraName;
        bool withBlank;
        std::vector<Item> items;
        int selected;
    };
    // The first three rows: 令和, 平成 and 昭和, eras 5 down to 3.
    const std::vector<Item> reiwaToShowa(kEveryEra.begin(), kEveryEra.begin() + 3);
    std::vector<Item> blankEraLast = kEveryEra;
    blankEraLast.push_back({"", 0});
    // With a blank, the list starts with it and nothing is selected (-1); without one, the newest
    // era at index 0 is selected. For example, 平成 with a blank gives blank, 令和, 平成 and no
    // selection.
    const Case cases[] = {
        {"令和", true, {{"", 0}, {"令和"_mb, 5}}, -1},
        {"令和", false, {{"令和"_mb, 5}}, 0},
        {"平成", true, {{"", 0}, {"令和"_mb, 5}, {"平成"_mb, 4}}, -1},
        {"昭和", false, reiwaToShowa, 0},
        {"明治", true, withBlankFirst(kEveryEra), -1},
        // The blank era is an era of the table: no empty item in front, but one at the end.
        {"", true, blankEraLast, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.eraName) + (c.withBlank ? " with blank" : " without blank"));
        ZqCEraComboBox combo;
        // Fills and selects first, so each case shows SetEra replacing an earlier list and
        // selection rather than starting from empty.
        combo.SetEraRange(1, 5);
        combo.setCurrentIndex(2);
        // The cases hold UTF-8 names so SCOPED_TRACE prints them readably; they are converted to
        // Cp932 before the call.
        EXPECT_TRUE(combo.SetEra(platform::Cp932::fromUtf8(c.eraName).value(), c.withBlank));
        EXPECT_EQ(itemsOf(combo), c.items);
        EXPECT_EQ(combo.currentIndex(), c.selected);
    }
}

TEST(ZqCEraComboBox, SetEraWithANameNotInTheTableLeavesAnEmptyList) {
    ZqCEraComboBox combo;
    ASSERT_TRUE(combo.SetEra("明治"_mb, true));
    combo.setCurrentIndex(3);

    // An unknown name returns false and also empties what 明治 had listed; with no rows, the
    // selected era reads as 0.
    EXPECT_FALSE(combo.SetEra("慶応"_mb, true));
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.GetSelectedEra(), 0);
}

TEST(ZqCEraComboBox, SetEraRangeListsABlankThenTheRangeNewestFirst) {
    struct Case {
        int first;
        int last;
        std::vector<Item> items;
    };
    // For example, 1..4 skips 令和 (5) and lists 平成 down to 明治 after the blank; in every case
    // nothing is selected afterwards.
    const Case cases[] = {
        {4, 4, {{"", 0}, {"平成"_mb, 4}}},
        {4, 5, {{"", 0}, {"令和"_mb, 5}, {"平成"_mb, 4}}},
        {1, 4, withBlankFirst({kEveryEra.begin() + 1, kEveryEra.end()})},
        {1, 5, withBlankFirst(kEveryEra)},
        // Ordered as unsigned numbers -1 is the largest, so this range passes the check and is empty.
        {4, -1, {{"", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.last));
        ZqCEraComboBox combo;
        // Starts from a one-row list, so each case shows the range replacing it.
        combo.SetEra("令和"_mb, false);
        EXPECT_TRUE(combo.SetEraRange(c.first, c.last));
        EXPECT_EQ(itemsOf(combo), c.items);
        EXPECT_EQ(combo.currentIndex(), -1);
    }
}

TEST(ZqCEraComboBox, SetEraRangeRefusesAReversedRangeAndKeepsTheList) {
    // Both are refused: 5..4 is reversed, and -1..4 is reversed when ordered as unsigned numbers,
    // -1 being the largest. The earlier 令和, 平成 list and its first-row selection must survive the
    // exception.
    for (auto [first, last] : {std::pair{5, 4}, std::pair{-1, 4}}) {
        SCOPED_TRACE(std::to_string(first) + ".." + std::to_string(last));
        ZqCEraComboBox combo;
        combo.SetEra("平成"_mb, false);
        try {
            combo.SetEraRange(first, last);
            // Reached only if the call returns normally instead of throwing.
            ADD_FAILURE() << "no exception";
        } catch (const std::logic_error& error) {
            EXPECT_EQ(error.what(), "元号コンボボックス設定失敗：元号番号は開始≦終了でなければならない。"_mb);
        }
        EXPECT_EQ(itemsOf(combo), (std::vector<Item>{{"令和"_mb, 5}, {"平成"_mb, 4}}));
        EXPECT_EQ(combo.currentIndex(), 0);
    }
}

TEST(ZqCEraComboBox, SelectEraSelectsTheItemOfThatEra) {
    ZqCEraComboBox combo;
    combo.SetEra("明治"_mb, true);
    // The list is blank, then eras 5 down to 1, so era n sits at index 6 - n (era 3 at 3, era 1 at
    // 5), and era 0 picks the blank at index 0.
    for (int era = 5; era >= 0; --era) {
        SCOPED_TRACE(era);
        EXPECT_TRUE(combo.SelectEra(era));
        EXPECT_EQ(combo.currentIndex(), era == 0 ? 0 : 6 - era);
        EXPECT_EQ(combo.GetSelectedEra(), era);
    }
}

TEST(ZqCEraComboBox, SelectEraOfAnUnlistedEraKeepsTheSelection) {
    ZqCEraComboBox combo;
    combo.SetEra("平成"_mb, false);
    // The list is 令和, 平成 with no blank, so era 4 selects index 1.
    ASSERT_TRUE(combo.SelectEra(4));

    // 9 is outside the table, and 3 (昭和) is in the table but not listed; both fail and leave 平成
    // selected.
    EXPECT_FALSE(combo.SelectEra(9));
    EXPECT_FALSE(combo.SelectEra(3));
    // No empty item to stand for no era: an empty era must not become the newest one.
    EXPECT_FALSE(combo.SelectEra(0));
    EXPECT_EQ(combo.GetSelectedEra(), 4);
}

TEST(ZqCEraComboBox, SelectingInAnEmptyListFails) {
    ZqCEraComboBox combo;
    // A fresh combo has no rows, so selecting fails both by number and by name.
    EXPECT_FALSE(combo.SelectEra(5));
    EXPECT_FALSE(combo.SelectEraName("令和"_mb));
}

// The list's prefix search: letter case ignored, from the second item round to the first.
TEST(ZqCEraComboBox, SelectEraNameFindsThePrefixFromTheSecondItemRound) {
    ZqCEraComboBox combo;
    // Plain texts outside the era table, to show the search rules alone; the first item added to
    // an empty combo becomes current, as in QComboBox.
    for (const char* text : {"Alpha", "beta", "ALPHABET"}) combo.addItem(text, 0);
    struct Case {
        std::string name;
        bool found;
        int selected;
    };
    // "ALP" searches from index 1, skips beta and stops at ALPHABET (2), not at Alpha (0). A
    // failed search leaves the selection where it was (1).
    const Case cases[] = {
        {"alpha", true, 2}, {"ALP", true, 2}, {"B", true, 1}, {"alphabets", false, 1}, {"Alpha ", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(combo.SelectEraName(c.name), c.found);
        EXPECT_EQ(combo.currentIndex(), c.selected);
    }
    // The list is blank, 令和; the search starts at index 1 and finds 令和 there.
    combo.SetEra("令和"_mb, true);
    EXPECT_TRUE(combo.SelectEraName("令"_mb));
    EXPECT_EQ(combo.currentIndex(), 1);
    // Now 令和 is the only row, at index 0, so the search must wrap round to reach it, and it must
    // do so with nothing selected.
    combo.SetEra("令和"_mb, false);
    combo.setCurrentIndex(-1);
    EXPECT_TRUE(combo.SelectEraName("令和"_mb));
    EXPECT_EQ(combo.currentIndex(), 0);
}

TEST(ZqCEraComboBox, TheEmptyItemReadsLikeNoSelection) {
    ZqCEraComboBox combo;
    combo.SetEra("平成"_mb, true);
    std::string name = "stale";
    int era = 7;
    // With nothing selected, GetSelection returns a negative index and still overwrites both
    // outputs with "" and 0.
    EXPECT_LT(combo.GetSelection(name, era), 0);
    EXPECT_EQ(name, "");
    EXPECT_EQ(era, 0);
    EXPECT_EQ(combo.GetSelectedEra(), 0);

    combo.setCurrentIndex(0);
    name = "stale";
    // The blank row returns its index 0, but the same empty name and era 0, so a caller reading
    // the name or the era sees it like no selection.
    EXPECT_EQ(combo.GetSelection(name, era), 0);
    EXPECT_EQ(name, "");
    EXPECT_EQ(era, 0);
    EXPECT_EQ(combo.GetSelectedEra(), 0);

    // After blank and 令和, index 2 is 平成, era 4.
    combo.setCurrentIndex(2);
    EXPECT_EQ(combo.GetSelection(name, era), 2);
    EXPECT_EQ(name, "平成"_mb);
    EXPECT_EQ(era, 4);
}

TEST(ZqCEraComboBox, GetEraNameKnowsEveryNumberOfTheTable) {
    for (int era = 0; era <= 5; ++era) {
        std::string name;
        EXPECT_TRUE(ZqCEraComboBox::GetEraName(era, name)) << era;
        // Era n maps to kEveryEra[5 - n]; for example, 4 gives index 1, 平成. Era 0 is the blank
        // era, named "".
        EXPECT_EQ(era == 0 ? "" : kEveryEra[5 - era].name, name);
    }
    // Unknown numbers fail and leave the output string untouched.
    std::string name = "kept";
    EXPECT_FALSE(ZqCEraComboBox::GetEraName(6, name));
    EXPECT_FALSE(ZqCEraComboBox::GetEraName(-1, name));
    EXPECT_EQ(name, "kept");
}

// The screens' selection handlers follow the user's choice; filling and selecting from the program
// must not look like one.
TEST(ZqCEraComboBox, TheProgramsSelectionsAreNoUserChoice) {
    ZqCEraComboBox combo;
    // QComboBox emits activated only for the user's interaction; a count of zero after all four
    // fill and select calls shows none of them poses as a user choice.
    QSignalSpy chosen(&combo, &QComboBox::activated);
    combo.SetEra("明治"_mb, false);
    combo.SetEraRange(1, 5);
    combo.SelectEra(3);
    combo.SelectEraName("令和"_mb);
    EXPECT_EQ(chosen.count(), 0);
    // Not editable, so the shown text can only come from the list.
    EXPECT_FALSE(combo.isEditable());
}
