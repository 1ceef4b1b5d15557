// The mutual-aid certificate screen with the real controller: the premium kind's label and sections,
// the tax-year caption, loading and gathering, the correction mode, and per premium kind the whole
// road from the main screen to signed delivery files.
#include <gtest/gtest.h>

#include <QTest>

#include "PensionMutualTestSupport.h"
#include "controller/ZqCRezodeCtrl.h"
#include "platform/Cp932.h"
#include "platform/FormTesting.h"
#include "platform/InputModes.h"
#include "views/framework/ErrorBox.h"
#include "views/framework/ZqCViewController.h"
#include "views/pension_mutual/CZqCE111Dlg.h"
#include "views/pension_mutual/ZqCE110View.h"
#include "views/shell/PastedNumbers.h"
#include "views/shell/SignAndSaveTestSupport.h"

namespace {

using platform::FormTesting;
using shell_test::Mb;
using shell_test::U8;

// Control ids of the main screen (the MAIN_ entries) and of the certificate screen, as the tests
// click, type into and read them. DLG_COMPLETE is the breakdown dialog's complete button.
enum Id {
    MAIN_SCREEN_INPUT = 3036,
    MAIN_SMALL_ENTERPRISE = 3048,
    MAIN_IDECO = 3049,
    MAIN_ERA = 3039,
    MAIN_YEAR = 3103,
    MAIN_MONTH = 3041,
    MAIN_DAY = 3042,
    MAIN_ISSUER = 3051,
    MAIN_NEXT = 3092,
    PAGE_LABEL_TOP = 3087,
    PAGE_TOP = 3084,
    PREV_TOP = 3056,
    NEXT_TOP = 3061,
    ERA = 3085,
    YEAR = 3078,
    NAME = 3069,
    ADDRESS = 3062,
    NUMBER_LABEL = 3137,
    NUMBER = 3064,
    UNIQUE_CODE = 3081,
    TAX_YEAR = 3090,
    PAID_MONTH = 3070,
    PAID = 3071,
    TOTAL = 3080,
    CONTRACT_ERA = 3082,
    CONTRACT_YEAR = 3067,
    CONTRACT_MONTH = 3066,
    CONTRACT_DAY = 3065,
    MONTHLY = 3068,
    PAY_METHOD = 3072,
    PAY_MONTH = 3073,
    BREAKDOWN = 3059,
    REMARKS = 3063,
    DATE = 3138,
    ISSUER = 3150,
    ADD = 3054,
    DELETE = 3053,
    PAGE_LABEL_BOTTOM = 3086,
    PAGE_BOTTOM = 3083,
    PREV_BOTTOM = 3055,
    NEXT_BOTTOM = 3060,
    CONFIRM_LIST = 3104,
    MAIN = 3058,
    COMPLETE = 3057,
    DLG_COMPLETE = 3134,
};

// The fields that kind "1" enables. The premium-kind test expects them to share one enabling, the
// opposite of the breakdown button's.
constexpr int kMutualAidSection[] = {CONTRACT_ERA, CONTRACT_YEAR, CONTRACT_MONTH, CONTRACT_DAY,
                                     MONTHLY,      PAY_METHOD,    PAY_MONTH};
// Page browsing and add/delete controls. They are shown when the screen opens with index -1 and
// hidden when it opens from screen 155 with a record index.
constexpr int kCorrectionHidden[] = {PAGE_LABEL_TOP, PAGE_TOP,    PREV_TOP,    NEXT_TOP, PAGE_LABEL_BOTTOM,
                                     PAGE_BOTTOM,    PREV_BOTTOM, NEXT_BOTTOM, ADD,      DELETE};

class ZqCE110ViewTest : public pension_mutual_test::PensionMutualTest {
  protected:
    ZqCE110ViewTest() : PensionMutualTest(5) {}

    // Every test but the rendering one reads and types through this one form held by the view
    // controller.
    platform::Form& screen() const { return view(ZqCE110View::kScreenId); }

