// The salary-slip input screen with the real controller: the layout of every tax year's form
// edition, the codecs of the form and its pages, the page and add limits, the ways out with their
// backups, the Tab hand-overs between the form and the pages, and where a failed check is shown.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "SlipScreenTestSupport.h"
#include "controller/ZqCRezodeCtrl.h"
#include "module/ZqCXMLConverterKGC.h"
#include "platform/FormTesting.h"
#include "platform/InputModes.h"
#include "platform/Messages.h"
#include "views/framework/ZqCTabPage.h"
#include "views/framework/ZqCViewController.h"
#include "views/loan_slip/ZqCE090_1_1Dlg.h"
#include "views/loan_slip/ZqCE090_1_2Dlg.h"
#include "views/loan_slip/ZqCE090_1_3Dlg.h"
#include "views/loan_slip/ZqCE090_2Dlg.h"
#include "views/shell/PastedNumbers.h"

namespace {

using namespace slip_test;
using platform::FormTesting;
using shell_test::Mb;

// Returns every item of a list control as UTF-8, in list order, so it can be compared with a whole
// expected list.
std::vector<std::string> listTexts(const platform::Form& form, int id) {
    std::vector<std::string> texts;
    for (int i = 0; i < form.itemCount(id); ++i) texts.push_back(shell_test::U8(form.itemText(id, i)));
    return texts;
}

// Era lists expected on the form: retirement eras reach back to Heisei and birth eras to Meiji,
// each with a leading blank item.
const std::vector<std::string> kFromHeisei = {"", "令和", "平成"};
const std::vector<std::string> kFromMeiji = {"", "令和", "平成", "昭和", "大正", "明治"};

class ZqCE090ViewTest : public SlipScreenTest {};

// One row per tax year: the edition number, and how the form and its four pages must look in it.
// The last part of each row is whether completing the slip writes a file. Edition 0 (Heisei 27)
// has no file layout.
TEST_F(ZqCE090ViewTest, EachTaxYearLaysTheFormAndThePagesOutByItsEdition) {
    const struct {
        const char* era;
        const char* year;
        int edition;
        const char* title;
        // Limit of COUNT_SPECIFIC: 1 in editions 1 and 2, otherwise 2.
        int narrowLimit;
        bool adjustedCaption, withholdingHeading;
        const char* spouseAmount;
        const char* spouseBlock;
        // Whether the three old widow boxes are shown, and whether the newer WIDOW and
        // SINGLE_PARENT pair is shown.
        bool oldWidows, newWidows;
        std::vector<std::string> retireEras, birthEras;
        bool basicDeductions;
        // Number of items in the housing era and kind lists, and the dependant page's Mode(); mode
        // 3 is the Reiwa 5 layout with the class list.
        int housingEras, housingKinds, dependantMode;
        const char* root;  // "" where the slip cannot be written
    } rows[] = {
        {"4", "27", 0, "平成27年分　給与所得の源泉徴収票（)", 2, true, true, "配偶者（特別）控除の額",
         "（源泉・特別）控除対象配偶者", false, false, kFromHeisei, kFromMeiji, false, 2, 0, 1, ""},
        {"4",
         "28",
         1,
         "平成28年分　給与所得の源泉徴収票（平成28年以降用)",
         1,
         false,
         false,
         "配偶者特別控除の額",
         "控除対象配偶者",
         true,
         false,
         {"", "平成"},
         {"", "平成", "昭和", "大正", "明治"},
         false,
         2,
         8,
         1,
         "TEG104"},
        {"4",
         "29",
         1,
         "平成29年分　給与所得の源泉徴収票（平成28年以降用)",
         1,
         false,
         false,
         "配偶者特別控除の額",
         "控除対象配偶者",
         true,
         false,
         {"", "平成"},
         {"", "平成", "昭和", "大正", "明治"},
         false,
         2,
         8,
         1,
         "TEG104"},
        {"4", "30", 2, "平成30年分　給与所得の源泉徴収票（平成30年以降用)", 1, false, true,
         "配偶者（特別）控除の額", "（源泉・特別）控除対象配偶者", true, false, kFromHeisei, kFromMeiji,
         false, 3, 8, 1, "TEG105"},
        {"5", "1", 2, "令和1年分　給与所得の源泉徴収票（平成30年以降用)", 1, false, true,
         "配偶者（特別）控除の額", "（源泉・特別）控除対象配偶者", true, false, kFromHeisei, kFromMeiji,
         false, 3, 8, 1, "TEG105"},
        {"5", "2", 3, "令和2年分　給与所得の源泉徴収票（令和2年以降用)", 2, true, true,
         "配偶者（特別）控除の額", "（源泉・特別）控除対象配偶者", false, true, kFromHeisei, kFromMeiji, true,
         3, 11, 1, "TEG106"},
        {"5", "3", 3, "令和3年分　給与所得の源泉徴収票（令和2年以降用)", 2, true, true,
         "配偶者（特別）控除の額", "（源泉・特別）控除対象配偶者", false, true, kFromHeisei, kFromMeiji, true,
         3, 11, 1, "TEG106"},
        {"5", "4", 4, "令和4年分　給与所得の源泉徴収票（令和4年以降用)", 2, true, true,
         "配偶者（特別）控除の額", "（源泉・特別）控除対象配偶者", false, true, kFromHeisei, kFromMeiji, true,
         3, 14, 1, "TEG107"},
        {"5", "5", 5, "令和5年分　給与所得の源泉徴収票（令和5年以降用)", 2, true, true,
         "配偶者（特別）控除の額", "（源泉・特別）控除対象配偶者", false, true, kFromHeisei, kFromMeiji, true,
         3, 17, 3, "TEG108"},
        {"5", "6", 5, "令和6年分　給与所得の源泉徴収票（令和5年以降用)", 2, true, true,
         "配偶者（特別）控除の額", "（源泉・特別）控除対象配偶者", false, true, kFromHeisei, kFromMeiji, true,
         3, 17, 3, "TEG108"},
    };
    // Each row opens the screen for its era and year, checks the layout, completes a slip and
    // resets the views so the next row starts blank.
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.era) + "/" + r.year);
        open(r.era, r.year);
        ZqCE090View& v = screen();
        EXPECT_EQ(v.FormVersion(), r.edition);
        EXPECT_EQ(text8(v, TITLE), r.title);
        // COUNT_OTHER and ADDRESS keep the same limits (2 and 200) in every edition.
        EXPECT_EQ(v.limit(COUNT_SPECIFIC), r.narrowLimit);
        EXPECT_EQ(v.limit(COUNT_OTHER), 2);
        EXPECT_EQ(v.limit(ADDRESS), 200);
        EXPECT_EQ(v.isShown(AFTER_DEDUCTION_CAPTION), !r.adjustedCaption);
        EXPECT_EQ(v.isShown(ADJUSTED_CAPTION), r.adjustedCaption);
        EXPECT_EQ(v.isShown(SPOUSE_HEADING), !r.withholdingHeading);
        EXPECT_EQ(v.isShown(WITHHOLDING_SPOUSE_HEADING), r.withholdingHeading);
        EXPECT_EQ(text8(v, SPOUSE_AMOUNT_CAPTION), r.spouseAmount);
        EXPECT_EQ(text8(v, SPOUSE_BLOCK_CAPTION), r.spouseBlock);
        for (int id : {WIDOW_GENERAL, WIDOW_SPECIAL, WIDOWER}) EXPECT_EQ(v.isShown(id), r.oldWidows) << id;
        for (int id : {WIDOW, SINGLE_PARENT}) EXPECT_EQ(v.isShown(id), r.newWidows) << id;
        EXPECT_EQ(listTexts(v, RETIRE_ERA), r.retireEras);
        EXPECT_EQ(listTexts(v, BIRTH_ERA), r.birthEras);
        // RETIRE_ERA starts blank, at index 0, whatever its item list holds.
        EXPECT_EQ(v.currentIndex(RETIRE_ERA), 0);
        // The payer block repeats the main screen's data, with the phone parts joined by hyphens.
        EXPECT_EQ(text8(v, PAYER_ADDRESS), "東京都千代田区丸の内１－１");
        EXPECT_EQ(text8(v, PAYER_NAME), "株式会社サンプル商事");
        EXPECT_EQ(text8(v, PAYER_PHONE), "03-1234-5678");
        // The pages of this entry: the breakdown's two deductions, the housing lists, the dependants.
        EXPECT_EQ(v.BreakdownPage().FormVersion(), r.edition);
        // The breakdown's basic and adjustment deductions are enabled only from edition 3 on.
        EXPECT_EQ(v.BreakdownPage().isEnabled(BASIC), r.basicDeductions);
        EXPECT_EQ(v.BreakdownPage().isEnabled(ADJUSTMENT), r.basicDeductions);
        EXPECT_EQ(v.HousingLoanPage().FormVersion(), r.edition);
        EXPECT_EQ(v.HousingLoanPage().itemCount(HOUSING_ERA1), r.housingEras);
        EXPECT_EQ(v.HousingLoanPage().itemCount(HOUSING_KIND1), r.housingKinds);
        EXPECT_EQ(v.DependantPage().Mode(), r.dependantMode);
        // The under-16 page keeps the UNDER16 mode in every edition; only the deduction
        // dependants' page follows the edition.
        EXPECT_EQ(v.Under16Page().Mode(), ZqCE090_2Dlg::UNDER16);

        // The slip completes in its edition's layout; a year outside every edition cannot be written
        // and says so.
        typeRecipient("給与太郎");
        // The count is read before completing, so the slip just stored sits at count - 1, even
        // when the commit then fails.
        const int count = ctrl().getDeduclListCount();
        FormTesting::click(v, COMPLETE);
        auto boxes = boxesShown();
        // Edition 0 completes with one "エラー詳細表示" box and stays on the slip screen. Every other
        // edition reaches the list without a box and uses the file layout
        // SlipFormEditions()[edition - 1].
        if (r.edition == 0) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].title, "エラー詳細表示");
            EXPECT_EQ(activeScreen(), ZqCE090View::kScreenId);
        } else {
            EXPECT_TRUE(boxes.empty()) << boxes[0].text;
            EXPECT_EQ(activeScreen(), 155);
            EXPECT_EQ(std::string(SlipFormEditions()[static_cast<std::size_t>(r.edition - 1)].rootTag),
                      r.root);
        }
        // Boxes hidden by the edition are stored unchecked; an unanswered 区分 before Reiwa 5 is "2".
        const DataKeyMap slip = stored(count - 1);
        // Unchecked boxes are stored as "2", including boxes the edition hides.
        for (DATA_KEY key : {855, 856, 857, 859, 860}) EXPECT_EQ(slip.at(key), "2") << key;
        // The unanswered 区分 is stored blank in mode 3 and as "2" in the older modes.
        EXPECT_EQ(slip.at(823), r.dependantMode == 3 ? "" : "2");
        EXPECT_EQ(slip.at(838), "2");
        vc().ResetViews();
    }
}

