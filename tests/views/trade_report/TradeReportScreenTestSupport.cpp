/*
 * Builds what the trade-report screen tests share: the two editions that parametrize them, a
 * dealer's common items, a stored report taken from the converter tests' sample record, and
 * helpers that open a contractor and fill tab-page fields. Editions() feeds the gtest parameter.
 * Every other method reads the running edition through GetParam(): its screen id, its kind (23
 * second, 19 first) and its control ids. open() stores common data and reports through the
 * controller first, then switches to the screen and activates its window, so later typing reaches
 * a live form.
 */
#include "TradeReportScreenTestSupport.h"

#include <QTest>
#include <ostream>

#include "ConverterTestSupport.h"
#include "controller/ZqCRezodeCtrl.h"
#include "platform/FormTesting.h"
#include "views/framework/ZqCTabPage.h"
#include "views/framework/ZqCViewController.h"
#include "views/shell/SignAndSaveTestSupport.h"
#include "views/trade_report/ZqCTradeReportView.h"
#include "views/trade_report/ZqCTradeTabPage.h"

namespace trade_screen_test {

namespace {

// Every id of the holder block and of the annual amounts lies at the same offset from its first.
Ids MakeIds(int page, int holder, int tabs, int amounts, int broker) {
    // Arguments fill the Ids fields in declaration order: 8 page controls (page + 4 to page + 7
    // and page + 10 unused), 17 holder fields, 3 tabs, 14 amounts and 5 broker fields, 47 in all.
    // For the second edition, page 2434 gives pageTop 2435 and taxYear 2447.
    return Ids{page + 1,    page + 2,    page + 3,    page + 8,     page + 9,     page + 11,    page + 12,
               page + 13,   holder,      holder + 1,  holder + 2,   holder + 3,   holder + 4,   holder + 5,
               holder + 6,  holder + 7,  holder + 8,  holder + 9,   holder + 10,  holder + 11,  holder + 12,
               holder + 13, holder + 14, holder + 15, holder + 16,  tabs,         tabs + 1,     tabs + 2,
               amounts,     amounts + 1, amounts + 2, amounts + 3,  amounts + 4,  amounts + 5,  amounts + 6,
               amounts + 7, amounts + 8, amounts + 9, amounts + 10, amounts + 11, amounts + 12, amounts + 13,
               broker,      broker + 1,  broker + 2,  broker + 3,   broker + 4};
}

// Turns an era number into its name: "5" gives 令和 and "4" gives 平成. An empty string, 0 or any
// number outside 1 to 5 gives an empty name. std::stoi throws on text that does not start with a
// digit.
std::string eraName(const std::string& number) {
    static const char* const kNames[] = {"", "明治", "大正", "昭和", "平成", "令和"};
    const int era = number.empty() ? 0 : std::stoi(number);
    return shell_test::Mb(era >= 1 && era <= 5 ? kNames[era] : "");
}

}  // namespace

const std::vector<Edition>& Editions() {
    static const std::vector<Edition> editions = {
        {"second",
         2430,
         23,
         "trade_report_second_form",
         0,
         "6",
         "令和",
         "5",
         "SPB385",
         "SPB385-001.xsd",
         2431,
         2432,
         2433,
         6,
         {"配当等の額", "源泉徴収税額(所得税)", "配当割額(住民税)", "特別分配金の額", "上場株式配当等控除額",
          "外国所得税の額"},
         MakeIds(2434, 2448, 2465, 2468, 2482)},
        {"first",
         158,
         19,
         "trade_report",
         1,
         "30",
         "平成",
         "4",
         "SPA385",
         "SPA385-001.xsd",
         159,
         160,
         161,
         5,
         {"配当等の額", "源泉徴収税額(所得税)", "配当割額(住民税)", "特別分配金の額", "外国所得税の額"},
         MakeIds(1600, 1620, 1650, 1700, 1790)},
    };
    return editions;
}

void PrintTo(const Edition& edition, std::ostream* out) {
    *out << edition.name;
}

ZqCTradeReportView& TradeReportScreenTest::screen() const {
    return static_cast<ZqCTradeReportView&>(view(GetParam().screenId));
}

// Key 33 joins the era number with a two-digit year: the second edition gives "5" + "0" + "6" =
// "506", and the first gives "4" + "30" = "430".
DataKeyMap TradeReportScreenTest::common() const {
    const Edition& e = GetParam();
    return {{1, "385"},
            {2, "0"},
            {3, "1"},
            {4, "8"},
            {5, "7001"},
            {6, "1000"},
            {7, "5901"},
            {10, shell_test::Mb("サンプル証券株式会社")},
            {19, shell_test::Mb(e.eraName)},
            {20, e.eraNumber},
            {21, e.mainYear},
            {22, shell_test::Mb("東京都中央区１－１")},
            {23, shell_test::Mb("サンプル証券株式会社")},
            {24, "03"},
            {25, "1234"},
            {26, "5678"},
            {32, "0"},
            {33, std::string(e.eraNumber) + (std::string(e.mainYear).size() == 1 ? "0" : "") + e.mainYear}};
}

DataKeyMap TradeReportScreenTest::report() const {
    const bool first = GetParam().kind == 19;
    // Takes the converter kind named by the edition's record and keeps only keys 417 to 682 of its
    // sample.
    for (const converter_test::EncodedKind& kind : converter_test::encodedKinds()) {
        if (std::string(kind.name) != GetParam().record) continue;
        DataKeyMap all = converter_test::certificateItems(kind, kind.record());
        DataKeyMap items;
        for (const auto& [key, value] : all)
            if (key >= 417 && key <= 682) items[key] = value;
        // The sample keeps the dates as the CSV file does; the screen keeps the era names as well.
        if (first) {
            // The first edition's sample holds each date as one code of era digit and year. The
            // code is split into era number and year, with stoi dropping a leading zero, so "405"
            // gives 428 "4" and 429 "5". at() throws if the key is missing.
            const std::string opening = items.at(433);
            items[428] = opening.substr(0, 1);
            items[429] = std::to_string(std::stoi(opening.substr(1)));
            const std::string transfer = items.at(462);
            items[458] = transfer.substr(0, 1);
            items[459] = std::to_string(std::stoi(transfer.substr(1)));
            items[457] = eraName(items[458]);
        } else {
            items[457] = eraName(items.at(458));
            // A date without an era keeps era number 0.
            for (DATA_KEY key = 458; key <= 513; key += 11)
                if (items[key].empty()) items[key] = "0";
            // Delivery columns are 21 keys apart and each has two dates: 527 and 532, 548 and 553,
            // 569 and 574, 590 and 595.
            for (DATA_KEY key = 527; key <= 590; key += 21)
                for (DATA_KEY date : {key, key + 5})
                    if (items[date].empty()) items[date] = "0";
            // The listed-share deduction of the dividends (内書き and 外書き, row ④ and ⑨), none.
            for (DATA_KEY key : {665, 666, 673, 674}) items[key] = "0";
        }
        // These names are derived last, so in the first edition 427 uses the 428 just split from
        // 433.
        items[422] = eraName(items.at(423));
        items[427] = eraName(items.at(428));
        return items;
    }
    // This is reached only when no converter kind has the record's name. The failure is non-fatal,
    // and the test goes on with an empty report.
    ADD_FAILURE() << "no sample " << GetParam().record;
    return {};
}

// Each ASSERT returns from open() at once when it fails. Each report is inserted and then filled
// at the same index. The data is backed up after all reports are stored and before the screen
// opens. The third SwitchView argument is -1 with no report and 0 otherwise.
void TradeReportScreenTest::open(const std::vector<DataKeyMap>& reports) {
    ctrl().setCommonData(common());
    ASSERT_TRUE(ctrl().addContractor());
    ASSERT_TRUE(ctrl().selectContractor(static_cast<unsigned>(ctrl().getContractorCount() - 1)));
    for (std::size_t i = 0; i < reports.size(); ++i) {
        ASSERT_TRUE(ctrl().insertDeduclListData(static_cast<int>(i)));
        ASSERT_TRUE(ctrl().updateDeduclListData(static_cast<int>(i), reports[i]));
    }
    ctrl().backupRezodeData();
    vc().SwitchView(GetParam().screenId, 154, reports.empty() ? -1 : 0);
    ASSERT_EQ(activeScreen(), GetParam().screenId);
    activate();
}

DataKeyMap TradeReportScreenTest::stored(int index) {
    DataKeyMap record;
    EXPECT_TRUE(ctrl().getDeduclListData(index, record));
    return record;
}

// Lets FocusItem mark the field as the error control, reads that id, then clears the mark so later
// checks of error marks start clean. A key the page does not show leaves the id at 0.
int TradeReportScreenTest::FieldOf(ZqCTabPage& page, DATA_KEY key) {
    page.FocusItem(key);
    const int id = page.ErrorControl();
    page.ClearErrorControl();
    return id;
}

void TradeReportScreenTest::typeTransfer(int index, const char* kind, const char* issue, const char* amount,
                                         const char* month) {
    screen().Tabs(0).Select(index);
    ZqCTabPage& page = Page(0, index);
    // Each transfer column spans 11 keys, so index 2 starts at 474.
    const DATA_KEY base = 452 + 11 * index;
    // The era's own key: its number in the second edition, its name in the first.
    const DATA_KEY era = GetParam().kind == 23 ? base + 6 : base + 5;
    type(page, FieldOf(page, base), kind);
    type(page, FieldOf(page, base + 1), issue);
    type(page, FieldOf(page, base + 3), "100");
    type(page, FieldOf(page, base + 4), amount);
    platform::FormTesting::choose(page, FieldOf(page, era), 1);  // 令和
    type(page, FieldOf(page, base + 7), "6");
    type(page, FieldOf(page, base + 8), month);
    type(page, FieldOf(page, base + 9), "15");
    type(page, FieldOf(page, base + 2), "一般");
}

ZqCTabPage& TradeReportScreenTest::Page(int group, int index) const {
    return screen().Tabs(group).Page(index);
}

// Waits until the window is active so that key events sent afterwards reach the screen.
void TradeReportScreenTest::activate() {
    screen().window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen().window()));
}

bool TradeReportScreenTest::focusIs(platform::Form& form, int id) {
    return QTest::qWaitFor([&] { return form.focusedId() == id; }, 2000);
}

void TradeReportScreenTest::typeAndLeave(int id, const std::string& utf8) {
    type(screen(), id, utf8);
    platform::FormTesting::key(screen(), Qt::Key_Tab);
}

}  // namespace trade_screen_test
