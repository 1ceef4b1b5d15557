/*
 * Splits each donor record into one output row per donation and writes each row as a CSV line
 * through the base class. splitDetailRows copies the header items, then reads each of the twelve
 * donation fields for donations 1 to 20 from its shifted record key and stores it under the
 * canonical key 158-169. convertCSVData then adds the common items and hands every row to
 * buildCSVLine in the column order set by the constructor. getComboBoxValue maps the kind of
 * donation through a fixed code table.
 */
#include "module/ZqCCSVDonationKKSConverter.h"

#include <array>
#include <stdexcept>

#include "platform/Cp932.h"
#include "utility/ErrorTrace.h"

namespace {

const std::vector<DATA_KEY> kHeaderKeys = {149, 150, 151, 152, 153, 154, 155, 156, 157};

const int kDonationCount = 20;
const DATA_KEY kFirstDonationField = 158;
const DATA_KEY kLastDonationField = 169;
const DATA_KEY kCancelledField = 169;
const DATA_KEY kDonationStride = 12;

// Canonical donation field -> its record keys for donations 1 to 20.
std::map<DATA_KEY, std::vector<DATA_KEY>> makeDonationKeyTable() {
    std::map<DATA_KEY, std::vector<DATA_KEY>> table;
    for (DATA_KEY field = kFirstDonationField; field <= kLastDonationField; ++field)
        for (int n = 1; n <= kDonationCount; ++n) table[field].push_back(field + kDonationStride * n);
    return table;
}

const std::map<DATA_KEY, std::vector<DATA_KEY>> kDonationKeyTable = makeDonationKeyTable();

const std::vector<DATA_KEY> kColumns = {
    1,   416, 151, 152, 153, 10,  4,   14,  15,  16,  17,  149, 150,
    154, 156, 157, 158, 159, 160, 161, 162, 163, 167, 168, 169,
};

const CSVColumnSpecMap kSpecialColumns = {
    {1, {{}, CSVCOLUMN_KIND_CODE}},
    {416, {{}, CSVCOLUMN_GROUPING_CODE}},
    {154, {{}, CSVCOLUMN_COMBO_BOX}},
    {4, {{5, 6, 7}, CSVCOLUMN_CORPORATION_NUMBER}},
    {163, {{164, 165, 166}, CSVCOLUMN_CORPORATION_NUMBER}},
};

const CSVCodeMap kKindCodes = {
    {"0", ""}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"}, {"6", "6"}, {"7", "7"}, {"8", "8"},
};

}  // namespace

ZqCCSVDonationKKSConverter::ZqCCSVDonationKKSConverter() {
    setColumnList(kColumns);
    setSpecialColumns(kSpecialColumns);
}

void ZqCCSVDonationKKSConverter::splitDetailRows(const DataKeyMap& record, std::vector<DataKeyMap>& rows) {
    DataKeyMap header;
    for (DATA_KEY key : kHeaderKeys) {
        auto found = record.find(key);
        // A missing header item becomes an empty string, so every row carries all nine header
        // keys.
        header[key] = found == record.end() ? std::string() : found->second;
    }
    std::array<DataKeyMap, kDonationCount> donations;
    std::array<bool, kDonationCount> hasData{};
    for (const auto& [field, recordKeys] : kDonationKeyTable) {
        for (int n = 0; n < kDonationCount; ++n) {
            auto found = record.find(recordKeys[static_cast<std::size_t>(n)]);
            if (found == record.end()) continue;
            // An unticked cancellation box alone does not make a donation.
            bool counts = field == kCancelledField ? found->second == "1" : !found->second.empty();
            if (!counts) continue;
            // The value is stored under the canonical field, not the record key, so the single
            // column list naming 158-169 reads every donation the same way.
            donations[static_cast<std::size_t>(n)][field] = found->second;
            hasData[static_cast<std::size_t>(n)] = true;
        }
    }
    for (std::size_t n = 0; n < donations.size(); ++n) {
        if (!hasData[n]) continue;
        DataKeyMap& row = donations[n];
        // Only rows that hold some data get here. operator[] creates the cancellation item when no
        // ticked box was found, and "0" is written so that column is never empty.
        std::string& cancelled = row[kCancelledField];
        if (cancelled.empty()) cancelled = "0";
        // insert does not overwrite a key the row already holds.
        for (const auto& item : header) row.insert(item);
        // Rows come out in donation order, and donations without data are skipped.
        rows.push_back(row);
    }
}

void ZqCCSVDonationKKSConverter::convertCSVData(const DataKeyMap& commonItems,
                                                const std::vector<DataKeyMap>& records,
                                                std::vector<std::string>& lines) {
    for (const DataKeyMap& record : records) {
        std::vector<DataKeyMap> rows;
        splitDetailRows(record, rows);
        for (DataKeyMap& row : rows) {
            // Common items are inserted without overwriting, so a row's own value wins when a key
            // appears in both.
            for (const auto& item : commonItems) row.insert(item);
            std::string line;
            buildCSVLine(row, line);
            lines.push_back(std::move(line));
        }
    }
}

std::string ZqCCSVDonationKKSConverter::getComboBoxValue(const DataKeyMap& items, DATA_KEY key) {
    try {
        // When lookUpCode fails with out_of_range, the failure is traced and the column is left
        // empty rather than stopping the conversion.
        return lookUpCode(kKindCodes, items, key);
    } catch (const std::out_of_range&) {
        PushErrorTrace(
            "電子的控除証明書等内容作成（寄附金控除の関する証明書） 寄附の種類コンボボックスの値変換に失敗しました。"_mb,
            0);
        return "";
    }
}