// Round trip of the codecs: values typed on the form and its pages are stored on ADD, and must
// come back when the slip is shown again.
TEST_F(ZqCE090ViewTest, FormAndPagesStoreTheirCodesAndShowThemAgain) {
    open("5", "6");
    ZqCE090View& v = screen();
    typeRecipient("給与太郎");
    FormTesting::click(v, SPOUSE_DEPENDENT);
    FormTesting::click(v, OTSU);
    FormTesting::choose(v, RETIRE_ERA, 1);  // 令和
    type(v, RETIRE_YEAR, "6");
    // Controls 2369 and 2420 are addressed by their raw ids; they follow RETIRE_YEAR in the Tab
    // order checked later.
    type(v, 2369, "4");
    type(v, 2420, "1");
    type(v, ADDRESS, "東京都新宿区\r\n西新宿２－８－１");
    type(v.AmountsPage(), SOCIAL, "12345");
    FormTesting::choose(v.DependantPage(), DEP_CLASS_LIST, 3);
    FormTesting::click(v.Under16Page(), DEP_CLASS_CHECK);
    // ADD stores the first slip and opens a blank second one, so no box may appear and the page
    // becomes 2.
    FormTesting::click(v, ADD);
    auto boxes = boxesShown();
    ASSERT_TRUE(boxes.empty()) << boxes[0].text;
    ASSERT_EQ(v.GetPage(), 2);

    DataKeyMap first = stored(0);
    // Checked boxes store "1" and unchecked ones "2"; 令和 is stored as era code "5" and the year as
    // typed. Class list index 3 is stored as "02", and untouched fields are stored blank.
    const std::pair<DATA_KEY, const char*> expected[] = {
        {768, "2"},  {769, "1"}, {852, "1"}, {863, "5"}, {864, "6"}, {867, ""}, {785, "12345"}, {784, ""},
        {823, "02"}, {826, ""},  {838, "1"}, {841, "2"}, {821, ""},  {805, ""}, {807, ""},      {803, ""},
    };
    for (const auto& [key, text] : expected) EXPECT_EQ(first[key], text) << key;
    EXPECT_EQ(first[756], Mb("東京都新宿区\r\n西新宿２－８－１"));
    // Every item of the form and its pages; 790 is the writer's, 818-820 and 833-835 the check's own.
    for (DATA_KEY key = 756; key <= 870; ++key) {
        const bool screens = key != 790 && (key < 818 || key > 820) && (key < 833 || key > 835);
        EXPECT_EQ(first.count(key), screens ? 1u : 0u) << key;
    }
    for (DATA_KEY key = 747; key <= 754; ++key) EXPECT_EQ(first.count(key), 0u) << key;

    // The new slip is blank everywhere.
    EXPECT_FALSE(v.isChecked(SPOUSE_DEPENDENT));
    EXPECT_EQ(v.currentIndex(RETIRE_ERA), 0);
    EXPECT_EQ(v.AmountsPage().text(SOCIAL), "");
    EXPECT_EQ(v.DependantPage().currentIndex(DEP_CLASS_LIST), 0);
    EXPECT_FALSE(v.Under16Page().isChecked(DEP_CLASS_CHECK));

    // Back on the first slip everything is shown as typed.
    platform::MessageBoxScript::start({platform::IDYES});
    FormTesting::click(v, DEL);
    boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message8(44, {"本給与所得の源泉徴収票"}));
    ASSERT_EQ(v.GetPage(), 1);
    EXPECT_TRUE(v.isChecked(SPOUSE_DEPENDENT));
    EXPECT_TRUE(v.isChecked(OTSU));
    EXPECT_FALSE(v.isChecked(SPOUSE_NONRESIDENT));
    EXPECT_EQ(text8(v, RETIRE_ERA), "令和");
    EXPECT_EQ(v.currentIndex(BIRTH_ERA), 0);
    EXPECT_EQ(text8(v, ADDRESS), "東京都新宿区\r\n西新宿２－８－１");
    EXPECT_EQ(v.AmountsPage().text(SOCIAL), "12345");
    EXPECT_EQ(v.DependantPage().currentIndex(DEP_CLASS_LIST), 3);
    EXPECT_TRUE(v.Under16Page().isChecked(DEP_CLASS_CHECK));

    // Stored texts the codecs do not know: no era, an unchecked box, the blank class; none throws.
    ASSERT_TRUE(ctrl().updateDeduclListData(0, {{863, "x"}, {769, "01"}, {848, "1"}, {823, "05"}}));
    vc().SwitchView(ZqCE090View::kScreenId, 155, 0);
    EXPECT_TRUE(boxesShown().empty());
    EXPECT_EQ(v.currentIndex(RETIRE_ERA), 0);
    EXPECT_FALSE(v.isChecked(SPOUSE_DEPENDENT));
    EXPECT_TRUE(v.isChecked(MINOR));
    EXPECT_EQ(v.DependantPage().currentIndex(DEP_CLASS_LIST), 0);

    // A slip that cannot be read leaves nothing of the one shown before, on the form or the pages.
    vc().SwitchView(ZqCE090View::kScreenId, 155, 5);
    for (int id : {int(NAME), int(ADDRESS)}) EXPECT_EQ(v.text(id), "") << id;
    EXPECT_FALSE(v.isChecked(MINOR));
    EXPECT_EQ(v.AmountsPage().text(SOCIAL), "");
    EXPECT_FALSE(v.Under16Page().isChecked(DEP_CLASS_CHECK));
    EXPECT_EQ(v.DependantPage().currentIndex(DEP_CLASS_LIST), 0);
    EXPECT_EQ(v.DependantPage().GetItems().at(823), "");
}

