// The two screens of a donation-deduction certificate with the real controller: the road from the
// main screen over the creation list through pages 1 and 2 to one signed delivery file, the detail
// tabs with the error routed to its detail, detail and page deletions, the hand-over between the two
// screens, the page limit, the donation kinds, the paste and Tab rules, and the detail widget itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>

#include "controller/ZqCRezodeCtrl.h"
#include "controller/ZqCRezodeCtrlTables.h"
#include "platform/FormTesting.h"
#include "platform/InputModes.h"
#include "platform/WorkArea.h"
#include "views/framework/InputScreenTestSupport.h"
#include "views/framework/ZqCEraComboBox.h"
#include "views/framework/ZqCViewController.h"
#include "views/insurance/ZqCE035_1PageView.h"
#include "views/insurance/ZqCE035_2PageView.h"

namespace {

using input_test::InputScreenTest;
using platform::FormTesting;
using shell_test::Mb;
using P = ZqCE035PageView;

// Control ids the tests address. NEXT, METHOD_SCREEN and KIND_DONATION are clicked on the main
// screen (view 141). The D_ ids belong to the detail widget, which is reached through
// DetailsDlg(), and the rest belong to the two page screens.
enum Id {
    KIND_DONATION = 1022,
    METHOD_SCREEN = 1006,
    NEXT = 1012,
    ERA = 2613,
    YEAR = 2614,
    NAME = 2615,
    ADDRESS = 2616,
    DONOR_ID = 2617,
    KIND = 2618,
    OTHER_ARTICLE = 2619,
    TOTAL = 2621,
    ISSUER_NAME = 2624,
    ISSUER_NUMBER = 2625,
    ISSUE_DATE = 2626,
    ARTICLE = 2644,
    ERA_LABEL = 2627,
    YEAR_LABEL = 2628,
    // The detail widget's fields.
    D_NUMBER = 2631,
    D_NAME = 2632,
    D_CANCEL = 2633,
    D_REMARK = 2634,
    D_AMOUNT = 2635,
    D_DAY = 2636,
    D_MONTH = 2637,
    D_YEAR = 2638,
    D_CORP1 = 2639,
    D_CORP2 = 2640,
    D_CORP3 = 2641,
    D_CORP4 = 2642,
};

// The article text the kind test expects for kinds 1 to 4.
const char* const kArticleCommon = "所得税法第78条２項及び法人税法第37条第３項";

// The stored keys of detail `tab` (0-based) holding a valid donation numbered `number`.
DataKeyMap storedDetail(int tab, const std::string& number, const std::string& amount = "10000") {
    // One row of the key table per tab, each with 12 keys. `tab` must stay below the table's row
    // count; the tests use rows up to 14, on the further pages' 20 tabs.
    const auto& keys = DonationKKSDetailKeyTable()[static_cast<std::size_t>(tab)];
    // The values follow the key order: number, year, month, day, name, the corporate number in
    // four parts, amount, an empty remark and the cancel flag "0". For example, row 6's key [1] is
    // the year that a later test blanks.
    const std::array<std::string, 12> values = {
        number, "2024", "1", "10", Mb("寄附先法人"), "9", "0000", "0000", "0000", amount, "", "0"};
    DataKeyMap detail;
    for (std::size_t k = 0; k < 12; ++k) detail[keys[k]] = values[k];
    return detail;
}

// The page-1 items, keyed 149 to 157. Key 154 holds the kind (here kind 1), and keys 155 and 156
// hold the two article texts, which the kind test overwrites.
DataKeyMap firstPageItems() {
    return {{149, "5"}, {150, "6"}, {151, Mb("寄附一郎")}, {152, Mb("東京都港区")}, {153, "ID-1"}, {154, "1"},
            {155, ""},  {156, ""},  {157, "30000"}};
}

// Adds `count` valid details on tabs 0 to count-1, numbered from `from`. For example, (page, 1, 3,
// "D-") adds D-1, D-2 and D-3 on tabs 0, 1 and 2. Passing {} as the page yields a further page
// that holds only details.
DataKeyMap withDetails(DataKeyMap page, int from, int count, const std::string& prefix) {
    for (int t = 0; t < count; ++t) {
        const DataKeyMap detail = storedDetail(t, prefix + std::to_string(from + t));
        page.insert(detail.begin(), detail.end());
    }
    return page;
}

class ZqCE035ViewTest : public InputScreenTest {
  protected:
    // Screen 479 is page 1 and screen 481 serves every further page. The casts hold only because
    // the view controller registers those types under these ids.
    ZqCE035_1PageView& first() const { return static_cast<ZqCE035_1PageView&>(view(479)); }
    ZqCE035_2PageView& further() const { return static_cast<ZqCE035_2PageView&>(view(481)); }

