/*
 * Describes the second form edition as one positional TradeReportEdition for the base view. It has
 * its own broker formatters and no per-page key-block functions. A single key list, common, fills
 * two fields that the first edition gives different lists.
 */
#include "views/trade_report/ZqCE075View.h"

#include "views/trade_report/ZqCE075_1Dlg.h"
#include "views/trade_report/ZqCE075_2Dlg.h"
#include "views/trade_report/ZqCE075_3Dlg.h"

namespace {

std::string item(const DataKeyMap& common, DATA_KEY key) {
    auto it = common.find(key);
    return it == common.end() ? std::string() : it->second;
}

// "03-1234-5678"; a missing part is four blanks, and nothing at all gives an empty text.
std::string brokerPhone(const DataKeyMap& common) {
    std::string parts[3];
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        // Missing and empty parts both become four blanks, but only text in some part makes a
        // number: 24 "03" and 26 "5678" give "03-    -5678".
        parts[i] = item(common, 24 + i);
        any = any || !parts[i].empty();
        if (parts[i].empty()) parts[i] = "    ";
    }
    return any ? parts[0] + "-" + parts[1] + "-" + parts[2] : std::string();
}

// Separators start only after the first non-empty part, and missing parts count as empty, so {4
// "1234", 5 "5678"} gives "1234-5678--" and no items give "".
std::string brokerCorporateNumber(const DataKeyMap& common) {
    std::string text;
    for (DATA_KEY key = 4; key <= 7; ++key) {
        if (!text.empty()) text += "-";
        text += item(common, key);
    }
    return text;
}

std::vector<std::string> dividendTitles() {
    std::vector<std::string> titles;
    // Titles come from ZqCE075_3Dlg's own table.
    for (int i = 0; i < ZqCE075_3Dlg::kPages; ++i) titles.emplace_back(ZqCE075_3Dlg::Title(i));
    return titles;
}

TradeReportEdition edition() {
    // The same list serves both key-range fields that follow the main range list.
    const std::vector<DATA_KEY> common = TradeReportEdition::KeyRanges({{438, 451}, {604, 663}, {665, 682}});
    // The last field of each page type is nullptr, where the first edition gives a function for
    // each page's block of keys.
    return TradeReportEdition{
        ZqCE075View::kScreenId,
        "ZqCE075View",
        "E075",
        23,
        {2434, 2435, 2436, 2437, 2438, 2439, 2440, 2441, 2442, 2443, 2444, 2445, 2446, 2447,
         2448, 2449, 2450, 2451, 2452, 2453, 2454, 2455, 2456, 2457, 2458, 2459, 2460, 2461,
         2462, 2463, 2464, 2465, 2466, 2467, 2468, 2469, 2470, 2471, 2472, 2473, 2474, 2475,
         2476, 2477, 2478, 2479, 2480, 2481, 2482, 2483, 2484, 2485, 2486},
        false,
        false,
        TradeReportEdition::KeyRanges({{441, 447}, {449, 450}, {455, 456}, {466, 467}, {477, 478}, {488, 489},
                                       {499, 500}, {510, 511}, {521, 525}, {538, 539}, {542, 546}, {559, 560},
                                       {563, 567}, {580, 581}, {584, 588}, {601, 602}, {604, 615}, {620, 631},
                                       {636, 647}, {652, 655}, {658, 661}, {665, 672}, {675, 680}}),
        common,
        common,
        brokerPhone,
        brokerCorporateNumber,
        {{
            {ZqCE075_1Dlg::kPages, [](int p) -> ZqCTradeTabPage* { return new ZqCE075_1Dlg(p); },
             ZqCE075_1Dlg::TabCaption,
             TradeReportEdition::NumberedPrefixes("譲渡の対価の支払状況", ZqCE075_1Dlg::kPages), nullptr},
            {ZqCE075_2Dlg::kPages, [](int p) -> ZqCTradeTabPage* { return new ZqCE075_2Dlg(p); },
             ZqCE075_2Dlg::TabCaption,
             TradeReportEdition::NumberedPrefixes("配当等の交付状況", ZqCE075_2Dlg::kPages), nullptr},
            {ZqCE075_3Dlg::kPages, [](int p) -> ZqCTradeTabPage* { return new ZqCE075_3Dlg(p); },
             ZqCE075_3Dlg::TabCaption, dividendTitles(), nullptr},
        }},
    };
}

}  // namespace

ZqCE075View::ZqCE075View() : ZqCTradeReportView(edition()) {}
