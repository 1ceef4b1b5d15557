#include <stdexcept>
#include <string>
#include <utility>

#include "converter/FormLayout.h"
#include "converter/Forms.h"

namespace conv {

const FormLayout& FormLayoutOf(const FormTable& form) {
    static const std::pair<const FormTable*, const FormLayout*> layouts[] = {
        {&LifeInsuranceForm(), &LifeInsuranceLayout()},
        {&EarthquakeInsuranceForm(), &EarthquakeInsuranceLayout()},
        {&DonationReceiptForm(), &DonationReceiptLayout()},
        {&DonationDeductionForm(), &DonationDeductionLayout()},
        {&NationalPensionForm(), &NationalPensionLayout()},
        {&MutualAidForm(), &MutualAidLayout()},
        {&TradeReportForm(), &TradeReportLayout()},
        {&TradeReportSecondForm(), &TradeReportSecondLayout()},
        {&LoanBalanceForm(), &LoanBalanceLayout()},
    };
    for (const auto& [table, layout] : layouts)
        if (table == &form) return *layout;
    throw std::logic_error(std::string("no layout for the form ") + form.root);
}

}  // namespace conv
