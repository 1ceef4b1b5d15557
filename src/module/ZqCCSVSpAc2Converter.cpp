/*
 * Builds the second-form layout from the first form's. Columns at fixed positions that held date
 * codes are replaced by era items, and each era item is marked as an era date that reads the year
 * item after it. Then 26 amount keys, in reversed pairs, are appended. Both tables are built once,
 * on first use, from the first form's tables.
 */
#include "module/ZqCCSVSpAc2Converter.h"

namespace {

struct EraDateColumn {
    std::size_t column;  // one-based
    DATA_KEY era;        // the year item follows the era item
};

std::vector<EraDateColumn> eraDateColumns() {
    std::vector<EraDateColumn> dates = {{24, 428}};
    for (DATA_KEY row = 0; row < 6; ++row)
        dates.push_back({32 + 8 * static_cast<std::size_t>(row), 452 + 11 * row + 6});
    for (DATA_KEY row = 0; row < 4; ++row) {
        // Dividend row 0 gives item 527 at column 97 and item 532 at column 100. Each later row
        // moves 13 columns and 21 keys.
        dates.push_back({97 + 13 * static_cast<std::size_t>(row), 519 + 21 * row + 8});
        dates.push_back({100 + 13 * static_cast<std::size_t>(row), 519 + 21 * row + 13});
    }
    return dates;
}

std::vector<DATA_KEY> makeColumns(const std::vector<DATA_KEY>& firstForm) {
    std::vector<DATA_KEY> columns = firstForm;
    // Column numbers are one-based, hence the minus one. The list keeps the first form's 198
    // entries before the appends.
    for (const EraDateColumn& date : eraDateColumns()) columns[date.column - 1] = date.era;
    // Every pair writes the outer figure before the inner one.
    for (DATA_KEY row = 0; row < 4; ++row) {
        DATA_KEY b = 519 + 21 * row;
        columns.insert(columns.end(), {b + 20, b + 19});
    }
    for (DATA_KEY line = 0; line < 9; ++line) columns.insert(columns.end(), {666 + 2 * line, 665 + 2 * line});
    return columns;
}

CSVColumnSpecMap makeSpecialColumns(const CSVColumnSpecMap& firstForm) {
    CSVColumnSpecMap specialColumns = firstForm;
    for (const EraDateColumn& date : eraDateColumns())
        specialColumns[date.era] = CSVColumnSpec{{date.era + 1}, CSVCOLUMN_ERA_DATE};
    return specialColumns;
}

}  // namespace

const std::vector<DATA_KEY>& ZqCCSVSpAc2Converter::secondFormColumns() {
    // A function-local static, built on the first call and shared by every instance afterwards.
    static const std::vector<DATA_KEY> columns = makeColumns(firstFormColumns());
    return columns;
}

const CSVColumnSpecMap& ZqCCSVSpAc2Converter::secondFormSpecialColumns() {
    static const CSVColumnSpecMap specialColumns = makeSpecialColumns(firstFormSpecialColumns());
    return specialColumns;
}

ZqCCSVSpAc2Converter::ZqCCSVSpAc2Converter()
    : ZqCCSVSpAcConverter(secondFormColumns(), secondFormSpecialColumns()) {}
