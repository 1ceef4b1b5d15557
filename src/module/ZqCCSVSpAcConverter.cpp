/*
 * Holds the first-form column list and special-column table as function-local statics built on
 * first call. It passes them to the protected constructor, which the second form also calls with
 * its own tables. The only radio button, item 432, is translated directly through a two-entry
 * table.
 */
#include "module/ZqCCSVSpAcConverter.h"

namespace {

std::vector<DATA_KEY> makeColumns() {
    std::vector<DATA_KEY> columns = {1,   27,  28,  22,  23,  26,  29,  30,  31,  32,  33,  418, 683, 420,
                                     421, 419, 423, 424, 425, 426, 434, 435, 436, 433, 430, 431, 432};
    // Transfer rows: kind, issue, shares, consideration, date code, month, day, category.
    for (DATA_KEY row = 0; row < 6; ++row) {
        DATA_KEY b = 452 + 11 * row;
        // Row 0 writes 452, 453, 455, 456, 462, 460, 461, 454. The category item b+2 goes last,
        // and b+5 to b+7 are not written.
        columns.insert(columns.end(), {b, b + 1, b + 3, b + 4, b + 10, b + 8, b + 9, b + 2});
    }
    columns.insert(columns.end(), {441, 442, 443, 444, 445, 446, 447, 448, 449, 450, 451, 438, 439, 440});
    // Dividend rows: the two dates as their era-and-year codes, each followed by month and day.
    for (DATA_KEY row = 0; row < 4; ++row) {
        DATA_KEY b = 519 + 21 * row;
        // Each row writes 13 of its 21 items; row 0 starts at 519 and row 3 at 582.
        columns.insert(columns.end(), {b, b + 1, b + 2, b + 3, b + 4, b + 5, b + 6, b + 17, b + 10, b + 11,
                                       b + 18, b + 15, b + 16});
    }
    // Dividend amounts line by line, across the pages of the amounts.
    columns.insert(columns.end(),
                   {604, 620, 636, 605, 621, 637, 606, 622, 638, 607, 623, 639, 652, 608, 624, 640, 659,
                    616, 632, 648, 656, 662, 609, 625, 641, 610, 626, 642, 611, 627, 643, 612, 628, 644,
                    654, 613, 629, 645, 661, 617, 633, 649, 657, 663, 614, 618, 631, 647, 635, 651});
    // 27 + 48 + 14 + 52 + 50 + 7 gives the 198 columns.
    columns.insert(columns.end(), {437, 684, 685, 686, 687, 4, 688});
    return columns;
}

// The first button ("0") becomes "1" and the second becomes "2".
const CSVCodeMap kWithholdingCodes = {{"0", "1"}, {"1", "2"}};

}  // namespace

const std::vector<DATA_KEY>& ZqCCSVSpAcConverter::firstFormColumns() {
    // Being a function-local static, it exists by the time the second form's static reads it,
    // whatever the order of static initialisation across files.
    static const std::vector<DATA_KEY> columns = makeColumns();
    return columns;
}

const CSVColumnSpecMap& ZqCCSVSpAcConverter::firstFormSpecialColumns() {
    static const CSVColumnSpecMap specialColumns = {
        {432, {{}, CSVCOLUMN_RADIO_BUTTON}},
        {26, {{25, 24}, CSVCOLUMN_PHONE_NUMBER}},
        {4, {{5, 6, 7}, CSVCOLUMN_CORPORATION_NUMBER}},
    };
    return specialColumns;
}

ZqCCSVSpAcConverter::ZqCCSVSpAcConverter()
    : ZqCCSVSpAcConverter(firstFormColumns(), firstFormSpecialColumns()) {}

ZqCCSVSpAcConverter::ZqCCSVSpAcConverter(const std::vector<DATA_KEY>& columns,
                                         const CSVColumnSpecMap& specialColumns) {
    setColumnList(columns);
    setSpecialColumns(specialColumns);
}

std::string ZqCCSVSpAcConverter::getRadioButton(const DataKeyMap& items, DATA_KEY key) {
    if (key != 432) return "";
    auto choice = items.find(key);
    // A missing item or an unknown value gives an empty field without a trace.
    if (choice == items.end()) return "";
    auto code = kWithholdingCodes.find(choice->second);
    return code == kWithholdingCodes.end() ? std::string() : code->second;
}
