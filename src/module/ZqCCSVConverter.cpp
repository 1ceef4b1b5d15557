/*
 * Turns committed certificate records into CSV lines. Create picks the encoder for a certificate
 * kind, and the derived encoder installs its column list and special-column table through the
 * setters. For each record, convertCSVData merges in the common items, then buildCSVLine walks the
 * column list, asks columnValue for each value and escapes it. columnValue copies a plain item or
 * sends a special key to the getter its spec type names; getters that fail push a trace record and
 * return an empty string, so the line is still written.
 */
#include "module/ZqCCSVConverter.h"

#include <cstdio>
#include <stdexcept>

#include "module/ZqCCSVDonationConverter.h"
#include "module/ZqCCSVDonationKKSConverter.h"
#include "module/ZqCCSVEQInsurConverter.h"
#include "module/ZqCCSVKyousaiKinConverter.h"
#include "module/ZqCCSVLifeInsurConverter.h"
#include "module/ZqCCSVSHKokuminNenkinHokenConverter.h"
#include "module/ZqCCSVSpAc2Converter.h"
#include "module/ZqCCSVSpAcConverter.h"
#include "module/ZqCCSVYearEndBalanceConverter.h"
#include "platform/Cp932.h"
#include "utility/ErrorTrace.h"

// The nine kind numbers 0 to 8 each map to their own derived encoder.
std::unique_ptr<ZqCCSVConverter> ZqCCSVConverter::Create(int certKind) {
    switch (certKind) {
        case 0:
            return std::make_unique<ZqCCSVLifeInsurConverter>();
        case 1:
            return std::make_unique<ZqCCSVEQInsurConverter>();
        case 2:
            return std::make_unique<ZqCCSVDonationConverter>();
        case 3:
            return std::make_unique<ZqCCSVDonationKKSConverter>();
        case 4:
            return std::make_unique<ZqCCSVSHKokuminNenkinHokenConverter>();
        case 5:
            return std::make_unique<ZqCCSVKyousaiKinConverter>();
        case 6:
            return std::make_unique<ZqCCSVSpAcConverter>();
        case 7:
            return std::make_unique<ZqCCSVSpAc2Converter>();
        case 8:
            return std::make_unique<ZqCCSVYearEndBalanceConverter>();
        default:
            throw std::logic_error("範囲外の電子証明書の種類が指定されました。"_mb);
    }
}

void ZqCCSVConverter::convertCSVData(const DataKeyMap& commonItems, const std::vector<DataKeyMap>& records,
                                     std::vector<std::string>& lines) {
    for (const DataKeyMap& record : records) {
        // Copied so that the common items can be added without touching the caller's record.
        DataKeyMap items = record;
        // insert keeps the record's own text, even an empty one.
        for (const auto& item : commonItems) items.insert(item);
        std::string line;
        buildCSVLine(items, line);
        lines.push_back(std::move(line));
    }
}

std::string ZqCCSVConverter::getGroupingCode() {
    return m_GroupingCode;
}

void ZqCCSVConverter::setGroupingCode(unsigned long code) {
    char buffer[32];
    // %04lu pads to at least four digits but never cuts a wider value, so 12345 stays 12345; 32
    // bytes hold any unsigned long.
    std::snprintf(buffer, sizeof buffer, "%04lu", code);
    m_GroupingCode = buffer;
}

std::string ZqCCSVConverter::getCertTerm(const DataKeyMap& items, DATA_KEY key, std::vector<DATA_KEY> parts) {
    // A ticked lifetime box stands for the longest term, whatever the term item holds.
    if (parts.size() == 1) {
        auto lifetime = items.find(parts.front());
        if (lifetime != items.end() && lifetime->second == "1") return "999";
    }
    auto term = items.find(key);
    if (term == items.end()) {
        PushErrorTrace("保険期間が入力されていません。"_mb, 0);
        return "";
    }
    const std::string& text = term->second;
    // Only the length is checked, not the digits: "7" becomes "007" and "120" stays as it is,
    // while an empty text or "1000" is rejected.
    if (text.empty() || text.size() > 3) {
        PushErrorTrace("保険期間が1～999ではありません。"_mb, 0);
        return "";
    }
    return std::string(3 - text.size(), '0') + text;
}

std::string ZqCCSVConverter::getCorporationNumber(const DataKeyMap& items, DATA_KEY key,
                                                  std::vector<DATA_KEY> parts) {
    auto first = items.find(key);
    if (first == items.end()) {
        PushErrorTrace("法人番号１が入力されていません。"_mb, 0);
        return "";
    }
    std::string value = first->second;
    // The parts follow the first item in list order with no separator, so the result is their
    // plain concatenation.
    for (DATA_KEY part : parts) {
        auto found = items.find(part);
        if (found == items.end()) {
            PushErrorTrace("法人番号に入力されていない項目があります。"_mb, 0);
            return "";
        }
        value += found->second;
    }
    return value;
}

