#pragma once
// A valid record of each form the converter engine writes, field by field (CP932): the tests check
// the forms' rules by breaking them, the benchmark converts files of them and the fuzz corpus
// starts from them.
#include <string>
#include <vector>

namespace converter_test {

std::vector<std::string> lifeRecord();
std::vector<std::string> earthquakeRecord();
std::vector<std::string> donationReceiptRecord();
std::vector<std::string> donationDeductionRecord();
std::vector<std::string> nationalPensionRecord();
std::vector<std::string> mutualAidRecord();
std::vector<std::string> tradeReportRecord();
std::vector<std::string> tradeReportSecondRecord();
std::vector<std::string> loanBalanceRecord();
// The fields as a CSV line, quoted where a field holds a comma, a quote or a line end.
std::string join(const std::vector<std::string>& fields);

}  // namespace converter_test
