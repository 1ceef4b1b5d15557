#pragma once
// The delivery file chosen for display on the general main screen: a readable XML file whose root
// element and form version the form catalogue lists.
#include "validator/ZqCDataValidator.h"

class ZqCDataValidatorSD00A010DispForm : public ZqCDataValidator {
public:
    bool verify(DataKeyMap& items, ErrorInfo& error) override;
};
