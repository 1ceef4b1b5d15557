// The salary slip from the main screen to signed delivery files, for a tax year before Reiwa 5 and
// one after: amounts on every page, a third dependant, the housing-loan breakdown, a failed check
// shown on its tab, a correction abandoned, and the files checked with xmlsec1 and the edition's
// schema. Also the pictures of the screen in two editions with each amount page.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTest>

#include "SlipScreenTestSupport.h"
#include "controller/ZqCRezodeCtrl.h"
#include "platform/FormTesting.h"
#include "views/framework/ZqCViewController.h"
#include "views/loan_slip/ZqCE090_1_1Dlg.h"
#include "views/loan_slip/ZqCE090_1_2Dlg.h"
#include "views/loan_slip/ZqCE090_1_3Dlg.h"
#include "views/loan_slip/ZqCE090_2Dlg.h"

namespace {

using namespace slip_test;
using platform::FormTesting;
using shell_test::Mb;

// One road through the slip for a tax year: where to point the main screen's era and the housing
// page's era list, whether the dependant page offers a class list, and what the delivery file must
// look like.
struct Road {
    int eraIndex;  // on the main screen: 0 令和, 1 平成
    // Typed as text into the main screen's year field, in the era chosen by eraIndex.
    const char* year;
    int housingEra;  // in the housing page's list of the edition: 1 the newest era
    bool classList;  // the deduction dependants' 区分 is the list of classes
    // Root tag passed to expectSignedAndValid for the single delivery file.
    const char* root;
    // Schema the signed file must validate against; it names the same edition as root.
    const char* schema;
};

class ZqCE090RoadTest : public SlipScreenTest, public ::testing::WithParamInterface<Road> {
  protected:
    // Fills the main screen (view 2434) with the payer. It must run before MAIN_NEXT, because the
    // payer name typed here is later looked for in the delivery file.
    void typePayer(const Road& road) {
        platform::Form& main = view(2434);
        FormTesting::choose(main, MAIN_ERA, road.eraIndex);
        type(main, MAIN_YEAR, road.year);
        type(main, MAIN_ADDRESS, "東京都千代田区丸の内１－１");
        type(main, MAIN_NAME, "株式会社サンプル商事");
        type(main, MAIN_PHONE1, "03");
        type(main, MAIN_PHONE2, "1234");
        type(main, MAIN_PHONE3, "5678");
    }
};

// One slip from entry to signed file. A refused kana, a correction and an abandoned edit come in
// between, and none of them may leave a trace in what is stored or written.
TEST_P(ZqCE090RoadTest, ASlipIsTypedOnEveryPageCheckedCorrectedAndSigned) {
    const Road& road = GetParam();
    typePayer(road);
    FormTesting::click(view(2434), MAIN_NEXT);
    ASSERT_EQ(activeScreen(), ZqCE090View::kScreenId);
    ZqCE090View& v = screen();
    // Focus is only checked once the screen is activated; without this the ADDRESS focus check has
    // nothing to look at.
    activate();
    EXPECT_TRUE(focusIs(v, ADDRESS));
    // "1/1": the first and only slip page of a fresh list.
    EXPECT_EQ(text8(v, PAGE_TOP), "1/1");

    typeRecipient("給与太郎");
    type(v, PAID, "5000000");
    type(v, TAX, "123400");
    type(v.AmountsPage(), SOCIAL, "700000");
    // Tab 1 of the amount tabs shows the breakdown page and tab 2 the housing-loan page; each page
    // is typed only while it is shown.
    chooseTab(AMOUNT_TABS, 1);
    type(v.BreakdownPage(), NEW_LIFE, "80000");
    chooseTab(AMOUNT_TABS, 2);
    ZqCE090_1_3Dlg& housing = v.HousingLoanPage();
    type(housing, HOUSING_COUNT, "1");
    type(housing, HOUSING_POSSIBLE, "200000");
    // The index of the newest era differs by edition (2 in TEG105, 1 in TEG108), so the road
    // supplies it; year 3, month 4, day 1 are read in that era.
    FormTesting::choose(housing, HOUSING_ERA1, road.housingEra);
    type(housing, HOUSING_YEAR1, "3");
    type(housing, HOUSING_MONTH1, "4");
    type(housing, HOUSING_DAY1, "1");
    FormTesting::choose(housing, HOUSING_KIND1, 1);
    type(housing, HOUSING_BALANCE1, "25000000");
    // The third dependant, with a kana the check refuses; then the first dependant is shown again.
    chooseTab(DEPENDANT_TABS, 2);
    type(v.DependantPage(), DEP_KANA, "さぶろう");
    type(v.DependantPage(), DEP_NAME, "給与三郎");
    // Editions without the class list leave the third dependant's 区分 unanswered.
    if (road.classList) FormTesting::choose(v.DependantPage(), DEP_CLASS_LIST, 2);
    chooseTab(DEPENDANT_TABS, 0);

    // Completion is refused by the hiragana kana. The view must switch to the failed dependant's
    // tab (2) without losing the name typed there. It marks and focuses the kana field and shows a
    // single box, message 14, naming the field.
    FormTesting::click(v, COMPLETE);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message8(14, {"控除対象扶養親族　フリガナ"}));
    EXPECT_EQ(boxes[0].title, "Sorvanta - メッセージ表示：SD00C030");
    EXPECT_EQ(v.currentTab(DEPENDANT_TABS), 2);
    EXPECT_EQ(text8(v.DependantPage(), DEP_NAME), "給与三郎");
    EXPECT_TRUE(v.DependantPage().hasErrorMark(DEP_KANA));
    EXPECT_TRUE(focusIs(v.DependantPage(), DEP_KANA));
    // The refused completion leaves the list at one slip.
    EXPECT_EQ(ctrl().getDeduclListCount(), 1);

