// The preview names every box of a certificate as the screen that types it names the field: each
// item of a form's page is compared, as a user reads both, with the caption that stands before its
// field on the built screen. A caption the screen gives several fields (開始日, 期間) names a box only
// under its heading, so the page must put the box under the same heading. Where no screen shows an
// item, the page keeps the form's own name of it, listed here.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "converter/FormLayout.h"
#include "converter/Forms.h"
#include "module/SlipFormFiles.h"
#include "module/ZqCXMLConverterKGC.h"
#include "platform/Cp932.h"
#include "platform/FormTesting.h"
#include "views/framework/ScreenCaptions.h"
#include "views/framework/ZqCTabPage.h"
#include "views/insurance/CZqCE011Dlg.h"
#include "views/insurance/ZqCE010View.h"
#include "views/insurance/ZqCE020View.h"
#include "views/insurance/ZqCE030View.h"
#include "views/insurance/ZqCE035_1PageView.h"
#include "views/insurance/ZqCE035_DetailsDlg.h"
#include "views/loan_slip/SlipScreenTestSupport.h"
#include "views/loan_slip/ZqCE080View.h"
#include "views/loan_slip/ZqCE090_1_1Dlg.h"
#include "views/loan_slip/ZqCE090_1_2Dlg.h"
#include "views/loan_slip/ZqCE090_1_3Dlg.h"
#include "views/loan_slip/ZqCE090_2Dlg.h"
#include "views/main/ZqCA010KGCView.h"
#include "views/main/ZqCA010KYOUSAI_KINView.h"
#include "views/main/ZqCA010SH_KNHView.h"
#include "views/main/ZqCA010View.h"
#include "views/main/ZqCA011View.h"
#include "views/pension_mutual/CZqCE111Dlg.h"
#include "views/pension_mutual/ZqCE100View.h"
#include "views/pension_mutual/ZqCE101_Dlg.h"
#include "views/pension_mutual/ZqCE102_TABDlg.h"
#include "views/pension_mutual/ZqCE110View.h"
#include "views/trade_report/ZqCE070View.h"
#include "views/trade_report/ZqCE070_1Dlg.h"
#include "views/trade_report/ZqCE070_2Dlg.h"
#include "views/trade_report/ZqCE070_3Dlg.h"
#include "views/trade_report/ZqCE075View.h"
#include "views/trade_report/ZqCE075_1Dlg.h"
#include "views/trade_report/ZqCE075_2Dlg.h"
#include "views/trade_report/ZqCE075_3Dlg.h"

