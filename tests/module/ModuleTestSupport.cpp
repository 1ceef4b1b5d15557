/*
 * Helpers for module tests: each trace test clears the error trace before and after it runs, the
 * trace is judged by counting its record markers and by searching for texts converted to CP932,
 * and CSV lines are split into fields with quoting undone.
 */
#include "ModuleTestSupport.h"

#include "platform/Cp932.h"
#include "utility/ErrorTraceTesting.h"

namespace module_testing {

void TraceTest::SetUp() {
    ResetErrorTraceState();
}

void TraceTest::TearDown() {
    ResetErrorTraceState();
}

// Counts each occurrence of the CP932 record marker, searching again one byte past the last match.
int TraceRecordCount() {
    const std::string trace = PeekErrorTrace();
    const std::string marker = "[行番号："_mb;
    int count = 0;
    for (std::size_t at = trace.find(marker); at != std::string::npos; at = trace.find(marker, at + 1))
        ++count;
    return count;
}

bool TraceHolds(const std::string& utf8) {
    return PeekErrorTrace().find(platform::Cp932::fromUtf8(utf8).value_or("?")) != std::string::npos;
}

// With null, passes only on an empty trace; otherwise exactly one record must exist and hold the
// text.
testing::AssertionResult TracedOnly(const char* utf8) {
    const int count = TraceRecordCount();
    if (utf8 == nullptr) {
        if (count == 0) return testing::AssertionSuccess();
        return testing::AssertionFailure() << count << " unexpected trace records";
    }
    if (count != 1) return testing::AssertionFailure() << count << " trace records instead of one: " << utf8;
    if (!TraceHolds(utf8)) return testing::AssertionFailure() << "no trace record holds " << utf8;
    return testing::AssertionSuccess();
}

// Starts with one empty field, so an empty line yields one field; a,"b,""c""" yields a and b,"c".
std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

}  // namespace module_testing
