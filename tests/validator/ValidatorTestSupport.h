#pragma once
// Shared pieces of the validator tests: a clean error trace and scripted boxes per test, item maps
// built from a valid page with a few changes, and the comparison of an error record with what the
// catalogue gives for the expected message.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Cp932.h"
#include "platform/MessageBox.h"
#include "utility/DataKeyMap.h"
#include "utility/ErrorInfo.h"
#include "utility/ErrorTraceTesting.h"
#include "utility/ZqCMsgDic.h"

namespace validator_test {

class ValidatorTest : public testing::Test {
protected:
    void SetUp() override {
        ResetErrorTraceState();
        platform::MessageBoxScript::start();
    }
    void TearDown() override {
        platform::MessageBoxScript::stop();
        ResetErrorTraceState();
    }
};

// A change to a page: a text, or nullopt to take the key out.
using Change = std::pair<DATA_KEY, std::optional<std::string>>;

inline DataKeyMap with(DataKeyMap items, std::initializer_list<Change> changes) {
    for (const auto& [key, text] : changes) {
        if (text) items[key] = *text;
        else items.erase(key);
    }
    return items;
}

struct Expected {
    DATA_KEY key;
    std::string value;
    int msgNo;
    std::vector<std::string> params;
    int row = 0;
};

inline std::string messageText(int msgNo, const std::vector<std::string>& params) {
    std::string text;
    EXPECT_TRUE(ZqCMsgDic::GetFormatMsgString(msgNo, params, text)) << msgNo;
    return text;
}

inline void expectError(const ErrorInfo& error, const Expected& expected) {
    EXPECT_EQ(error.itemKey, expected.key);
    EXPECT_EQ(error.value, expected.value);
    EXPECT_EQ(error.msgNo, expected.msgNo);
    EXPECT_EQ(error.text, messageText(expected.msgNo, expected.params));
    EXPECT_EQ(error.rowIndex, expected.row);
}

// n copies of a text: long names, remarks and the like.
inline std::string repeat(const std::string& text, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += text;
    return out;
}

}  // namespace validator_test