    // Sets up the common data the page screens read. Keys 4 to 7 appear on page 1 as the issuer
    // number " 8 - 7001 - 1000 - 5901", so corporateNumber=false leaves that field blank.
    void setCommonKKS(bool corporateNumber = true) {
        DataKeyMap common = {{1, "3"},  {2, "0"},  {3, "1"},  {10, Mb("サンプル法人")},
                             {14, "5"}, {15, "6"}, {16, "1"}, {17, "31"}};
        if (corporateNumber) common.insert({{4, "8"}, {5, "7001"}, {6, "1000"}, {7, "5901"}});
        ctrl().setCommonData(common);
        vc().SetKind(3);
        vc().SetFileUnit(-1);
    }
    // One certificate (the selected contractor) of these pages, opened on page 1 from the creation
    // list as the list does.
    void openCertificate(const std::vector<DataKeyMap>& pages, bool corporateNumber = true) {
        // The contractor must be added and selected before fillCertificates, so the pages land on
        // it. backupRezodeData then records the state that going back to the creation list
        // restores.
        setCommonKKS(corporateNumber);
        ASSERT_TRUE(ctrl().addContractor());
        ASSERT_TRUE(ctrl().selectContractor(0));
        for (const DataKeyMap& page : pages) fillCertificates(1, page);
        ctrl().backupRezodeData();
        // Screen 479 is opened from list 154 with page index 0, or with -1 when there are no
        // pages, as for a new certificate.
        vc().SwitchView(479, 154, pages.empty() ? -1 : 0);
        ASSERT_EQ(activeScreen(), 479);
    }
    void typeDetail(int tab, const std::string& number, const std::string& amount) {
        ZqCE035_1PageView& v = first();
        // The tab is chosen first, so the typed values belong to that tab's detail.
        selectTab(v, tab);
        typeDetailInto(v.DetailsDlg(), number, amount);
    }
    // Fills every field a valid detail needs. An empty `amount` leaves the amount untyped, which
    // the first test uses to provoke the missing-amount error.
    static void typeDetailInto(platform::Form& d, const std::string& number, const std::string& amount) {
        type(d, D_NUMBER, number);
        type(d, D_YEAR, "2024");
        type(d, D_MONTH, "3");
        type(d, D_DAY, "15");
        type(d, D_NAME, "寄附先法人");
        type(d, D_CORP1, "9");
        for (int id : {D_CORP2, D_CORP3, D_CORP4}) type(d, id, "0000");
        if (!amount.empty()) type(d, D_AMOUNT, amount);
    }
    // Picks a tab as the user does.
    static void selectTab(platform::Form& v, int tab) {
        // Changing the index on the tab bar itself runs the view's tab-change handling. The
        // error-mark checks depend on that handling.
        v.controlAs<QTabBar>(P::IDC_DETAIL_TABS)->setCurrentIndex(tab);
    }
    std::string stored(int page, DATA_KEY key) {
        DataKeyMap record;
        EXPECT_TRUE(ctrl().getDeduclListData(page, record));
        auto it = record.find(key);
        return it == record.end() ? "<none>" : shell_test::U8(it->second);
    }
};

TEST_F(ZqCE035ViewTest, PagesOneAndTwoTypedFromTheMainScreenAreSignedIntoOneFile) {
    // The main screen chooses donation certificates typed on screen and takes the issuer's name,
    // corporate number and issue date. Page 1 later echoes these.
    platform::Form& main = view(141);
    FormTesting::click(main, KIND_DONATION);
    FormTesting::click(main, METHOD_SCREEN);
    type(main, 1002, "サンプル法人");
    type(main, 1018, "8");
    type(main, 1003, "7001");
    type(main, 1020, "1000");
    type(main, 1021, "5901");
    type(main, 1035, "06");
    type(main, 1037, "01");
    type(main, 1039, "31");
    FormTesting::click(main, NEXT);
    // NEXT leads to the creation list (154), and its first edit opens page 1 (479).
    ASSERT_EQ(activeScreen(), 154);
    FormTesting::click(view(154), input_test::kCreationListFirstEdit);
    ASSERT_EQ(activeScreen(), 479);
    ZqCE035_1PageView& v = first();
    // A new certificate has one page. Page 1 carries 10 detail tabs, half the 20 on further pages.
    EXPECT_EQ(text8(v, P::IDC_PAGE_TOP), "1/1");
    EXPECT_EQ(v.controlAs<QTabBar>(P::IDC_DETAIL_TABS)->count(), 10);
    EXPECT_EQ(text8(v, ERA), "令和");
    // Issuer texts begin with a space, and the number is joined with " - ".
    EXPECT_EQ(text8(v, ISSUER_NAME), " サンプル法人");
    EXPECT_EQ(text8(v, ISSUER_NUMBER), " 8 - 7001 - 1000 - 5901");
    EXPECT_EQ(text8(v, ISSUE_DATE), " 令和 06 年 01 月 31 日");
    // The other-article field stays disabled until kind 8 is chosen.
    EXPECT_FALSE(v.isEnabled(OTHER_ARTICLE));
    EXPECT_TRUE(v.isEnabled(P::IDC_ADD));
    EXPECT_TRUE(v.isShown(P::IDC_CREATE_LIST));

    type(v, YEAR, "6");
    type(v, NAME, "寄附一郎");
    type(v, ADDRESS, "東京都港区");
    type(v, DONOR_ID, "ID-1");
    FormTesting::choose(v, KIND, 1);
    // 45000 is the sum of page 1's two amounts, 15000 and 30000, once the second is typed in.
    type(v, TOTAL, "45000");
    typeDetail(0, "D-1", "15000");
    // The second detail lacks its amount: the box, its tab and the field marked in the widget.
    typeDetail(1, "D-2", "");
    // Tab 0 is shown when Add is clicked, so the test proves the error switches to tab 1 by
    // itself.
    selectTab(v, 0);
    FormTesting::click(v, P::IDC_ADD);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    // Message 9 names the missing field, and the title carries the screen's message id.
    EXPECT_EQ(boxes[0].text, message8(9, {"寄附金額"}));
    EXPECT_EQ(boxes[0].title, "Sorvanta - メッセージ表示：SD00C035");
    EXPECT_EQ(v.currentTab(P::IDC_DETAIL_TABS), 1);
    EXPECT_EQ(v.CurrentDetail(), 1);
    EXPECT_EQ(v.DetailsDlg().focusedId(), D_AMOUNT);
    EXPECT_TRUE(v.DetailsDlg().hasErrorMark(D_AMOUNT));
    EXPECT_EQ(text8(v.DetailsDlg(), D_NUMBER), "D-2");
    // The failed Add stored no new page; the list still counts one record.
    EXPECT_EQ(ctrl().getDeduclListCount(), 1);

    type(v.DetailsDlg(), D_AMOUNT, "30000");
    // A valid Add stores page 1 and opens an empty page 2 on the further-pages screen.
    FormTesting::click(v, P::IDC_ADD);
    EXPECT_TRUE(boxesShown().empty());
    ASSERT_EQ(activeScreen(), 481);
    ZqCE035_2PageView& w = further();
    // The success cleared the mark left in page 1's widget.
    EXPECT_FALSE(v.DetailsDlg().hasErrorMark(D_AMOUNT));
    EXPECT_EQ(text8(w, P::IDC_PAGE_TOP), "2/2");
    // The era and year labels of page 2 repeat page 1's values.
    EXPECT_EQ(text8(w, ERA_LABEL), "令和");
    EXPECT_EQ(text8(w, YEAR_LABEL), "6");
    EXPECT_EQ(w.controlAs<QTabBar>(P::IDC_DETAIL_TABS)->count(), 20);
    EXPECT_TRUE(w.isEnabled(P::IDC_PREV_TOP));
    EXPECT_FALSE(w.isEnabled(P::IDC_NEXT_TOP));
    selectTab(w, 14);
    typeDetailInto(w.DetailsDlg(), "D-15", "7000");
    // Complete stores page 2 and returns to the creation list. That row then holds the donor's
    // name and "2".
    FormTesting::click(w, P::IDC_COMPLETE);
    EXPECT_TRUE(boxesShown().empty());
    ASSERT_EQ(activeScreen(), 154);
    EXPECT_EQ(text8(view(154), 1136), "寄附一郎");
    EXPECT_EQ(text8(view(154), 1143), "2");

    // Signing from the list writes one delivery file for the whole certificate. It must validate
    // against the named schema.
    signAndSave(154, input_test::kCreationListSign);
    EXPECT_TRUE(boxesShown().empty());
    const auto files = deliveryFiles();
    ASSERT_EQ(files.size(), 1u);
    expectSignedAndValid(files, "DND004", "DND004-001.xsd");
    const std::string xml = testing_support::ReadFile(files[0]);
    // Values from both pages must appear in that single file.
    for (const char* value :
         {"寄附一郎", "東京都港区", "ID-1", "45000", "D-1", "D-2", "D-15", "15000", "30000", "7000"})
        EXPECT_NE(xml.find(value), std::string::npos) << value;
    // The result CSV names the written file.
    EXPECT_NE(resultCsv8().find(files[0].filename().string()), std::string::npos);
}

TEST_F(ZqCE035ViewTest, ADetailErrorIsMarkedAgainOnItsTabAndFollowsADeletedDetail) {
    // Page 1 holds seven valid details, D-1 to D-7, on tabs 0 to 6.
    DataKeyMap page = withDetails(firstPageItems(), 1, 7, "D-");
    page[DonationKKSDetailKeyTable()[6][1]] = "";  // detail 7 lacks its year
    openCertificate({page});
    ZqCE035_1PageView& v = first();
    ZqCE035_DetailsDlg& d = v.DetailsDlg();
    // Tab 2 is shown when Complete is clicked. Completion then switches to tab 6, whose detail is
    // faulty, and rowIndex holds that 0-based detail index.
    selectTab(v, 2);
    FormTesting::click(v, P::IDC_COMPLETE);
    ASSERT_EQ(boxesShown().size(), 1u);
    EXPECT_EQ(v.currentTab(P::IDC_DETAIL_TABS), 6);
    EXPECT_EQ(v.GetErrorInfo().rowIndex, 6);
    EXPECT_TRUE(d.hasErrorMark(D_YEAR));
    EXPECT_EQ(d.focusedId(), D_YEAR);

    // The mark belongs to the faulty detail: it goes when another tab is shown and returns with
    // tab 6.
    selectTab(v, 1);
    EXPECT_FALSE(d.hasErrorMark(D_YEAR));
    selectTab(v, 6);
    EXPECT_TRUE(d.hasErrorMark(D_YEAR));

    // Deleting detail 3 (answered No first: nothing changes) moves the erroneous detail to tab 6.
    selectTab(v, 2);
    // The script answers No to the delete confirmation, so detail 3 stays.
    platform::MessageBoxScript::start({platform::IDNO});
    FormTesting::click(v, P::IDC_DELETE_DETAIL);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    // Message 53 names the detail by its 1-based number, here "3" for tab 2.
    EXPECT_EQ(boxes[0].text, message8(53, {"3"}));
    EXPECT_EQ(boxes[0].style, 0x44u);
    EXPECT_EQ(text8(d, D_NUMBER), "D-3");
    platform::MessageBoxScript::start({platform::IDYES});
    FormTesting::click(v, P::IDC_DELETE_DETAIL);
    // After Yes, the later details move up one tab, so tab 2 shows D-4.
    EXPECT_EQ(text8(d, D_NUMBER), "D-4");
    // The kept error follows its detail: D-7 moved from index 6 to 5.
    EXPECT_EQ(v.GetErrorInfo().rowIndex, 5);
    EXPECT_EQ(shell_test::U8(v.DetailData()[5].at(158)), "D-7");
    // The freed last row is emptied but still carries all 12 keys.
    EXPECT_EQ(v.DetailData()[9].at(158), "");
    EXPECT_EQ(v.DetailData()[9].size(), 12u);
    // The record changes only with the next completion.
    EXPECT_EQ(stored(0, DonationKKSDetailKeyTable()[2][0]), "D-3");
    selectTab(v, 5);
    EXPECT_TRUE(d.hasErrorMark(D_YEAR));

    // Deleting the erroneous detail drops the mark; the completion then stores the shifted details
    // and empties the rows left over, so that no donation is stored twice.
    platform::MessageBoxScript::start({platform::IDYES});
    // Tab 5 now holds D-7, the faulty detail. Deleting it leaves only the confirmation box and
    // clears the error.
    FormTesting::click(v, P::IDC_DELETE_DETAIL);
    EXPECT_EQ(boxesShown().size(), 1u);
    EXPECT_EQ(v.GetErrorInfo().rowIndex, -1);
    EXPECT_FALSE(d.hasErrorMark(D_YEAR));
    FormTesting::click(v, P::IDC_COMPLETE);
    for (const auto& box : boxesShown()) ADD_FAILURE() << box.text;
    ASSERT_EQ(activeScreen(), 154);
    const auto& rows = DonationKKSDetailKeyTable();
    // D-3 and D-7 are gone. The two rows they vacate at the end are stored empty rather than as
    // copies of D-6 and D-7.
    const std::vector<std::string> numbers = {"D-1", "D-2", "D-4", "D-5", "D-6", "", ""};
    for (std::size_t t = 0; t < numbers.size(); ++t) EXPECT_EQ(stored(0, rows[t][0]), numbers[t]) << t;
}

TEST_F(ZqCE035ViewTest, AnEmptyPageIsRefusedOnTheFirstTab) {
    // An empty page-index list opens a new certificate without stored pages.
    openCertificate({});
    ZqCE035_1PageView& v = first();
    type(v, YEAR, "6");
    type(v, NAME, "寄附一郎");
    FormTesting::choose(v, KIND, 2);
    type(v, TOTAL, "0");
    // Tab 4 is shown, yet the empty-page error goes to the first tab.
    selectTab(v, 4);
    FormTesting::click(v, P::IDC_ADD);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    // Message 28 names the detail section and the first detail, with a full-width "１".
    EXPECT_EQ(boxes[0].text, message8(28, {"寄附の内訳", "１"}));
    EXPECT_EQ(v.currentTab(P::IDC_DETAIL_TABS), 0);
    EXPECT_TRUE(v.DetailsDlg().hasErrorMark(D_NUMBER));
    // A page item's error marks the page's field and no tab.
    type(v, YEAR, "");
    FormTesting::click(v, P::IDC_COMPLETE);
    ASSERT_EQ(boxesShown().size(), 1u);
    // A page-level error marks only that field. rowIndex -1 means no detail, and the detail
    // widget's mark goes.
    EXPECT_EQ(v.ErrorHighlight(), std::vector<int>{YEAR});
    EXPECT_EQ(v.GetErrorInfo().rowIndex, -1);
    EXPECT_FALSE(v.DetailsDlg().hasErrorMark(D_NUMBER));
}

TEST_F(ZqCE035ViewTest, TheScreensHandThePageOverBetweenPageOneAndTheFurtherPages) {
    // Four pages: page 1 with page items and detail P1-1, then pages 2 to 4, each with detail
    // Pn-1.
    const DataKeyMap page1 = withDetails(firstPageItems(), 1, 1, "P1-");
    std::vector<DataKeyMap> pages = {page1};
    for (int p = 2; p <= 4; ++p) pages.push_back(withDetails({}, 1, 1, "P" + std::to_string(p) + "-"));
    openCertificate(pages);
    ZqCE035_1PageView& v = first();
    ZqCE035_2PageView& w = further();
    // Page 1 has no previous page but has a next one.
    EXPECT_FALSE(v.isEnabled(P::IDC_PREV_TOP));
    EXPECT_TRUE(v.isEnabled(P::IDC_NEXT_BOTTOM));

    // Next on page 1 hands over to screen 481, which shows page 2.
    FormTesting::click(v, P::IDC_NEXT_BOTTOM);
    ASSERT_EQ(activeScreen(), 481);
    EXPECT_EQ(w.GetPage(), 2);
    EXPECT_EQ(text8(w.DetailsDlg(), D_NUMBER), "P2-1");
    // Add on page 2 of 4: an empty page 3 of 5 on this screen.
    FormTesting::click(w, P::IDC_ADD);
    ASSERT_EQ(activeScreen(), 481);
    EXPECT_EQ(text8(w, P::IDC_PAGE_TOP), "3/5");
    EXPECT_EQ(text8(w.DetailsDlg(), D_NUMBER), "");
    // The insert shifted the old page 3 to 0-based index 3, now page 4.
    EXPECT_EQ(stored(3, DonationKKSDetailKeyTable()[0][0]), "P3-1");
    // Delete page 3 of 5 shows the former page 4 as page 3.
    platform::MessageBoxScript::start({platform::IDYES});
    // Confirmed Yes removes page 3. The old page 4 becomes page 3 of 4.
    FormTesting::click(w, P::IDC_DELETE);
    EXPECT_EQ(text8(w, P::IDC_PAGE_TOP), "3/4");
    EXPECT_EQ(text8(w.DetailsDlg(), D_NUMBER), "P3-1");
    // Choosing 1 in a page chooser goes back to the first-page screen.
    FormTesting::choose(w, P::IDC_PAGE_BOTTOM, 0);
    ASSERT_EQ(activeScreen(), 479);
    EXPECT_EQ(v.GetPage(), 1);
    EXPECT_EQ(text8(v.DetailsDlg(), D_NUMBER), "P1-1");
    // Index 3 means page 4, so screen 481 takes over again.
    FormTesting::choose(v, P::IDC_PAGE_TOP, 3);
    ASSERT_EQ(activeScreen(), 481);
    EXPECT_EQ(text8(w, P::IDC_PAGE_TOP), "4/4");
    // Previous moves from 4 to 3 to 2 on screen 481. A third press reaches page 1 and screen 479.
    FormTesting::click(w, P::IDC_PREV_TOP);
    FormTesting::click(w, P::IDC_PREV_TOP);
    ASSERT_EQ(activeScreen(), 481);
    FormTesting::click(w, P::IDC_PREV_TOP);
    ASSERT_EQ(activeScreen(), 479);
}

TEST_F(ZqCE035ViewTest, DeletingPagesKeepsTheCertificateWhole) {
    // Each case builds a certificate, deletes one page, and states the screen, page count and
    // first detail shown afterwards.
    struct Case {
        const char* name;
        int pages;
        int page2Details;  // on page 2
        int deleteOn;      // page
        int screenAfter;
        int countAfter;
        const char* firstDetailAfter;  // on the page shown
    };
    const Case cases[] = {
        {"the only page", 1, 0, 1, 479, 1, ""},
        {"page 1 whose page 2 holds 15 details", 2, 15, 1, 479, 2, "Q-1"},
        {"page 1 whose page 2 holds 10 details", 2, 10, 1, 479, 1, "Q-1"},
        {"page 2 of 2", 2, 1, 2, 479, 1, "D-1"},
        {"page 2 of 3", 3, 1, 2, 481, 2, "R-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // TearDown and SetUp give each case a fresh controller and views.
        TearDown();
        SetUp();
        // Page 1 always holds D-1 and D-2. Page 2 holds Q- details and page 3 one R- detail, as
        // the case asks.
        std::vector<DataKeyMap> pages = {withDetails(firstPageItems(), 1, 2, "D-")};
        if (c.pages >= 2) pages.push_back(withDetails({}, 1, c.page2Details, "Q-"));
        if (c.pages >= 3) pages.push_back(withDetails({}, 1, 1, "R-"));
        openCertificate(pages);
        // A page-2 deletion is reached through Next on page 1.
        if (c.deleteOn == 2) FormTesting::click(first(), P::IDC_NEXT_TOP);
        ZqCE035PageView& shown = c.deleteOn == 1 ? static_cast<ZqCE035PageView&>(first()) : further();
        platform::MessageBoxScript::start({platform::IDYES});
        FormTesting::click(shown, P::IDC_DELETE);
        auto boxes = boxesShown();
        ASSERT_EQ(boxes.size(), 1u);
        // Every case shows the same message 44 after the deletion.
        EXPECT_EQ(boxes[0].text, message8(44, {"本控除証明書等"}));
        ASSERT_EQ(activeScreen(), c.screenAfter);
        EXPECT_EQ(ctrl().getDeduclListCount(), c.countAfter);
        auto& now = static_cast<ZqCE035PageView&>(*vc().GetView(c.screenAfter));
        EXPECT_EQ(text8(now.DetailsDlg(), D_NUMBER), c.firstDetailAfter);
        // With 15 details on page 2, deleting page 1 moves Q-1 to Q-10 onto page 1's 10 tabs. The
        // second page then starts with Q-11. With only 10 details, one page is left.
        if (c.page2Details == 15) {
            EXPECT_EQ(stored(1, DonationKKSDetailKeyTable()[0][0]), "Q-11");
        }
    }
}

TEST_F(ZqCE035ViewTest, TheAddButtonAllowsFiftyOnePagesOnBothScreens) {
    for (int pages : {50, 51}) {
        SCOPED_TRACE(pages);
        TearDown();
        SetUp();
        // Every page is a one-detail page, except page 1, which gets the page items.
        std::vector<DataKeyMap> all(static_cast<std::size_t>(pages), withDetails({}, 1, 1, "X-"));
        all[0] = withDetails(firstPageItems(), 1, 1, "D-");
        openCertificate(all);
        // Add is enabled on either screen only while fewer than 51 pages exist.
        EXPECT_EQ(first().isEnabled(P::IDC_ADD), pages < 51);
        // Index pages-1 picks the last page, which screen 481 shows.
        FormTesting::choose(first(), P::IDC_PAGE_TOP, pages - 1);
        ASSERT_EQ(activeScreen(), 481);
        EXPECT_EQ(further().isEnabled(P::IDC_ADD), pages < 51);
        if (pages == 50) {
            // Adding a page at 50 reaches the limit of 51 and disables Add on the new page.
            FormTesting::click(further(), P::IDC_ADD);
            EXPECT_EQ(text8(further(), P::IDC_PAGE_TOP), "51/51");
            EXPECT_FALSE(further().isEnabled(P::IDC_ADD));
        }
    }
}

TEST_F(ZqCE035ViewTest, EachDonationKindShowsItsArticleAndAnyChangeDiscardsTheOtherArticle) {
    openCertificate({});
    ZqCE035_1PageView& v = first();
    // The kind chooser holds 9 kinds. Each has an article, except 0 and 8, which show none.
    ASSERT_EQ(v.itemCount(KIND), 9);
    const std::vector<const char*> articles = {
        "",
        kArticleCommon,
        kArticleCommon,
        kArticleCommon,
        kArticleCommon,
        "所得税法第78条２項及び租税特別措置法第41条の18第２項",
        "所得税法第78条２項、租税特別措置法第41条の18の２第２項及び法人税法第37条第４項（租税特別措置法第66条"
        "の11の"
        "２第２項により読み替えて適用する場合）",
        "所得税法第78条２項、租税特別措置法第41条の18の３第１項及び法人税法第37条第３項",
        "",
    };
    for (int kind = 0; kind <= 8; ++kind) {
        SCOPED_TRACE(kind);
        // Each round first types an other article under kind 8. Then any choice, even kind 8
        // again, must empty that field.
        FormTesting::choose(v, KIND, 8);
        type(v, OTHER_ARTICLE, "独自の条文");
        FormTesting::choose(v, KIND, kind);
        EXPECT_EQ(text8(v, ARTICLE), articles[static_cast<std::size_t>(kind)]);
        // Only kind 8 enables the other-article field.
        EXPECT_EQ(v.isEnabled(OTHER_ARTICLE), kind == 8);
        EXPECT_EQ(text8(v, OTHER_ARTICLE), "");
    }
    // A reopened page shows its kind's article, whatever was stored, and the other article's field
    // follows the kind.
    DataKeyMap page = withDetails(firstPageItems(), 1, 1, "D-");
    // A stored page of kind 8 with an old article and an other article.
    page[154] = "8";
    page[155] = Mb("古い条文");
    page[156] = Mb("独自の条文");
    ASSERT_TRUE(ctrl().updateDeduclListData(0, page));
    // Switching to page 0 again reloads the updated record.
    vc().SwitchView(479, 154, 0);
    // The shown article comes from the kind, not from key 155. The other article and its enabled
    // state follow kind 8.
    EXPECT_EQ(text8(v, ARTICLE), "");
    EXPECT_EQ(text8(v, OTHER_ARTICLE), "独自の条文");
    EXPECT_TRUE(v.isEnabled(OTHER_ARTICLE));
    // Stored kind 5 shows its own article and disables the other-article field.
    page[154] = "5";
    ASSERT_TRUE(ctrl().updateDeduclListData(0, page));
    vc().SwitchView(479, 154, 0);
    EXPECT_EQ(text8(v, ARTICLE), articles[5]);
    EXPECT_FALSE(v.isEnabled(OTHER_ARTICLE));
}

TEST_F(ZqCE035ViewTest, TheIssuerNumberIsBlankWhenTheMainScreenStoredNone) {
    openCertificate({}, true);
    EXPECT_EQ(text8(first(), ISSUER_NUMBER), " 8 - 7001 - 1000 - 5901");
    // The views are reset so the second opening reads the common data without keys 4 to 7.
    vc().ResetViews();
    openCertificate({}, false);
    EXPECT_EQ(text8(first(), ISSUER_NUMBER), "");
}

TEST_F(ZqCE035ViewTest, FreeTextFieldsTakePastesAtTheSelectionWithoutLineBreaks) {
    openCertificate({});
    ZqCE035_1PageView& v = first();
    auto* name = v.controlAs<QPlainTextEdit>(NAME);
    // The selection covers position 2 to 3 of the four-character name.
    v.setText(NAME, Mb("寄附一郎"));
    QTextCursor cursor = name->textCursor();
    cursor.setPosition(2);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    name->setTextCursor(cursor);
    // The pasted CR LF is dropped, so "二行" replaces the selected character. The cursor ends after
    // the inserted text, at position 4.
    FormTesting::paste(v, NAME, "二\r\n行");
    EXPECT_EQ(text8(v, NAME), "寄附二行郎");
    EXPECT_EQ(name->textCursor().position(), 4);
    // Cut at the field's limit, at a whole character.
    v.setText(NAME, std::string(197, 'a'));
    name->moveCursor(QTextCursor::End);
    FormTesting::paste(v, NAME, "漢字");
    EXPECT_EQ(v.text(NAME), std::string(197, 'a') + Mb("漢"));
    // An empty clipboard removes the selection.
    v.setText(NAME, Mb("寄附一郎"));
    name->selectAll();
    // With the clipboard empty, Ctrl+V still deletes the selected text.
    QApplication::clipboard()->clear();
    v.setFocusTo(NAME);
    FormTesting::key(v, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(v.text(NAME), "");
    // Neither the read-only article nor a disabled field is changed.
    FormTesting::paste(v, ARTICLE, "貼付");
    EXPECT_EQ(text8(v, ARTICLE), "");
    FormTesting::paste(v, OTHER_ARTICLE, "貼付");
    EXPECT_EQ(text8(v, OTHER_ARTICLE), "");
    // Return goes into none of them.
    v.setText(ADDRESS, Mb("港区"));
    v.setFocusTo(ADDRESS);
    // Return inserts no line break into the address.
    FormTesting::key(v, Qt::Key_Return);
    EXPECT_EQ(text8(v, ADDRESS), "港区");
}

TEST_F(ZqCE035ViewTest, TabGoesIntoTheDetailAndOnToItsDeleteButton) {
    openCertificate({});
    ZqCE035_1PageView& v = first();
    ZqCE035_DetailsDlg& d = v.DetailsDlg();
    // Tab from the tab bar enters the detail at its number field, and Backtab there leaves it
    // again.
    v.setFocusTo(P::IDC_DETAIL_TABS);
    FormTesting::key(v, Qt::Key_Tab);
    EXPECT_EQ(d.focusedId(), D_NUMBER);
    FormTesting::key(d, Qt::Key_Backtab);
    EXPECT_EQ(v.focusedId(), P::IDC_DETAIL_TABS);
    // The cancel box is the detail's last field, so Tab leaves the widget. The move is waited for
    // rather than checked at once.
    d.setFocusTo(D_CANCEL);
    FormTesting::key(d, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.focusedId() == P::IDC_DELETE_DETAIL; }, 2000));
    // Backtab from the delete-detail button skips the widget and returns to the tab bar.
    FormTesting::key(v, Qt::Key_Backtab);
    EXPECT_EQ(v.focusedId(), P::IDC_DETAIL_TABS);
    // Elsewhere Tab moves within the detail, and Enter ends nothing.
    d.setFocusTo(D_YEAR);
    FormTesting::key(d, Qt::Key_Tab);
    EXPECT_EQ(d.focusedId(), D_MONTH);
    FormTesting::key(d, Qt::Key_Return);
    // Return and Escape leave the detail widget in place.
    FormTesting::key(d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
}

// The screen round the detail may scroll; the detail never by itself, on the tall first page as on
// the further pages.
TEST_F(ZqCE035ViewTest, EveryFieldOfTheDetailShowsWholeInsideItsTabOnEveryPage) {
    // Checks that every field and every label of a page's detail widget lies wholly inside the
    // widget.
    auto expectWhole = [](ZqCE035PageView& page) {
        ZqCE035_DetailsDlg& d = page.DetailsDlg();
        for (int id : {D_NUMBER, D_YEAR, D_MONTH, D_DAY, D_NAME, D_CORP1, D_CORP2, D_CORP3, D_CORP4, D_AMOUNT,
                       D_REMARK, D_CANCEL})
            EXPECT_TRUE(FormTesting::inView(d.control(id), &d)) << id;
        for (QLabel* label : d.findChildren<QLabel*>())
            EXPECT_TRUE(FormTesting::inView(label, &d)) << label->text().toStdString();
    };
    // The smallest work area the program serves, on which the first page scrolls.
    struct SmallestWorkArea {
        // The work area is set for the test, and the destructor resets it, so later tests see the
        // normal area even if an assertion returns early.
        SmallestWorkArea() { platform::WorkArea::setForTesting(QRect(0, 0, 1366, 768), QMargins(4, 28, 4, 4)); }
        ~SmallestWorkArea() { platform::WorkArea::setForTesting({}); }
    } workArea;
    openCertificate({withDetails(firstPageItems(), 1, 1, "P1-"), withDetails({}, 1, 1, "P2-")});
    {
        SCOPED_TRACE("first page");
        expectWhole(first());
        // Focus on the delete-detail button and pending events processed before the whole window
        // is rendered.
        first().setFocusTo(P::IDC_DELETE_DETAIL);
        QApplication::processEvents();
        shell_test::RenderScreen(*first().window(), "ZqCE035_1PageView_framed.png");
    }
    // The same check runs on the further-pages screen after Next.
    FormTesting::click(first(), P::IDC_NEXT_BOTTOM);
    ASSERT_EQ(activeScreen(), 481);
    SCOPED_TRACE("further page");
    expectWhole(further());
}

TEST_F(ZqCE035ViewTest, GoingBackToTheCreationListRemovesANewCertificateAndRestoresAnOldOne) {
    // A new certificate, page 1 stored on the way to page 2, then given up.
    setCommonKKS();
    ASSERT_TRUE(ctrl().addContractor());
    ASSERT_TRUE(ctrl().selectContractor(0));
    ctrl().backupRezodeData();
    // Index -1 opens page 1 of a new certificate. Storing record 0 and reopening with index 0
    // stands for page 1 having been saved.
    vc().SwitchView(479, 154, -1);
    ZqCE035_1PageView& v = first();
    ASSERT_TRUE(ctrl().updateDeduclListData(0, withDetails(firstPageItems(), 1, 1, "D-")));
    vc().SwitchView(479, 154, 0);
    FormTesting::click(v, P::IDC_ADD);
    ASSERT_EQ(activeScreen(), 481);
    // No to the leaving question keeps screen 481.
    platform::MessageBoxScript::start({platform::IDNO});
    FormTesting::click(further(), P::IDC_CREATE_LIST);
    EXPECT_EQ(activeScreen(), 481);
    platform::MessageBoxScript::start({platform::IDYES});
    // Yes shows message 42 and returns to the list. The new certificate is removed, contractor
    // included.
    FormTesting::click(further(), P::IDC_CREATE_LIST);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message8(42));
    ASSERT_EQ(activeScreen(), 154);
    EXPECT_EQ(ctrl().getContractorCount(), 0);

    // An existing certificate: its pages come back as the list opened them, and the kept error goes.
    openCertificate({withDetails(firstPageItems(), 1, 1, "D-")});
    type(v.DetailsDlg(), D_NUMBER, "D-9");
    type(v.DetailsDlg(), D_YEAR, "");
    // An Add with an empty year keeps an error on detail 0. A second Add, with the year filled in,
    // stores D-9 and goes to page 2.
    FormTesting::click(v, P::IDC_ADD);
    EXPECT_EQ(v.GetErrorInfo().rowIndex, 0);
    type(v.DetailsDlg(), D_YEAR, "2024");
    FormTesting::click(v, P::IDC_ADD);
    ASSERT_EQ(activeScreen(), 481);
    EXPECT_EQ(stored(0, DonationKKSDetailKeyTable()[0][0]), "D-9");
    platform::MessageBoxScript::start({platform::IDYES});
    // Going back restores the backup: the contractor stays, the page added by Add is gone, and the
    // detail is D-1 again.
    FormTesting::click(further(), P::IDC_CREATE_LIST);
    ASSERT_EQ(activeScreen(), 154);
    EXPECT_EQ(ctrl().getContractorCount(), 1);
    EXPECT_EQ(ctrl().getDeduclListCount(), 1);
    EXPECT_EQ(stored(0, DonationKKSDetailKeyTable()[0][0]), "D-1");
}

TEST_F(ZqCE035ViewTest, APageTheFurtherPagesScreenCannotReadShowsTheSystemError) {
    openCertificate({withDetails(firstPageItems(), 1, 1, "D-")});
    // Boxes from the setup are drained, so only the switch's box is counted.
    boxesShown();
    // Screen 481 is asked for page index 3 of a one-page certificate and reports it in an
    // error-detail box.
    vc().SwitchView(481, 479, 3);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "エラー詳細表示");
}

