#include "validator/ZqCDataValidatorSD00E011.h"

#include "validator/FieldChecks.h"
#include "platform/Cp932.h"

namespace {

struct Amount {
    DATA_KEY key;
    bool isSigned;  // premiums and certified or declared amounts; dividends are never negative
    std::string label;
};

// In the dialog's order, group by group (old general, old annuity, new general, new medical care,
// new annuity; the same for the reference figures; the converted premiums), not in key order.
const std::vector<Amount>& AmountTable() {
    static const std::vector<Amount> table = {
        {88, true, "旧制度の一般の一般生命保険料（Ａ）"_mb},
        {89, false, "旧制度の一般の配当金（相当額）（Ｂ）"_mb},
        {90, true, "旧制度の一般の一般証明額（Ａ－Ｂ）"_mb},
        {85, true, "旧制度の年金の個人年金保険料（Ｃ）"_mb},
        {86, false, "旧制度の年金の配当金（相当額）（Ｄ）"_mb},
        {87, true, "旧制度の年金の個人年金証明額（Ｃ－Ｄ）"_mb},
        {94, true, "新制度の一般の一般生命保険料（Ｅ）"_mb},
        {95, false, "新制度の一般の配当金（相当額）（Ｆ）"_mb},
        {96, true, "新制度の一般の一般証明額（Ｅ－Ｆ）"_mb},
        {97, true, "新制度の介護医療の介護医療保険料（Ｇ）"_mb},
        {98, false, "新制度の介護医療の配当金（相当額）（Ｈ）"_mb},
        {99, true, "新制度の介護医療の介護医療証明額（Ｇ－Ｈ）"_mb},
        {91, true, "新制度の年金の個人年金保険料（Ｉ）"_mb},
        {92, false, "新制度の年金の配当金（相当額）（Ｊ）"_mb},
        {93, true, "新制度の年金の個人年金証明額（Ｉ－Ｊ）"_mb},
        {103, true, "ご参考の旧制度の一般の一般生命保険料（ａ）"_mb},
        {104, false, "ご参考の旧制度の一般の配当金（相当額）（ｂ）"_mb},
        {105, true, "ご参考の旧制度の一般の一般申告額（ａ－ｂ）"_mb},
        {100, true, "ご参考の旧制度の年金の個人年金保険料（ｃ）"_mb},
        {101, false, "ご参考の旧制度の年金の配当金（相当額）（ｄ）"_mb},
        {102, true, "ご参考の旧制度の年金の個人年金申告額（ｃ－ｄ）"_mb},
        {109, true, "ご参考の新制度の一般の一般生命保険料（ｅ）"_mb},
        {110, false, "ご参考の新制度の一般の配当金（相当額）（ｆ）"_mb},
        {111, true, "ご参考の新制度の一般の一般申告額（ｅ－ｆ）"_mb},
        {112, true, "ご参考の新制度の介護医療の介護医療保険料（ｇ）"_mb},
        {113, false, "ご参考の新制度の介護医療の配当金（相当額）（ｈ）"_mb},
        {114, true, "ご参考の新制度の介護医療の介護医療申告額（ｇ－ｈ）"_mb},
        {106, true, "ご参考の新制度の年金の個人年金保険料（ｉ）"_mb},
        {107, false, "ご参考の新制度の年金の配当金（相当額）（ｊ）"_mb},
        {108, true, "ご参考の新制度の年金の個人年金申告額（ｉ－ｊ）"_mb},
        {115, true, "転換等一時払保険料の一般生命保険料"_mb},
        {116, true, "転換等一時払保険料の介護医療保険料"_mb},
        {117, true, "転換等一時払保険料の個人年金保険料"_mb},
    };
    return table;
}

// One end of the period: a four-digit year and a month, each optional on its own screen field.
struct PeriodEnd {
    DATA_KEY year, month;
    std::string yearLabel, monthLabel;
};

}  // namespace

bool ZqCDataValidatorSD00E011::verify(DataKeyMap& items, ErrorInfo& error) {
    const PeriodEnd from{81, 82, "自の年"_mb, "自の月"_mb};
    const PeriodEnd to{83, 84, "至の年"_mb, "至の月"_mb};
    for (const PeriodEnd& end : {from, to}) {
        const std::string& year = textOf(items, end.year);
        const std::string& month = textOf(items, end.month);
        if (!year.empty() && !isFixedDigits(year, 4))
            return recordError(end.year, year, 19, {end.yearLabel, "４"_mb}, error);
        if (!year.empty() && !isInt64InRange(year, 1, 9999)) return recordError(end.year, year, 17, {end.yearLabel}, error);
        if (!month.empty() && !isInt64InRange(month, 1, 12))
            return recordError(end.month, month, 17, {end.monthLabel}, error);
        if (!year.empty() && month.empty()) return recordError(end.month, "", 27, {end.yearLabel, end.monthLabel}, error);
        if (!month.empty() && year.empty()) return recordError(end.year, "", 27, {end.monthLabel, end.yearLabel}, error);
    }
    // A period of one month or less is typed as its "to" part alone; a "from" part needs a later
    // "to" part.
    if (hasValue(items, from.year) && !hasValue(items, to.year)) return recordError(to.year, "", 27, {"自"_mb, "至"_mb}, error);
    // Both ends passed their range rules above. Compared as numbers: as texts, "2023" "0012" sorted
    // before "2023" "1" and let a backward period through.
    auto monthIndex = [&](const PeriodEnd& end) {
        return std::stoll(textOf(items, end.year)) * 100 + std::stoll(textOf(items, end.month));
    };
    if (hasValue(items, from.year) && hasValue(items, from.month) && hasValue(items, to.year) &&
        hasValue(items, to.month) && monthIndex(from) >= monthIndex(to))
        return recordError(to.year, "", 25, {"自"_mb, "至"_mb}, error);
    for (const Amount& amount : AmountTable()) {
        bool passed = amount.isSigned ? verifySignedAmount(items, amount.key, {amount.label}, error)
                                      : verifyAmount(items, amount.key, {amount.label}, error);
        if (!passed) return false;
    }
    return true;
}
