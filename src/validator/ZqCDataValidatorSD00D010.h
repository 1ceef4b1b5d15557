#pragma once
// The sign-and-save screen (SD00D010): save folder, certificate medium, and the service of the IC
// card or the certificate file with its password. Nothing is opened or compared here; the signing
// run does that.
#include "validator/ZqCDataValidator.h"

class ZqCDataValidatorSD00D010 : public ZqCDataValidator {
public:
    bool verify(DataKeyMap& items, ErrorInfo& error) override;

private:
    bool verifyICCard(DataKeyMap& items, ErrorInfo& error);
    bool verifyCertificateFile(DataKeyMap& items, ErrorInfo& error);
    bool verifySign(DataKeyMap& items, ErrorInfo& error);
};