// The base always writes radio-button columns empty; an encoder that has such columns overrides
// this.
std::string ZqCCSVConverter::getRadioButton(const DataKeyMap&, DATA_KEY) {
    return "";
}

std::string ZqCCSVConverter::getPhoneNumber(const DataKeyMap& items, DATA_KEY key,
                                            std::vector<DATA_KEY> parts) {
    auto subscriber = items.find(key);
    if (subscriber == items.end()) {
        PushErrorTrace("電話番号（加入者番号）が入力されていません。"_mb, 0);
        return "";
    }
    // An empty subscriber number means no phone number: the column is empty, with no parentheses
    // and no trace.
    if (subscriber->second.empty()) return "";
    // The pieces are put in front one by one, so the last part of the list stands first.
    std::string value = "(" + subscriber->second + ")";
    for (DATA_KEY part : parts) {
        auto found = items.find(part);
        if (found == items.end()) {
            PushErrorTrace("電話番号に入力されていない項目があります。"_mb, 0);
            return "";
        }
        // An empty part becomes four spaces so that its place is kept. For example, subscriber
        // "5678" with parts exchange "1234" then area "" gives "(5678)", then "(1234)(5678)", then
        // "(    )(1234)(5678)".
        value = "(" + (found->second.empty() ? std::string("    ") : found->second) + ")" + value;
    }
    return value;
}

std::string ZqCCSVConverter::getEraComboBoxValue(const DataKeyMap& items, DATA_KEY key,
                                                 std::vector<DATA_KEY> parts) {
    auto era = items.find(key);
    if (era == items.end()) {
        PushErrorTrace("元号が入力されていません。"_mb, 0);
        return "";
    }
    // Era "0" means that none was chosen, so the date is empty and no trace is left.
    if (era->second == "0") return "";
    std::string value = era->second;
    for (DATA_KEY part : parts) {
        auto found = items.find(part);
        if (found == items.end()) {
            PushErrorTrace("年が入力されていません。"_mb, 0);
            return "";
        }
        // Any empty part empties the whole date without a trace.
        if (found->second.empty()) return "";
        // A one-digit part gets a single leading zero: era "4" with parts "5" and "12" gives
        // "40512".
        if (found->second.size() < 2) value += '0';
        value += found->second;
    }
    return value;
}

std::string ZqCCSVConverter::columnValue(const DataKeyMap& items, DATA_KEY key) {
    // Keys outside the special table are copied, and a missing item becomes an empty field with no
    // trace.
    auto special = m_SpecialColumns.find(key);
    if (special == m_SpecialColumns.end()) {
        auto found = items.find(key);
        return found == items.end() ? std::string() : found->second;
    }
    const CSVColumnSpec& computed = special->second;
    switch (computed.type) {
        case CSVCOLUMN_KIND_CODE:
            return getCertKindCode();
        case CSVCOLUMN_GROUPING_CODE:
            return getGroupingCode();
        case CSVCOLUMN_TERM:
            return getCertTerm(items, key, computed.parts);
        case CSVCOLUMN_COMBO_BOX:
            return getComboBoxValue(items, key);
        case CSVCOLUMN_CORPORATION_NUMBER:
            return getCorporationNumber(items, key, computed.parts);
        case CSVCOLUMN_PHONE_NUMBER:
            return getPhoneNumber(items, key, computed.parts);
        case CSVCOLUMN_RADIO_BUTTON:
            return getRadioButton(items, key);
        case CSVCOLUMN_ERA_DATE:
            return getEraComboBoxValue(items, key, computed.parts);
        default:
            return "";
    }
}

void ZqCCSVConverter::buildCSVLine(const DataKeyMap& items, std::string& line) {
    for (std::size_t i = 0; i < m_ColumnList.size(); ++i) {
        // A comma goes before every field but the first; an empty column list gives an empty line,
        // and no line end is added.
        if (i > 0) line += ',';
        line += escapeCSVField(columnValue(items, m_ColumnList[i]));
    }
}

std::string ZqCCSVConverter::escapeCSVField(const std::string& value) {
    std::string field;
    field.reserve(value.size());
    // Quotes are doubled before the enclosing check, so a"b becomes "a""b".
    for (char c : value) {
        field += c;
        if (c == '"') field += '"';
    }
    if (field.find_first_of("\",\n\r") != std::string::npos) return "\"" + field + "\"";
    return field;
}

std::string ZqCCSVConverter::lookUpCode(const CSVCodeMap& map, const DataKeyMap& items, DATA_KEY key) {
    // Both at calls throw std::out_of_range, for a missing item or an unmapped text; the derived
    // getComboBoxValue catches it.
    return map.at(items.at(key));
}