    // Katakana passes, so completion goes on to the list screen (155), whose item 1007 shows the
    // recipient.
    type(v.DependantPage(), DEP_KANA, "キュウヨサブロウ");
    FormTesting::click(v, COMPLETE);
    boxes = boxesShown();
    ASSERT_TRUE(boxes.empty()) << boxes[0].text;
    ASSERT_EQ(activeScreen(), 155);
    EXPECT_EQ(text8(view(155), 1007), "給与太郎");

    // A correction typed and abandoned leaves the slip as it was.
    FormTesting::click(view(155), LIST_EDIT1);
    ASSERT_EQ(activeScreen(), ZqCE090View::kScreenId);
    EXPECT_EQ(text8(v, NAME), "給与太郎");
    EXPECT_EQ(v.AmountsPage().text(SOCIAL), "700000");
    EXPECT_EQ(v.HousingLoanPage().currentIndex(HOUSING_KIND1), 1);
    chooseTab(DEPENDANT_TABS, 2);
    EXPECT_EQ(text8(v.DependantPage(), DEP_KANA), "キュウヨサブロウ");
    type(v, NAME, "別人");
    type(v.DependantPage(), DEP_NAME, "別人");
    // The scripted yes answers the one confirmation box that BACK_CONFIRM_LIST shows. Keys 760 and
    // 828 must keep the names stored before the edit.
    platform::MessageBoxScript::start({platform::IDYES});
    FormTesting::click(v, BACK_CONFIRM_LIST);
    EXPECT_EQ(boxesShown().size(), 1u);
    ASSERT_EQ(activeScreen(), 155);
    EXPECT_EQ(shell_test::U8(stored(0)[760]), "給与太郎");
    EXPECT_EQ(shell_test::U8(stored(0)[828]), "給与三郎");

    // Signing from the list must show no box and yield one file. The file is checked against the
    // road's root and schema, then searched for every typed value and for the absence of the
    // abandoned "別人".
    signAndSave(155, LIST_SIGN);
    EXPECT_TRUE(boxesShown().empty());
    const auto files = deliveryFiles();
    ASSERT_EQ(files.size(), 1u);
    expectSignedAndValid(files, road.root, road.schema);
    const std::string xml = testing_support::ReadFile(files[0]);
    for (const char* value : {"給与太郎", "キュウヨサブロウ", "給与三郎", "5000000", "123400", "700000",
                              "80000", "200000", "25000000", "株式会社サンプル商事"})
        EXPECT_NE(xml.find(value), std::string::npos) << value;
    EXPECT_EQ(xml.find("別人"), std::string::npos);
}

// Heisei 30 goes through TEG105 with housing era 2 and no class list; Reiwa 6 goes through TEG108
// with housing era 1 and the class list.
INSTANTIATE_TEST_SUITE_P(BeforeAndAfterReiwa5, ZqCE090RoadTest,
                         ::testing::Values(Road{1, "30", 2, false, "TEG105", "TEG/TEG105.xsd"},
                                           Road{0, "6", 1, true, "TEG108", "TEG/TEG108.xsd"}));

class ZqCE090RenderTest : public SlipScreenTest {};

// Renders two editions, each with all three amount pages shown in turn, from a slip whose values
// are put straight into the controller.
TEST_F(ZqCE090RenderTest, RendersEditionsOneAndFiveWithEachAmountPage) {
    const struct {
        const char* era;
        const char* year;
        const char* name;
    } editions[] = {{"4", "28", "edition1"}, {"5", "6", "edition5"}};
    for (const auto& e : editions) {
        SCOPED_TRACE(e.name);
        // Views and common data are reset for each edition, so the second render shares nothing
        // with the first.
        vc().ResetViews();
        ctrl().setCommonData(Common(e.era, e.year));
        fillSlips(2);
        // Key 823 is written "01" for era 5 and "1" otherwise, matching the two-digit and
        // one-digit 区分 codes the view tests store for each edition.
        ASSERT_TRUE(ctrl().updateDeduclListData(0, {{763, "5000000"},
                                                    {785, "700000"},
                                                    {789, Mb("摘要の一行目\r\n二行目")},
                                                    {792, "80000"},
                                                    {802, "200000"},
                                                    {821, Mb("キュウヨイチロウ")},
                                                    {822, Mb("給与一郎")},
                                                    {823, e.era == std::string("5") ? "01" : "1"}}));
        // A view of its own, set up in this order: controllers, initial update, the screen it came
        // from (2434), then slip 0. After that the tab bar is switched directly for each picture.
        ZqCE090View alone;
        alone.SetControllers(&vc(), &ctrl());
        alone.OnInitialUpdate();
        alone.SetFromView(2434);
        alone.InitView(0);
        for (int tab = 0; tab < 3; ++tab) {
            qobject_cast<QTabBar*>(alone.control(AMOUNT_TABS))->setCurrentIndex(tab);
            render(alone, std::string("ZqCE090View_") + e.name + "_tab" + std::to_string(tab + 1) + ".png");
        }
    }
}

}  // namespace
