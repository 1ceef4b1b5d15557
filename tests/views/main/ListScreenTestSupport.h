#pragma once
// What the tests of the two list screens share: the program started in a chosen mode with the real
// controller, stand-ins for the input screens and the sign-and-save screen that record how they were
// opened, a run's data filled through the controller, and every box answered by script.
#include <memory>
#include <string>
#include <vector>

#include "platform/Form.h"
#include "platform/MessageBox.h"
#include "utility/DataKeyMap.h"
#include "views/shell/SignAndSaveTestSupport.h"
#include "views/shell/ZqCDeductionApp.h"

class ZqCViewController;
class ZqCRezodeCtrl;

namespace list_test {

// The screens the lists open.
inline const std::vector<int> kOpenedScreens = {149,  138, 151,  479,  481,  158,
                                                2430, 101, 2435, 2441, 3041, 135};

// How a stand-in screen was last shown.
struct Opened {
    int screenId;
    int fromView;
    int index;
    bool operator==(const Opened&) const = default;
};

class ListScreenTest : public shell_test::SignAndSaveTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program in `mode` (its main screen shown).
    void start(int mode);
    ZqCViewController& vc() const;
    ZqCRezodeCtrl& ctrl() const;
    platform::Form& view(int screenId) const;
    int activeScreen() const;
    // The active screen as a stand-in saw its last switch.
    Opened opened() const;

    // Contractors of a run kept by contractor: `counts[i]` certificates for contractor i, whose
    // name (item `nameKey`) is "契約者<i+1>".
    void fillContractors(const DataKeyMap& common, DATA_KEY nameKey, const std::vector<int>& counts);
    // `count` certificates of a run kept per certificate, each with `items`; "%d" in a value becomes
    // the certificate's number from 1.
    void fillCertificates(const DataKeyMap& common, int count, const DataKeyMap& items);

    // The boxes shown since the last call, texts and titles as UTF-8.
    std::vector<platform::MessageBoxRecord> boxesShown();
    static std::string message8(int msgNo, const std::vector<std::string>& paramsUtf8);
    // Texts of controls, UTF-8.
    static std::string text8(const platform::Form& form, int id);
    static std::vector<std::string> chooserEntries(const platform::Form& form, int id);

    std::unique_ptr<ZqCDeductionApp> m_app;
};

}  // namespace list_test
