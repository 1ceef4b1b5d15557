#include "validator/ZqCDataValidatorSD00A010SH_KNH.h"

#include "platform/Cp932.h"

// The issuer comes before the certification date on this screen.
bool ZqCDataValidatorSD00A010SH_KNH::verifyInputData(DataKeyMap& items, ErrorInfo& error) {
    return verifyText(items, 37, "発行者"_mb, true, 100, "１００"_mb, error) &&
           verifyText(items, 38, "発行団体"_mb, false, 100, "１００"_mb, error) &&
           verifySyoumeiDate(items, 39, 40, 41, 42, error);
}
