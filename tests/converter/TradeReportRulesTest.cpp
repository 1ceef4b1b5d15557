// The trade reports' rules across their figures: withholding chosen or not, the kinds of account,
// the taxes against the gains and the dividends, and the totals behind the refunds and the loss.
// Each case changes the valid report (withholding, custody and dividend accounts, a gain of 100000
// yen and dividends of 10000 yen with their taxes) and converts it as the only record of a file.
#include <gtest/gtest.h>

#include "ConverterTestSupport.h"
#include "converter/CACCsvConvXML.h"
#include "converter/FormTable.h"
#include "support/TestEnvironment.h"

using namespace converter_test;

namespace {

using Changes = std::vector<std::pair<int, std::string>>;  // column, value

Changes operator+(Changes a, const Changes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// "1-column-code" of an error of the one record.
std::string e(int column, int message) { return "1-" + std::to_string(column) + "-" + conv::CodeOfMessage(message); }

const Changes withoutWithholding = {{27, "2"}};
const Changes noTaxes = {{76, ""}, {77, ""}};
const Changes noTransfers = noTaxes + Changes{{79, ""}, {81, ""}, {83, ""}, {87, ""}, {88, ""}, {89, ""}};
const Changes noDividends = {{142, ""}, {143, ""}, {144, ""}, {159, ""}, {160, ""}, {161, ""},
                             {187, ""}, {188, ""}, {189, ""}, {190, ""}, {191, ""}};
// A loss of 100000 yen on the listed shares: no taxes on the transfers.
const Changes loss = {{76, "0"},       {77, "0"},       {79, "400000"},  {81, "500000"},
                      {83, "-100000"}, {87, "400000"}, {88, "500000"}, {89, "-100000"}};
// Dividends of 100 yen without tax, so that the limits against them are easy to pass.
const Changes smallDividends = {{142, "100"}, {159, "100"}, {187, "100"}, {143, "0"}, {160, "0"}, {188, "0"}};

enum class Forms { First, Second, Both };

struct RuleCase {
    const char* name;
    Forms forms;
    Changes changes;
    std::string expected;
};

void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.name; }

const std::vector<RuleCase>& cases() {
    static const std::vector<RuleCase> list = {
        {"valid", Forms::Both, {}, ""},
        {"valid_without_withholding", Forms::Both, withoutWithholding + noTaxes + noDividends, ""},
        {"valid_dividends_only", Forms::Both, noTransfers + Changes{{21, "0"}}, ""},
        {"valid_loss_set_off_against_dividends", Forms::Both,
         loss + Changes{{186, "100000"}, {187, "0"}, {188, "0"}, {190, "1531"}, {189, "0"}, {191, "500"}}, ""},
        // Without withholding: transfers only, proceeds and costs in pairs.
        {"nothing_without_withholding", Forms::Both, withoutWithholding + noTransfers + noDividends, e(79, 146)},
        {"dividends_without_withholding", Forms::Both, withoutWithholding + noTaxes, e(142, 147)},
        {"a_delivery_without_withholding", Forms::Both, withoutWithholding + noTaxes + noDividends + Changes{{91, "A"}},
         e(91, 147)},
        {"second_form_deduction_without_withholding", Forms::Second,
         withoutWithholding + noTaxes + noDividends + Changes{{199, "10"}}, e(199, 147)},
        {"taxes_without_withholding", Forms::Both, withoutWithholding + noDividends, e(76, 148)},
        {"no_pair_without_withholding", Forms::Both,
         withoutWithholding + noTransfers + noDividends + Changes{{89, "0"}}, e(79, 168)},
        {"listed_proceeds_without_costs", Forms::Both,
         withoutWithholding + noTaxes + noDividends + Changes{{81, ""}, {83, "500000"}, {88, ""}, {89, "500000"}},
         e(81, 162)},
        {"listed_costs_without_proceeds", Forms::Both,
         withoutWithholding + noTaxes + noDividends +
             Changes{{79, ""}, {83, "-400000"}, {87, ""}, {89, "-400000"}},
         e(79, 162)},
        {"margin_proceeds_without_costs", Forms::Both,
         withoutWithholding + noTaxes + noDividends + Changes{{84, "1000"}, {86, "1000"}, {87, "501000"}, {89, "101000"}},
         e(85, 163)},
        {"listed_without_custody_account", Forms::Both,
         withoutWithholding + noTaxes + noDividends + Changes{{21, "0"}, {22, "1"}}, e(79, 182)},
        {"margin_without_custody_or_margin_account", Forms::Both,
         withoutWithholding + noTransfers + noDividends +
             Changes{{21, "0"}, {84, "500000"}, {85, "400000"}, {86, "100000"}, {87, "500000"}, {88, "400000"},
                     {89, "100000"}},
         e(84, 181)},
        // With withholding.
        {"nothing_with_withholding", Forms::Both, noTransfers + noDividends, e(79, 145)},
        // An account kind that does not read has its own error; the rules on the kinds wait for it.
        {"unreadable_account_kind", Forms::Both, {{21, "2"}}, e(21, 138)},
        {"transfers_without_custody_or_margin_account", Forms::Both, noDividends + Changes{{21, "0"}},
         e(21, 149) + "," + e(21, 153) + "," + e(79, 182) + "," + e(76, 181)},
        {"listed_with_margin_account_only", Forms::Both,
         noDividends + Changes{{21, "0"}, {22, "1"}, {84, "1000"}, {85, "0"}, {86, "1000"}, {87, "501000"}, {89, "101000"}},
         e(21, 153) + "," + e(79, 182)},
        {"loss_of_a_dividend_account_without_dividends", Forms::Both, noDividends + loss, e(142, 150)},
        {"no_income_tax", Forms::Both, {{76, ""}}, e(76, 151)},
        {"no_resident_tax", Forms::Both, {{77, ""}}, e(77, 152)},
        {"custody_account_without_listed_costs", Forms::Both,
         {{81, ""}, {83, "500000"}, {88, ""}, {89, "500000"}}, e(81, 154)},
        {"margin_account_without_margin_figures", Forms::Both, {{22, "1"}}, e(84, 155) + "," + e(85, 155)},
        {"dividends_without_dividend_account", Forms::Both, {{23, "0"}}, e(23, 156) + "," + e(142, 183)},
        {"a_delivery_without_dividend_account", Forms::Both, noDividends + Changes{{23, "0"}, {91, "A"}}, e(91, 183)},
        {"transfer_loss_without_custody_or_margin_account", Forms::Both,
         noTransfers + Changes{{21, "0"}, {186, "0"}}, e(186, 181)},
        {"dividends_without_their_totals", Forms::Both, {{142, ""}, {159, ""}, {187, ""}, {188, "0"}, {190, "1531"}},
         e(159, 157)},
        {"no_income_tax_paid", Forms::Both, {{188, ""}, {190, "1531"}}, e(188, 171)},
        {"no_resident_tax_paid", Forms::Both, {{189, ""}, {191, "500"}}, e(189, 173)},
        // The taxes on the transfers.
        {"income_tax_over_the_proceeds", Forms::Both,
         noDividends + Changes{{76, "51"}, {77, "0"}, {79, "50"}, {81, "0"}, {83, "50"}, {87, "50"}, {88, "0"}, {89, "50"}},
         e(76, 165)},
        {"income_tax_without_a_gain", Forms::Both, loss + Changes{{76, "1"}}, e(76, 179)},
        {"resident_tax_without_a_gain", Forms::Both, loss + Changes{{77, "1"}}, e(77, 180)},
        {"income_tax_just_below_the_rate", Forms::Both, {{76, "15414"}}, ""},
        {"income_tax_at_the_rate_and_100_yen", Forms::Both, {{76, "15415"}}, e(76, 166)},
        {"resident_tax_just_below_the_rate", Forms::Both, {{77, "5099"}}, ""},
        {"resident_tax_at_the_rate_and_100_yen", Forms::Both, {{77, "5100"}}, e(77, 167)},
        // The taxes on the dividends, the refunds and the loss.
        {"tax_paid_over_the_dividends", Forms::Both, smallDividends + Changes{{143, "101"}, {160, "101"}, {188, "101"}},
         e(188, 172)},
        {"tax_paid_just_below_the_rate", Forms::First, {{188, "1631"}, {190, "-100"}}, ""},
        {"tax_paid_at_the_rate_and_100_yen", Forms::First, {{188, "1632"}, {190, "-101"}}, e(188, 158)},
        {"tax_paid_with_deductions_within_the_rate", Forms::Second, {{188, "1630"}, {190, "-99"}}, ""},
        {"tax_paid_with_deductions_over_the_rate", Forms::Second, {{188, "1631"}, {190, "-100"}}, e(188, 158)},
        {"deductions_over_the_rate", Forms::Second, {{188, "0"}, {190, "1531"}, {207, "1631"}, {215, "1631"}},
         e(188, 158) + "," + e(188, 160)},
        {"tax_rules_give_way_to_a_transfer_loss", Forms::Second,
         loss + Changes{{186, "100000"}, {187, "0"}, {188, "1631"}, {190, "-100"}}, ""},
        {"refund_that_does_not_add_up", Forms::Both, {{190, "1"}}, e(190, 184)},
        // ⑯ carries the size of the transfers' total difference ③, or is left empty.
        {"transfer_loss_other_than_the_difference", Forms::Both, {{186, "5"}, {187, "9995"}}, e(186, 169)},
        {"transfer_loss_of_the_size_of_a_gain", Forms::Both, {{186, "100000"}, {187, "0"}, {188, "0"}, {190, "1531"},
         {189, "0"}, {191, "500"}}, ""},
        {"transfer_loss_without_transfers", Forms::Both, noTransfers + Changes{{186, "5"}, {187, "9995"}},
         e(186, 169)},
        {"transfer_loss_of_0_without_transfers", Forms::Both, noTransfers + Changes{{186, "0"}}, ""},
        // (The first form's rate rule on ⑰ would object to such a ⑰ as well.)
        {"net_dividends_below_zero_stand_as_zero", Forms::Second,
         loss + Changes{{186, "100000"}, {187, "-90000"}, {188, "0"}, {190, "1531"}}, e(187, 170)},
        // The second form's deductions.
        {"deducted_tax_over_the_deduction", Forms::Second, {{207, "50"}, {215, "50"}, {208, "100"}, {216, "100"}},
         e(216, 204)},
        {"deduction_over_the_dividends", Forms::Second, smallDividends + Changes{{207, "101"}, {215, "101"}},
         e(215, 203)},
        {"deduction_total_that_does_not_add_up", Forms::Second, {{209, "10"}}, e(215, 142)},
    };
    return list;
}

class TradeReportRules : public ::testing::TestWithParam<RuleCase> {
protected:
    std::string errors(std::vector<std::string> record) {
        for (const auto& [column, value] : GetParam().changes) record.at(static_cast<size_t>(column - 1)) = value;
        std::filesystem::path path = m_temp.path() / "input.csv";
        testing_support::WriteFile(path, join(record) + "\r\n");
        auto callback = std::make_shared<RecordingCallback>();
        CACCsvConvXML component;
        EXPECT_EQ(component.ConvertCSVFile(utf16(path.string()), u"385", u"1.0", utf16(propertyFolder().string()),
                                           u"viravover", u"", u"", callback),
                  S_OK);
        EXPECT_TRUE(callback->waitForStop());
        std::u16string text;
        component.GetErrorText(text);
        return utf8(text);
    }

    testing_support::TempFolder m_temp;
};

TEST_P(TradeReportRules, NamesTheColumnAndCodeOfEachBrokenRule) {
    const RuleCase& c = GetParam();
    if (c.forms != Forms::Second) {
        SCOPED_TRACE("first form");
        EXPECT_EQ(errors(tradeReportRecord()), c.expected);
    }
    if (c.forms != Forms::First) {
        SCOPED_TRACE("second form");
        // The base report has no deductions of the listed shares.
        auto record = tradeReportSecondRecord();
        record[198] = record[199] = "";
        EXPECT_EQ(errors(record), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TradeReportRules, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
