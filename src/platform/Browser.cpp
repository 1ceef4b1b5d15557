/*
 * Opens an address, either with a named program started detached or with the desktop's default
 * handler on the UI thread, and turns the outcome into a result code. A script mode guarded by one
 * mutex replaces real launching: while it is active, each call is recorded and returns the next
 * queued result.
 */
#include "platform/Browser.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>
#include <deque>
#include <mutex>
#include <optional>

#include "platform/Cp932.h"
#include "platform/Windows.h"

namespace platform {
namespace {

std::mutex g_mutex;
bool g_scriptActive = false;
std::deque<int> g_results;
std::vector<BrowserLaunch> g_launched;

std::optional<int> scriptedResult(const std::string& program, const std::string& url) {
    std::lock_guard lock(g_mutex);
    if (!g_scriptActive) return std::nullopt;
    g_launched.push_back({program, url});
    // Once the queued results run out, every further call reports STARTED.
    if (g_results.empty()) return Browser::STARTED;
    int result = g_results.front();
    g_results.pop_front();
    return result;
}

// The address carries the path with its blanks escaped and nothing else; the default browser is
// handed the path itself so that no other character of it is read as part of a URL.
QString localPathOf(const QString& url) {
    const QString scheme = QStringLiteral("file://");
    QString path = url.startsWith(scheme) ? url.mid(scheme.size()) : url;
    path.replace(QStringLiteral("%20"), QStringLiteral(" "));
    return path;
}

}  // namespace

int Browser::open(const std::string& program, const std::string& url) {
    if (auto result = scriptedResult(program, url)) return *result;
    QString address = Cp932::toQString(url);
    if (!program.empty()) {
        return QProcess::startDetached(Cp932::toQString(program), {address}) ? STARTED : PROGRAM_NOT_STARTED;
    }
    bool opened = false;
    Windows::runOnUiThread(
        [&] { opened = QDesktopServices::openUrl(QUrl::fromLocalFile(localPathOf(address))); });
    return opened ? STARTED : NO_HANDLER;
}

void BrowserScript::start(std::vector<int> results) {
    std::lock_guard lock(g_mutex);
    g_scriptActive = true;
    g_results.assign(results.begin(), results.end());
    g_launched.clear();
}

// Stopping keeps the recorded launches, so they can still be read after the script ends; only
// start clears them.
void BrowserScript::stop() {
    std::lock_guard lock(g_mutex);
    g_scriptActive = false;
    g_results.clear();
}

std::vector<BrowserLaunch> BrowserScript::launched() {
    std::lock_guard lock(g_mutex);
    return g_launched;
}

}  // namespace platform