// With payer keys 750-754 missing from the common data, the screen must still open without a box.
// The payer fields show blank, and the title is still built from era and year.
TEST_F(ZqCE090ViewTest, APayerTheMainScreenLeftOutShowsBlank) {
    DataKeyMap common = Common("5", "6");
    for (DATA_KEY key : {750, 751, 752, 753, 754}) common.erase(key);
    ctrl().setCommonData(common);
    vc().SwitchView(ZqCE090View::kScreenId, 2434, -1);
    EXPECT_TRUE(boxesShown().empty());
    ASSERT_EQ(activeScreen(), ZqCE090View::kScreenId);
    for (int id : {int(PAYER_ADDRESS), int(PAYER_NAME), int(PAYER_PHONE)})
        EXPECT_EQ(screen().text(id), "") << id;
    EXPECT_EQ(text8(screen(), TITLE), "令和6年分　給与所得の源泉徴収票（令和5年以降用)");
}

// Each field is reached by Tab from the field before it, or is focused directly where from is 0.
// It must then ask for its input mode. After that, Return is tried in ADDRESS and NAME.
TEST_F(ZqCE090ViewTest, FieldsAskForTheirInputModesAndOnlyTheAddressTakesLineBreaks) {
    // Each field reached by Tab from the one before it.
    const struct {
        int from, id, scope;
    } cases[] = {
        {0, ADDRESS, platform::IS_HIRAGANA},
        {RECIPIENT_NO, 2681, platform::IS_HIRAGANA},
        {2681, KANA, platform::IS_KATAKANA_FULLWIDTH},
        {KANA, NAME, platform::IS_HIRAGANA},
        {2685, PAID, platform::IS_ONECHAR},
        {COUNT_SPECIFIC, 2699, platform::IS_ONECHAR},
        {SPOUSE_KANA, SPOUSE_NAME, platform::IS_HIRAGANA},
        {RETIRE_YEAR, 2369, platform::IS_ONECHAR},
    };
    open("5", "6");
    activate();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        if (c.from) {
            pressTab(screen(), c.from);
        } else {
            screen().setFocusTo(c.id);
        }
        ASSERT_TRUE(focusIs(screen(), c.id));
        EXPECT_EQ(platform::InputModes::inputScope(screen().control(c.id)), c.scope);
    }
    ZqCE090View& v = screen();
    for (int id : {int(ADDRESS), int(NAME)}) {
        v.setText(id, "a");
        v.setFocusTo(id);
        ASSERT_TRUE(focusIs(v, id));
        // Ctrl+End puts the caret after the text, so the Return that follows lands at the end.
        FormTesting::key(v, Qt::Key_End, Qt::ControlModifier);
        FormTesting::key(v, Qt::Key_Return);
    }
    // Only ADDRESS takes the line break, as CRLF; NAME ignores it. Neither Return leaves the
    // screen or shows a box.
    EXPECT_EQ(v.text(ADDRESS), "a\r\n");
    EXPECT_EQ(v.text(NAME), "a");
    EXPECT_EQ(activeScreen(), ZqCE090View::kScreenId);
    EXPECT_TRUE(boxesShown().empty());
}

