#pragma once
// The tables of the forms the engine writes.
#include "converter/FormTable.h"

namespace conv {

const FormTable& LifeInsuranceForm();
const FormTable& EarthquakeInsuranceForm();
const FormTable& DonationReceiptForm();
const FormTable& DonationDeductionForm();
const FormTable& NationalPensionForm();
const FormTable& MutualAidForm();
const FormTable& TradeReportForm();
const FormTable& TradeReportSecondForm();
const FormTable& LoanBalanceForm();

}  // namespace conv
