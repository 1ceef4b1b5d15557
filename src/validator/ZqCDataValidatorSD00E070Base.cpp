/*
 * Shared checking machinery for the trade report validators. An item is checked against a list of
 * CheckSpec entries, each naming a check type that is also the message number written on failure.
 * verifyItems walks a list of items and stops at the first one that fails. An item's first spec, 0
 * for optional or 9 for required, loads its text, or hands a date item to the era-aware date
 * checks. The base getDateItems gives no date items, and the base verifyCustom fails every custom
 * check.
 */
#include "validator/ZqCDataValidatorSD00E070Base.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "validator/FieldChecks.h"
#include "utility/PelmoChars.h"
#include "platform/Cp932.h"
#include "utility/EraTable.h"
#include "utility/ZqCMsgDic.h"

namespace {

// The era row of an era name; the blank row is no era.
const EraInfo* findEra(const std::string& name) {
    auto found = EraTable::rows().find(name);
    // A missing name and a row numbered 0 both give nullptr, which the date checks report as an
    // error.
    if (found == EraTable::rows().end() || found->second.number == 0) return nullptr;
    return &found->second;
}

// Writes the message whatever the record held: the date checks report their own findings.
bool writeError(DATA_KEY key, int msgNo, const std::vector<std::string>& params, ErrorInfo& error) {
    // verifyItem writes only when no message is set, whereas this function overwrites any earlier
    // message.
    ZqCMsgDic::SetErrorInfo(key, "", msgNo, params, error);
    return false;
}

std::int64_t readPart(const std::string& text) {
    std::int64_t value = 0;
    // Reads digit characters only. Callers check isDigits and the range first, so "07" gives 7 and
    // the value stays small.
    for (char c : text) value = value * 10 + (c - '0');
    return value;
}

}  // namespace

std::vector<CheckSpec> TextChecks(int presence, const std::string& label, std::int64_t max,
                                  const std::string& maxText) {
    // Example: TextChecks(9, label, 100, ...) gives required, then at most 100 (18), then
    // isPelmoChars (15).
    return {{presence, {}, {label}}, {18, {max}, {label, maxText}}, {15, {}, {label}}};
}

std::vector<CheckSpec> NumberChecks(const std::string& label, std::int64_t low, std::int64_t high) {
    return {{0, {}, {}}, {12, {}, {label}}, {17, {low, high}, {label}}};
}

bool ZqCDataValidatorSD00E070Base::getDateItem(int key, std::vector<int>& keys, std::string& label) const {
    // getDateItems builds a fresh map on each call. keys receives the item key first, followed by
    // its part keys.
    const std::map<int, DateItemDef> dates = getDateItems();
    auto found = dates.find(key);
    if (found == dates.end()) return false;
    keys.clear();
    keys.push_back(key);
    keys.insert(keys.end(), found->second.partKeys.begin(), found->second.partKeys.end());
    label = found->second.label;
    return true;
}

std::map<int, DateItemDef> ZqCDataValidatorSD00E070Base::getDateItems() const {
    return {};
}

bool ZqCDataValidatorSD00E070Base::verifyCustom(DataKeyMap&, int, ErrorInfo&) {
    // Any type-10 spec fails unless an edition overrides this function.
    return false;
}

bool ZqCDataValidatorSD00E070Base::verifyItem(int key, DataKeyMap& items, const std::vector<CheckSpec>& specs,
                                              ErrorInfo& error) {
    // value and optional carry over between specs, so every other spec must follow the 0 or 9 spec
    // that loads value.
    std::string value;
    bool optional = false;
    for (const CheckSpec& spec : specs) {
        bool passed = false;
        switch (spec.checkType) {
            case 0:
                optional = true;
                [[fallthrough]];
            case 9: {
                value = textOf(items, key);
                // A blank text counts as empty, so an optional blank item passes its first spec
                // and returns before any format check.
                if (isBlank(value)) value.clear();
                std::vector<int> keys;
                std::string label;
                if (getDateItem(key, keys, label))
                    passed = verifyDateItem(keys, items, optional, label, error);
                else
                    passed = !value.empty() || optional;
                break;
            }
            case 10:
                passed = verifyCustom(items, key, error);
                break;
            case 11:
            case 17:
                // params.at throws std::out_of_range unless the spec holds both low and high. With
                // zeroOutOfRange set, a zero fails even inside the range: "0" fails against
                // 0..999.
                passed = isNumberInRange(value, spec.params.at(0), spec.params.at(1)) &&
                         !(spec.zeroOutOfRange && isInt64InRange(value, 0, 0));
                break;
            case 12:
                passed = isSignedDigits(value);
                break;
            case 14:
                passed = isFuriganaChars(platform::Cp932::toUtf16(value));
                break;
            case 15:
                passed = isPelmoChars(value);
                break;
            case 18:
                passed = isWithinLength(value, static_cast<std::uint32_t>(spec.params.at(0)));
                break;
            default:
                throw std::logic_error("想定外の妥当性チェックが行われました。"_mb);
        }
        if (!passed) {
            // A message that is already written, such as one from the date checks, is kept.
            if (error.msgNo == 0) ZqCMsgDic::SetErrorInfo(key, "", spec.checkType, spec.msgParams, error);
            return false;
        }
        // An item left empty has nothing more to check.
        if (value.empty()) return true;
    }
    return true;
}