// Each dependant column keeps its own values across tab switches; completion stores them all.
TEST_F(ZqCE090ViewTest, DependantsKeepWhatWasTypedAcrossTheirTabsAndAreAllStored) {
    open("4", "30");
    ZqCE090View& v = screen();
    typeRecipient("給与太郎");
    type(v.DependantPage(), DEP_KANA, "イチロウ");
    chooseTab(DEPENDANT_TABS, 2);
    EXPECT_EQ(v.DependantPage().Column(), 2);
    EXPECT_EQ(v.DependantPage().text(DEP_KANA), "");
    type(v.DependantPage(), DEP_KANA, "サブロウ");
    FormTesting::click(v.DependantPage(), DEP_CLASS_CHECK);
    chooseTab(DEPENDANT_TABS, 0);
    EXPECT_EQ(shell_test::U8(v.DependantPage().text(DEP_KANA)), "イチロウ");
    EXPECT_FALSE(v.DependantPage().isChecked(DEP_CLASS_CHECK));
    chooseTab(UNDER16_TABS, 3);
    type(v.Under16Page(), DEP_NAME, "四郎");
    FormTesting::click(v, COMPLETE);
    auto boxes = boxesShown();
    ASSERT_TRUE(boxes.empty()) << boxes[0].text;
    const DataKeyMap slip = stored(0);
    // As these keys show, deduction dependant column n stores kana, name and class at 821 + 3n
    // onward: column 2 is 827-829. Under-16 column n stores them at 836 + 3n, so column 3 is
    // 845-847.
    const std::pair<DATA_KEY, std::string> expected[] = {
        {821, Mb("イチロウ")}, {823, "2"}, {824, ""},  {826, "2"},
        {827, Mb("サブロウ")}, {829, "1"}, {832, "2"}, {845, ""},
        {846, Mb("四郎")},     {847, "2"}, {838, "2"},
    };
    for (const auto& [key, text] : expected) EXPECT_EQ(slip.at(key), text) << key;
}

