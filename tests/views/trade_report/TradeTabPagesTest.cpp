/*
 * Tests the transfer, delivery and dividend tab pages of both editions on their own. Place builds
 * a page of a family, edition and index into the fixture's page, which later lines reach through
 * page->. MakePage builds a standalone page, and the host records the notices a page posts. The
 * tests cover which keys a page writes, how texts, amounts and era dates go through SetItems and
 * GetItems, and which page FindItem names. They also cover FocusItem's mark, when ApplyInputState
 * enables delivery fields, where Tab leaves, and each field's filters, lengths and input modes.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <map>

#include "platform/Cp932.h"
#include "platform/FormTesting.h"
#include "platform/InputModes.h"
#include "views/trade_report/TradePageTestSupport.h"

namespace trade_pages_test {
namespace {

using platform::FormTesting;

// The controls the tests reach on a transfer or delivery page of each edition.
struct Fields {
    // Control ids of one page: kind, shares, amount, the year of its first date and its last
    // field. eras holds its era lists, one on a transfer page and two on a delivery page.
    int kind, shares, amount, year, lastField;
    std::vector<int> eras;
};
// Any family but TRANSFER gets the delivery ids, so it is called only for those two families.
Fields FieldsOf(Family family, Edition edition) {
    if (family == TRANSFER)
        return edition == kSecond ? Fields{2487, 2489, 2490, 2492, 2495, {2491}}
                                  : Fields{2000, 2002, 2003, 2005, 2008, {2004}};
    return edition == kSecond ? Fields{2496, 2498, 2499, 2504, 2510, {2503, 2507}}
                              : Fields{2020, 2022, 2023, 2028, 2034, {2027, 2031}};
}

// Converts CP932 bytes to UTF-8 through QString, so page texts and _mb literals compare with the
// cases' UTF-8 strings.
std::string Utf8(const std::string& cp932) {
    return platform::Cp932::toQString(cp932).toStdString();
}

// The keys a page writes and nothing else, emptied: every text blank, the second edition's era
// numbers "0" (the blank era item).
TEST_F(TradePageTest, EachPageWritesExactlyTheKeysOfItsColumn) {
    struct Case {
        Family family;
        Edition edition;
        int page;
        std::set<DATA_KEY> keys;
        std::set<DATA_KEY> eraNumbers;  // "0" when emptied
    };
    // Transfer columns are 11 keys apart, so the second edition's page 3 starts at 452 + 33 = 485,
    // and its era number is at 485 + 6 = 491, the same offset as 458 on page 0. In the first
    // edition the range ends one key later and has no era number.
    const std::vector<Case> cases = {
        {TRANSFER, kSecond, 3, KeyRange(485, 494), {491}},
        {TRANSFER, kFirst, 3, KeyRange(485, 495), {}},
        {TRANSFER, kSecond, 0, KeyRange(452, 461), {458}},
        {TRANSFER, kFirst, 5, KeyRange(507, 517), {}},
        {DELIVERY, kSecond, 1, KeyRange(540, 556, {559, 560}), {548, 553}},
        {DELIVERY, kFirst, 1, KeyRange(540, 558), {}},
        {DELIVERY, kSecond, 3, KeyRange(582, 598, {601, 602}), {590, 595}},
        {DIVIDEND, kSecond, 0, KeyRange(604, 614, {616, 617, 618}), {}},
        {DIVIDEND, kSecond, 1, KeyRange(620, 629, {631, 632, 633, 635}), {}},
        {DIVIDEND, kSecond, 3, {652, 654, 656, 657}, {}},
        {DIVIDEND, kSecond, 4, KeyRange(665, 682), {}},
        {DIVIDEND, kSecond, 5, {659, 661, 662, 663}, {}},
        {DIVIDEND, kFirst, 0, KeyRange(604, 619), {}},
        {DIVIDEND, kFirst, 2, KeyRange(636, 651), {}},
        {DIVIDEND, kFirst, 3, KeyRange(652, 657), {}},
        {DIVIDEND, kFirst, 4, KeyRange(658, 663), {}},
    };
    // SetItems with an empty map clears every field of the page. GetItems then returns exactly the
    // keys the page owns, each blank unless it is an era number.
    for (const Case& c : cases) {
        Place(c.family, c.edition, c.page).SetItems({});
        const DataKeyMap items = page->GetItems();
        EXPECT_EQ(KeysOf(items), c.keys) << c.family << EditionName(c.edition) << c.page;
        for (const auto& [key, value] : items)
            EXPECT_EQ(value, c.eraNumbers.count(key) ? "0" : "") << EditionName(c.edition) << key;
    }
}

TEST_F(TradePageTest, TextsAndAmountsGoInAndOutAsTyped) {
    for (Edition edition : {kSecond, kFirst}) {
        // Keys 474 to 483 belong to transfer page 2 (452 + 22). Spaces, full-width letters, the
        // minus and leading zeros must come back unchanged.
        const DataKeyMap record = {{474, " 株式 "_mb}, {475, "ＡＢＣ"_mb}, {476, "譲渡"_mb}, {477, "100"},
                                   {478, "-5"},        {481, "1"},         {482, "02"},      {483, " 3"}};
        Place(TRANSFER, edition, 2).SetItems(record);
        DataKeyMap items = page->GetItems();
        for (const auto& [key, value] : record) EXPECT_EQ(items[key], value) << EditionName(edition) << key;
    }
}

// The second edition keeps the era's number under the key and its name beside it; the first keeps
// the name, its number and the era-year code. An era the list lacks never keeps the one shown before.
TEST_F(TradePageTest, DatesAreStoredAsTheEditionCodesThem) {
    struct Case {
        Family family;
        Edition edition;
        DataKeyMap record;
        std::vector<const char*> shown;  // the era lists' texts, UTF-8
        DataKeyMap stored;
    };
    // In the second edition, a number the list lacks ("3"), a non-number ("x") or no number stores
    // "0" and an empty name. In the first edition, the name gives the number, and key 462 joins it
    // with a two-digit year: 平成 and year 5 store "4" and "405". An era the list lacks blanks the
    // number and the code but keeps the year.
    const std::vector<Case> cases = {
        {TRANSFER, kSecond, {{458, "5"}}, {"令和"}, {{458, "5"}, {457, "令和"_mb}}},
        {TRANSFER, kSecond, {{458, "4"}, {457, "令和"_mb}}, {"平成"}, {{458, "4"}, {457, "平成"_mb}}},
        {TRANSFER, kSecond, {{458, "0"}}, {""}, {{458, "0"}, {457, ""}}},
        {TRANSFER, kSecond, {{458, "x"}}, {""}, {{458, "0"}, {457, ""}}},
        {TRANSFER, kSecond, {{458, "3"}}, {""}, {{458, "0"}, {457, ""}}},
        {TRANSFER, kSecond, {}, {""}, {{458, "0"}, {457, ""}}},
        {TRANSFER, kFirst, {{457, "令和"_mb}}, {"令和"}, {{457, "令和"_mb}, {458, "5"}, {462, "500"}}},
        {TRANSFER,
         kFirst,
         {{457, "平成"_mb}, {459, "5"}},
         {"平成"},
         {{457, "平成"_mb}, {458, "4"}, {462, "405"}}},
        {TRANSFER,
         kFirst,
         {{457, ""}, {458, "5"}, {459, "7"}},
         {""},
         {{457, ""}, {458, ""}, {459, "7"}, {462, ""}}},
        {TRANSFER, kFirst, {{457, "昭和"_mb}}, {""}, {{457, ""}, {458, ""}, {462, ""}}},
        {DELIVERY,
         kSecond,
         {{527, "5"}},
         {"令和", ""},
         {{527, "5"}, {526, "令和"_mb}, {532, "0"}, {531, ""}}},
        {DELIVERY,
         kFirst,
         {{526, "平成"_mb}, {528, "3"}},
         {"平成", ""},
         {{526, "平成"_mb}, {527, "4"}, {536, "403"}, {531, ""}, {532, ""}, {537, ""}}},
    };
    // Every era key of both families starts on 令和, so each case shows whether its own record
    // replaces that choice.
    const DataKeyMap reiwa = {{458, "5"},       {527, "5"},       {532, "5"},
                              {457, "令和"_mb}, {526, "令和"_mb}, {531, "令和"_mb}};
    for (const Case& c : cases) {
        Place(c.family, c.edition, 0).SetItems(reiwa);
        page->SetItems(c.record);
        const Fields fields = FieldsOf(c.family, c.edition);
        // c.shown holds one text per era list of the family, so two for delivery.
        for (std::size_t i = 0; i < fields.eras.size(); ++i)
            EXPECT_EQ(Utf8(page->text(fields.eras[i])), c.shown[i]) << EditionName(c.edition) << i;
        DataKeyMap items = page->GetItems();
        for (const auto& [key, value] : c.stored)
            EXPECT_EQ(Utf8(items[key]), Utf8(value)) << EditionName(c.edition) << " key " << key;
    }
}

// A fresh page that was never given items stores empty era keys, even the second edition's number,
// which SetItems({}) sets to "0".
TEST_F(TradePageTest, AnEraNeverChosenStoresNothing) {
    for (Edition edition : {kSecond, kFirst}) {
        const DataKeyMap items = Place(TRANSFER, edition, 0).GetItems();
        for (DATA_KEY key :
             edition == kSecond ? std::vector<DATA_KEY>{457, 458} : std::vector<DATA_KEY>{457, 458, 462})
            EXPECT_EQ(items.at(key), "") << EditionName(edition) << key;
    }
}

TEST_F(TradePageTest, FindItemNamesThePageOfEveryKeyAFamilyShows) {
    struct Case {
        Family family;
        Edition edition;
        DATA_KEY key;
        bool found;
        int page;
    };
    // Page indices follow the 11-key columns: 496 = 452 + 44 is transfer page 4, and 465 is the
    // first edition's page 1. The second edition finds its era number 458 but not the name 457.
    // The first edition finds both, and neither edition finds 462 or key 0.
    const std::vector<Case> cases = {
        {TRANSFER, kSecond, 496, true, 4},  {TRANSFER, kSecond, 458, true, 0},
        {TRANSFER, kSecond, 462, false, 0}, {TRANSFER, kSecond, 457, false, 0},
        {TRANSFER, kSecond, 0, false, 0},   {TRANSFER, kFirst, 465, true, 1},
        {TRANSFER, kFirst, 457, true, 0},   {TRANSFER, kFirst, 458, true, 0},
        {TRANSFER, kFirst, 462, false, 0},  {TRANSFER, kFirst, 517, false, 0},
        {DELIVERY, kSecond, 560, true, 1},  {DELIVERY, kSecond, 601, true, 3},
        {DELIVERY, kSecond, 536, false, 0}, {DELIVERY, kSecond, 526, false, 0},
        {DELIVERY, kFirst, 526, true, 0},   {DELIVERY, kFirst, 553, true, 1},
        {DELIVERY, kFirst, 536, false, 0},  {DELIVERY, kFirst, 538, false, 0},
        {DELIVERY, kFirst, 560, false, 0},  {DIVIDEND, kSecond, 618, true, 0},
        {DIVIDEND, kSecond, 673, true, 4},  {DIVIDEND, kSecond, 662, true, 5},
        {DIVIDEND, kSecond, 615, false, 0}, {DIVIDEND, kSecond, 0, false, 0},
        {DIVIDEND, kFirst, 616, true, 0},   {DIVIDEND, kFirst, 651, true, 2},
        {DIVIDEND, kFirst, 656, true, 3},   {DIVIDEND, kFirst, 659, true, 4},
        {DIVIDEND, kFirst, 653, false, 0},  {DIVIDEND, kFirst, 655, false, 0},
        {DIVIDEND, kFirst, 658, false, 0},  {DIVIDEND, kFirst, 660, false, 0},
        {DIVIDEND, kFirst, 664, false, 0},
    };
    for (Edition edition : {kSecond, kFirst})
        for (Family family : {TRANSFER, DELIVERY, DIVIDEND}) {
            // Any page of a family answers for all of them.
            const auto asked = MakePage(family, edition, 1);
            for (const Case& c : cases) {
                if (c.family != family || c.edition != edition) continue;
                // FindItem returns whether the family shows the key and on which page. The page is
                // compared only when the key is found.
                const auto [found, at] = asked->FindItem(c.key);
                EXPECT_EQ(found, c.found) << EditionName(edition) << " key " << c.key;
                if (c.found) {
                    EXPECT_EQ(at, c.page) << EditionName(edition) << " key " << c.key;
                }
            }
        }
}

TEST_F(TradePageTest, FocusItemMarksTheFieldOfItsPageOnly) {
    for (Edition edition : {kSecond, kFirst}) {
        const Fields fields = FieldsOf(TRANSFER, edition);
        // 459 + 22 = 481 is the year key of page 2, the column starting at 474. Marking it also
        // moves focus there.
        Place(TRANSFER, edition, 2).FocusItem(459 + 22);
        EXPECT_EQ(page->ErrorControl(), fields.year) << EditionName(edition);
        EXPECT_TRUE(page->hasErrorMark(fields.year));
        EXPECT_EQ(page->focusedId(), fields.year);
        // A key of another page, or 0, only takes the mark away.
        for (DATA_KEY key : {459 + 11, 0}) {
            // The year is marked again first, so each key is seen to clear an existing mark. 459 +
            // 11 is page 1's year.
            page->FocusItem(459 + 22);
            page->FocusItem(key);
            EXPECT_EQ(page->ErrorControl(), 0) << key;
            EXPECT_FALSE(page->hasErrorMark(fields.year)) << key;
        }
    }
    // The first edition's era number has no field: nothing is marked or focused.
    Place(TRANSFER, kFirst, 2).setFocusTo(2000);
    // 458 + 22 is page 2's era number, which the first edition keeps with no field, so focus stays
    // on 2000. The era name at 457 + 22 marks list 2004 instead.
    page->FocusItem(458 + 22);
    EXPECT_EQ(page->ErrorControl(), 0);
    EXPECT_EQ(page->focusedId(), 2000);
    page->FocusItem(457 + 22);
    EXPECT_TRUE(page->hasErrorMark(2004));
}

TEST_F(TradePageTest, DeliveryPagesAreOnWithDividendsAndWithholdingOnly) {
    for (Edition edition : {kSecond, kFirst}) {
        const Fields fields = FieldsOf(DELIVERY, edition);
        auto& delivery = Place(DELIVERY, edition, 1);
        const std::vector<int> ids = {fields.kind, fields.shares, fields.amount, fields.year,
                                      fields.lastField};
        // The era key differs by edition: the second edition's number 548 and the first edition's
        // name 547.
        delivery.SetItems({{540, "株式"_mb},
                           {542, "10"},
                           {543, "-20"},
                           {edition == kSecond ? 548 : 547, edition == kSecond ? "5" : "令和"_mb}});
        // Already on: nothing changes.
        delivery.ApplyInputState({1, 0, 1, 1, 0});
        // In the calls below, the fields are on only when flags 2 and 3 are both 1. {1,0,1,1,0}
        // and {0,0,1,1,0} turn them on, while {1,0,0,1,1}, {0,0,1,0,1} and {1,1,1,0,1} turn them
        // off.
        EXPECT_EQ(delivery.text(fields.kind), "株式"_mb) << EditionName(edition);
        EXPECT_TRUE(delivery.isEnabled(fields.kind));
        // 配当等 unticked: every field empty and disabled, the era lists on their blank item.
        delivery.ApplyInputState({1, 0, 0, 1, 1});
        for (int id : ids) {
            EXPECT_EQ(delivery.text(id), "") << EditionName(edition) << id;
            EXPECT_FALSE(delivery.isEnabled(id)) << EditionName(edition) << id;
        }
        for (int era : fields.eras) {
            EXPECT_EQ(delivery.currentIndex(era), 0) << era;
            EXPECT_FALSE(delivery.isEnabled(era)) << era;
        }
        // Cleared fields still write their keys: blank text, and "0" for the second edition's era
        // numbers 548 and 553.
        for (const auto& [key, value] : delivery.GetItems())
            EXPECT_EQ(value, edition == kSecond && (key == 548 || key == 553) ? "0" : "") << key;
        // Fewer than four flags, or the same state again, change nothing.
        delivery.setText(fields.kind, "x");
        // {1,0,1} would mean on but has only three flags, and {0,0,1,0,1} repeats the off state,
        // so the "x" just set survives while disabled.
        delivery.ApplyInputState({1, 0, 1});
        delivery.ApplyInputState({0, 0, 1, 0, 1});
        EXPECT_FALSE(delivery.isEnabled(fields.kind));
        EXPECT_EQ(delivery.text(fields.kind), "x");
        // On again (保管 and the single report play no part): enabled and empty as left.
        delivery.ApplyInputState({0, 0, 1, 1, 0});
        // Turning the fields on neither clears nor refills them: "x" stays and shares stays empty.
        for (int id : ids) EXPECT_TRUE(delivery.isEnabled(id)) << id;
        EXPECT_EQ(delivery.text(fields.kind), "x");
        EXPECT_EQ(delivery.text(fields.shares), "");
        // 無 switches it off as well.
        delivery.ApplyInputState({1, 1, 1, 0, 1});
        EXPECT_FALSE(delivery.isEnabled(fields.lastField));
    }
}

TEST_F(TradePageTest, TabLeavesAtTheLastFieldAndShiftTabAtTheFirst) {
    struct Case {
        Family family;
        Edition edition;
        int page;
        int first, second, last;
        int templateId;
    };
    // Each case gives the first field, the field Tab reaches from it, the last field, and the
    // template id the page sends with its focus notice.
    const std::vector<Case> cases = {
        {TRANSFER, kSecond, 2, 2487, 2488, 2495, 2431}, {TRANSFER, kFirst, 5, 2000, 2001, 2008, 159},
        {DELIVERY, kSecond, 0, 2496, 2497, 2510, 2432}, {DELIVERY, kFirst, 3, 2020, 2021, 2034, 160},
        {DIVIDEND, kSecond, 0, 2548, 2549, 2558, 2433}, {DIVIDEND, kSecond, 1, 2548, 2549, 2559, 2433},
        {DIVIDEND, kSecond, 3, 2551, 2556, 2556, 2433}, {DIVIDEND, kSecond, 4, 2548, 2564, 2591, 2433},
        {DIVIDEND, kSecond, 5, 2552, 2557, 2557, 2433}, {DIVIDEND, kFirst, 0, 2092, 2093, 2102, 161},
        {DIVIDEND, kFirst, 2, 2092, 2093, 2103, 161},   {DIVIDEND, kFirst, 3, 2095, 2100, 2100, 161},
        {DIVIDEND, kFirst, 4, 2096, 2101, 2101, 161},
    };
    for (const Case& c : cases) {
        Place(c.family, c.edition, c.page);
        host.notices.clear();
        // Tab from the last field keeps focus there and posts a WM_FOCUS_CONTROL notice carrying
        // the template id and lParam 0.
        EXPECT_EQ(host.TabFrom(*page, c.last), c.last) << c.templateId << " page " << c.page;
        ASSERT_TRUE(host.WaitForNotice()) << c.templateId << " page " << c.page;
        EXPECT_EQ(host.notices[0].msg, ZqCTabPage::WM_FOCUS_CONTROL);
        EXPECT_EQ(host.notices[0].wParam, static_cast<platform::WPARAM>(c.templateId));
        EXPECT_EQ(host.notices[0].lParam, 0);
        if (c.first != c.last) {
            EXPECT_EQ(host.TabFrom(*page, c.first), c.second) << c.templateId << " page " << c.page;
        }
        // Shift+Tab from the first field goes to the family's tab bar and posts no notice, so the
        // count stays at the one notice from the last field.
        EXPECT_EQ(host.TabFrom(*page, c.first, true), TabBarOf(c.family))
            << c.templateId << " page " << c.page;
        EXPECT_EQ(host.notices.size(), 1u);
    }
    // Without 保管 and 信用, ⑯ is off and ⑭ ends the first dividend page.
    for (const auto& [edition, fourteenth] : {std::pair{kSecond, 2557}, std::pair{kFirst, 2101}}) {
        // With flags {0,0,1,1,1}, ⑯ is off, so the second edition's page 0 ends at 2557 instead of
        // 2558.
        Place(DIVIDEND, edition, 0).ApplyInputState({0, 0, 1, 1, 1});
        host.notices.clear();
        EXPECT_EQ(host.TabFrom(*page, fourteenth), fourteenth);
        ASSERT_TRUE(host.WaitForNotice()) << EditionName(edition);
    }
}

TEST_F(TradePageTest, CountsRefuseAMinusAndAmountsTakeOneInFront) {
    struct Case {
        Family family;
        bool shares;
        const char* typed;
        const char* kept;
    };
    // A minus is dropped from a count wherever it is typed, and kept in an amount only in front
    // and only once. Transfer shares take 12 digits and delivery shares 10. A transfer amount
    // takes 13 digits after its minus and a delivery amount 14. Further keys are ignored.
    const std::vector<Case> cases = {
        {TRANSFER, true, "-12", "12"},
        {TRANSFER, false, "-12", "-12"},
        {TRANSFER, false, "1-2", "12"},
        {DELIVERY, true, "-34", "34"},
        {DELIVERY, false, "--34", "-34"},
        {TRANSFER, true, "1234567890123", "123456789012"},
        {DELIVERY, true, "123456789012", "1234567890"},
        {TRANSFER, false, "-1234567890123456", "-1234567890123"},
        {DELIVERY, false, "123456789012345", "12345678901234"},
    };
    for (Edition edition : {kSecond, kFirst})
        for (const Case& c : cases) {
            const Fields fields = FieldsOf(c.family, edition);
            Place(c.family, edition, 0);
            const int id = c.shares ? fields.shares : fields.amount;
            page->setFocusTo(id);
            // keyClicks sends real key events, so the field's own filter decides what is kept.
            QTest::keyClicks(page->control(id), c.typed);
            EXPECT_EQ(page->text(id), c.kept) << EditionName(edition) << " " << c.typed;
        }
}

TEST_F(TradePageTest, TextFieldsTakeTheirBytesAndDatesTwoDigits) {
    for (Edition edition : {kSecond, kFirst}) {
        const Fields transfer = FieldsOf(TRANSFER, edition);
        Place(TRANSFER, edition, 0);
        // 種類 and 銘柄 40 bytes, 譲渡区分 20: twenty and ten full-width characters.
        for (const auto& [id, kept] : {std::pair{transfer.kind, 20}, std::pair{transfer.kind + 1, 20},
                                       std::pair{transfer.lastField, 10}}) {
            // 25 full-width characters exceed every limit. text() returns CP932 with two bytes per
            // character, so 20 characters fill 40 bytes and 10 fill 20.
            std::string typed;
            for (int i = 0; i < 25; ++i) typed += "株";
            FormTesting::commitText(*page, id, typed);
            EXPECT_EQ(page->text(id).size(), static_cast<std::size_t>(2 * kept))
                << EditionName(edition) << id;
        }
        // Three digits typed into a date part keep only the first two.
        FormTesting::commitText(*page, transfer.year, "123");
        EXPECT_EQ(page->text(transfer.year), "12");
    }
}

TEST_F(TradePageTest, FieldsSetTheirInputModeWhenEntered) {
    for (Edition edition : {kSecond, kFirst}) {
        const Fields fields = FieldsOf(TRANSFER, edition);
        Place(TRANSFER, edition, 0);
        // Committing an empty text enters the field, which sets its input scope: hiragana for the
        // kind and single-byte for the amount.
        FormTesting::commitText(*page, fields.kind, "");
        EXPECT_EQ(platform::InputModes::inputScope(page->control(fields.kind)), platform::IS_HIRAGANA);
        FormTesting::commitText(*page, fields.amount, "");
        EXPECT_EQ(platform::InputModes::inputScope(page->control(fields.amount)), platform::IS_ONECHAR);
    }
}

}  // namespace
}  // namespace trade_pages_test