TEST_F(ZqCE035ViewTest, FieldsSetTheirInputModeWhenTheyTakeTheFocus) {
    openCertificate({});
    ZqCE035_1PageView& v = first();
    // Focus-in handlers see only the moves inside an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.window()));
    platform::Form& d = v.DetailsDlg();
    const struct {
        platform::Form* form;
        int id;
        int scope;
    } cases[] = {
        {&v, YEAR, platform::IS_ONECHAR},      {&v, DONOR_ID, platform::IS_ONECHAR},
        {&v, TOTAL, platform::IS_ONECHAR},     {&v, NAME, platform::IS_HIRAGANA},
        {&v, ADDRESS, platform::IS_HIRAGANA},  {&d, D_NUMBER, platform::IS_ONECHAR},
        {&d, D_YEAR, platform::IS_ONECHAR},    {&d, D_CORP4, platform::IS_ONECHAR},
        {&d, D_AMOUNT, platform::IS_ONECHAR},  {&d, D_NAME, platform::IS_HIRAGANA},
        {&d, D_REMARK, platform::IS_HIRAGANA},
    };
    for (const auto& c : cases) {
        // Focus first moves to Complete, so each field gets a fresh focus-in. The scope is read
        // only once the field really has focus.
        v.setFocusTo(P::IDC_COMPLETE);
        c.form->control(c.id)->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.form->focusedId() == c.id; }, 2000));
        EXPECT_EQ(platform::InputModes::inputScope(c.form->control(c.id)), c.scope) << c.id;
    }
}