// The paging buttons follow the page: previous is off on page 1 and next is off on the last page.
// ADD is off once the list holds 10000 slips, while 9999 still allows it. The page list always
// holds one item per slip.
TEST_F(ZqCE090ViewTest, PageMovesAndTheAddButtonFollowThePageAndTheCount) {
    const struct {
        int count, page;
        bool prev, next, add;
    } cases[] = {
        {1, 1, false, false, true},         {3, 1, false, true, true},       {3, 2, true, true, true},
        {3, 3, true, false, true},          {9999, 9999, true, false, true}, {10000, 1, false, true, false},
        {10000, 10000, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " page " + std::to_string(c.page));
        vc().ResetViews();
        ctrl().setCommonData(Common("5", "6"));
        fillSlips(c.count);
        vc().SwitchView(ZqCE090View::kScreenId, 155, c.page - 1);
        ZqCE090View& v = screen();
        ASSERT_EQ(v.GetPage(), c.page);
        for (int id : {PREV_TOP, PREV_BOTTOM}) EXPECT_EQ(v.isEnabled(id), c.prev) << id;
        for (int id : {NEXT_TOP, NEXT_BOTTOM}) EXPECT_EQ(v.isEnabled(id), c.next) << id;
        EXPECT_EQ(v.isEnabled(ADD), c.add);
        EXPECT_EQ(v.itemCount(PAGE_BOTTOM), c.count);
    }
    // With three, adding after page 2 inserts the new slip as page 3.
    vc().ResetViews();
    ctrl().setCommonData(Common("5", "6"));
    fillSlips(3);
    vc().SwitchView(ZqCE090View::kScreenId, 2434, 1);
    ZqCE090View& v = screen();
    FormTesting::click(v, ADD);
    EXPECT_TRUE(boxesShown().empty());
    EXPECT_EQ(v.GetPage(), 3);
    EXPECT_EQ(text8(v, PAGE_TOP), "3/4");
    EXPECT_EQ(stored(3)[757], "3");
    // A failed check on a page move keeps the page and puts the list back.
    FormTesting::choose(v, PAGE_TOP, 0);
    EXPECT_EQ(boxesShown().size(), 1u);
    EXPECT_EQ(v.GetPage(), 3);
    EXPECT_EQ(v.currentIndex(PAGE_TOP), 2);
}

// Every way out of the screen, with the answer given to message 42. Each case states whether the
// slips stored during the visit survive or are taken back.
TEST_F(ZqCE090ViewTest, EachWayOutKeepsOrRestoresTheListAsItsEntryWants) {
    const struct {
        const char* name;
        bool correction;  // opened by "訂正" (else by the list's add button, or the main screen)
        bool fromMain;    // opened by the main screen
        int button;       // how it is left
        int answer;       // to message 42
        int target;       // the screen shown afterwards
        bool restored;    // the slip typed and stored during the visit is gone again
    } cases[] = {
        {"main screen, declined", false, true, BACK_MAIN, platform::IDNO, ZqCE090View::kScreenId, false},
        {"main screen", false, true, BACK_MAIN, platform::IDYES, 2434, true},
        {"list's add, back", false, false, BACK_CONFIRM_LIST, platform::IDYES, 155, true},
        {"list's add, completed", false, false, COMPLETE, 0, 155, false},
        {"correction, back", true, false, BACK_CONFIRM_LIST, platform::IDYES, 155, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vc().ResetViews();
        // Outside every edition the commit fails after the store: the store is what a restore undoes.
        const std::string year = c.correction ? "27" : "6";
        ctrl().setCommonData(Common(c.correction ? "4" : "5", year));
        fillSlips(2);
        // The main screen enters directly; the list enters through its add button or through "訂正"
        // on the first slip.
        if (c.fromMain) {
            vc().SwitchView(ZqCE090View::kScreenId, 2434, -1);
        } else {
            vc().SwitchView(155, ZqCE090View::kScreenId, -1);
            FormTesting::click(view(155), c.correction ? LIST_EDIT1 : LIST_ADD);
        }
        ASSERT_EQ(activeScreen(), ZqCE090View::kScreenId);
        ZqCE090View& v = screen();
        // Only one back button is shown, chosen by where the screen was entered from. A correction
        // also hides paging, ADD, DEL and controls 2669 and 2673.
        EXPECT_EQ(v.isShown(BACK_MAIN), c.fromMain);
        EXPECT_EQ(v.isShown(BACK_CONFIRM_LIST), !c.fromMain);
        for (int id : {int(PAGE_TOP), int(PAGE_BOTTOM), int(NEXT_TOP), int(PREV_BOTTOM), int(ADD), int(DEL),
                       2669, 2673})
            EXPECT_EQ(v.isShown(id), !c.correction) << id;
        const int before = ctrl().getDeduclListCount();

        typeRecipient("訂正次郎");
        if (c.button == COMPLETE) {
            FormTesting::click(v, COMPLETE);
        } else if (c.correction) {
            FormTesting::click(v, COMPLETE);  // stored, then the commit fails and says so
            auto boxes = boxesShown();
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].title, "エラー詳細表示");
            ASSERT_EQ(shell_test::U8(stored(0)[760]), "訂正次郎");
        } else {
            FormTesting::click(v, ADD);  // stored and committed
            ASSERT_EQ(ctrl().getDeduclListCount(), before + 1);
        }
        // The boxes of the step before are taken here, so the exit is checked on its own.
        boxesShown();
        // Only the cases that expect a confirmation script an answer; COMPLETE gets none.
        if (c.answer) platform::MessageBoxScript::start({c.answer});
        FormTesting::click(v, c.button);
        EXPECT_EQ(activeScreen(), c.target);
        // A confirmed return to the main screen leaves no slips. A correction restores or keeps
        // the name at key 760. The list's add either takes the added slip back (2) or keeps it
        // (3).
        if (c.target == 2434) {
            EXPECT_EQ(ctrl().getDeduclListCount(), 0);
        } else if (c.correction) {
            EXPECT_EQ(shell_test::U8(stored(0)[760]), c.restored ? "給与太郎" : "訂正次郎");
        } else if (c.target == 155) {
            EXPECT_EQ(ctrl().getDeduclListCount(), c.restored ? 2 : 3);
        }
    }
}

