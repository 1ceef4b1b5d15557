/*
 * Checks twelve lines of an amount and a remark in order and stops at the first line whose rules
 * fail. Each amount is bounded by fifteen nines, and each remark by 20.
 */
#include "validator/ZqCDataValidatorSD00E111.h"

#include "validator/RuleBuilders.h"
#include "platform/Cp932.h"

ZqCDataValidatorSD00E111::ZqCDataValidatorSD00E111() {
    // January's keys are 1111 and 1112; December's (i = 11) are 1133 and 1134.
    for (int i = 0; i < 12; ++i) m_Lines.push_back({1111 + 2 * i, 1112 + 2 * i});
}

bool ZqCDataValidatorSD00E111::verify(DataKeyMap& items, ErrorInfo& error) {
    error.msgNo = 0;
    for (const auto& keys : m_Lines)
        if (!verifyInputDataOneLine(items, keys, error)) return false;
    return true;
}

bool ZqCDataValidatorSD00E111::verifyInputDataOneLine(DataKeyMap& items, const std::array<DATA_KEY, 2>& keys,
                                                      ErrorInfo& error) {
    std::vector<ValidationRule> rules;
    rule_builders::addNumberRules(rules, items, keys[0], "金額"_mb, 999999999999999);
    rule_builders::addTextRules(rules, items, keys[1], "備考"_mb, 20, "２０"_mb);
    return runRules(rules, error, "ZqCDataValidatorSD00E111::verifyInputDataOneLine",
                    "SYSTEMERROR:妥当性チェックで例外が発生しました。"_mb);
}