TEST_F(ZqCE035ViewTest, TheDetailWidgetMovesOneDetailInAndOut) {
    // The widget stands alone here, without a page or controller.
    ZqCE035_DetailsDlg d;
    const std::vector<std::pair<int, int>> limits = {
        {D_NUMBER, 50}, {D_YEAR, 4},  {D_MONTH, 2}, {D_DAY, 2},     {D_NAME, 40},   {D_CORP1, 1},
        {D_CORP2, 4},   {D_CORP3, 4}, {D_CORP4, 4}, {D_AMOUNT, 13}, {D_REMARK, 100}};
    // Each field's input limit in bytes.
    for (const auto& [id, bytes] : limits) EXPECT_EQ(d.limit(id), bytes) << id;

    // Only the exact text "1" ticks the box.
    const std::vector<std::pair<const char*, bool>> cancels = {
        {"1", true}, {"0", false}, {"01", false}, {" 1", false}, {nullptr, false}};
    // Every round sets the number only. The amount left by nothing shows empty, and the cancel box
    // depends on key 169 alone.
    for (const auto& [cancel, ticked] : cancels) {
        SCOPED_TRACE(cancel ? cancel : "absent");
        DataKeyMap detail = {{158, "N-1"}};
        if (cancel) detail[169] = cancel;
        d.SetData(detail);
        EXPECT_EQ(d.isChecked(D_CANCEL), ticked);
        EXPECT_EQ(d.text(D_NUMBER), "N-1");
        EXPECT_EQ(d.text(D_AMOUNT), "");
    }
    d.SetData({{169, "1"}, {167, "500"}});
    // SetData with an empty map resets values left from the previous data rather than keeping
    // them.
    d.SetData({});
    EXPECT_FALSE(d.isChecked(D_CANCEL));
    EXPECT_EQ(d.text(D_AMOUNT), "");

    // Every key is written, and a remark keeps its line breaks.
    d.SetData({{168, "a\r\nb"}});
    // After ClearData, GetData writes all 12 keys: empty text, and "0" for the unticked cancel
    // box.
    d.ClearData();
    DataKeyMap out;
    d.GetData(out);
    ASSERT_EQ(out.size(), 12u);
    for (const auto& [key, value] : out) EXPECT_EQ(value, key == 169 ? "0" : "") << key;
    // The remark's CR LF comes back out unchanged.
    d.SetData({{168, "a\r\nb"}});
    d.GetData(out);
    EXPECT_EQ(out[168], "a\r\nb");

    // The error's field is focused and marked; an item of the page changes nothing.
    ErrorInfo error;
    // Key 167 is the amount, so its field is marked and focused.
    error.itemKey = 167;
    d.SetErrorHighlight(error);
    EXPECT_TRUE(d.hasErrorMark(D_AMOUNT));
    EXPECT_EQ(d.focusedId(), D_AMOUNT);
    // Key 150 is not a detail key, so the highlight list still holds only the amount field.
    error.itemKey = 150;
    d.SetErrorHighlight(error);
    EXPECT_EQ(d.HighlightList(), std::vector<int>{D_AMOUNT});
    d.ClearErrorHighlight();
    EXPECT_FALSE(d.hasErrorMark(D_AMOUNT));
}

