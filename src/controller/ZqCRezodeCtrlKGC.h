#pragma once
// The controller of a salary withholding slip run: a slip commits into XML in-process, its
// validation sees the common items, and its form edition follows the tax year.
#include "controller/ZqCRezodeCtrl.h"

class ZqCRezodeCtrlKGC : public ZqCRezodeCtrl {
  public:
    explicit ZqCRezodeCtrlKGC(int kind);

    bool verifyDeductionData(int screenKind, DataKeyMap& items, ErrorInfo& error) override;
    bool commit(int index) override;
    int getFormVersion() override;
    void getCertificateID(int certType, const DataKeyMap& record, std::string& out) override;
    void getContractorName(int certType, const DataKeyMap& record, std::string& out) override;
};
