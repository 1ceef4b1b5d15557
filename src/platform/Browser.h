#pragma once
// Shows a page in a web browser: the user's default browser, or a configured browser program that
// is started directly with the address as its one argument (never through a shell, so nothing in
// the address can become a command). The result keeps the convention of the shell's open call:
// above 32 means started. Tests script the results and read what would have been opened.
#include <string>
#include <vector>

namespace platform {

class Browser {
  public:
    static constexpr int STARTED = 42;
    static constexpr int PROGRAM_NOT_STARTED = 2;  // as "file not found"
    static constexpr int NO_HANDLER = 31;          // as "no association"

    // url is a CP932 "file://" address whose blanks are written "%20"; program is a CP932 path,
    // empty for the user's default browser.
    static int open(const std::string& program, const std::string& url);
};

struct BrowserLaunch {
    std::string program;  // CP932, empty for the default browser
    std::string url;      // CP932, as handed over
};

// While a script is active no browser is started: each launch takes the next result (STARTED once
// they run out) and is recorded.
class BrowserScript {
  public:
    static void start(std::vector<int> results = {});
    static void stop();
    static std::vector<BrowserLaunch> launched();
};

}  // namespace platform
