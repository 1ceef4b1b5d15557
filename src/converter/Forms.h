#pragma once
// The tables of the forms the engine writes.
#include "converter/FormTable.h"

namespace conv {

const FormTable& LifeInsuranceForm();
const FormTable& EarthquakeInsuranceForm();
const FormTable& DonationReceiptForm();

}  // namespace conv
