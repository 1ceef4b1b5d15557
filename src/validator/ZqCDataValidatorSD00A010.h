#pragma once
// The general main screen (SD00A010): certificate kind, creation method, delivery-file format, then
// the issuer's name, corporate number and certificate date, or the CSV file.
#include "validator/ZqCDataValidator.h"

class ZqCDataValidatorSD00A010 : public ZqCDataValidator {
public:
    ZqCDataValidatorSD00A010();
    bool verify(DataKeyMap& items, ErrorInfo& error) override;

private:
    void reset();
    bool verifyScreenInput(DataKeyMap& items, ErrorInfo& error);
    bool verifyCorporateNumber(DataKeyMap& items, ErrorInfo& error);
    bool verifyCSVFile(DataKeyMap& items, ErrorInfo& error);

    int m_Kind = 10;
    int m_CreationMethod = 2;
};