namespace {

using screen_captions::CaptionOf;
using screen_captions::Compact;
using screen_captions::FieldCaption;

// An item of the page and the control of the screen that holds it.
struct Held {
    int column;
    int control;
};

// A screen as the user has it before typing: made, then brought to show the form's fields.
struct Screen {
    std::function<std::unique_ptr<platform::Form>()> make;
    std::vector<Held> items;
    int columnTitle = 0;  // a label that names the column of every field of the screen (a page of one)
};

// An item no screen gives a caption of its own, with the form's name of it.
struct FormsOwn {
    int column;
    const char* name;
};

struct FormCase {
    const char* name;
    const conv::FormTable& (*form)();
    std::vector<Screen> screens;
    std::vector<FormsOwn> formsOwn;
};

void PrintTo(const FormCase& c, std::ostream* out) {
    *out << c.name;
}

// The main screen of the deduction certificates with a kind chosen, the screen input shown.
std::function<std::unique_ptr<platform::Form>()> mainScreenFor(int kindRadio) {
    return [kindRadio] {
        auto screen = std::make_unique<ZqCA010View>();
        platform::FormTesting::click(*screen, 1006);
        platform::FormTesting::click(*screen, kindRadio);
        return std::unique_ptr<platform::Form>(std::move(screen));
    };
}

template <class View>
std::unique_ptr<platform::Form> made() {
    return std::make_unique<View>();
}

template <class Dialog>
std::unique_ptr<platform::Form> madeDialog() {
    return std::make_unique<Dialog>(nullptr);
}

// The thirteen payment years of the pension form, each shown on a line of the payment page (its
// five lines take the years in turn): the year, then the marks of its twelve months.
std::vector<Held> paymentYears() {
    struct PageLine {
        int era, firstMonth;
    };
    static const PageLine lines[] = {{2995, 2805}, {2369, 2818}, {2371, 2831}, {2373, 2844}, {2375, 2857}};
    std::vector<Held> held;
    for (int year = 0; year < 13; ++year) {
        const int first = 34 + 14 * year;
        const PageLine& line = lines[year % 5];
        held.push_back({first, line.era});
        for (int month = 1; month <= 12; ++month)
            held.push_back({first + 1 + month, line.firstMonth + month - 1});
    }
    return held;
}

// The pension form's amounts declared per year, a line of the dialog each: the year, then its
// paid, expected, total and certified amounts.
std::vector<Held> declaredYears() {
    static const int lines[3][5] = {
        {2780, 1037, 1040, 1043, 1046}, {2781, 1038, 1041, 1044, 1047}, {2785, 1039, 1042, 1045, 1048}};
    std::vector<Held> held;
    for (int year = 0; year < 3; ++year) {
        const int first = 16 + 6 * year;
        held.insert(held.end(), {{first + 3, lines[year][0]},
                                 {first, lines[year][1]},
                                 {first + 1, lines[year][2]},
                                 {first + 2, lines[year][3]},
                                 {first + 5, lines[year][4]}});
    }
    return held;
}

// The mutual-aid form's months, a line of the dialog each: the amount, then its note.
std::vector<Held> monthlyAmounts() {
    std::vector<Held> held;
    for (int month = 0; month < 12; ++month)
        held.insert(held.end(), {{24 + 2 * month, 3108 + month}, {25 + 2 * month, 3120 + month}});
    return held;
}

// The controls of one edition of the trade-report screen and its pages.
struct TradeScreen {
    int address, income, listed, listedTotal, margin, total, remarks, broker;  // the report's
    int transfer;      // a transfer page's first control: 種類, then 銘柄, 株数, 対価, the date's era
    int transferKind;  // its 譲渡区分
    int delivery;      // a delivery page's 種類, then 銘柄, 株数, 配当等, 所得税, 住民税
    int deliveryForeign;
    int deliveryDates[2];
    int dividendTitle;     // the label naming an amount page's column
    int dividendRows[16];  // ④ to ⑲, as the pages draw them
    int foreignPage;       // the page of 外国所得税の額
};

// The items of the trade report's screen: the report's own, then a page of each transfer, each
// delivery and each kind of dividend amount.
template <class View, class TransferPage, class DeliveryPage, class DividendPage>
std::vector<Screen> tradeScreens(const TradeScreen& t) {
    std::vector<Screen> screens = {
        {made<ZqCA011View>, {{11, 1313}}},
        {made<View>, {{12, t.address},      {16, t.address + 1},  {14, t.address + 2}, {15, t.address + 3},
                      {17, t.address + 4},  {21, t.address + 8},  {22, t.address + 9}, {23, t.address + 10},
                      {24, t.address + 11}, {27, t.address + 15}, {76, t.income},      {77, t.income + 1},
                      {78, t.income + 2},   {79, t.listed},       {81, t.listed + 2},  {83, t.listedTotal},
                      {84, t.margin},       {85, t.margin + 1},   {86, t.margin + 2},  {87, t.total},
                      {88, t.total + 1},    {89, t.total + 2},    {192, t.remarks},    {4, t.broker},
                      {5, t.broker + 1},    {6, t.broker + 2},    {197, t.broker + 3}}},
    };
    for (int row = 0; row < 6; ++row) {
        const int b = 28 + 8 * row;
        screens.push_back({[row] { return std::unique_ptr<platform::Form>(new TransferPage(row)); },
                           {{b, t.transfer},
                            {b + 1, t.transfer + 1},
                            {b + 2, t.transfer + 2},
                            {b + 3, t.transfer + 3},
                            {b + 4, t.transfer + 4},
                            {b + 7, t.transferKind}}});
    }
    for (int row = 0; row < 4; ++row) {
        const int b = 90 + 13 * row;
        screens.push_back({[row] { return std::unique_ptr<platform::Form>(new DeliveryPage(row)); },
                           {{b, t.delivery},
                            {b + 1, t.delivery + 1},
                            {b + 2, t.delivery + 2},
                            {b + 3, t.delivery + 3},
                            {b + 4, t.delivery + 4},
                            {b + 5, t.delivery + 5},
                            {b + 6, t.deliveryForeign},
                            {b + 7, t.deliveryDates[0]},
                            {b + 10, t.deliveryDates[1]}}});
    }
    // The amounts of each line (④ to ⑲) by the page that holds them: 配当等, 所得税, 住民税,
    // 特別分配金 and 外国所得税; 0 where the line has no such amount.
    static const int amounts[16][5] = {
        {142, 143, 144, 0, 0},   {145, 146, 147, 0, 0},   {148, 149, 150, 0, 0},
        {151, 152, 153, 154, 0}, {155, 156, 157, 0, 158}, {159, 160, 161, 162, 163},
        {164, 165, 166, 0, 0},   {167, 168, 169, 0, 0},   {170, 171, 172, 0, 0},
        {173, 174, 175, 176, 0}, {177, 178, 179, 0, 180}, {181, 182, 183, 184, 185},
        {186, 0, 0, 0, 0},       {187, 0, 0, 0, 0},       {0, 188, 189, 0, 0},
        {0, 190, 191, 0, 0}};
    for (int kind = 0; kind < 5; ++kind) {
        const int page = kind == 4 ? t.foreignPage : kind;
        Screen screen{
            [page] { return std::unique_ptr<platform::Form>(new DividendPage(page)); }, {}, t.dividendTitle};
        for (int line = 0; line < 16; ++line)
            if (amounts[line][kind]) screen.items.push_back({amounts[line][kind], t.dividendRows[line]});
        screens.push_back(screen);
    }
    return screens;
}

// The outer amounts of the listed transfers stand on the screen inside the line 上場分, after 外.
const std::vector<FormsOwn> kListedOuter = {{80, "①譲渡の対価の額（収入金額）"},
                                            {82, "②取得費及び譲渡に要した費用の額等"}};

// The second form's deduction figures: the screen shows each as the 上場株式配当等控除額 amount and
// its 外 amount, the form names the outer figure and the inner one.
std::vector<FormsOwn> secondFormDeductions() {
    std::vector<FormsOwn> own = kListedOuter;
    for (int row = 0; row < 4; ++row)
        own.insert(own.end(), {{199 + 2 * row, "上場株式配当等控除額"}, {200 + 2 * row, "控除所得税相当額"}});
    for (int line = 0; line < 9; ++line)
        own.insert(own.end(), {{207 + 2 * line, "上場株式配当等控除額（外書き）"},
                               {208 + 2 * line, "控除所得税相当額（内書き）"}});
    return own;
}

const std::vector<FormCase>& formCases() {
    static const std::vector<FormCase> cases = {
        {"life_insurance",
         conv::LifeInsuranceForm,
         {{mainScreenFor(1000), {{49, 1002}, {50, 1018}, {63, 1004}}},
          {made<ZqCE010View>,
           {{4, 1053},
            {5, 1054},
            {6, 1037},
            {7, 1058},
            {8, 1059},
            {9, 1029},
            {10, 1031},
            {13, 1030},
            {14, 1035},
            {15, 1038},
            {18, 1062},
            {51, 1050},
            {52, 1060},
            {53, 1055},
            {66, 1052},
            {67, 1064},
            {68, 1051},
            {69, 1061}}},
          {made<CZqCE011Dlg>,
           {{19, 1049}, {20, 1050}, {21, 1051}, {22, 1044}, {23, 1047}, {24, 1048}, {25, 1058},
            {26, 1059}, {27, 1060}, {28, 1052}, {29, 1053}, {30, 1054}, {31, 1055}, {32, 1056},
            {33, 1057}, {34, 1063}, {35, 1064}, {36, 1065}, {37, 1046}, {38, 1061}, {39, 1062},
            {40, 1072}, {41, 1073}, {42, 1074}, {43, 1066}, {44, 1067}, {45, 1068}, {46, 1069},
            {47, 1070}, {48, 1071}, {56, 1079}, {57, 1075}, {58, 1078}}}},
         // The premium screen writes the term into its sentence: "自：…年…月 ～ 至：…年…月までの…".
         {{59, "保険料期間（自）"}, {61, "保険料期間（至）"}}},
        {"earthquake_insurance",
         conv::EarthquakeInsuranceForm,
         {{mainScreenFor(1001), {{19, 1004}, {22, 1002}, {23, 1018}}},
          {made<ZqCE020View>,
           {{3, 1027},
            {5, 1058},
            {6, 1026},
            {7, 1085},
            {8, 1084},
            {9, 1086},
            {12, 1089},
            {13, 1048},
            {14, 1090},
            {17, 1016},
            {18, 1083},
            {24, 1049},
            {25, 1017},
            {26, 1018},
            {27, 1092},
            {28, 1020},
            {29, 1079}}}},
         // The branch follows the policy number after "－", without a caption of its own.
         {{4, "証券番号枝番"}}},
        {"donation_receipt",
         conv::DonationReceiptForm,
         {{made<ZqCE030View>,
           {{3, 1105},
            {4, 1107},
            {5, 1108},
            {6, 1007},
            {7, 1110},
            {8, 1178},
            {9, 1179},
            {10, 1209},
            {13, 1019},
            {14, 1142}}}},
         {}},
        {"donation_deduction",
         conv::DonationDeductionForm,
         {{mainScreenFor(1022), {{6, 1002}, {7, 1018}, {8, 2643}}},
          {made<ZqCE035_1PageView>,
           {{3, 2615}, {4, 2616}, {5, 2617}, {12, 2614}, {14, 2618}, {15, 2619}, {16, 2621}}},
          {made<ZqCE035_DetailsDlg>,
           {{17, 2631}, {18, 2638}, {21, 2632}, {22, 2639}, {23, 2635}, {24, 2634}, {25, 2633}}}},
         {}},
        {"national_pension",
         conv::NationalPensionForm,
         {{made<ZqCA010SH_KNHView>, {{220, 2977}, {224, 2780}, {225, 2781}}},
          {made<ZqCE100View>,
           {{3, 2976},
            {4, 2782},
            {6, 1065},
            {7, 2989},
            {8, 2990},
            {13, 2991},
            {14, 1034},
            {15, 1036},
            {216, 2993},
            {217, 2978},
            {218, 1067},
            {219, 2985},
            {226, 1068}}},
          {madeDialog<ZqCE101_Dlg>, declaredYears()},
          {made<ZqCE102_TABDlg>, paymentYears()}},
         // The screen writes the kind into its title (社会保険料（_）控除証明書) and the term into its
         // sentence (_年中（_月_日から_月_日に納付した…）).
         {{2, "社会保険料種別"}, {9, "証明期間（自）"}, {11, "証明期間（至）"}}},
        {"mutual_aid",
         conv::MutualAidForm,
         {{made<ZqCA010KYOUSAI_KINView>, {{4, 3048}, {49, 3039}, {53, 3051}}},
          {made<ZqCE110View>,
           {{2, 3078},
            {5, 3069},
            {6, 3062},
            {15, 3080},
            {16, 3074},
            {17, 3082},
            {21, 3068},
            {22, 3072},
            {23, 3073},
            {48, 3063},
            {54, 3081}}},
          {madeDialog<CZqCE111Dlg>, monthlyAmounts()}},
         // The number is captioned by the kind of the contribution (共済契約者番号 or 基礎年金番号); the
         // paid and due amounts stand in the form's sentences (払込済額（_～_月）_円,
         // 払込予定額（_月～_月）_円).
         {{7, "共済契約者番号／基礎年金番号"},
          {10, "払込済額期間（至）"},
          {11, "払込済額"},
          {12, "払込予定額期間（自）"},
          {13, "払込予定額期間（至）"},
          {14, "払込予定額"}}},
        {"loan_balance",
         conv::LoanBalanceForm,
         {{made<ZqCE080View>,
           {{3, 2331},  {4, 2332},  {5, 2333},  {6, 2334},  {11, 2338}, {20, 2345}, {21, 2406}, {22, 2347},
            {23, 2348}, {24, 2349}, {25, 2350}, {26, 2351}, {27, 2408}, {30, 2410}, {31, 2356}, {40, 2420},
            {41, 2421}, {42, 2422}, {43, 2368}, {44, 2372}, {45, 2373}, {46, 2374}, {47, 2375}, {48, 2376}}}},
         // The dates and terms stand in the form's sentences on the screen: the first borrowing on
         // the line of 当初金額, the term as _年_月から_年_月までの_年_月間, the deferment as _年_月間,
         // the balance date and the certification date in the closing statements.
         {{7, "当初借入年月日"},
          {12, "自"},
          {15, "至"},
          {18, "年"},
          {19, "月間"},
          {28, "据置期間（年）"},
          {29, "据置期間（月間）"},
          {32, "残高基準日"},
          {36, "証明年月日"}}},
        {"trade_report", conv::TradeReportForm,
         tradeScreens<ZqCE070View, ZqCE070_1Dlg, ZqCE070_2Dlg, ZqCE070_3Dlg>(
             {1620,
              1700,
              1703,
              1707,
              1708,
              1711,
              1794,
              1790,
              2000,
              2008,
              2020,
              2026,
              {2027, 2031},
              2050,
              {2092, 2093, 2094, 2095, 2096, 2104, 2097, 2098, 2099, 2100, 2101, 2105, 2102, 2106, 2103,
               2107},
              4}),
         kListedOuter},
        {"trade_report_second_form", conv::TradeReportSecondForm,
         tradeScreens<ZqCE075View, ZqCE075_1Dlg, ZqCE075_2Dlg, ZqCE075_3Dlg>(
             {2448,
              2468,
              2471,
              2475,
              2476,
              2479,
              2486,
              2482,
              2487,
              2495,
              2496,
              2502,
              {2503, 2507},
              2511,
              {2548, 2549, 2550, 2551, 2552, 2560, 2553, 2554, 2555, 2556, 2557, 2561, 2558, 2562, 2559,
               2563},
              5}),
         secondFormDeductions()},
    };
    return cases;
}

// The page names a box as the screen names its field: by the field's caption, or in a table by the
// column the field stands in (and by the line, where both tables name their lines).
bool sameName(const conv::PageName& name, const FieldCaption& caption) {
    if (Compact(name.name) == caption.caption) return true;
    return !caption.column.empty() && Compact(name.name) == caption.column &&
           (name.line.empty() || caption.row.empty() || Compact(name.line) == caption.row);
}

// The caption a screen gives the field of an item, and how many of the screen's fields share it.
struct Captioned {
    FieldCaption caption;
    int sharing = 0;
};

void countSharing(std::map<int, Captioned>& ofScreen) {
    std::map<std::string, int> uses;
    for (const auto& [item, held] : ofScreen) ++uses[held.caption.caption];
    for (auto& [item, held] : ofScreen) held.sharing = uses[held.caption.caption];
}

// Every item of a page goes through once: named as its screen captions its field or, where no
// screen does, by the form's own name. A caption several fields share names a box only under the
// heading the screen puts it under.
void expectNamedAsOnScreens(const std::map<int, conv::PageName>& page,
                            const std::map<int, Captioned>& captions, const std::vector<FormsOwn>& formsOwn) {
    for (const auto& [item, held] : captions) {
        SCOPED_TRACE("item " + std::to_string(item));
        ASSERT_TRUE(page.count(item)) << "on the page";
        const conv::PageName& name = page.at(item);
        const FieldCaption& caption = held.caption;
        ASSERT_FALSE(caption.caption.empty() && caption.column.empty()) << "the screen names the field";
        EXPECT_TRUE(sameName(name, caption))
            << "the page: " << name.box << " / " << name.line << " / " << name.name
            << "; the screen: " << caption.heading << " / " << caption.caption
            << " (a table's: " << caption.row << " / " << caption.column << ")";
        if (Compact(name.name) == caption.caption && held.sharing > 1) {
            EXPECT_TRUE(Compact(name.box) == caption.heading)
                << caption.caption << " names more than one field: the page's box " << name.box
                << ", the screen's heading " << caption.heading;
        }
    }
    std::set<int> own;
    for (const FormsOwn& item : formsOwn) {
        SCOPED_TRACE("item " + std::to_string(item.column));
        EXPECT_TRUE(!captions.count(item.column) && own.insert(item.column).second) << "named once";
        ASSERT_TRUE(page.count(item.column));
        EXPECT_EQ(page.at(item.column).name, item.name);
    }
    for (const auto& [item, name] : page)
        EXPECT_TRUE(captions.count(item) || own.count(item))
            << "item " << item << " (" << name.name << ") goes through the table";
}

class PreviewNames : public testing::TestWithParam<FormCase> {};

TEST_P(PreviewNames, EveryBoxIsNamedAsItsScreenNamesTheField) {
    const FormCase& c = GetParam();
    std::map<int, Captioned> captions;
    for (const Screen& screen : c.screens) {
        const std::unique_ptr<platform::Form> form = screen.make();
        screen_captions::LayOut(*form);
        std::map<int, Captioned> ofScreen;
        for (const Held& held : screen.items) {
            EXPECT_FALSE(captions.count(held.column) || ofScreen.count(held.column))
                << "column " << held.column << " named once";
            ofScreen[held.column].caption = CaptionOf(*form, held.control);
            if (screen.columnTitle)
                ofScreen[held.column].caption.column =
                    Compact(platform::Cp932::toUtf8(form->text(screen.columnTitle)));
        }
        countSharing(ofScreen);
        captions.insert(ofScreen.begin(), ofScreen.end());
    }
    expectNamedAsOnScreens(conv::PageNames(c.form()), captions, c.formsOwn);
}

INSTANTIATE_TEST_SUITE_P(Forms, PreviewNames, testing::ValuesIn(formCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A form edition of the slip, the tax year that selects it, and the items of its sheet that no
// screen of that year shows, with the form's names of them.
struct SlipCase {
    const char* edition;
    const char* era;
    const char* year;
    std::vector<FormsOwn> formsOwn;
};

void PrintTo(const SlipCase& c, std::ostream* out) {
    *out << c.edition;
}

// What every edition's screens show without a caption of its own: the counts, which the screen
// writes as the form's sentence ("特定 _人 _従人　老人（内 _人） _人 _従人 …"), and the way the slip
// is handed over, which the program sets.
std::vector<FormsOwn> slipFormsOwn() {
    return {{772, "特定"},           {773, "特定（従人）"},      {774, "老人（内）"},
            {775, "老人"},           {776, "老人（従人）"},      {777, "その他"},
            {778, "その他（従人）"}, {780, "障害者 特別（内）"}, {781, "障害者 特別"},
            {782, "障害者 その他"},  {790, "交付方法"}};
}

const std::vector<SlipCase>& slipCases() {
    static const std::vector<SlipCase> cases = {
        {"TEG104", "4", "29", slipFormsOwn()}, {"TEG105", "5", "1", slipFormsOwn()},
        {"TEG106", "5", "3", slipFormsOwn()},  {"TEG107", "5", "4", slipFormsOwn()},
        {"TEG108", "5", "6", slipFormsOwn()},
    };
    return cases;
}

class SlipPreviewNames : public slip_test::SlipScreenTest, public testing::WithParamInterface<SlipCase> {};

// The slip's sheet names its items by their keys; the screens of the edition's tax year hold each
// key in the control their item tables give it.
TEST_P(SlipPreviewNames, EveryBoxIsNamedAsItsScreenNamesTheField) {
    const SlipCase& c = GetParam();
    open(c.era, c.year);
    const SlipFormEdition* edition = nullptr;
    for (const SlipFormEdition& e : SlipFormEditions())
        if (e.rootTag == std::string(c.edition)) edition = &e;
    ASSERT_NE(edition, nullptr);
    ZqCE090View& slip = screen();
    // Where each item is typed: the form and its control, the first screen that holds it.
    std::map<int, std::pair<const platform::Form*, int>> fields;
    auto hold = [&](const platform::Form& form, DATA_KEY key, int control) {
        if (key && control && form.isShown(control)) fields.emplace(key, std::make_pair(&form, control));
    };
    // The payer is typed on the main screen.
    for (auto [key, control] : {std::pair{750, slip_test::MAIN_ADDRESS}, std::pair{751, slip_test::MAIN_NAME},
                                std::pair{752, slip_test::MAIN_PHONE1}})
        hold(view(ZqCA010KGCView::kScreenId), key, control);
    for (const ScreenItemDef& row : slip.ItemTable())
        if (!row.controls.empty()) hold(slip, row.item, row.controls.front());
    for (const ZqCTabPage* page : std::initializer_list<const ZqCTabPage*>{
             &slip.AmountsPage(), &slip.BreakdownPage(), &slip.HousingLoanPage()})
        for (const ZqCTabPage::PageItem& item : page->Items()) hold(*page, item.key, item.control);
    // The first dependant of each dependant page: its name, then 区分 as the edition asks it.
    for (auto [key, control] :
         {std::pair{821, slip_test::DEP_KANA}, std::pair{822, slip_test::DEP_NAME},
          std::pair{823, slip_test::DEP_CLASS_CHECK}, std::pair{823, slip_test::DEP_CLASS_LIST}})
        hold(slip.DependantPage(), key, control);
    for (auto [key, control] : {std::pair{836, slip_test::DEP_KANA}, std::pair{837, slip_test::DEP_NAME},
                                std::pair{838, slip_test::DEP_CLASS_CHECK}})
        hold(slip.Under16Page(), key, control);

    for (const FormsOwn& own : c.formsOwn) fields.erase(own.column);
    std::map<int, conv::PageName> page;
    for (const auto& [item, name] : slip_forms::PageNames(*edition)) page[item] = {name.box, "", name.name};
    std::map<const platform::Form*, std::map<int, Captioned>> byScreen;
    for (const auto& [item, name] : page)
        if (auto field = fields.find(item); field != fields.end())
            byScreen[field->second.first][item].caption =
                CaptionOf(*field->second.first, field->second.second);
    std::map<int, Captioned> captions;
    for (auto& [form, ofScreen] : byScreen) {
        countSharing(ofScreen);
        captions.insert(ofScreen.begin(), ofScreen.end());
    }
    expectNamedAsOnScreens(page, captions, c.formsOwn);
}

INSTANTIATE_TEST_SUITE_P(Editions, SlipPreviewNames, testing::ValuesIn(slipCases()),
                         [](const auto& info) { return std::string(info.param.edition); });

}  // namespace
