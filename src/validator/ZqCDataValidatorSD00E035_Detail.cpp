/*
 * Checks the donation rows of a certificate page. Using DetailRowKeyTable, each of the twenty row
 * slots is copied into a small map under the canonical row keys 158-169, so one rule table in
 * verifyDetailData serves every slot. Slots without input are skipped. The first failing row stops
 * the walk and sets error.rowIndex. A page with no row at all fails on key 158 with message 28.
 */
#include "validator/ZqCDataValidatorSD00E035_Detail.h"

#include "validator/FieldChecks.h"
#include "utility/PelmoChars.h"
#include "platform/Cp932.h"

namespace {

constexpr DATA_KEY kFirstRowKey = 158;
constexpr DATA_KEY kCancellation = 169;
constexpr int kRowSlots = 20;
constexpr std::int64_t kAmountLimit = 9999999999999;  // thirteen nines

}  // namespace

// Built once, on the first call. Slot keys are K + 12 * (slot + 1): key 158 becomes 170 in slot 0
// and 398 in slot 19, and key 169 becomes 181 and 409. With twelve keys and a stride of twelve, no
// two slots share a key.
const std::map<DATA_KEY, std::array<DATA_KEY, 20>>& DetailRowKeyTable() {
    static const std::map<DATA_KEY, std::array<DATA_KEY, 20>> table = [] {
        std::map<DATA_KEY, std::array<DATA_KEY, 20>> keys;
        for (DATA_KEY key = kFirstRowKey; key <= kCancellation; ++key)
            for (int slot = 0; slot < kRowSlots; ++slot) keys[key][slot] = key + 12 * (slot + 1);
        return keys;
    }();
    return table;
}

bool ZqCDataValidatorSD00E035_Detail::verify(DataKeyMap& items, ErrorInfo& error) {
    bool anyRow = false;
    for (int slot = 0; slot < kRowSlots; ++slot) {
        // A fresh map is made for each slot, and every canonical key is written, empty where the
        // slot has no input. This way no rule sees another slot's values.
        DataKeyMap row;
        bool entered = false;
        for (const auto& [key, slotKeys] : DetailRowKeyTable()) {
            const std::string& text = textOf(items, slotKeys[slot]);
            // The cancellation box counts only when ticked; its "0" is no input.
            bool input = key == kCancellation ? text == "1" : !text.empty();
            // A cancellation box holding "0" is stored as empty, so a row holding only that box
            // counts as no input.
            row[key] = input ? text : std::string();
            entered = entered || input;
        }
        // Empty slots are skipped wherever they fall, and rowIndex stays the slot number rather
        // than a count of filled rows.
        if (!entered) continue;
        anyRow = true;
        // The error recorded inside names the canonical key (158-168), not the slot's own key, and
        // rowIndex is what locates the slot.
        if (!verifyDetailData(row, error)) {
            error.rowIndex = slot;
            return false;
        }
    }
    if (anyRow) return true;
    // recordError's result is ignored, and rowIndex 0 points the error at the first slot.
    recordError(kFirstRowKey, "", 28, {"寄附の内訳"_mb, "１"_mb}, error);
    error.rowIndex = 0;
    return false;
}

// Runs the row rules over a map keyed by canonical keys, and the cancellation box 169 has no rule
// of its own.
bool ZqCDataValidatorSD00E035_Detail::verifyDetailData(DataKeyMap& items, ErrorInfo& error) {
    auto present = [&](DATA_KEY key) { return hasValue(items, key); };
    auto missing = [&](DATA_KEY key) { return isMissing(items, key); };
    auto text = [&](DATA_KEY key) -> const std::string& { return textOf(items, key); };
    const std::vector<DATA_KEY> corporateParts = {163, 164, 165, 166};
    const std::string number = "寄附番号"_mb;
    const std::string year = "寄附年月日（年）"_mb;
    const std::string month = "寄附年月日（月）"_mb;
    const std::string day = "寄附年月日（日）"_mb;
    const std::string name = "寄附先に関する事項（名称）"_mb;
    const std::string corporate = "寄附先に関する事項（法人番号）"_mb;
    const std::string amount = "寄附金額"_mb;
    const std::string remarks = "備考"_mb;
    // Each date part is range-checked on its own, and isValidDate then judges the three together
    // (message 22 on the year). A day such as 30 in month 2 therefore passes the part rules and is
    // left to isValidDate.
    const std::vector<ValidationRule> rules = {
        {[&] { return present(158) && !isHalfWidthChars(text(158)); }, 158, 29, {number}},
        {[&] { return present(158) && !isWithinLength(text(158), 50); }, 158, 18, {number, "５０"_mb}},
        {[&] { return present(158) && !isPelmoChars(text(158)); }, 158, 15, {number}},
        {[&] { return missing(159); }, 159, 9, {year}},
        {[&] { return !isFixedDigits(text(159), 4); }, 159, 19, {year, "４"_mb}},
        {[&] { return !isInt64InRange(text(159), 1, 9999); }, 159, 17, {year}},
        {[&] { return missing(160); }, 160, 9, {month}},
        {[&] { return !isInt64InRange(text(160), 1, 12); }, 160, 17, {month}},
        {[&] { return missing(161); }, 161, 9, {day}},
        {[&] { return !isInt64InRange(text(161), 1, 31); }, 161, 17, {day}},
        {[&] { return !isValidDate(text(159), text(160), text(161)); }, 159, 22, {}},
        {[&] { return missing(162); }, 162, 9, {name}},
        {[&] { return !isWithinLength(text(162), 20); }, 162, 18, {name, "２０"_mb}},
        {[&] { return !isPelmoChars(text(162)); }, 162, 15, {name}},
        {[&] { return present(163) && !isFixedDigits(text(163), 1); }, 163, 19, {corporate + "_１"_mb, "１"_mb}},
        {[&] { return present(164) && !isFixedDigits(text(164), 4); }, 164, 19, {corporate + "_２"_mb, "４"_mb}},
        {[&] { return present(165) && !isFixedDigits(text(165), 4); }, 165, 19, {corporate + "_３"_mb, "４"_mb}},
        {[&] { return present(166) && !isFixedDigits(text(166), 4); }, 166, 19, {corporate + "_４"_mb, "４"_mb}},
        {[&] {
             // The four corporate-number parts are each digit-counted above (1, 4, 4 and 4 digits,
             // thirteen together). They are then joined and judged by isCorporateNumber (message
             // 10) whenever any part has input, so a partly typed number is judged on its shorter
             // joined text.
             std::string joined;
             bool any = false;
             for (DATA_KEY key : corporateParts) {
                 joined += text(key);
                 any = any || present(key);
             }
             return any && !isCorporateNumber(joined);
         },
         163, 10, {corporate}},
        {[&] { return missing(167); }, 167, 9, {amount}},
        {[&] { return present(167) && !isDigits(text(167)); }, 167, 12, {amount}},
        {[&] { return present(167) && !isInt64InRange(text(167), 0, kAmountLimit); }, 167, 17, {amount}},
        {[&] { return present(168) && !isWithinLength(text(168), 50); }, 168, 18, {remarks, "５０"_mb}},
        {[&] { return present(168) && !isPelmoChars(text(168)); }, 168, 15, {remarks}},
    };
    return runRules(rules, error, "ZqCDataValidatorSD00E035_Detail::verifyDetailData",
                    "SYSTEMERROR:寄附金控除に関する証明書（寄附の内訳）の妥当性チェックで例外が発生しました。"_mb);
}
