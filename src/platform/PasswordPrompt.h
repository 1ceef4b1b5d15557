#pragma once
// The masked prompt for a secret the user types at the moment it is needed (an IC card's PIN). It
// may be called from any thread: the prompt is always shown on the UI thread and the caller waits.
// The secret is handed to the caller only; nothing here keeps, logs or records it.
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace platform {

// title and label are CP932. On OK `secret` receives the entered text as UTF-8 (the form a
// PKCS#11 PIN takes) and the result is true; false when the user cancels. The caller wipes
// `secret` after use.
bool askPassword(QWidget* owner, const std::string& title, const std::string& label, std::string& secret);

struct PasswordPromptRecord {
    QWidget* owner = nullptr;
    std::string title;  // CP932
    std::string label;  // CP932
    bool shownOnUiThread = false;
};

// While a script is active no prompt is shown: each prompt takes the next answer (no value means
// the user cancelled; a cancel once the answers run out) and is recorded without its answer.
class PasswordPromptScript {
public:
    static void start(std::vector<std::optional<std::string>> answers = {});
    static void stop();
    static std::vector<PasswordPromptRecord> shown();
};

}  // namespace platform
