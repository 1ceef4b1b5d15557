/*
 * Builds the transfer tab's check list and runs it through verifyItems. The list covers six rows
 * of eleven keys from 452, with each field at a fixed offset. getDateItems maps each row's era
 * item to that row's date parts.
 */
#include "validator/ZqCDataValidatorSD00E070_1.h"

#include "platform/Cp932.h"

namespace {

constexpr int kRows = 6;
constexpr DATA_KEY kFirstRow = 452;
constexpr DATA_KEY kRowSize = 11;

}  // namespace

bool ZqCDataValidatorSD00E070_1::verify(DataKeyMap& items, ErrorInfo& error) {
    struct Column {
        DATA_KEY offset;
        std::vector<CheckSpec> checks;
    };
    // In the order a row is checked: 譲渡区分 comes last, after the date.
    const Column columns[] = {
        {0, TextChecks(0, "種類"_mb, 20, "２０"_mb)},
        {1, TextChecks(0, "銘柄"_mb, 20, "２０"_mb)},
        {3, NumberChecks("株(口)数又は額面金額"_mb, 0, 999999999999)},
        {4, NumberChecks("譲渡の対価の額"_mb, -kAmount13, kAmount13)},
        {5, {{0, {}, {}}}},
        {2, TextChecks(0, "譲渡区分"_mb, 10, "１０"_mb)},
    };
    std::vector<ItemChecks> list;
    // Row-major, so row 0 is checked first; row 2's amount is 452 + 22 + 4 = 478.
    for (int row = 0; row < kRows; ++row)
        for (const Column& column : columns)
            list.push_back({kFirstRow + kRowSize * row + column.offset, column.checks});
    return verifyItems(list, items, error);
}

std::map<int, DateItemDef> ZqCDataValidatorSD00E070_1::getDateItems() const {
    static const std::map<int, DateItemDef> dates = [] {
        std::map<int, DateItemDef> map;
        for (int row = 0; row < kRows; ++row) {
            DATA_KEY base = kFirstRow + kRowSize * row;
            // Key base + 6 is skipped: row 0 maps era 457 to 459, 460 and 461.
            map[base + 5] = {{base + 7, base + 8, base + 9}, "譲渡年月日"_mb};
        }
        return map;
    }();
    return dates;
}