    // The main screen's screen input with a valid date and issuer, then "次へ".
    void startFromMain(int typeRadio) {
        // 3040 is the opener that openWithCommon and the modes test pass when the certificate is
        // reached from the main screen.
        platform::Form& main = view(3040);
        FormTesting::click(main, MAIN_SCREEN_INPUT);
        FormTesting::click(main, typeRadio);
        FormTesting::choose(main, MAIN_ERA, 1);
        type(main, MAIN_YEAR, "6");
        type(main, MAIN_MONTH, "1");
        type(main, MAIN_DAY, "31");
        type(main, MAIN_ISSUER, "独立行政法人中小企業基盤整備機構");
        FormTesting::click(main, MAIN_NEXT);
        // No box and the certificate active means the main screen accepted the date and issuer and
        // switched over. A failed ASSERT here returns only from this helper.
        ASSERT_TRUE(boxesShown().empty());
        ASSERT_EQ(activeScreen(), ZqCE110View::kScreenId);
    }
    // The common items of the main screen as it stores them, without a main screen.
    void openWithCommon(const std::string& kind, int fromView = 3040, int index = -1) {
        // Key 43 holds the premium kind, 44 to 47 the certification era, year, month and day, and
        // 48 the issuer in CP932 (hence _mb). Era "5" with 6, 1, 31 is what the date test shows as
        // 令和6年1月31日.
        ctrl().setCommonData({{1, "006"},
                              {2, "0"},
                              {3, "0"},
                              {43, kind},
                              {44, "5"},
                              {45, "6"},
                              {46, "1"},
                              {47, "31"},
                              {48, "発行者"_mb}});
        // fromView and index choose the mode: 3040 with -1 is the main screen's entry, while 155
        // with an index opens that stored record.
        vc().SwitchView(ZqCE110View::kScreenId, fromView, index);
        ASSERT_EQ(activeScreen(), ZqCE110View::kScreenId);
    }
    // Every required item valid, and the tax year 令和6.
    void typeValidPage() { typeValidPage(screen()); }
    // Static, so the rendering test can fill a form of its own that is not the controller's view.
    static void typeValidPage(platform::Form& v) {
        // Entry 1 of the tax-year era box is 令和, so with year 6 the caption becomes 令和6.
        FormTesting::choose(v, ERA, 1);
        type(v, YEAR, "6");
        type(v, NAME, "山田太郎");
        type(v, ADDRESS, "東京都千代田区霞が関３－１－１");
        type(v, NUMBER, "A1234567");
        type(v, UNIQUE_CODE, "UQ0001");
        type(v, PAID_MONTH, "12");
        // Both amounts are 120000, one of the values later looked for in the delivery XML.
        type(v, PAID, "120000");
        type(v, TOTAL, "120000");
    }