bool ZqCDataValidatorSD00E070Base::verifyDateItem(const std::vector<int>& keys, const DataKeyMap& items,
                                                  bool optional, std::string label, ErrorInfo& error) {
    static const std::array<std::string, 4> suffixes = {"（元号）"_mb, "（年）"_mb, "（月）"_mb, "（日）"_mb};
    const std::size_t n = std::min<std::size_t>(keys.size(), 4);
    std::array<std::string, 4> parts;
    std::array<bool, 4> empty{};
    for (std::size_t i = 0; i < n; ++i) {
        parts[i] = textOf(items, keys[i]);
        // An optional date counts a part of blanks as entered.
        empty[i] = parts[i].empty() || (!optional && isBlank(parts[i]));
    }
    std::size_t emptyCount = static_cast<std::size_t>(std::count(empty.begin(), empty.begin() + n, true));
    // When every part is empty, an optional date passes and a required one fails with message 9 on
    // the era key.
    if (emptyCount == n) {
        if (optional) return true;
        return writeError(keys.at(0), 9, {label + suffixes[0]}, error);
    }
    if (emptyCount != 0) {
        // For a partly entered date, an optional one fails with message 22 on the year key, and a
        // required one reports message 9 on the first empty part. Example: era and year entered,
        // month empty and day entered give mismatch 2 and message 9 on the month.
        if (optional) return writeError(keys.at(1), 22, {}, error);
        // An empty era is reported on the era, otherwise the first empty part after it.
        std::size_t mismatch = 0;
        if (!empty[0])
            while (!empty[mismatch]) ++mismatch;
        return writeError(keys.at(mismatch), 9, {label + suffixes[mismatch]}, error);
    }

    const DATA_KEY yearKey = keys.at(1);
    const EraInfo* era = findEra(parts[0]);
    if (!era) return writeError(yearKey, 22, {}, error);
    if (!isDigits(parts[1]) || !isInt64InRange(parts[1], 1, 99))
        return writeError(yearKey, 17, {label + suffixes[1]}, error);
    // Era year 1 is the era's start year: with a startYear of 2019, "05" gives 2019 + 5 - 1 =
    // 2023. An endYear of 0 leaves the era open.
    const std::int64_t year = era->startYear + readPart(parts[1]) - 1;
    if (era->endYear != 0 && year > era->endYear) return writeError(yearKey, 22, {}, error);
    bool firstYear = year == era->startYear;
    bool lastYear = !firstYear && year == era->endYear;

    if (!isDigits(parts[2]) || !isInt64InRange(parts[2], 1, 12))
        return writeError(keys.at(2), 17, {label + suffixes[2]}, error);
    const std::int64_t month = readPart(parts[2]);
    // The flags stay set only in the era's first or last month, so the day is compared with
    // startDay or endDay only there. Example: with a startMonth of 5, month 4 of the first year is
    // rejected, month 5 has its day compared, and month 6 is not checked.
    if (firstYear) {
        if (month < era->startMonth) return writeError(yearKey, 22, {}, error);
        firstYear = month == era->startMonth;
    }
    if (lastYear) {
        if (month > era->endMonth) return writeError(yearKey, 22, {}, error);
        lastYear = month == era->endMonth;
    }

    if (!isDigits(parts[3]) || !isInt64InRange(parts[3], 1, 31))
        return writeError(keys.at(3), 17, {label + suffixes[3]}, error);
    const std::int64_t day = readPart(parts[3]);
    if (firstYear && day < era->startDay) return writeError(yearKey, 22, {}, error);
    if (lastYear && day > era->endDay) return writeError(yearKey, 22, {}, error);

    // The western date is judged last, so what the part ranges allow, such as day 31 in month 4,
    // is left to isValidDate.
    if (!isValidDate(std::to_string(year), std::to_string(month), std::to_string(day)))
        return writeError(yearKey, 22, {}, error);
    return true;
}

// Only the era and year are checked, and blank parts count as empty. Any era or year problem is
// reported as message 17 on the year key, whereas verifyDateItem uses 22.
bool ZqCDataValidatorSD00E070Base::verifyEraYearItem(const std::vector<int>& keys, const DataKeyMap& items,
                                                     std::string label, ErrorInfo& error) {
    auto partOf = [&](std::size_t i) {
        std::string text = i < keys.size() ? textOf(items, keys[i]) : std::string();
        return isBlank(text) ? std::string() : text;
    };
    const std::string era = partOf(0);
    const std::string year = partOf(1);
    if (era.empty()) return writeError(keys.at(0), 9, {label + "（元号）"_mb}, error);
    if (year.empty()) return writeError(keys.at(1), 9, {label + "（年）"_mb}, error);
    const EraInfo* row = findEra(era);
    if (!row || !isDigits(year) || !isInt64InRange(year, 1, 99) ||
        (row->endYear != 0 && row->startYear + readPart(year) - 1 > row->endYear))
        return writeError(keys.at(1), 17, {label + "（年）"_mb}, error);
    return true;
}

bool ZqCDataValidatorSD00E070Base::verifyItems(const std::vector<ItemChecks>& list, DataKeyMap& items,
                                               ErrorInfo& error) {
    for (const ItemChecks& entry : list)
        if (!verifyItem(entry.key, items, entry.checks, error)) return false;
    return true;
}