TEST_F(ZqCE035ViewTest, RendersBothPagesAndTheDetail) {
    setCommonKKS();
    ASSERT_TRUE(ctrl().addContractor());
    ASSERT_TRUE(ctrl().selectContractor(0));
    // Two pages are stored: page 1 with three details and page 2 with two.
    fillCertificates(1, withDetails(firstPageItems(), 1, 3, "D-"));
    fillCertificates(1, withDetails({}, 1, 2, "Q-"));
    ZqCE035_1PageView page1;
    // Standalone views need the controllers, initial update, source screen and page index in this
    // order before they can show stored data. InitView takes the 0-based page.
    page1.SetControllers(&vc(), &ctrl());
    page1.OnInitialUpdate();
    page1.SetFromView(154);
    page1.InitView(0);
    render(page1, "ZqCE035_1PageView.png");
    ZqCE035_2PageView page2;
    page2.SetControllers(&vc(), &ctrl());
    page2.OnInitialUpdate();
    page2.SetFromView(479);
    page2.InitView(1);
    render(page2, "ZqCE035_2PageView.png");
    ZqCE035_DetailsDlg detail;
    // A detail with every field filled and the cancel box ticked, for the widget's picture.
    detail.SetData(DataKeyMap{{158, "D-1"},
                              {159, "2024"},
                              {160, "3"},
                              {161, "15"},
                              {162, Mb("寄附先法人")},
                              {163, "9"},
                              {164, "0000"},
                              {165, "0000"},
                              {166, "0000"},
                              {167, "10000"},
                              {168, Mb("備考です")},
                              {169, "1"}});
    render(detail, "ZqCE035_DetailsDlg.png");
}

}  // namespace
