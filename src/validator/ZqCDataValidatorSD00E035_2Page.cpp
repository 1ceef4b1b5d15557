/*
 * Checks a further certificate page by running only the donation-row validator on its items.
 */
#include "validator/ZqCDataValidatorSD00E035_2Page.h"

#include "validator/ZqCDataValidatorSD00E035_Detail.h"

bool ZqCDataValidatorSD00E035_2Page::verify(DataKeyMap& items, ErrorInfo& error) {
    ZqCDataValidatorSD00E035_Detail rows;
    return rows.verify(items, error);
}