// Tab and Shift+Tab must cross between the form's controls and the pages inside its tab bars. Each
// side is fetched through a lambda at the moment it is used.
TEST_F(ZqCE090ViewTest, TabHandsTheFocusBetweenTheFormAndItsPages) {
    open("5", "6");
    activate();
    ZqCE090View& v = screen();
    const struct {
        const char* name;
        std::function<platform::Form&()> from;
        int fromId;
        bool backwards;
        std::function<platform::Form&()> to;
        int toId;
    } cases[] = {
        {"last count to the amount tabs", [&]() -> platform::Form& { return v; }, COUNT_NONRESIDENT, false,
         [&]() -> platform::Form& { return v; }, AMOUNT_TABS},
        {"amount tabs into the amounts", [&]() -> platform::Form& { return v; }, AMOUNT_TABS, false,
         [&]() -> platform::Form& { return v.AmountsPage(); }, SOCIAL_INNER},
        {"back from the first amount", [&]() -> platform::Form& { return v.AmountsPage(); }, SOCIAL_INNER,
         true, [&]() -> platform::Form& { return v; }, AMOUNT_TABS},
        {"out of the remarks to the spouse", [&]() -> platform::Form& { return v.AmountsPage(); }, REMARKS,
         false, [&]() -> platform::Form& { return v; }, SPOUSE_KANA},
        {"spouse's income to the dependant tabs", [&]() -> platform::Form& { return v; }, SPOUSE_INCOME,
         false, [&]() -> platform::Form& { return v; }, DEPENDANT_TABS},
        {"dependant tabs into the dependant", [&]() -> platform::Form& { return v; }, DEPENDANT_TABS, false,
         [&]() -> platform::Form& { return v.DependantPage(); }, DEP_KANA},
        {"back from the dependant's kana", [&]() -> platform::Form& { return v.DependantPage(); }, DEP_KANA,
         true, [&]() -> platform::Form& { return v; }, DEPENDANT_TABS},
        {"out of the class list to the under-16 tabs", [&]() -> platform::Form& { return v.DependantPage(); },
         DEP_CLASS_LIST, false, [&]() -> platform::Form& { return v; }, UNDER16_TABS},
        {"under-16 tabs into the dependant", [&]() -> platform::Form& { return v; }, UNDER16_TABS, false,
         [&]() -> platform::Form& { return v.Under16Page(); }, DEP_KANA},
        {"out of the under-16 class to 未成年者", [&]() -> platform::Form& { return v.Under16Page(); },
         DEP_CLASS_CHECK, false, [&]() -> platform::Form& { return v; }, MINOR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the focus it names, so the cases do not depend on one another.
        pressTab(c.from(), c.fromId, c.backwards);
        EXPECT_TRUE(focusIs(c.to(), c.toId)) << c.to().focusedId();
    }
    // The breakdown and the housing pages hand over to the spouse too, from their last enabled field.
    const struct {
        int tab;
        std::function<platform::Form&()> page;
        int last;
    } pages[] = {{1, [&]() -> platform::Form& { return v.BreakdownPage(); }, ADJUSTMENT},
                 {2, [&]() -> platform::Form& { return v.HousingLoanPage(); }, HOUSING_BALANCE2}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.tab);
        chooseTab(AMOUNT_TABS, p.tab);
        // Choosing a tab leaves the focus on the tab bar, not inside the page.
        EXPECT_TRUE(focusIs(v, AMOUNT_TABS));
        pressTab(p.page(), p.last);
        EXPECT_TRUE(focusIs(v, SPOUSE_KANA));
    }
}

// Before Reiwa 5 the class list is hidden and the check box ends the page, so Tab from it reaches
// the under-16 tabs.
TEST_F(ZqCE090ViewTest, TheDependantCheckBoxHandsOverBeforeReiwa5) {
    open("4", "30");
    activate();
    ZqCE090View& v = screen();
    EXPECT_FALSE(v.DependantPage().isShown(DEP_CLASS_LIST));
    pressTab(v.DependantPage(), DEP_CLASS_CHECK);
    EXPECT_TRUE(focusIs(v, UNDER16_TABS));
}

