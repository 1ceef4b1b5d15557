/*
 * Runs the 特定口座年間取引報告書 input screen of one edition: it builds the layout, item table and setup for
 * ZqIInputView and drives three tab groups for transfer, delivery and dividend pages. Reading a
 * page passes OnRecordRead, which lays cached holder items over the record, then LoadItem and
 * OnPageFilled. Completing gathers page and tabs, verifies, stores, aligns every other page's
 * shared items and commits once. m_HolderKey and m_CommonItems hold the last stored page's holder
 * items, m_Gensen the withholding choice, and m_PendingError an error awaiting its tab page.
 * UpdateEnabling turns the account boxes and 有/無 into which amounts may be typed.
 */
#include "views/trade_report/ZqCTradeReportView.h"

#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "controller/ZqCRezodeCtrl.h"
#include "platform/Cp932.h"
#include "platform/MessageBox.h"
#include "utility/ZqCUtil.h"
#include "validator/TradeReportRules.h"
#include "views/framework/ErrorBox.h"
#include "views/framework/ZqCEraComboBox.h"
#include "views/framework/ZqCNumericEdit.h"
#include "views/trade_report/ZqCTradeTabPage.h"

namespace {

using Amount = std::optional<long long>;

constexpr int kTotalKind = 6;  // an item computed from others: its controls are the edits it stands for
constexpr int kConfirmSecondPage = 51;
constexpr int kConfirmNotWithheld = 52;
constexpr int kLabelWidth = 230;
constexpr int kTextWidth = 460;
constexpr int kAmountWidth = 150;
constexpr int kAmountLimit = 14;
constexpr int kTwoDigitsWidth = 40;
constexpr int kTabWidth = 820;

// Leading white space, a sign and the digits up to the first other character, as typed amounts
// are read everywhere in the report.
int leadingInt(const std::string& text) {
    // For example " 7円" gives 7, while "" and "abc" give 0.
    return std::atoi(text.c_str());
}

std::string twoDigits(int value) {
    // Values under two digits are zero-padded and wider ones kept whole: 5 gives "05", 123 gives
    // "123".
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

// "<era><yy><mm><dd>" of a date's era name and the integer values of its parts.
std::string dateCode(const std::string& era, const DataKeyMap& items, DATA_KEY year, DATA_KEY month,
                     DATA_KEY day) {
    // With era "平成", year "3", month "12" and day "1" the code is "平成031201"; a missing key makes
    // at() throw std::out_of_range.
    return era + twoDigits(leadingInt(items.at(year))) + twoDigits(leadingInt(items.at(month))) +
           twoDigits(leadingInt(items.at(day)));
}

// Sums and differences with a missing operand left out: a result exists when an operand does. A
// result beyond the 64-bit range stays at its limit.
long long limitOf(bool negative) {
    // The limit follows the first operand's sign: max plus 1 stays at max, and 0 minus min
    // overflows upward and gives max.
    return negative ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
}
Amount plus(Amount a, Amount b) {
    // A missing operand counts as 0: plus(5, nullopt) is 5, minus(nullopt, 3) is -3.
    if (!a && !b) return std::nullopt;
    long long sum = 0;
    if (__builtin_add_overflow(a.value_or(0), b.value_or(0), &sum)) return limitOf(a.value_or(0) < 0);
    return sum;
}
Amount minus(Amount a, Amount b) {
    if (!a && !b) return std::nullopt;
    long long difference = 0;
    if (__builtin_sub_overflow(a.value_or(0), b.value_or(0), &difference)) return limitOf(a.value_or(0) < 0);
    return difference;
}
Amount amountOfText(const std::string& text) {
    // An empty text is no amount rather than 0, so blank edits leave differences and totals blank.
    if (text.empty()) return std::nullopt;
    return trade_report::readInt64(text);
}
Amount recordAmount(const DataKeyMap& record, DATA_KEY key) {
    auto it = record.find(key);
    // An absent key reads like an empty value.
    return it == record.end() ? std::nullopt : amountOfText(it->second);
}

std::vector<platform::ControlRow> controlTable(const TradeReportEdition& e) {
    using platform::Bold;
    using platform::ControlKind;
    using platform::Disabled;
    using platform::GroupStart;
    using platform::Hidden;
    using platform::NoTabStop;
    using platform::ReadOnly;
    using platform::RightAlign;
    using platform::SameLine;
    using platform::WantReturn;
    // Factories for the era combo boxes and numeric edits, passed into the rows that need those
    // widget classes.
    auto era = [](QWidget* parent) -> QWidget* { return new ZqCEraComboBox(parent); };
    auto numeric = [](QWidget* parent) -> QWidget* { return new ZqCNumericEdit(parent); };
    auto id = [&](TradeControl c) { return e.id(c); };
    auto amount = [&](TradeControl c, unsigned flags = SameLine) {
        return platform::ControlRow{
            id(c), ControlKind::Edit, "", kAmountLimit, flags | RightAlign, kAmountWidth, numeric};
    };
    // A label, not an edit, that shows a difference or total; it has the amount edits' width so
    // the columns stay aligned.
    auto computed = [&](TradeControl c) {
        return platform::ControlRow{id(c), ControlKind::Label, "", 0, SameLine | RightAlign, kAmountWidth};
    };
    // By default a label opens a new line at kLabelWidth, so it heads a row.
    auto label = [](const char* caption, unsigned flags = 0, int width = kLabelWidth) {
        return platform::ControlRow{0, ControlKind::Label, caption, 0, flags, width};
    };
    // Appends a date on the current line, after its caption, era list first.
    auto date = [&](std::vector<platform::ControlRow>& r, TradeControl eraId, TradeControl y, TradeControl m,
                    TradeControl d) {
        r.push_back({id(eraId), ControlKind::DropDownList, "", 0, SameLine, 0, era});
        r.push_back({id(y), ControlKind::DigitsEdit, "", 2, SameLine | RightAlign, kTwoDigitsWidth});
        r.push_back(label("年", SameLine, 0));
        r.push_back({id(m), ControlKind::DigitsEdit, "", 2, SameLine | RightAlign, kTwoDigitsWidth});
        r.push_back(label("月", SameLine, 0));
        r.push_back({id(d), ControlKind::DigitsEdit, "", 2, SameLine | RightAlign, kTwoDigitsWidth});
        r.push_back(label("日", SameLine, 0));
    };
    std::vector<platform::ControlRow> r = {
        label("特定口座年間取引報告書の内容を入力してください。", 0, 0),
        {id(TC_PAGE_LABEL_TOP), ControlKind::Label, "ページ：", 0, SameLine},
        {id(TC_PAGE_TOP), ControlKind::DropDownList, "", 0, SameLine},
        {id(TC_PREV_TOP), ControlKind::Button, "前ページ", 0, SameLine | Disabled},
        {id(TC_NEXT_TOP), ControlKind::Button, "次ページ", 0, SameLine | Disabled},
        {id(TC_TAX_YEAR), ControlKind::Label, "年分", 0, Bold, 120},
        label("特定口座年間取引報告書", SameLine | Bold, 0),
        {0, ControlKind::GroupBox, "特定口座開設者"},
        label("住所(居所)"),
        {id(TC_ADDRESS), ControlKind::MultiLineEdit, "", 200, SameLine, kTextWidth},
        label("前回提出時の住所又は居所"),
        {id(TC_PREVIOUS_ADDRESS), ControlKind::MultiLineEdit, "", 200, SameLine, kTextWidth},
        label("氏名(フリガナ)"),
        {id(TC_KANA), ControlKind::Edit, "", 120, SameLine, kTextWidth},
        label("氏名"),
        {id(TC_NAME), ControlKind::Edit, "", 60, SameLine, kTextWidth},
        label("生年月日"),
    };
    date(r, TC_BIRTH_ERA, TC_BIRTH_YEAR, TC_BIRTH_MONTH, TC_BIRTH_DAY);
    r.push_back(label("勘定の種類"));
    r.push_back({id(TC_HOKAN), ControlKind::CheckBox, "保管", 0, SameLine});
    r.push_back({id(TC_SHINYO), ControlKind::CheckBox, "信用", 0, SameLine});
    r.push_back({id(TC_HAITO), ControlKind::CheckBox, "配当等", 0, SameLine});
    r.push_back(label("口座開設年月日"));
    date(r, TC_OPEN_ERA, TC_OPEN_YEAR, TC_OPEN_MONTH, TC_OPEN_DAY);
    r.push_back(label("源泉徴収の選択"));
    // GroupStart makes the two radios one group; TC_WITHHELD's radio value is 0 for 有 and 1 for 無,
    // as the click handlers test.
    r.push_back({id(TC_WITHHELD), ControlKind::Radio, "有", 0, SameLine | GroupStart});
    r.push_back({id(TC_NOT_WITHHELD), ControlKind::Radio, "無", 0, SameLine});

    r.push_back({0, ControlKind::GroupBox, "譲渡の対価の支払状況"});
    r.push_back({id(TC_TRANSFER_TAB), ControlKind::TabBar, "", 0, 0, kTabWidth});
    r.push_back({0, ControlKind::GroupBox, "譲渡に係る年間取引損益及び源泉徴収税額等"});
    r.push_back(label("源泉徴収税額(所得税)"));
    r.push_back(amount(TC_INCOME_TAX));
    r.push_back(label("円", SameLine, 0));
    r.push_back(label("株式等譲渡所得割額(住民税)"));
    r.push_back(amount(TC_RESIDENT_TAX));
    r.push_back(label("円", SameLine, 0));
    r.push_back(label("外国所得税の額"));
    r.push_back(amount(TC_FOREIGN_TAX));
    r.push_back(label("円", SameLine, 0));
    r.push_back(label(""));
    // The heading spans 2 × 150 + 30 = 330, standing above an amount and its 外 amount.
    r.push_back(label("①譲渡の対価の額\n(収入金額)", SameLine, 2 * kAmountWidth + 30));
    r.push_back(label("②取得費及び譲渡に要した\n費用の額等", SameLine, 2 * kAmountWidth + 30));
    r.push_back(label("③差引金額\n(譲渡所得等の金額)", SameLine, kAmountWidth));
    r.push_back(label("上場分"));
    r.push_back(amount(TC_LISTED1));
    r.push_back(label("外", SameLine, 0));
    r.push_back(amount(TC_LISTED1_FOREIGN));
    r.push_back(amount(TC_LISTED2));
    r.push_back(label("外", SameLine, 0));
    r.push_back(amount(TC_LISTED2_FOREIGN));
    r.push_back(computed(TC_LISTED_DIFFERENCE));
    r.push_back(label("特定信用分"));
    r.push_back(amount(TC_MARGIN1));
    // A blank of 150 + 20 = 170 stands where the listed row has its 外 amount, so the margin and
    // total columns stay under the listed ones.
    r.push_back(label("", SameLine, kAmountWidth + 20));
    r.push_back(amount(TC_MARGIN2));
    r.push_back(label("", SameLine, kAmountWidth + 20));
    r.push_back(computed(TC_MARGIN_DIFFERENCE));
    r.push_back(label("合計"));
    r.push_back(computed(TC_TOTAL1));
    r.push_back(label("", SameLine, kAmountWidth + 20));
    r.push_back(computed(TC_TOTAL2));
    r.push_back(label("", SameLine, kAmountWidth + 20));
    r.push_back(computed(TC_TOTAL3));
    r.push_back({0, ControlKind::GroupBox, "配当等の交付状況"});
    r.push_back({id(TC_DELIVERY_TAB), ControlKind::TabBar, "", 0, 0, kTabWidth});
    r.push_back({0, ControlKind::GroupBox, "配当等の額及び源泉徴収税額等"});
    r.push_back({id(TC_DIVIDEND_TAB), ControlKind::TabBar, "", 0, 0, kTabWidth});
    r.push_back(label("摘要"));
    r.push_back({id(TC_REMARKS), ControlKind::MultiLineEdit, "", 250, SameLine | WantReturn, kTextWidth});
    r.push_back({0, ControlKind::GroupBox, "金融商品取引業者等"});
    const std::pair<const char*, TradeControl> broker[] = {{"所在地", TC_BROKER_ADDRESS},
                                                           {"名称", TC_BROKER_NAME},
                                                           {"電話番号", TC_BROKER_PHONE},
                                                           {"法人番号", TC_BROKER_CORPORATE_NUMBER}};
    for (const auto& [caption, control] : broker) {
        r.push_back(label(caption));
        // Read-only and skipped by Tab: ShowHeader fills them from the common data.
        r.push_back({id(control), ControlKind::Edit, "", 0, SameLine | ReadOnly | NoTabStop, kTextWidth});
    }
    // 追加 starts disabled and the back button hidden; the base view receives both ids through
    // screenSetup.
    r.push_back({id(TC_ADD), ControlKind::Button, "特定口座年間取引報告書を追加", 0, Disabled});
    r.push_back({id(TC_DELETE), ControlKind::Button, "この特定口座年間取引報告書を削除", 0, SameLine});
    r.push_back({id(TC_PAGE_LABEL_BOTTOM), ControlKind::Label, "ページ：", 0, SameLine});
    r.push_back({id(TC_PAGE_BOTTOM), ControlKind::DropDownList, "", 0, SameLine});
    r.push_back({id(TC_PREV_BOTTOM), ControlKind::Button, "前ページ", 0, SameLine | Disabled});
    r.push_back({id(TC_NEXT_BOTTOM), ControlKind::Button, "次ページ", 0, SameLine | Disabled});
    r.push_back({id(TC_BACK), ControlKind::Button, "特定口座年間取引報告書作成一覧画面へ戻る", 0, Hidden});
    r.push_back({id(TC_COMPLETE), ControlKind::Button, "作成完了", 0, SameLine});
    // The bottom marker's id is also handed to the setup as markerId.
    r.push_back({id(TC_MARKER), ControlKind::BottomMarker});
    return r;
}

// The screen's own items: limits, filling, clearing and the error highlight follow this table.
std::vector<ScreenItemDef> itemTable(const TradeReportEdition& e) {
    auto id = [&](TradeControl c) { return e.id(c); };
    // A limit of -1 marks kinds without typed text (checks, radios, totals), 0 the era lists.
    auto row = [&](int kind, DATA_KEY key, int max, std::vector<TradeControl> controls) {
        ScreenItemDef def{kind, key, max, true, {}};
        for (TradeControl c : controls) def.controls.push_back(id(c));
        return def;
    };
    // An era row's name is stored at its key and its number at key + 1 by GatherItem, so the birth
    // date's parts follow at 424 to 426 and the opening date's at 429 to 431.
    return {
        row(INPUTKIND_CHECK, 434, -1, {TC_HOKAN}),
        row(INPUTKIND_CHECK, 435, -1, {TC_SHINYO}),
        row(INPUTKIND_CHECK, 436, -1, {TC_HAITO}),
        row(INPUTKIND_RADIO_PAIR, 432, -1, {TC_WITHHELD, TC_NOT_WITHHELD}),
        row(INPUTKIND_EDIT, 418, 200, {TC_ADDRESS}),
        row(INPUTKIND_EDIT, 419, 200, {TC_PREVIOUS_ADDRESS}),
        row(INPUTKIND_EDIT, 420, 120, {TC_KANA}),
        row(INPUTKIND_EDIT, 421, 60, {TC_NAME}),
        row(INPUTKIND_ERA, 422, 0, {TC_BIRTH_ERA}),
        row(INPUTKIND_EDIT, 424, 2, {TC_BIRTH_YEAR}),
        row(INPUTKIND_EDIT, 425, 2, {TC_BIRTH_MONTH}),
        row(INPUTKIND_EDIT, 426, 2, {TC_BIRTH_DAY}),
        row(INPUTKIND_ERA, 427, 0, {TC_OPEN_ERA}),
        row(INPUTKIND_EDIT, 429, 2, {TC_OPEN_YEAR}),
        row(INPUTKIND_EDIT, 430, 2, {TC_OPEN_MONTH}),
        row(INPUTKIND_EDIT, 431, 2, {TC_OPEN_DAY}),
        row(INPUTKIND_EDIT, 441, kAmountLimit, {TC_INCOME_TAX}),
        row(INPUTKIND_EDIT, 442, kAmountLimit, {TC_RESIDENT_TAX}),
        row(INPUTKIND_EDIT, 443, kAmountLimit, {TC_FOREIGN_TAX}),
        row(INPUTKIND_EDIT, 444, kAmountLimit, {TC_LISTED1}),
        row(INPUTKIND_EDIT, 445, kAmountLimit, {TC_LISTED1_FOREIGN}),
        row(INPUTKIND_EDIT, 446, kAmountLimit, {TC_LISTED2}),
        row(INPUTKIND_EDIT, 447, kAmountLimit, {TC_LISTED2_FOREIGN}),
        row(INPUTKIND_EDIT, 449, kAmountLimit, {TC_MARGIN1}),
        row(INPUTKIND_EDIT, 450, kAmountLimit, {TC_MARGIN2}),
        row(INPUTKIND_EDIT, 437, 250, {TC_REMARKS}),
        row(kTotalKind, 438, -1, {TC_LISTED1, TC_MARGIN1}),
        row(kTotalKind, 439, -1, {TC_LISTED2, TC_MARGIN2}),
        row(kTotalKind, 440, -1, {TC_LISTED1, TC_MARGIN1}),
    };
}

ZqIInputView::Setup screenSetup(const TradeReportEdition& e) {
    auto id = [&](TradeControl c) { return e.id(c); };
    ZqIInputView::Setup s{};
    s.screenId = e.screenId;
    s.markerId = id(TC_MARKER);
    s.className = e.className;
    s.handlerCode = e.handlerCode;
    s.screenKind = e.screenKind;
    // Each pair gives the top and bottom copy of a page control; the order must match the Setup's
    // fields.
    s.ids = {{id(TC_PAGE_LABEL_TOP), id(TC_PAGE_LABEL_BOTTOM)},
             {id(TC_PAGE_TOP), id(TC_PAGE_BOTTOM)},
             {id(TC_PREV_TOP), id(TC_PREV_BOTTOM)},
             {id(TC_NEXT_TOP), id(TC_NEXT_BOTTOM)},
             id(TC_ADD),
             id(TC_DELETE),
             id(TC_BACK),
             0,
             0,
             id(TC_COMPLETE)};
    s.deleteNoun = "本特定口座年間取引報告書";
    s.errorTitle = kErrorBoxTitle;
    // Only the third limit is set, to kPageLimit.
    s.limit = {0, 0, ZqCTradeReportView::kPageLimit};
    s.enterGuarded = {id(TC_ADDRESS), id(TC_PREVIOUS_ADDRESS)};
    // Free-text fields share one IME mode, the kana name has another, and dates and amounts share
    // mode 0.
    for (TradeControl c : {TC_ADDRESS, TC_PREVIOUS_ADDRESS, TC_NAME, TC_REMARKS})
        s.imeModes.emplace_back(id(c), 1);
    s.imeModes.emplace_back(id(TC_KANA), 2);
    for (TradeControl c : {TC_BIRTH_YEAR, TC_BIRTH_MONTH, TC_BIRTH_DAY, TC_OPEN_YEAR, TC_OPEN_MONTH,
                           TC_OPEN_DAY, TC_INCOME_TAX, TC_RESIDENT_TAX, TC_FOREIGN_TAX, TC_LISTED1,
                           TC_LISTED1_FOREIGN, TC_LISTED2, TC_LISTED2_FOREIGN, TC_MARGIN1, TC_MARGIN2})
        s.imeModes.emplace_back(id(c), 0);
    s.contractorName = 0;
    s.focus = id(TC_ADDRESS);
    return s;
}

// Holder and withholding controls, editable only while the report has one page.
constexpr TradeControl kHolderFields[] = {TC_ADDRESS,    TC_PREVIOUS_ADDRESS, TC_KANA,      TC_NAME,
                                          TC_WITHHELD,   TC_NOT_WITHHELD,     TC_BIRTH_ERA, TC_OPEN_ERA,
                                          TC_BIRTH_YEAR, TC_BIRTH_MONTH,      TC_BIRTH_DAY, TC_OPEN_YEAR,
                                          TC_OPEN_MONTH, TC_OPEN_DAY};
constexpr TradeControl kAccountKinds[] = {TC_HOKAN, TC_SHINYO, TC_HAITO};

}  // namespace

// The base class gets its tables built from `edition` before it is moved into m_Edition; m_Tabs
// then reads m_Edition, so m_Edition must be declared before m_Tabs.
ZqCTradeReportView::ZqCTradeReportView(TradeReportEdition edition)
    : ZqIInputView(screenSetup(edition), controlTable(edition), itemTable(edition)),
      m_Edition(std::move(edition)),
      m_Tabs{{ZqCTradeTabGroup(m_Edition.id(TC_TRANSFER_TAB), m_Edition.tabs[0]),
              ZqCTradeTabGroup(m_Edition.id(TC_DELIVERY_TAB), m_Edition.tabs[1]),
              ZqCTradeTabGroup(m_Edition.id(TC_DIVIDEND_TAB), m_Edition.tabs[2])}} {
    const char* file = m_Edition.className;
    auto name = [this](const char* method) { return HandlerName(method); };
    // All three account boxes share one handler, since any change reruns UpdateEnabling.
    for (TradeControl box : kAccountKinds)
        onClicked(
            Id(box), name("OnBnClickedAccountKind").c_str(), [this] { OnBnClickedAccountKind(); }, file);
    onClicked(
        Id(TC_WITHHELD), name("OnBnClickedWithheld").c_str(), [this] { OnBnClickedWithheld(); }, file);
    onClicked(
        Id(TC_NOT_WITHHELD), name("OnBnClickedNotWithheld").c_str(), [this] { OnBnClickedNotWithheld(); },
        file);
    // Leaving a listed edit redoes the listed difference and the grand totals; leaving a margin
    // edit does the same for the margin difference.
    for (TradeControl field : {TC_LISTED1, TC_LISTED2})
        onFocusOut(
            Id(field), name("OnEnKillfocusListedAmount").c_str(), [this] { RecalcTransferTotals(true); },
            file);
    for (TradeControl field : {TC_MARGIN1, TC_MARGIN2})
        onFocusOut(
            Id(field), name("OnEnKillfocusMarginAmount").c_str(), [this] { RecalcTransferTotals(false); },
            file);
    // Group 0 holds transfers, 1 deliveries and 2 dividend amounts; a group's page-error message
    // is WM_TRANSFER_PAGE_ERROR + group, so those three message numbers must stay consecutive.
    for (int group = 0; group < 3; ++group) {
        const int bar = m_Tabs[group].TabBar();
        onTabChange(
            bar, name("OnTcnSelchangeTab").c_str(),
            [this, group, bar] {
                // A tab change shows the chosen page and gives focus back to the bar.
                Tabs(group).ShowChosen();
                setFocusTo(bar);
            },
            file);
        onMessageNo(
            WM_TRANSFER_PAGE_ERROR + static_cast<unsigned>(group), name("OnChildPageError").c_str(),
            [this, group](platform::WPARAM page, platform::LPARAM) {
                OnChildPageError(group, static_cast<int>(page));
                return platform::LRESULT{0};
            },
            file);
    }
    // A tab page's focus request carries that page's template id in WPARAM.
    onMessageNo(
        ZqCTabPage::WM_FOCUS_CONTROL, name("OnFocusControlMessage").c_str(),
        [this](platform::WPARAM templateId, platform::LPARAM lParam) {
            OnFocusControlMessage(static_cast<unsigned>(templateId), static_cast<long long>(lParam));
            return platform::LRESULT{0};
        },
        file);
}

void ZqCTradeReportView::PrepareControls() {
    // Birth dates default to 明治, account openings to 平成.
    controlAs<ZqCEraComboBox>(Id(TC_BIRTH_ERA))->SetEra("明治"_mb, true);
    controlAs<ZqCEraComboBox>(Id(TC_OPEN_ERA))->SetEra("平成"_mb, true);
}

void ZqCTradeReportView::InitView(int index) {
    // The tab groups are created before the base InitView runs, and the cleared cache makes the
    // screen start without a holder.
    for (ZqCTradeTabGroup& group : m_Tabs) group.Create(*this);
    ClearCommonCache();
    ShowHeader();
    ZqIInputView::InitView(index);
}

void ZqCTradeReportView::ResetState() {
    ZqIInputView::ResetState();
    // -1 means neither 有 nor 無 is chosen.
    m_Gensen = -1;
}

bool ZqCTradeReportView::Single() const {
    // Zero or one page counts as single, and only then may holder, account and amount fields be
    // edited.
    return m_pRezodeCtrl->getDeduclListCount() <= 1;
}

void ZqCTradeReportView::ShowHeader() {
    DataKeyMap common;
    m_pRezodeCtrl->getCommonData(common);
    // The header needs both keys; the year is right-aligned in three places, so 5 reads "  5"
    // before 年分.
    if (common.count(19) && common.count(21)) {
        char year[16];
        std::snprintf(year, sizeof year, "%3d", leadingInt(common.at(21)));
        setText(Id(TC_TAX_YEAR), common.at(19) + year + mb("年分"));
    }
    auto item = [&](DATA_KEY key) {
        auto it = common.find(key);
        return it == common.end() ? std::string() : it->second;
    };
    setText(Id(TC_BROKER_ADDRESS), item(22));
    setText(Id(TC_BROKER_NAME), item(23));
    // Phone and corporate number come through the edition, which reads them from the same common
    // data.
    setText(Id(TC_BROKER_PHONE), m_Edition.brokerPhone(common));
    setText(Id(TC_BROKER_CORPORATE_NUMBER), m_Edition.brokerCorporateNumber(common));
}

void ZqCTradeReportView::ClearCommonCache() {
    m_HolderKey.clear();
    m_CommonItems.clear();
}

void ZqCTradeReportView::OnPageDeleted(int remaining) {
    // The new empty first page starts a holder of its own.
    if (remaining == 0) ClearCommonCache();
}

// ---- showing a page ----

void ZqCTradeReportView::OnRecordRead(DataKeyMap& record) {
    // Only the first page sets the holder key, from key 417; later pages keep the one already
    // cached.
    if (m_Index == 0) {
        auto it = record.find(417);
        if (it != record.end()) m_HolderKey = it->second;
    }
    // With no holder known, the record stays as stored.
    if (m_HolderKey.empty()) return;
    // The cached items of the last stored page override the record first, then the first page's
    // values win for fromFirstKeys.
    for (const auto& [key, value] : m_CommonItems) record[key] = value;
    CopyCommonItemsFromFirstPage(record);
}

void ZqCTradeReportView::CopyCommonItemsFromFirstPage(DataKeyMap& record) {
    if (m_Index == 0) return;
    DataKeyMap first;
    // If the first page cannot be read, the record keeps the cached values.
    if (!m_pRezodeCtrl->getDeduclListData(0, first)) return;
    for (DATA_KEY key : m_Edition.fromFirstKeys) {
        auto it = first.find(key);
        // A key absent from the record is added, not only changed.
        if (it != first.end() && record[key] != it->second) record[key] = it->second;
    }
}

void ZqCTradeReportView::ClearItem(const ScreenItemDef& row) {
    // Era lists go back to their first item, the blank one.
    if (row.kind == INPUTKIND_RADIO_PAIR) setRadioValue(row.controls.front(), platform::NoSelection);
    if (row.kind == INPUTKIND_ERA) setCurrentIndex(row.controls.front(), 0);
}

void ZqCTradeReportView::OnPageCleared() {
    m_Gensen = -1;
}

void ZqCTradeReportView::LoadItem(const ScreenItemDef& row, const std::string& stored) {
    const int id = row.controls.front();
    if (row.kind == INPUTKIND_RADIO_PAIR) {
        // An empty choice is none, as is any value but a button's.
        const int value = stored.empty() ? -1 : leadingInt(stored);
        // With two buttons, "1" chooses 無 and "2" chooses none; a text such as "x" reads as 0 and
        // chooses 有.
        const int chosen = value >= 0 && value < static_cast<int>(row.controls.size()) ? value : -1;
        setRadioValue(id, chosen);
        // Key 432 is the withholding choice, so m_Gensen follows the loaded value.
        if (row.item == 432) m_Gensen = chosen;
    }
    // An empty era name keeps the blank item that clearing the page chose.
    if (row.kind == INPUTKIND_ERA && !stored.empty()) controlAs<ZqCEraComboBox>(id)->SelectEraName(stored);
}

void ZqCTradeReportView::OnPageFilled(const DataKeyMap& record) {
    // Differences and totals come from the stored amounts, not from the edits.
    ShowRecordTotals(record);
    // Holder fields and account boxes are editable only on a single-page report.
    const bool single = Single();
    EnableHolderFields(single);
    EnableAccountKinds(single);
    // The deliveries are loaded before the account rules run, the dividend amounts after them.
    for (int group : {0, 1}) {
        m_Tabs[group].Reset();
        m_Tabs[group].Fill(record);
    }
    // The dividend group is reset before UpdateEnabling passes it the account state, and filled
    // only afterwards.
    m_Tabs[2].Reset();
    UpdateEnabling();
    m_Tabs[2].Fill(record);
}

int ZqCTradeReportView::PageFocus(int) const {
    // A multi-page report has its holder fields disabled, so focus starts on the transfer tab.
    return Single() ? Id(TC_ADDRESS) : Id(TC_TRANSFER_TAB);
}

// ---- completing a page ----

void ZqCTradeReportView::GatherItem(const ScreenItemDef& row, DataKeyMap& items) const {
    const int id = row.controls.front();
    // The chosen radio's index, as decimal text.
    if (row.kind == INPUTKIND_RADIO_PAIR) items[row.item] = std::to_string(radioValue(id));
    if (row.kind == INPUTKIND_ERA) {
        std::string name;
        int era = 0;
        controlAs<ZqCEraComboBox>(id)->GetSelection(name, era);
        items[row.item] = name;
        // Era name at the row's key, era number at key + 1: 422 and 423 for the birth date.
        items[row.item + 1] = std::to_string(era);
    }
}

DataKeyMap ZqCTradeReportView::GatherPage() {
    // m_Gensen is refreshed from the radios whenever the page is gathered.
    m_Gensen = radioValue(Id(TC_WITHHELD));
    DataKeyMap items = GatherItems();
    // Key 417 joins the name and the birth and opening dates: name "X" with 平成 3/12/1 and 平成
    // 20/4/1 gives "X(平成031201 平成200401)".
    items[417] = items.at(421) + "(" + dateCode(items.at(422), items, 424, 425, 426) + " " +
                 dateCode(items.at(427), items, 429, 430, 431) + ")";
    // Editions that ask for it get key 433: era number "4" with year "20" gives "420".
    if (m_Edition.writesEraYearCode) items[433] = items.at(428) + twoDigits(leadingInt(items.at(429)));
    // The computed labels are stored as they show.
    for (const auto& [key, control] :
         {std::pair{448, TC_LISTED_DIFFERENCE}, std::pair{451, TC_MARGIN_DIFFERENCE},
          std::pair{438, TC_TOTAL1}, std::pair{439, TC_TOTAL2}, std::pair{440, TC_TOTAL3}})
        items[key] = text(Id(control));
    for (const ZqCTradeTabGroup& group : m_Tabs) group.Collect(items);
    return items;
}

// With trim true values are only trimmed, otherwise normalized; absent and empty amounts stay as
// they are.
void ZqCTradeReportView::PrepareAmounts(DataKeyMap& items, bool trim) const {
    for (DATA_KEY key : m_Edition.amountKeys) {
        auto it = items.find(key);
        if (it == items.end() || it->second.empty()) continue;
        it->second = trim ? TrimString(it->second) : NormalizeNumber(it->second);
    }
}

bool ZqCTradeReportView::Complete(int confirmCase) {
    bool stored = false;
    // stored becomes true only when every step, the commit included, has succeeded.
    Guarded("Complete", __LINE__, [this, confirmCase, &stored] {
        DataKeyMap items = GatherPage();
        // Old marks on tab pages are cleared before the new check can set any.
        for (ZqCTradeTabGroup& group : m_Tabs) group.ClearMarks();
        // The check sees trimmed text; numbers are normalized only after it has passed.
        PrepareAmounts(items, true);
        ClearErrorHighlight();
        ErrorInfo error;
        // A failed check shows its error and stores nothing.
        if (!m_pRezodeCtrl->verifyDeductionData(m_Edition.screenKind, items, error)) {
            ShowInputError(error);
            return;
        }
        PrepareAmounts(items, false);
        // The second page locks what the first one holds in common: only now can it still change.
        if (confirmCase == 1 && ZqCUtil::ShowConfirmMessage(this, kConfirmSecondPage,
                                                            platform::MB_YESNO | platform::MB_ICONINFORMATION,
                                                            {}) != platform::IDYES)
            return;
        // A failed update leaves the other pages and the cache unchanged.
        if (!m_pRezodeCtrl->updateDeduclListData(m_Index, items)) return;
        StoreAndPropagate(items);
        stored = true;
    });
    return stored;
}

void ZqCTradeReportView::StoreAndPropagate(const DataKeyMap& items) {
    // The cache takes keys 417 to 436, plus 437 (摘要) only for editions with cachesRemarks.
    m_HolderKey = items.at(417);
    m_CommonItems.clear();
    for (const auto& [key, value] : items)
        if ((key >= 417 && key <= 436) || (key == 437 && m_Edition.cachesRemarks)) m_CommonItems[key] = value;
    // Every commit converts the whole report, whose pages must agree on their common amounts: the
    // other pages are brought in line first, then the report is converted once. Pages stored before a
    // failure stay so: the next completion converts the whole report again.
    auto require = [](bool done, const char* what) {
        // Any failed step throws, which skips `stored = true` in Complete.
        if (!done) throw std::runtime_error(what);
    };
    const int count = m_pRezodeCtrl->getDeduclListCount();
    // Every page but this one is read and rewritten if a shared item differs.
    for (int i = 0; i < count; ++i) {
        if (i == m_Index) continue;
        DataKeyMap other;
        require(m_pRezodeCtrl->getDeduclListData(i, other), "getDeduclListData");
        // Pages already in agreement are not rewritten.
        if (!CopyCommonItems(items, other)) continue;
        require(m_pRezodeCtrl->updateDeduclListData(i, other), "updateDeduclListData");
    }
    // One commit, at the current page index, once all pages agree.
    require(m_pRezodeCtrl->commit(m_Index), "commit");
}

bool ZqCTradeReportView::CopyCommonItems(const DataKeyMap& from, DataKeyMap& to) const {
    bool changed = false;
    for (DATA_KEY key : m_Edition.copiedKeys) {
        auto source = from.find(key);
        auto target = to.find(key);
        // Only keys present in both maps are copied; unlike CopyCommonItemsFromFirstPage, a key
        // missing from a page is not added.
        if (source == from.end() || target == to.end() || source->second == target->second) continue;
        target->second = source->second;
        changed = true;
    }
    return changed;
}

// ---- account rules ----

void ZqCTradeReportView::EmptyGroup(std::initializer_list<TradeControl> fields) {
    for (TradeControl field : fields) setText(Id(field), "");
}

// Tax amounts need 有 plus 保管 or 信用; listed amounts need 保管; margin amounts need 保管 or 信用; all need
// a single-page report. A field its rule excludes is emptied as well as disabled.
void ZqCTradeReportView::UpdateEnabling() {
    const bool single = Single();
    const bool hokan = Ticked(TC_HOKAN);
    const bool shinyo = Ticked(TC_SHINYO);
    const bool taxes = Withheld() && (hokan || shinyo);
    if (!taxes) EmptyGroup({TC_INCOME_TAX, TC_RESIDENT_TAX, TC_FOREIGN_TAX});
    for (TradeControl field : {TC_INCOME_TAX, TC_RESIDENT_TAX, TC_FOREIGN_TAX})
        setEnabled(Id(field), taxes && single);

    // Without 保管 the totals are the margin amounts alone: margin 100 and 40 give totals 100, 40
    // and 60.
    if (!hokan) {
        EmptyGroup({TC_LISTED1, TC_LISTED1_FOREIGN, TC_LISTED2, TC_LISTED2_FOREIGN, TC_LISTED_DIFFERENCE});
        ShowGrandTotals(AmountOf(TC_MARGIN1), AmountOf(TC_MARGIN2));
    }
    for (TradeControl field : {TC_LISTED1, TC_LISTED1_FOREIGN, TC_LISTED2, TC_LISTED2_FOREIGN})
        setEnabled(Id(field), hokan && single);

    const bool margin = hokan || shinyo;
    // With neither box ticked, the listed edits were just emptied, so this call blanks all three
    // totals.
    if (!margin) {
        EmptyGroup({TC_MARGIN1, TC_MARGIN2, TC_MARGIN_DIFFERENCE});
        ShowGrandTotals(AmountOf(TC_LISTED1), AmountOf(TC_LISTED2));
    }
    for (TradeControl field : {TC_MARGIN1, TC_MARGIN2}) setEnabled(Id(field), margin && single);

    // Order: 保管, 信用, 配当等, 有, single; it must match what ApplyInputState expects.
    const std::vector<int> flags = {hokan, shinyo, Ticked(TC_HAITO), Withheld(), single};
    m_Tabs[1].ApplyInputState(flags);
    m_Tabs[2].ApplyInputState(flags);
}

void ZqCTradeReportView::EnableHolderFields(bool enable) {
    for (TradeControl field : kHolderFields) setEnabled(Id(field), enable);
}

void ZqCTradeReportView::EnableAccountKinds(bool enable) {
    for (TradeControl box : kAccountKinds) setEnabled(Id(box), enable);
}

void ZqCTradeReportView::OnBnClickedAccountKind() {
    UpdateEnabling();
}

void ZqCTradeReportView::OnBnClickedWithheld() {
    // Acts only when 有 is now chosen and was not before.
    if (radioValue(Id(TC_WITHHELD)) != 0 || m_Gensen == 0) return;
    EnableAccountKinds(true);
    m_Gensen = 0;
    UpdateEnabling();
}

void ZqCTradeReportView::OnBnClickedNotWithheld() {
    if (radioValue(Id(TC_WITHHELD)) != 1) return;
    // Coming from no choice, 無 is taken without asking and without rerunning the rules.
    if (m_Gensen != 0) {
        m_Gensen = 1;
        return;
    }
    // Leaving 有 empties every field that needs it: asked first.
    if (ZqCUtil::ShowConfirmMessage(this, kConfirmNotWithheld,
                                    platform::MB_YESNO | platform::MB_ICONINFORMATION,
                                    {}) != platform::IDYES) {
        // Declining puts the choice back on 有 and focuses it; m_Gensen stays 0.
        setFocusTo(Id(TC_WITHHELD));
        setRadioValue(Id(TC_WITHHELD), 0);
        return;
    }
    EnableAccountKinds(true);
    m_Gensen = 1;
    UpdateEnabling();
}

// ---- differences and totals ----

Amount ZqCTradeReportView::AmountOf(TradeControl field) const {
    std::string trimmed;
    // Trimmed text, so blank or all-space input gives no amount.
    GetTrimmedText(controlAs<QLineEdit>(Id(field)), trimmed);
    return amountOfText(trimmed);
}

void ZqCTradeReportView::ShowAmount(TradeControl field, Amount value) {
    // No amount shows as empty text.
    setText(Id(field), value ? std::to_string(*value) : std::string());
}

void ZqCTradeReportView::RecalcTransferTotals(bool listed) {
    const Amount l1 = AmountOf(TC_LISTED1), l2 = AmountOf(TC_LISTED2);
    const Amount m1 = AmountOf(TC_MARGIN1), m2 = AmountOf(TC_MARGIN2);
    // `listed` picks which difference to redo; the grand totals are always redone.
    if (listed)
        ShowAmount(TC_LISTED_DIFFERENCE, minus(l1, l2));
    else
        ShowAmount(TC_MARGIN_DIFFERENCE, minus(m1, m2));
    // Totals add listed and margin column by column: listed 500 with margin empty gives a first
    // total of 500.
    ShowGrandTotals(plus(l1, m1), plus(l2, m2));
}

void ZqCTradeReportView::ShowGrandTotals(Amount x, Amount y) {
    ShowAmount(TC_TOTAL1, x);
    ShowAmount(TC_TOTAL2, y);
    ShowAmount(TC_TOTAL3, minus(x, y));
}

void ZqCTradeReportView::ShowRecordTotals(const DataKeyMap& record) {
    const Amount l1 = recordAmount(record, 444), l2 = recordAmount(record, 446);
    const Amount m1 = recordAmount(record, 449), m2 = recordAmount(record, 450);
    ShowAmount(TC_LISTED_DIFFERENCE, minus(l1, l2));
    ShowAmount(TC_MARGIN_DIFFERENCE, minus(m1, m2));
    // A group's amounts count in the totals when its difference shows, which is when one of them
    // is there: the plain sums.
    ShowGrandTotals(plus(l1, m1), plus(l2, m2));
}

// ---- errors and focus ----

void ZqCTradeReportView::ShowInputError(const ErrorInfo& error) {
    // An error with no item key shows nothing.
    if (error.itemKey == 0) return;
    for (int group = 0; group < 3; ++group) {
        const std::optional<int> page = m_Tabs[group].Find(error.itemKey);
        if (!page) continue;
        // Shown once the check's handler has returned, on the page chosen by then.
        m_PendingError = error;
        platform::postMessage(this, WM_TRANSFER_PAGE_ERROR + static_cast<unsigned>(group),
                              static_cast<platform::WPARAM>(*page), 0);
        return;
    }
    // The item belongs to the screen itself, not to a tab page.
    ShowCheckError(error);
}

void ZqCTradeReportView::OnChildPageError(int group, int page) {
    ZqCTradeTabGroup& tabs = m_Tabs.at(static_cast<std::size_t>(group));
    // A page index outside the group is ignored.
    if (page < 0 || page >= tabs.Count()) return;
    if (currentTab(tabs.TabBar()) != page) tabs.Select(page);
    // Without a pending error, the message only switches the page.
    if (m_PendingError.itemKey == 0) return;
    ErrorInfo shown = m_PendingError;
    // The page's error prefix goes on its own line above the message text.
    shown.text = operator""_mb(tabs.ErrorPrefix(page).c_str(), tabs.ErrorPrefix(page).size()) + "\n" +
                 shown.text;
    ShowErrorInfo(this, shown, kErrorBoxTitle);
    // Focus moves to the failing item after the box is shown.
    tabs.Page(page).FocusItem(m_PendingError.itemKey);
}

void ZqCTradeReportView::OnFocusControlMessage(unsigned templateId, long long lParam) {
    // Only a nonzero template id with a zero lParam moves the focus.
    if (lParam != 0 || templateId == 0) return;
    int target = 0;
    // After the delivery pages comes the dividend tab, after the dividend pages 摘要; after the
    // transfer pages comes the first field UpdateEnabling's rules allow, otherwise the delivery
    // tab.
    if (static_cast<int>(templateId) == m_Tabs[1].TemplateId()) {
        target = Id(TC_DIVIDEND_TAB);
    } else if (static_cast<int>(templateId) == m_Tabs[2].TemplateId()) {
        target = Id(TC_REMARKS);
    } else if (static_cast<int>(templateId) == m_Tabs[0].TemplateId()) {
        const bool hokan = Ticked(TC_HOKAN);
        const bool shinyo = Ticked(TC_SHINYO);
        target = !Single()                         ? Id(TC_DELIVERY_TAB)
                 : Withheld() && (hokan || shinyo) ? Id(TC_INCOME_TAX)
                 : hokan                           ? Id(TC_LISTED1)
                 : shinyo                          ? Id(TC_MARGIN1)
                                                   : Id(TC_DELIVERY_TAB);
    }
    if (target) setFocusTo(target);
}

bool ZqCTradeReportView::TabIntoWidget(int from, bool backwards) {
    // Shift+Tab never enters a page.
    if (backwards) return false;
    // The transfer tab is always entered; the delivery tab only with 有 and 配当等; the dividend tab
    // also needs a single-page report.
    const bool deliveries = Withheld() && Ticked(TC_HAITO);
    if (from == Id(TC_TRANSFER_TAB) || (from == Id(TC_DELIVERY_TAB) && deliveries) ||
        (from == Id(TC_DIVIDEND_TAB) && deliveries && Single())) {
        for (ZqCTradeTabGroup& group : m_Tabs)
            if (group.TabBar() == from) group.Enter();
        return true;
    }
    return false;
}

int ZqCTradeReportView::TabJumpTarget(int from, bool backwards) const {
    // Nothing chosen for the withholding: Tab and Shift+Tab stop at 有 instead of passing it.
    if (m_Gensen >= 0) return 0;
    // Forward Tab from the opening day, or Shift+Tab from the transfer tab, lands on 有; 0 means no
    // jump.
    const int jumpFrom = backwards ? Id(TC_TRANSFER_TAB) : Id(TC_OPEN_DAY);
    return from == jumpFrom ? Id(TC_WITHHELD) : 0;
}
