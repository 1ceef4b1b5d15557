/*
 * Shows the masked password prompt, or answers it from a script. askPassword hands the work to the
 * UI thread and waits; there showOnUiThread first consults the script state and shows a
 * QInputDialog only when no script is active. The script flag, the queued answers and the records
 * of prompts share one mutex; PasswordPromptScript::start and stop set them and shown reads them.
 * Each buffer that held an entered or scripted secret is wiped with OPENSSL_cleanse once the
 * secret is copied into the caller's string.
 */
#include "platform/PasswordPrompt.h"

#include <openssl/crypto.h>

#include <QInputDialog>
#include <QLineEdit>
#include <deque>
#include <mutex>

#include "platform/Cp932.h"
#include "platform/Windows.h"

namespace platform {
namespace {

std::mutex g_mutex;
bool g_scriptActive = false;
// Each entry is one prompt's answer; nullopt stands for a cancel.
std::deque<std::optional<std::string>> g_answers;
// Records since the last start; stop leaves them, so shown can still be read afterwards.
std::vector<PasswordPromptRecord> g_shown;

// Empty when no script runs; otherwise the scripted answer (itself empty for a cancel).
std::optional<std::optional<std::string>> scriptedAnswer(QWidget* owner, const std::string& title,
                                                         const std::string& label) {
    std::lock_guard lock(g_mutex);
    if (!g_scriptActive) return std::nullopt;
    // The prompt is recorded even when the answers have run out.
    g_shown.push_back({owner, title, label, Windows::isUiThread()});
    // A present but empty inner optional: the prompt counts as cancelled.
    if (g_answers.empty()) return std::optional<std::string>{};
    std::optional<std::string> answer = std::move(g_answers.front());
    g_answers.pop_front();
    return answer;
}

bool showOnUiThread(QWidget* owner, const std::string& title, const std::string& label, std::string& secret) {
    if (auto answer = scriptedAnswer(owner, title, label)) {
        // On a scripted cancel `secret` is left as it was.
        if (!*answer) return false;
        secret = **answer;
        // The local copy taken from the queue is wiped once `secret` holds it.
        OPENSSL_cleanse((*answer)->data(), (*answer)->size());
        return true;
    }
    // The owner is used as parent only while it is still a live widget; otherwise the dialog has
    // no parent.
    QInputDialog dialog(Windows::isWindow(owner) ? owner : nullptr);
    dialog.setWindowTitle(Cp932::toQString(title));
    dialog.setLabelText(Cp932::toQString(label));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Password);
    bool accepted = dialog.exec() == QDialog::Accepted;
    if (accepted) {
        QByteArray utf8 = dialog.textValue().toUtf8();
        secret.assign(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        OPENSSL_cleanse(utf8.data(), static_cast<std::size_t>(utf8.size()));
    }
    // Qt keeps its own copies of the field's text; at least the dialog forgets it at once.
    dialog.setTextValue(QString());
    return accepted;
}

}  // namespace

// Blocks until the prompt is answered, even when called from another thread.
bool askPassword(QWidget* owner, const std::string& title, const std::string& label, std::string& secret) {
    bool accepted = false;
    Windows::runOnUiThread([&] { accepted = showOnUiThread(owner, title, label, secret); });
    return accepted;
}

void PasswordPromptScript::start(std::vector<std::optional<std::string>> answers) {
    std::lock_guard lock(g_mutex);
    g_scriptActive = true;
    // A new start replaces any answers left over and forgets earlier records.
    g_answers.assign(answers.begin(), answers.end());
    g_shown.clear();
}

void PasswordPromptScript::stop() {
    std::lock_guard lock(g_mutex);
    g_scriptActive = false;
    for (auto& answer : g_answers) {
        if (answer) OPENSSL_cleanse(answer->data(), answer->size());
    }
    g_answers.clear();
}

std::vector<PasswordPromptRecord> PasswordPromptScript::shown() {
    std::lock_guard lock(g_mutex);
    return g_shown;
}

}  // namespace platform
