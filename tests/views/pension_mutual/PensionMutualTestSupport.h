#pragma once
// What the national-pension and mutual-aid screen tests share: the program started in the kind's
// mode with the real controller and screens, the kind's main screen driven to screen input, detail
// dialogs run on a script, and the delivery files checked with xmllint as well.
#include <functional>
#include <string>

#include "platform/Dialog.h"
#include "platform/FormTesting.h"
#include "views/framework/InputScreenTestSupport.h"

namespace pension_mutual_test {

namespace fs = std::filesystem;

class PensionMutualTest : public input_test::InputScreenTest {
  protected:
    explicit PensionMutualTest(int mode) : m_Mode(mode) {}
    void SetUp() override;

    // Runs `dialog` on the current certificate with `driver` acting once it is up; its result.
    template <class Dlg>
    int runDialog(platform::Form& owner, const std::function<void(Dlg&)>& driver, int index = 0) {
        Dlg dialog(&owner);
        dialog.m_pRezodeCtrl = &ctrl();
        dialog.m_Index = index;
        platform::ModalRunnerScript::start(
            {[&](platform::Dialog& d) { drive(static_cast<Dlg&>(d), driver); }});
        const int result = dialog.doModal();
        platform::ModalRunnerScript::stop();
        return result;
    }
    // Clicks `button` of `form`; the dialog it opens is handed to `driver`.
    template <class Dlg>
    void clickToDialog(platform::Form& form, int button, const std::function<void(Dlg&)>& driver) {
        platform::ModalRunnerScript::start(
            {[&](platform::Dialog& d) { drive(static_cast<Dlg&>(d), driver); }});
        platform::FormTesting::click(form, button);
        platform::ModalRunnerScript::stop();
    }
    // Runs the driver; a dialog it leaves open fails the case and is ended, so that no case hangs.
    template <class Dlg>
    static void drive(Dlg& dialog, const std::function<void(Dlg&)>& driver) {
        driver(dialog);
        if (!dialog.isRunning()) return;
        ADD_FAILURE() << "the dialog stayed open";
        dialog.endDialog(-1);
    }
    // The certificate stored at `index`.
    DataKeyMap stored(int index = 0);
    // Each file passes `xmllint --schema` with the form's schema.
    static void expectXmllintValid(const std::vector<fs::path>& files, const std::string& schemaFile);
    static std::string fileText8(const fs::path& file);

    int m_Mode;
};

}  // namespace pension_mutual_test