    // Main screen -> certificate (one violation, then valid) -> 作成完了 -> list -> signed file.
    void runEndToEnd(int typeRadio) {
        startFromMain(typeRadio);
        platform::Form& v = screen();
        EXPECT_TRUE(v.isShown(MAIN));
        EXPECT_FALSE(v.isShown(CONFIRM_LIST));
        EXPECT_EQ(text8(v, DATE), "令和6年1月31日");
        EXPECT_EQ(text8(v, ISSUER), "独立行政法人中小企業基盤整備機構");
        EXPECT_EQ(v.focusedId(), ERA);
        typeValidPage();
        EXPECT_EQ(text8(v, TAX_YEAR), "令和6");
        // Only the small-enterprise radio leads to the mutual-aid section; the iDeCo radio goes
        // through the breakdown dialog instead.
        const bool mutualAid = typeRadio == MAIN_SMALL_ENTERPRISE;
        if (mutualAid) {
            FormTesting::choose(v, CONTRACT_ERA, 3);  // 昭和
            type(v, CONTRACT_YEAR, "60");
            type(v, CONTRACT_MONTH, "4");
            type(v, CONTRACT_DAY, "1");
            type(v, MONTHLY, "10000");
            type(v, PAY_METHOD, "口座振替");
            type(v, PAY_MONTH, "毎月");
        } else {
            // The lambda runs on the dialog that the breakdown button opens; its fields 3108 and
            // 3120 take an amount and a note before the dialog's complete button.
            clickToDialog<CZqCE111Dlg>(v, BREAKDOWN, [](CZqCE111Dlg& d) {
                type(d, 3108, "23000");
                type(d, 3120, "idecoの掛金");
                FormTesting::click(d, DLG_COMPLETE);
            });
            // The dialog's amount is already in the stored record under key 1111 before the
            // certificate is completed.
            EXPECT_EQ(stored().at(1111), "23000");
        }
        // One violation: the name is required.
        v.setText(NAME, "");
        FormTesting::click(v, COMPLETE);
        const auto boxes = boxesShown();
        ASSERT_EQ(boxes.size(), 1u);
        // The text is message 9 filled with the caption 氏名. It comes in an error-box titled box,
        // and the focus goes to the field, which is also marked.
        EXPECT_EQ(boxes[0].text, message8(9, {"氏名"}));
        EXPECT_EQ(boxes[0].title, kErrorBoxTitle);
        EXPECT_EQ(v.focusedId(), NAME);
        EXPECT_TRUE(v.hasErrorMark(NAME));
        EXPECT_EQ(activeScreen(), ZqCE110View::kScreenId);

        type(v, NAME, "山田太郎");
        FormTesting::click(v, COMPLETE);
        ASSERT_TRUE(boxesShown().empty());
        // A valid page moves on to screen 155, from which signAndSave signs and writes the
        // delivery file.
        ASSERT_EQ(activeScreen(), 155);
        signAndSave(155, input_test::kConfirmListSign);
        const auto files = deliveryFiles();
        ASSERT_EQ(files.size(), 1u);
        // Exactly one file, checked against MAI006-001.xsd both by the signing check and by
        // xmllint.
        expectSignedAndValid(files, "MAI006", "MAI006-001.xsd");
        expectXmllintValid(files, "MAI006-001.xsd");
        const std::string xml = fileText8(files[0]);
        // Values both kinds share must appear in the XML as typed.
        for (const char* value :
             {"山田太郎", "東京都千代田区霞が関３－１－１", "A1234567", "UQ0001", "120000"})
            EXPECT_NE(xml.find(value), std::string::npos) << value;
        // The kind's own values: the three payment items, or the breakdown's amount and note. The
        // note is expected upper-cased as IDECOの掛金 although it was typed as idecoの掛金.
        const std::vector<const char*> own = mutualAid ? std::vector<const char*>{"10000", "口座振替", "毎月"}
                                                       : std::vector<const char*>{"23000", "IDECOの掛金"};
        for (const char* value : own) EXPECT_NE(xml.find(value), std::string::npos) << value;
        // The result CSV names the delivery file.
        EXPECT_NE(resultCsv8().find(files[0].filename().string()), std::string::npos);
    }
};

TEST_F(ZqCE110ViewTest, SmallEnterpriseMutualAidFromTheMainScreenToASignedFile) {
    runEndToEnd(MAIN_SMALL_ENTERPRISE);
}

TEST_F(ZqCE110ViewTest, IndividualPensionWithItsMonthlyBreakdownToASignedFile) {
    runEndToEnd(MAIN_IDECO);
}

TEST_F(ZqCE110ViewTest, APastedAmountThatIsNoNumberIsRefusedByTheCheckOrByThePaste) {
    startFromMain(MAIN_SMALL_ENTERPRISE);
    platform::Form& v = screen();
    typeValidPage();
    // `tried` counts the number fields reached; the EXPECT_GT below fails a run that reached none.
    int tried = 0;
    // The item table's edit rows give the candidate ids, and clicking ADD is the move that checks
    // the page.
    pasted_numbers::ExpectEveryNumberFieldRefusesALetter(
        v, pasted_numbers::EditsOf(static_cast<ZqCE110View&>(v).ItemTable()),
        [&] { FormTesting::click(v, ADD); }, tried);
    EXPECT_GT(tried, 0);
    // Each of these pastes must show message 12 with 払込済額: a sign, an exponent, full-width digits,
    // a full-width minus and inner spaces.
    const std::string digits = message8(12, {"払込済額"});
    pasted_numbers::ExpectEveryNonNumberRefused({&v,
                                                 PAID,
                                                 "120000",
                                                 [&] { FormTesting::click(v, ADD); },
                                                 {{"-500", digits},
                                                  {"1e5", digits},
                                                  {"１２３４５", digits},
                                                  {"－５００", digits},
                                                  {" 12 34", digits}}});
    // The helper's last ADD, with the valid value pasted back, stores record 0 with 120000 under
    // key 1096.
    EXPECT_EQ(stored(0).at(1096), "120000");
}

TEST_F(ZqCE110ViewTest, PremiumKindNamesTheIdentifierAndOpensOneSection) {
    struct Case {
        const char* kind;
        const char* label;
        bool mutualAid;  // the section's enabling afterwards
    };
    // An unknown kind names nothing and leaves the enabling of the kind before ("2").
    for (const Case& c :
         {Case{"1", " 共済契約者番号", true}, Case{"2", " 基礎年金番号", false}, Case{"9", "", false}}) {
        SCOPED_TRACE(c.kind);
        openWithCommon(c.kind);
        platform::Form& v = screen();
        EXPECT_EQ(text8(v, NUMBER_LABEL), c.label);
        for (int id : kMutualAidSection) EXPECT_EQ(v.isEnabled(id), c.mutualAid) << id;
        // The breakdown button's enabling is always the opposite of the section's.
        EXPECT_EQ(v.isEnabled(BREAKDOWN), !c.mutualAid);
    }
}

TEST_F(ZqCE110ViewTest, CertificationDateAndIssuerShowTheMainScreensTextsAsStored) {
    struct Case {
        const char* era;
        const char* date;
    };
    // Only era "5" adds 令和; "7" and an empty era drop the era and keep year, month and day.
    for (const Case& c : {Case{"5", "令和6年1月31日"}, Case{"7", "6年1月31日"}, Case{"", "6年1月31日"}}) {
        SCOPED_TRACE(c.era);
        ctrl().setCommonData({{43, "1"}, {44, c.era}, {45, "6"}, {46, "1"}, {47, "31"}, {48, "発行者"_mb}});
        vc().SwitchView(ZqCE110View::kScreenId, 3040, -1);
        EXPECT_EQ(text8(screen(), DATE), c.date);
        EXPECT_EQ(text8(screen(), ISSUER), "発行者");
    }
    // Items the main screen did not store read as empty, and the screen still opens.
    vc().ResetViews();
    vc().SwitchView(ZqCE110View::kScreenId, 3040, -1);
    EXPECT_EQ(activeScreen(), ZqCE110View::kScreenId);
    EXPECT_TRUE(boxesShown().empty());
    // With no kind stored, the identifier label is empty, as it is for an unknown kind.
    EXPECT_EQ(text8(screen(), NUMBER_LABEL), "");
}

TEST_F(ZqCE110ViewTest, TaxYearCaptionFollowsEraAndYearIncludingLoads) {
    openWithCommon("1");
    platform::Form& v = screen();
    struct Case {
        int era;
        const char* year;
        const char* caption;
    };
    // The caption is the era name plus the year. Entry 2 is 平成, while a blank era (entry 0) or an
    // empty year gives no caption.
    for (const Case& c :
         {Case{1, "6", "令和6"}, Case{2, "30", "平成30"}, Case{0, "30", ""}, Case{1, "", ""}}) {
        FormTesting::choose(v, ERA, c.era);
        type(v, YEAR, c.year);
        EXPECT_EQ(text8(v, TAX_YEAR), c.caption) << c.era << c.year;
    }
    // A stored page shows its own caption; a cleared one none.
    ASSERT_TRUE(ctrl().updateDeduclListData(0, {{1090, "4"}, {1091, "31"}}));
    ASSERT_TRUE(ctrl().insertDeduclListData(1));
    vc().SwitchView(ZqCE110View::kScreenId, 155, 0);
    EXPECT_EQ(text8(v, TAX_YEAR), "平成31");
    vc().SwitchView(ZqCE110View::kScreenId, 155, 1);
    EXPECT_EQ(text8(v, TAX_YEAR), "");
}

TEST_F(ZqCE110ViewTest, StoredErasShowTheirEntryAndAnythingElseTheBlankOne) {
    struct Case {
        const char* stored;
        int taxYearEntry;   // 3085: blank, 令和, 平成
        int contractEntry;  // 3082: blank, 令和, 平成, 昭和
    };
    // "5" and "4" map to 令和 and 平成 in both boxes. "3" maps to 昭和 only in the contract box, which
    // has that extra entry, and to the blank entry of the tax-year box. Empty or unknown text
    // selects the blank entry and shows no box.
    for (const Case& c :
         {Case{"5", 1, 1}, Case{"4", 2, 2}, Case{"3", 0, 3}, Case{"", 0, 0}, Case{"x", 0, 0}}) {
        SCOPED_TRACE(c.stored);
        openWithCommon("1");
        // The same stored text goes to both the tax-year era (1090) and the contract era (1102).
        ASSERT_TRUE(ctrl().updateDeduclListData(0, {{1090, c.stored}, {1102, c.stored}}));
        vc().SwitchView(ZqCE110View::kScreenId, 155, 0);
        EXPECT_TRUE(boxesShown().empty());
        EXPECT_EQ(screen().currentIndex(ERA), c.taxYearEntry);
        EXPECT_EQ(screen().currentIndex(CONTRACT_ERA), c.contractEntry);
    }
}

TEST_F(ZqCE110ViewTest, CompleteStoresTheCommonItemsAndDisabledFieldsWithTheBreakdownKept) {
    openWithCommon("1");
    platform::Form& v = screen();
    typeValidPage();
    type(v, PAY_METHOD, "口座振替");
    // A breakdown amount already in record 0, which completing must keep.
    ASSERT_TRUE(ctrl().updateDeduclListData(0, {{1111, "500"}}));
    // The kind changes to one that closes the section: its text is still gathered.
    ctrl().setCommonData({{43, "2"}, {44, "5"}, {45, "6"}, {46, "1"}, {47, "31"}, {48, "発行者"_mb}});
    FormTesting::click(v, COMPLETE);
    for (const auto& box : boxesShown()) ADD_FAILURE() << box.text;
    EXPECT_EQ(activeScreen(), 155);
    const DataKeyMap record = stored(0);
    // The common items are copied into the record as they stand at completion, including the
    // changed kind.
    EXPECT_EQ(record.at(43), "2");
    EXPECT_EQ(record.at(48), "発行者"_mb);
    EXPECT_EQ(record.at(1090), "5");
    // The blank contract era stores empty text, while the pay method, disabled by kind "2", still
    // stores its CP932 text.
    EXPECT_EQ(record.at(1102), "");
    EXPECT_EQ(U8(record.at(1107)), "口座振替");
    // The breakdown key keeps 500 even though the page never typed it.
    EXPECT_EQ(record.at(1111), "500");
}

TEST_F(ZqCE110ViewTest, ModesByTheScreenThatOpenedIt) {
    struct Case {
        int fromView;
        int index;
        bool pageControls;
        bool backMain;
    };
    for (const Case& c :
         {Case{3040, -1, true, true}, Case{155, -1, true, false}, Case{155, 0, false, false}}) {
        // The trace joins opener and index, for example 155*10+0 = 1550 and 155*10-1 = 1549.
        SCOPED_TRACE(c.fromView * 10 + c.index);
        openWithCommon("1", c.fromView, c.index);
        platform::Form& v = screen();
        for (int id : kCorrectionHidden) EXPECT_EQ(v.isShown(id), c.pageControls) << id;
        // Back to the main screen only when opened from 3040; otherwise the confirmation list
        // button shows instead.
        EXPECT_EQ(v.isShown(MAIN), c.backMain);
        EXPECT_EQ(v.isShown(CONFIRM_LIST), !c.backMain);
        EXPECT_TRUE(v.isShown(COMPLETE));
    }
}

TEST_F(ZqCE110ViewTest, InputModesFollowTheFieldKind) {
    openWithCommon("1");
    platform::Form& v = screen();
    v.window()->activateWindow();
    // Focus-in handlers see only the moves inside an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.window()));
    for (auto [id, scope] : {std::pair{YEAR, platform::IS_ONECHAR},
                             {PAID, platform::IS_ONECHAR},
                             {CONTRACT_DAY, platform::IS_ONECHAR},
                             {NAME, platform::IS_HIRAGANA},
                             {NUMBER, platform::IS_HIRAGANA},
                             {PAY_MONTH, platform::IS_HIRAGANA},
                             {REMARKS, platform::IS_HIRAGANA}}) {
        // Focusing COMPLETE first makes each move a real focus change into the field, so its
        // focus-in handler runs even when that field had the focus before.
        v.setFocusTo(COMPLETE);
        v.control(id)->setFocus(Qt::TabFocusReason);
        // Focus moves through the event loop, hence the wait of up to 2000 ms.
        ASSERT_TRUE(QTest::qWaitFor([&] { return v.focusedId() == id; }, 2000));
        // Number fields expect IS_ONECHAR and text fields IS_HIRAGANA.
        EXPECT_EQ(platform::InputModes::inputScope(v.control(id)), scope) << id;
    }
}

TEST_F(ZqCE110ViewTest, EnterBreaksLinesInTheRemarksOnly) {
    openWithCommon("1");
    platform::Form& v = screen();
    // Return breaks a line only in REMARKS, where the CP932 text then holds "\r\n"; NAME and
    // ADDRESS stay on one line.
    for (auto [id, breaks] : {std::pair{REMARKS, true}, {NAME, false}, {ADDRESS, false}}) {
        v.setText(id, "");
        type(v, id, "一行目");
        v.setFocusTo(id);
        FormTesting::key(v, Qt::Key_Return);
        FormTesting::commitText(v, id, "二行目");
        EXPECT_EQ(v.text(id).find("\r\n") != std::string::npos, breaks) << id;
    }
}

TEST_F(ZqCE110ViewTest, PaymentFieldsEndAtTheirBox) {
    openWithCommon("1");
    platform::Form& v = screen();
    // Fifteen full-width characters fit the limit of 30 bytes but not the box.
    FormTesting::commitText(v, PAY_METHOD, "口座振替口座振替口座振替口座振替");
    // Compared in UTF-8, any cut at the box leaves the text shorter than the full pasted string.
    EXPECT_LT(U8(v.text(PAY_METHOD)).size(), std::string("口座振替口座振替口座振替口座振替").size());
    // The field's CP932 text stays within 30 bytes.
    EXPECT_LE(v.text(PAY_METHOD).size(), 30u);
}

TEST_F(ZqCE110ViewTest, RendersBothPremiumKinds) {
    for (auto [kind, name] : {std::pair{"1", "ZqCE110View_mutual_aid.png"}, {"2", "ZqCE110View_ideco.png"}}) {
        openWithCommon(kind);
        // A screen of its own, so that it shows whole rather than in the frame's window.
        ZqCE110View v;
        v.SetControllers(&vc(), &ctrl());
        v.OnInitialUpdate();
        v.SetFromView(3040);
        v.InitView(0);
        typeValidPage(v);
        render(v, name);
    }
}

}  // namespace
