#pragma once
// What the input-screen tests share: the program started in mode 0 with the real controller and
// every real screen, the main screen's screen input driven as a user does, a run's certificates and
// contractors filled through the controller, every box answered by script, and the sign-and-save
// screen run with a test-made PKCS#12 file, whose delivery files are checked with xmlsec1 and the
// form's schema.
#include <filesystem>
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

namespace input_test {

namespace fs = std::filesystem;

// The main screen's kind radios and the ids of the two lists.
enum MainId { KIND_LIFE = 1000, KIND_EARTHQUAKE = 1001, UNIT_EACH = 1014, UNIT_CONTRACTOR = 1015 };
inline constexpr int kCreationListFirstEdit = 1141;
inline constexpr int kCreationListSign = 1158;
inline constexpr int kConfirmListSign = 1177;
inline constexpr int kConfirmListFirstEdit = 4;

class InputScreenTest : public shell_test::SignAndSaveTest {
  public:
    static std::string text8(const platform::Form& form, int id);
    // Commits UTF-8 text into a control as typing does.
    static void type(platform::Form& form, int id, const std::string& utf8);

  protected:
    // The program is started in `mode` (0 the deduction certificates).
    explicit InputScreenTest(int mode = 0) : m_mode(mode) {}
    void SetUp() override;
    void TearDown() override;

    ZqCViewController& vc() const;
    ZqCRezodeCtrl& ctrl() const;
    platform::Form& view(int screenId) const;
    int activeScreen() const;

    // On the main screen: the kind, screen input, a valid issuer and date, the file unit, "次へ".
    void startScreenInput(int kindRadio, int unitRadio);
    // The run's common items of screen input (kind "0" life, "1" earthquake; unit "0" or "1").
    void setCommon(const std::string& kind, const std::string& unit);
    // `count` stored certificates holding `items`, in the flat list or the selected contractor's.
    void fillCertificates(int count, const DataKeyMap& items = {});

    // The boxes shown since the last call, texts and titles UTF-8.
    std::vector<platform::MessageBoxRecord> boxesShown();
    static std::string message8(int msgNo, const std::vector<std::string>& paramsUtf8 = {});

    // From a list's "署名付与へ進む": the sign-and-save screen with the PKCS#12 file, saved into m_out.
    void signAndSave(int listScreen, int signButton);
    // The delivery files written, sorted by name.
    std::vector<fs::path> deliveryFiles() const;
    // Each file verifies with xmlsec1 against the test certificate and passes the form's schema.
    void expectSignedAndValid(const std::vector<fs::path>& files, const std::string& rootCode,
                              const std::string& schemaFile) const;
    std::string resultCsv8() const;

    // Renders a form of its own (not the frame's) at its natural size into build-test/screens/<name>.
    static void render(platform::Form& form, const std::string& name);

    std::unique_ptr<ZqCDeductionApp> m_app;

  private:
    int m_mode;
};

}  // namespace input_test
