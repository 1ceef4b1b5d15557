#pragma once
// One small-enterprise mutual-aid premium certificate page (SD00E110). The contract date, monthly
// premium and payment method belong to the small-enterprise mutual-aid premium only (item 43,
// from the main screen, "1"); iDeCo certificates ("2") have none of them.
#include "validator/ZqCDataValidator.h"

class ZqCDataValidatorSD00E110 : public ZqCDataValidator {
  public:
    // Item 43 must be in the map: the screen merges the main screen's items into every page.
    bool verify(DataKeyMap& items, ErrorInfo& error) override;

    bool verifyInputDataKeiyakusyaInfo(DataKeyMap& items, ErrorInfo& error);
    bool verifyInputDataHaraikomiZumiGaku(DataKeyMap& items, ErrorInfo& error);
    bool verifyInputDataHaraikomiYoteiGaku(DataKeyMap& items, ErrorInfo& error);
    bool verifyInputDataKoujyoGoukeiGaku(DataKeyMap& items, ErrorInfo& error);
    bool verifyInputDataZennouGengakuKin(DataKeyMap& items, ErrorInfo& error);
    bool verifyIssueDay(DataKeyMap& items, ErrorInfo& error);
    bool verifyInputDataKakekinGetugaku(DataKeyMap& items, ErrorInfo& error);
    bool verifyInputDataHaraikomiWayManth(DataKeyMap& items, ErrorInfo& error);
    bool verifyInputDataBikou(DataKeyMap& items, ErrorInfo& error);
};
