#pragma once
// Every message box of the program goes through messageBox(): the style bits and results keep the
// values the program was designed with, it may be called from any thread (the box is always shown
// on the UI thread, the caller waits), and tests answer boxes from a script instead of showing them.
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace platform {

inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;

inline constexpr int IDOK = 1;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// text and title are CP932. Returns IDOK, IDYES or IDNO.
int messageBox(QWidget* owner, const std::string& text, const std::string& title, unsigned style);

struct MessageBoxRecord {
    QWidget* owner = nullptr;
    std::string text;   // CP932
    std::string title;  // CP932
    unsigned style = 0;
    bool shownOnUiThread = false;
    bool mainWindowEnabled = true;  // the main window's state while the box was up
};

// While a script is active no box is shown: each box takes the next answer (IDOK for an OK box and
// IDNO for a yes/no box once the answers run out) and is recorded.
class MessageBoxScript {
  public:
    static void start(std::vector<int> answers = {});
    static void stop();
    static bool active();
    static std::vector<MessageBoxRecord> shown();
    // Runs `hook` on the UI thread for each scripted box, after it is recorded and before its answer
    // is returned, as if it happened while the box was open; stop() removes it.
    static void onShown(std::function<void(const MessageBoxRecord&)> hook);
};

}  // namespace platform
