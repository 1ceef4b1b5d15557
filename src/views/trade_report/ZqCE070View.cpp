/*
 * Describes the first form edition as one positional TradeReportEdition for the base view. It
 * holds screen ids, a list of ids, key ranges, the two broker formatters, and for each page type
 * its count, factory, caption function, titles and a function giving a page's block of keys. The
 * dividend block function yields exactly the keys that ZqCE070_3Dlg's table stores.
 */
#include "views/trade_report/ZqCE070View.h"

#include "views/trade_report/ZqCE070_1Dlg.h"
#include "views/trade_report/ZqCE070_2Dlg.h"
#include "views/trade_report/ZqCE070_3Dlg.h"

namespace {

constexpr const char* kSeparator = " - ";

// Items 4 to 7 joined by " - "; an item the main screen did not store is left out.
std::string brokerCorporateNumber(const DataKeyMap& common) {
    std::string text;
    // Once text has begun, a stored but empty part still adds its separator: {4 "12", 5 "", 6
    // "34"} gives "12 -  - 34".
    for (DATA_KEY key = 4; key <= 7; ++key) {
        auto it = common.find(key);
        if (it == common.end()) continue;
        if (!text.empty()) text += kSeparator;
        text += it->second;
    }
    return text;
}

// "03 - 1234 - 5678", built from the last part forwards: no number without its last part, and an
// empty part before it is four blanks.
std::string brokerPhone(const DataKeyMap& common) {
    auto last = common.find(26);
    std::string text = last == common.end() ? std::string() : last->second;
    for (DATA_KEY key : {25, 24}) {
        auto it = common.find(key);
        // A part is prepended only while there is already text, so without item 26 the number
        // stays empty: 24 "03" and 26 "5678", with 25 missing, give "03 - 5678".
        if (it == common.end() || text.empty()) continue;
        // An empty stored part becomes four blanks between the separators.
        text = (it->second.empty() ? std::string("    ") : it->second) + kSeparator + text;
    }
    return text;
}

std::vector<std::string> dividendTitles() {
    std::vector<std::string> titles;
    // The view's dividend titles come from the page class's own Title strings.
    for (int i = 0; i < ZqCE070_3Dlg::kPages; ++i) titles.emplace_back(ZqCE070_3Dlg::Title(i));
    return titles;
}

TradeReportEdition edition() {
    return TradeReportEdition{
        ZqCE070View::kScreenId,
        "ZqCE070View",
        "E070",
        19,
        {1600, 1601, 1602, 1603, 1604, 1605, 1606, 1607, 1608, 1609, 1610, 1611, 1612, 1613,
         1620, 1621, 1622, 1623, 1624, 1625, 1626, 1627, 1628, 1629, 1630, 1631, 1632, 1633,
         1634, 1635, 1636, 1650, 1651, 1652, 1700, 1701, 1702, 1703, 1704, 1705, 1706, 1707,
         1708, 1709, 1710, 1711, 1712, 1713, 1790, 1791, 1792, 1793, 1794},
        true,
        true,
        TradeReportEdition::KeyRanges({{441, 447},
                                       {449, 450},
                                       {455, 456},
                                       {466, 467},
                                       {477, 478},
                                       {488, 489},
                                       {499, 500},
                                       {510, 511},
                                       {521, 525},
                                       {542, 546},
                                       {563, 567},
                                       {584, 588},
                                       {604, 615},
                                       {620, 631},
                                       {636, 647},
                                       {652, 655},
                                       {658, 661}}),
        TradeReportEdition::KeyRanges({{437, 451}, {604, 663}}),
        TradeReportEdition::KeyRanges({{438, 451}, {604, 663}}),
        brokerPhone,
        brokerCorporateNumber,
        {{
            {ZqCE070_1Dlg::kPages, [](int p) -> ZqCTradeTabPage* { return new ZqCE070_1Dlg(p); },
             ZqCE070_1Dlg::TabCaption,
             TradeReportEdition::NumberedPrefixes("譲渡の対価の支払状況", ZqCE070_1Dlg::kPages),
             [](int p) {
                 // Each transfer page has eleven keys from 452: page 0 takes 452 to 462, and page
                 // 5 takes 507 to 517.
                 return std::pair<DATA_KEY, int>{452 + 11 * p, 11};
             }},
            {ZqCE070_2Dlg::kPages, [](int p) -> ZqCTradeTabPage* { return new ZqCE070_2Dlg(p); },
             ZqCE070_2Dlg::TabCaption,
             TradeReportEdition::NumberedPrefixes("配当等の交付状況", ZqCE070_2Dlg::kPages),
             // Its last two keys (538, 539) are the second edition's; this one stores them empty.
             [](int p) {
                 // Page 3 takes 582 to 602.
                 return std::pair<DATA_KEY, int>{519 + 21 * p, 21};
             }},
            {ZqCE070_3Dlg::kPages, [](int p) -> ZqCTradeTabPage* { return new ZqCE070_3Dlg(p); },
             ZqCE070_3Dlg::TabCaption, dividendTitles(),
             // Sixteen keys to a kind of the full layout, six to one of the short layout.
             [](int p) {
                 // Pages 0 to 2 take 604–619, 620–635 and 636–651, and pages 3 and 4 take 652–657
                 // and 658–663, matching the keys in ZqCE070_3Dlg's table.
                 return p < 3 ? std::pair<DATA_KEY, int>{604 + 16 * p, 16}
                              : std::pair<DATA_KEY, int>{652 + 6 * (p - 3), 6};
             }},
        }},
    };
}

}  // namespace

ZqCE070View::ZqCE070View() : ZqCTradeReportView(edition()) {}
