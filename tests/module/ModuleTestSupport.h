#pragma once
// Helpers for the data model's tests: every case starts with an empty error trace, and reads the
// records that the code under test left pending in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utility/DataKeyMap.h"
#include "utility/ErrorTraceTesting.h"

namespace module_testing {

class TraceTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
};

// The number of pending trace records.
int TraceRecordCount();
// Whether a pending record holds this text (UTF-8 in the test, CP932 in the trace).
bool TraceHolds(const std::string& utf8);

// Exactly one pending record holding `utf8`, or none when `utf8` is null.
testing::AssertionResult TracedOnly(const char* utf8);

// Splits one CSV line into its fields, undoing the quoting of the encoders.
std::vector<std::string> SplitFields(const std::string& line);

}  // namespace module_testing
