/*
 * Builds the dividend-delivery tab's checks for both form editions and runs them through
 * verifyItems. Each edition checks four rows of twenty-one keys from 519, with the columns chosen
 * by edition. Both validators share one table of two era dates per row.
 */
#include "validator/ZqCDataValidatorSD00E070_2.h"

#include "platform/Cp932.h"

namespace {

constexpr int kRows = 4;
constexpr DATA_KEY kFirstRow = 519;
// Row r's column c is 519 + 21 × r + c; row 3's column 20 is 602.
constexpr DATA_KEY kRowSize = 21;

struct Column {
    DATA_KEY offset;
    std::vector<CheckSpec> checks;
};

// A row's columns in the order the edition checks them.
std::vector<Column> DeliveryColumns(bool secondForm) {
    std::vector<Column> columns = {
        {0, TextChecks(0, "種類"_mb, 20, "２０"_mb)},
        {1, TextChecks(0, "銘柄"_mb, 20, "２０"_mb)},
        {2, NumberChecks("株(口)数又は額面金額"_mb, 0, 9999999999)},
        {3, NumberChecks("配当等の額（特別分配金の額）"_mb, -kAmount13, kAmount13)},
        {4, NumberChecks("源泉徴収税額（所得税）"_mb, -kAmount13, kAmount13)},
    };
    // The second form checks 5, 19 and 20 after 4, the first form 5 alone; both then end with 6
    // and the era items 7 and 12.
    if (secondForm) {
        columns.push_back({5, NumberChecks("配当割額（住民税）"_mb, -kAmount13, kAmount13)});
        columns.push_back({19, NumberChecks("内書き（控除所得税相当額）"_mb, -kAmount13, kAmount13)});
        columns.push_back({20, NumberChecks("外書き（上場株式配当等控除額）"_mb, -kAmount13, kAmount13)});
    } else {
        // The first form names its resident tax one way in message 12 and another in message 17.
        Column resident{5, NumberChecks("配当等の額（住民税）"_mb, -kAmount13, kAmount13)};
        // Replaces the labels of the third spec only, so this relies on NumberChecks giving at
        // least three specs.
        resident.checks[2].msgParams = {"配当等の額（住民税額）"_mb};
        columns.push_back(resident);
    }
    columns.push_back({6, NumberChecks("外国所得税の額"_mb, -kAmount13, kAmount13)});
    columns.push_back({7, {{0, {}, {}}}});
    columns.push_back({12, {{0, {}, {}}}});
    return columns;
}

std::vector<ItemChecks> DeliveryRows(bool secondForm) {
    std::vector<ItemChecks> list;
    // Rebuilt on every call: 36 entries in the first form (9 columns × 4 rows), 44 in the second
    // (11 × 4).
    const std::vector<Column> columns = DeliveryColumns(secondForm);
    for (int row = 0; row < kRows; ++row)
        for (const Column& column : columns)
            list.push_back({kFirstRow + kRowSize * row + column.offset, column.checks});
    return list;
}

const std::map<int, DateItemDef>& DeliveryDates() {
    static const std::map<int, DateItemDef> dates = [] {
        std::map<int, DateItemDef> map;
        for (int row = 0; row < kRows; ++row) {
            DATA_KEY base = kFirstRow + kRowSize * row;
            map[base + 7] = {{base + 9, base + 10, base + 11}, "交付年月日"_mb};
            // Row 1's base is 540, so era 547 maps to 549 to 551 and era 552 to 554 to 556.
            map[base + 12] = {{base + 14, base + 15, base + 16}, "支払確定又は支払年月日"_mb};
        }
        return map;
    }();
    return dates;
}

}  // namespace

bool ZqCDataValidatorSD00E070_2::verify(DataKeyMap& items, ErrorInfo& error) {
    return verifyItems(DeliveryRows(false), items, error);
}

std::map<int, DateItemDef> ZqCDataValidatorSD00E070_2::getDateItems() const {
    return DeliveryDates();
}

bool ZqCDataValidatorSD00E075_2::verify(DataKeyMap& items, ErrorInfo& error) {
    return verifyItems(DeliveryRows(true), items, error);
}

std::map<int, DateItemDef> ZqCDataValidatorSD00E075_2::getDateItems() const {
    return DeliveryDates();
}
