#include "validator/ZqCDataValidatorSD00E070_3.h"

#include <array>

#include "platform/Cp932.h"
#include "utility/ZqCMsgDic.h"
#include "validator/TradeReportRules.h"

namespace {

constexpr std::int64_t kLossLimit = 999999999999999;  // fifteen digits for ⑯

// Rows ④ to ⑧ and ⑩ to ⑭, named without their circled numbers; no label names its column.
const std::array<std::string, 10>& RowLabels() {
    static const std::array<std::string, 10> labels = {
        "株式、出資又は基金"_mb,
        "特定株式投資信託"_mb,
        "投資信託又は特定受益証券発行信託"_mb,
        "オープン型証券投資信託"_mb,
        "国外株式又は国外投資信託等"_mb,
        "公社債"_mb,
        "社債的受益権"_mb,
        "投資信託又は特定受益証券発行信託"_mb,
        "オープン型証券投資信託"_mb,
        "国外公社債等又は国外投資信託等"_mb,
    };
    return labels;
}

// Column by column as the sub-pages stand, top row down; the totals are the screen's and not here.
std::vector<ItemChecks> DividendAmounts(bool secondForm) {
    const auto& rows = RowLabels();
    std::vector<ItemChecks> list;
    auto add = [&list](DATA_KEY key, const std::string& label, std::int64_t limit = kAmount13) {
        list.push_back({key, NumberChecks(label, -limit, limit)});
    };
    // 配当等の額, 源泉徴収税額, 配当割額: a base each, the row's offset, then ⑯ or ⑱.
    for (DATA_KEY base : {604, 620, 636}) {
        for (DATA_KEY row = 0; row < 10; ++row) add(base + row, rows[row]);
        if (base == 604)
            add(614, "譲渡損失の金額"_mb, kLossLimit);
        else
            add(base + 11, "納付税額"_mb);
    }
    // 特別分配金の額: the open-type investment trusts ⑦ and ⑬ only.
    add(652, rows[3]);
    add(654, rows[8]);
    if (secondForm) {
        // 上場株式配当等控除額 over the rows ④ ⑤ ⑥ ⑦ ⑨ ⑪ ⑫ ⑬ ⑮; ⑨ and ⑮ are totals.
        const std::array<int, 7> positions = {0, 1, 2, 3, 5, 6, 7};
        const std::array<int, 7> labelRows = {0, 1, 2, 3, 6, 7, 8};
        for (std::size_t i = 0; i < positions.size(); ++i) {
            DATA_KEY inner = 665 + 2 * positions[i];
            add(inner, rows[labelRows[i]] + " 内書き（控除所得税相当額）"_mb);
            add(inner + 1, rows[labelRows[i]] + " 外書き（上場株式配当等控除額）"_mb);
        }
    }
    // 外国所得税の額: the foreign rows ⑧ and ⑭.
    add(659, rows[4]);
    add(661, rows[9]);
    return list;
}

// ⑯ carries the loss of the transfers over to the dividends: when given, it is the total
// difference ③ (440) without its sign, as the filing service requires (message 169).
bool verifyTransferLoss(const DataKeyMap& items, ErrorInfo& error) {
    if (!ZqCDataValidator::hasValue(items, 614)) return true;
    const trade_report::Int128 difference = trade_report::valueOf(items, 440);
    const trade_report::Int128 size = difference < 0 ? -difference : difference;
    if (trade_report::valueOf(items, 614) == size) return true;
    ZqCMsgDic::SetErrorInfo(614, "", 169, {}, error);
    return false;
}

}  // namespace

bool ZqCDataValidatorSD00E070_3::verify(DataKeyMap& items, ErrorInfo& error) {
    return verifyItems(DividendAmounts(false), items, error) && verifyTransferLoss(items, error);
}

bool ZqCDataValidatorSD00E075_3::verify(DataKeyMap& items, ErrorInfo& error) {
    return verifyItems(DividendAmounts(true), items, error) && verifyTransferLoss(items, error);
}
