/*
 * Gathers the tables of every form the engine writes into one list. The engine scans it for the
 * forms whose family and code match a conversion's arguments.
 */
#include "converter/Forms.h"

namespace conv {

const std::vector<const FormTable*>& AllForms() {
    // Built on the first call and shared by every caller after it.
    static const std::vector<const FormTable*> forms = {&LifeInsuranceForm(), &EarthquakeInsuranceForm(),
                                                         &DonationReceiptForm(),
                                                         &DonationDeductionForm(), &NationalPensionForm(),
                                                         &MutualAidForm(),         &TradeReportForm(),
                                                         &TradeReportSecondForm(), &LoanBalanceForm()};
    return forms;
}

}  // namespace conv
