/*
 * Builds the four tables that each transfer (支払状況) and delivery (交付状況) tab page needs from one
 * struct of its control ids. These are the layout rows, the item rows binding each control to a
 * data key and an IME mode, the era-date entries, and the numeric edits' limits. Because all four
 * come from the same ids, a page's layout, keys and checks stay in step. The edition changes only
 * how dates are keyed: the second edition uses one era item, while the first uses an era item plus
 * a control-less era-number item and alone gets era-date entries.
 */
#include "views/trade_report/ZqCTradePageTables.h"

#include <array>

namespace trade_pages {
namespace {

using platform::ControlKind;
using platform::ControlRow;
using platform::RightAlign;
using platform::SameLine;
using PageItem = ZqCTabPage::PageItem;
using Edition = ZqCTradeTabPage::Edition;

constexpr int kCaptionWidth = 200;
constexpr int kAmountWidth = 150;
constexpr int kTwoDigitsWidth = 36;
constexpr int kTextLimit = 40;      // CP932 bytes
constexpr int kCategoryLimit = 20;  // CP932 bytes
constexpr int kAmountLimit = 14;    // characters, a leading minus included

// A caption opens a new line (no SameLine) at the fixed caption width, so the controls after it
// line up in one column.
ControlRow Caption(const char* text) {
    return {0, ControlKind::Label, text, 0, 0, kCaptionWidth};
}
// A unit or bracket label put on the current line; no width is given.
ControlRow Unit(const char* text) {
    return {0, ControlKind::Label, text, 0, SameLine};
}
// A right-aligned amount edit on the caption's line, created through MakeNumberEdit; `limit` caps
// its characters.
ControlRow Number(int id, int limit) {
    return {id,
            ControlKind::Edit,
            "",
            limit,
            SameLine | RightAlign,
            kAmountWidth,
            ZqCTradeTabPage::MakeNumberEdit};
}

// Appends the era list and the two-digit year, month and day edits, each part followed by its
// 年/月/日 label, all on the current line, so a date must follow a caption; `open` and `close` wrap
// it, as the paid date's "(" and ")".
void AddDate(std::vector<ControlRow>& rows, const DateIds& date, const char* open = nullptr,
             const char* close = nullptr) {
    if (open) rows.push_back(Unit(open));
    rows.push_back({date.era, ControlKind::DropDownList, "", 0, SameLine, 0, ZqCTradeTabPage::MakeEraList});
    rows.push_back({date.year, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign, kTwoDigitsWidth});
    rows.push_back(Unit("年"));
    rows.push_back({date.month, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign, kTwoDigitsWidth});
    rows.push_back(Unit("月"));
    rows.push_back({date.day, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign, kTwoDigitsWidth});
    rows.push_back(Unit("日"));
    if (close) rows.push_back(Unit(close));
}

// A date's era row and, in the first edition, the control-less row of its era number; then its
// year, month and day. `key` is the era's key in column 0 (the number's in the second edition).
void AddDateItems(std::vector<PageItem>& items, const DateIds& date, Edition edition, DATA_KEY numberKey,
                  DATA_KEY nameKey) {
    using K = ZqCTradeTabPage;
    if (edition == K::SECOND_EDITION) {
        items.push_back({date.era, K::ERA, numberKey, nameKey});
    } else {
        items.push_back({date.era, K::ERA, nameKey});
        items.push_back({0, K::ERA_NUMBER, numberKey});
    }
    // Year, month and day take the three keys after numberKey: TransferItems passes 458, giving
    // 459, 460 and 461.
    DATA_KEY key = numberKey + 1;
    for (int part : {date.year, date.month, date.day}) items.push_back({part, K::TEXT, key++, 0, K::kImeOff});
}

template <std::size_t N>
const char* CaptionOf(const std::array<const char*, N>& captions, int pageIndex) {
    // An index below 0 or at N and beyond yields nullptr: with six captions, index 6 gives
    // nullptr.
    return pageIndex >= 0 && pageIndex < static_cast<int>(N) ? captions[static_cast<std::size_t>(pageIndex)]
                                                             : nullptr;
}

}  // namespace

std::vector<ControlRow> TransferControls(const TransferIds& ids) {
    std::vector<ControlRow> rows = {
        Caption("種類"),
        {ids.kind, ControlKind::Edit, "", kTextLimit, SameLine},
        Caption("銘柄"),
        {ids.issue, ControlKind::Edit, "", kTextLimit, SameLine},
        Caption("株(口)数又は額面金額"),
        Number(ids.shares, 12),
        Unit("株(口)・千円"),
        Caption("譲渡の対価の額"),
        Number(ids.amount, kAmountLimit),
        Unit("円"),
        Caption("譲渡年月日"),
    };
    // Every date control carries SameLine, so the date sits on the 譲渡年月日 caption's line.
    AddDate(rows, ids.date);
    rows.push_back(Caption("譲渡区分"));
    rows.push_back({ids.category, ControlKind::Edit, "", kCategoryLimit, SameLine});
    return rows;
}

std::vector<PageItem> TransferItems(const TransferIds& ids, Edition edition) {
    using K = ZqCTradeTabPage;
    // Item order differs from the layout: 譲渡区分, last on the page, has key 454, between the issue
    // and the shares.
    std::vector<PageItem> items = {
        {ids.kind, K::TEXT, 452, 0, K::kImeHiragana},     {ids.issue, K::TEXT, 453, 0, K::kImeHiragana},
        {ids.category, K::TEXT, 454, 0, K::kImeHiragana}, {ids.shares, K::TEXT, 455, 0, K::kImeOff},
        {ids.amount, K::TEXT, 456, 0, K::kImeOff},
    };
    // Name key 457 and number key 458, so the date's parts are 459 to 461.
    AddDateItems(items, ids.date, edition, 458, 457);
    return items;
}

std::vector<ZqCTradeTabPage::EraDate> TransferDates(const TransferIds& ids, Edition edition) {
    // The second edition keeps its dates in its ERA items alone, so it gets no era-date entries.
    if (edition == ZqCTradeTabPage::SECOND_EDITION) return {};
    return {{ids.date.era, ids.date.year, 458, 462}};
}

std::vector<ZqCTradeTabPage::NumberField> TransferNumbers(const TransferIds& ids) {
    // The share edit's limit of 12 matches the one TransferControls gives it.
    return {{ids.shares, 12, false}, {ids.amount, kAmountLimit, true}};
}

std::vector<ControlRow> DeliveryControls(const DeliveryIds& ids) {
    std::vector<ControlRow> rows = {
        Caption("種類"),
        {ids.kind, ControlKind::Edit, "", kTextLimit, SameLine},
        Caption("銘柄"),
        {ids.issue, ControlKind::Edit, "", kTextLimit, SameLine},
        Caption("株(口)数又は額面金額"),
        Number(ids.shares, 10),
        Unit("株(口)・千円"),
        Caption("配当等の額(特別分配金の額)"),
        Number(ids.dividend, kAmountLimit),
        Unit("円"),
        Caption("源泉徴収税額(所得税)"),
        Number(ids.incomeTax, kAmountLimit),
        Unit("円"),
        Caption("配当割額(住民税)"),
        Number(ids.residentTax, kAmountLimit),
        Unit("円"),
    };
    // deductionOuter is laid out only beside a nonzero deductionInner, on the same caption line
    // after 外.
    if (ids.deductionInner) {
        rows.insert(rows.end(),
                    {Caption("上場株式配当等控除額"), Number(ids.deductionInner, kAmountLimit), Unit("円"),
                     Unit("外"), Number(ids.deductionOuter, kAmountLimit), Unit("円")});
    }
    rows.insert(rows.end(), {Caption("外国所得税の額"), Number(ids.foreignTax, kAmountLimit), Unit("円"),
                             Caption("交付年月日")});
    AddDate(rows, ids.delivered);
    rows.push_back(Caption("支払確定又は支払年月日"));
    AddDate(rows, ids.paid, "(", ")");
    return rows;
}

std::vector<PageItem> DeliveryItems(const DeliveryIds& ids, Edition edition) {
    using K = ZqCTradeTabPage;
    std::vector<PageItem> items = {
        {ids.kind, K::TEXT, 519, 0, K::kImeHiragana}, {ids.issue, K::TEXT, 520, 0, K::kImeHiragana},
        {ids.shares, K::TEXT, 521, 0, K::kImeOff},    {ids.dividend, K::TEXT, 522, 0, K::kImeOff},
        {ids.incomeTax, K::TEXT, 523, 0, K::kImeOff}, {ids.residentTax, K::TEXT, 524, 0, K::kImeOff},
    };
    if (ids.deductionInner) {
        // Keys 538 and 539 come between 524 and 525 in the items, as their controls do in the
        // layout.
        items.push_back({ids.deductionInner, K::TEXT, 538, 0, K::kImeOff});
        items.push_back({ids.deductionOuter, K::TEXT, 539, 0, K::kImeOff});
    }
    items.push_back({ids.foreignTax, K::TEXT, 525, 0, K::kImeOff});
    // Delivered date: name key 526, number 527, parts 528 to 530; paid date: name 531, number 532,
    // parts 533 to 535.
    AddDateItems(items, ids.delivered, edition, 527, 526);
    AddDateItems(items, ids.paid, edition, 532, 531);
    return items;
}

std::vector<ZqCTradeTabPage::EraDate> DeliveryDates(const DeliveryIds& ids, Edition edition) {
    if (edition == ZqCTradeTabPage::SECOND_EDITION) return {};
    // One entry per date, with the number keys DeliveryItems uses (527 and 532) and keys 536 and
    // 537.
    return {{ids.delivered.era, ids.delivered.year, 527, 536}, {ids.paid.era, ids.paid.year, 532, 537}};
}

std::vector<ZqCTradeTabPage::NumberField> DeliveryNumbers(const DeliveryIds& ids) {
    std::vector<ZqCTradeTabPage::NumberField> fields = {{ids.shares, 10, false}};
    // Zero ids are skipped, so without the deduction pair a page has four amount fields besides
    // the shares.
    for (int id : {ids.dividend, ids.incomeTax, ids.residentTax, ids.deductionInner, ids.deductionOuter,
                   ids.foreignTax})
        if (id) fields.push_back({id, kAmountLimit, true});
    return fields;
}

const char* TransferCaption(int pageIndex) {
    // Six transfer pages and four delivery pages; the array's size bounds the page index in
    // CaptionOf.
    static constexpr std::array<const char*, 6> kCaptions = {"支払状況①", "支払状況②", "支払状況③",
                                                             "支払状況④", "支払状況⑤", "支払状況⑥"};
    return CaptionOf(kCaptions, pageIndex);
}

const char* DeliveryCaption(int pageIndex) {
    static constexpr std::array<const char*, 4> kCaptions = {"交付状況①", "交付状況②", "交付状況③",
                                                             "交付状況④"};
    return CaptionOf(kCaptions, pageIndex);
}

}  // namespace trade_pages