// A failed completion must show the item where it stands. The amount tab or dependant column
// holding it is brought forward, the item is marked and focused, and the form's own error
// highlight is used only when the item is on the form itself.
TEST_F(ZqCE090ViewTest, AFailedCheckIsShownWhereItsItemStands) {
    const struct {
        const char* name;
        std::function<void(ZqCE090View&)> spoil;
        // The amount tab expected to be shown, or -1 when the item is not on an amount page.
        int amountTab;  // -1: not on an amount page
        // The dependant tab bar expected to switch, or 0 when none must.
        int tabBar;     // 0 or the dependant tab bar that shows the item
        int column;
        std::function<platform::Form&(ZqCE090View&)> form;
        int marked;
    } cases[] = {
        {"the recipient's name on the form", [](ZqCE090View& v) { v.setText(NAME, ""); }, -1, 0, 0,
         [](ZqCE090View& v) -> platform::Form& { return v; }, NAME},
        {"an amount", [](ZqCE090View& v) { v.AmountsPage().setText(SOCIAL, "1x"); }, 0, 0, 0,
         [](ZqCE090View& v) -> platform::Form& { return v.AmountsPage(); }, SOCIAL},
        {"a breakdown amount", [](ZqCE090View& v) { v.BreakdownPage().setText(NEW_LIFE, "1x"); }, 1, 0, 0,
         [](ZqCE090View& v) -> platform::Form& { return v.BreakdownPage(); }, NEW_LIFE},
        {"a housing amount", [](ZqCE090View& v) { v.HousingLoanPage().setText(HOUSING_POSSIBLE, "1x"); }, 2,
         0, 0, [](ZqCE090View& v) -> platform::Form& { return v.HousingLoanPage(); }, HOUSING_POSSIBLE},
        {"the third dependant's kana",
         [this](ZqCE090View& v) {
             type(v.DependantPage(), DEP_KANA, "イチロウ");
             chooseTab(DEPENDANT_TABS, 2);
             type(v.DependantPage(), DEP_KANA, "さぶろう");
             chooseTab(DEPENDANT_TABS, 0);
         },
         -1, DEPENDANT_TABS, 2, [](ZqCE090View& v) -> platform::Form& { return v.DependantPage(); },
         DEP_KANA},
        {"the second under-16 kana",
         [this](ZqCE090View& v) {
             chooseTab(UNDER16_TABS, 1);
             type(v.Under16Page(), DEP_KANA, "じろう");
             chooseTab(UNDER16_TABS, 3);
         },
         -1, UNDER16_TABS, 1, [](ZqCE090View& v) -> platform::Form& { return v.Under16Page(); }, DEP_KANA},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vc().ResetViews();
        open("5", "6");
        activate();
        ZqCE090View& v = screen();
        typeRecipient("給与太郎");
        c.spoil(v);
        FormTesting::click(v, COMPLETE);
        ASSERT_EQ(boxesShown().size(), 1u);
        EXPECT_EQ(activeScreen(), ZqCE090View::kScreenId);
        platform::Form& form = c.form(v);
        EXPECT_TRUE(form.hasErrorMark(c.marked));
        EXPECT_TRUE(focusIs(form, c.marked));
        // ErrorHighlight stays empty exactly when the marked item sits on a page rather than on
        // the form.
        EXPECT_EQ(v.ErrorHighlight().empty(), &form != &v);
        if (c.amountTab >= 0) {
            EXPECT_EQ(v.currentTab(AMOUNT_TABS), c.amountTab);
            EXPECT_TRUE(form.isVisible());
        }
        if (c.tabBar) {
            EXPECT_EQ(v.currentTab(c.tabBar), c.column);
            auto& page = static_cast<ZqCE090_2Dlg&>(form);
            EXPECT_EQ(page.Column(), c.column);
            // Another dependant shows no mark; back on the failed one it is marked again.
            chooseTab(c.tabBar, 0 == c.column ? 1 : 0);
            EXPECT_FALSE(page.hasErrorMark(c.marked));
            chooseTab(c.tabBar, c.column);
            EXPECT_TRUE(page.hasErrorMark(c.marked));
            EXPECT_TRUE(focusIs(v, c.tabBar));
        }
    }
}

