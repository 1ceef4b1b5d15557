#include "validator/ZqCDataValidatorSD00A010KYOUSAI_KIN.h"

#include "platform/Cp932.h"

// The premium kind and the certification date come before the issuer on this screen.
bool ZqCDataValidatorSD00A010KYOUSAI_KIN::verifyInputData(DataKeyMap& items, ErrorInfo& error) {
    // The screen always sends item 43; a map without it is treated as no kind chosen.
    if (!hasValue(items, 43) || textOf(items, 43) == "0")
        return recordError(43, "", 11, {"掛金種別"_mb}, error);
    return verifySyoumeiDate(items, 44, 45, 46, 47, error) &&
           verifyText(items, 48, "発行者"_mb, true, 100, "１００"_mb, error);
}