// Each amount field must refuse a letter, and the non-numbers listed, each with message 12 naming
// the field. The field's own label is passed in for that. A valid amount typed after them must
// then complete.
TEST_F(ZqCE090ViewTest, APastedAmountThatIsNoNumberIsRefusedByTheCheckOrByThePaste) {
    const struct {
        std::function<platform::Form&(ZqCE090View&)> form;
        int id;
        const char* label;
    } fields[] = {
        {[](ZqCE090View& v) -> platform::Form& { return v; }, PAID, "支払内容　支払金額"},
        {[](ZqCE090View& v) -> platform::Form& { return v.AmountsPage(); }, SOCIAL,
         "各種金額・控除額　社会保険料等の金額"},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.label);
        vc().ResetViews();
        open("5", "6");
        ZqCE090View& v = screen();
        typeRecipient("給与太郎");
        platform::Form& form = f.form(v);
        // The form's number fields come from its item table; for the amounts page they are the
        // page's own item controls.
        std::vector<int> ids = pasted_numbers::EditsOf(v.ItemTable());
        if (&form != &v) {
            ids.clear();
            for (const ZqCTabPage::PageItem& item : v.AmountsPage().Items()) ids.push_back(item.control);
        }
        int tried = 0;
        pasted_numbers::ExpectEveryNumberFieldRefusesALetter(
            form, ids, [&] { FormTesting::click(v, COMPLETE); }, tried);
        // At least one field must have been tried; otherwise the loop would pass without testing
        // anything.
        EXPECT_GT(tried, 0);
        const std::string digits = message8(12, {f.label});
        pasted_numbers::ExpectEveryNonNumberRefused({&form,
                                                     f.id,
                                                     "4800000",
                                                     [&] { FormTesting::click(v, COMPLETE); },
                                                     {{"-500", digits},
                                                      {"1e5", digits},
                                                      {"１２３４５", digits},
                                                      {"－５００", digits},
                                                      {" 12 34", digits}}});
        // After the refusals the valid 4800000 completes, so the screen is left and one slip is
        // stored, with 4800000 at key 763 for the PAID case.
        EXPECT_NE(activeScreen(), ZqCE090View::kScreenId);
        ASSERT_EQ(ctrl().getDeduclListCount(), 1);
        if (f.id == PAID) {
            EXPECT_EQ(stored(0)[763], "4800000");
        }
    }
}

// A page's WM_FOCUS_CONTROL notice names its template and the mode. Only the pairs listed here
// move the focus; every other pair must leave it on ADDRESS.
TEST_F(ZqCE090ViewTest, APagesNoticeOfTabOutMovesTheFocusByTemplateAndMode) {
    open("5", "6");
    activate();
    ZqCE090View& v = screen();
    const struct {
        platform::WPARAM templateId;
        platform::LPARAM mode;
        int focus;  // ADDRESS: the focus stays where it was
    } cases[] = {
        {489, 0, SPOUSE_KANA},   {2436, 0, SPOUSE_KANA}, {2437, 0, SPOUSE_KANA}, {2438, 1, UNDER16_TABS},
        {2438, 3, UNDER16_TABS}, {2438, 2, MINOR},       {489, 1, ADDRESS},      {2436, 2, ADDRESS},
        {2437, 3, ADDRESS},      {2438, 0, ADDRESS},     {2438, 4, ADDRESS},     {2435, 0, ADDRESS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.templateId) + "/" + std::to_string(c.mode));
        v.setFocusTo(ADDRESS);
        ASSERT_TRUE(focusIs(v, ADDRESS));
        platform::sendMessage(&v, ZqCTabPage::WM_FOCUS_CONTROL, c.templateId, c.mode);
        EXPECT_TRUE(focusIs(v, c.focus)) << v.focusedId();
    }
    EXPECT_TRUE(boxesShown().empty());
}

// Each slip has its own dependants: kana at 827 (deduction column 2) and 842 (under-16 column 2).
// Moving to the next slip must reset every tab bar and column to the first, and must carry nothing
// over.
TEST_F(ZqCE090ViewTest, EachSlipIsShownFromTheFirstTabsWithItsOwnDependants) {
    ctrl().setCommonData(Common("5", "6"));
    fillSlips(2);
    for (int i = 0; i < 2; ++i) {
        const std::string name = i == 0 ? "イチ" : "ニ";
        ASSERT_TRUE(ctrl().updateDeduclListData(i, {{827, Mb(name)}, {842, Mb(name)}}));
    }
    vc().SwitchView(ZqCE090View::kScreenId, 2434, 0);
    ASSERT_EQ(activeScreen(), ZqCE090View::kScreenId);
    ZqCE090View& v = screen();
    // The third dependant of both bars and the last amount page shown, then the next slip: every bar
    // is back on its first tab, and nothing of the dependant shown before reaches the next slip's.
    chooseTab(DEPENDANT_TABS, 2);
    chooseTab(UNDER16_TABS, 2);
    chooseTab(AMOUNT_TABS, 2);
    ASSERT_EQ(text8(v.DependantPage(), DEP_KANA), "イチ");
    FormTesting::click(v, NEXT_TOP);
    auto boxes = boxesShown();
    ASSERT_TRUE(boxes.empty()) << boxes[0].text;
    ASSERT_EQ(v.GetPage(), 2);
    for (int bar : {int(AMOUNT_TABS), int(DEPENDANT_TABS), int(UNDER16_TABS)})
        EXPECT_EQ(v.currentTab(bar), 0);
    EXPECT_TRUE(v.AmountsPage().isVisible());
    // Column() must be 0 on both dependant pages, or the next slip's values would be shown under
    // the wrong dependant.
    for (ZqCE090_2Dlg* page : {&v.DependantPage(), &v.Under16Page()}) EXPECT_EQ(page->Column(), 0);
    chooseTab(DEPENDANT_TABS, 2);
    chooseTab(UNDER16_TABS, 2);
    EXPECT_EQ(text8(v.DependantPage(), DEP_KANA), "ニ");
    EXPECT_EQ(text8(v.Under16Page(), DEP_KANA), "ニ");
    // Viewing and moving pages must leave both stored slips unchanged.
    EXPECT_EQ(shell_test::U8(stored(0)[827]), "イチ");
    EXPECT_EQ(shell_test::U8(stored(1)[827]), "ニ");
}

}  // namespace
