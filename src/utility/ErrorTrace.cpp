/*
 * Keeps one process-wide error trace behind a recursive mutex. SetErrorKind opens a trace with a
 * kind and a time header, and PushErrorTrace adds one record per source position. ShowSystemError,
 * LogSystemError or WriteErrorTrace render the trace into the day's UTF-8 log and clear it. An
 * error code is built from the file, line and result of the last push, or from the first kind when
 * no result was given, and those fields are reset once a code is made. The application object
 * drives ResetErrorTrace, EnableErrorLog, DeleteOldErrorLogs and FlushErrorTrace, and tests reset
 * everything through ResetErrorTraceState.
 */
#include "utility/ErrorTrace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <vector>
#include <ctime>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Folders.h"
#include "platform/MessageBox.h"
#include "platform/Windows.h"
#include "utility/ErrorTraceTesting.h"
#include "utility/ZqCMsgDic.h"

namespace {

// One rendered block of the trace. Empty fields are left out when rendering, and only the trace's
// first record carries the time header.
struct ErrorTraceRecord {
    std::string timeHeader;
    std::string file;
    int line = 0;
    std::string function;
    std::string message;
};

// Start of every log file's name; DeleteOldErrorLogs removes only files whose names begin with it.
const char* const kLogPrefix = "_QXZKOUJO_LOG";

// The state is reached from the UI thread, the signing worker and the converter's thread; every
// operation holds the mutex, and the system-error box is shown with the mutex released.
struct ErrorTrace {
    std::recursive_mutex mutex;
    std::deque<std::unique_ptr<ErrorTraceRecord>> records;
    // currentKind 0 means no trace is pending. firstKind is the first kind reported since start or
    // a test reset, and stands in the code when no result was given.
    int currentKind = 0;
    int firstKind = 0;
    // lastFile, lastLine and lastResult describe the last push and feed the next code;
    // MakeErrorCodeLocked clears them.
    std::string lastFile;
    int lastLine = 0;
    int lastResult = 0;
    // The code made by the last MakeErrorCode, so that a box that follows shows the same code.
    std::string madeCode;
    bool logEnabled = false;
    std::string logPath;
    // Kind number to its heading line. ResetErrorTrace fills it and FlushErrorTrace empties it; a
    // kind with no entry renders no heading.
    std::map<int, std::string> kindTexts;
};

ErrorTrace& trace() {
    static ErrorTrace instance;
    return instance;
}

const char* const kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// localtime_r writes into the caller's tm, so the threads that report errors do not share the C
// library's static buffer.
bool localTime(std::time_t seconds, std::tm& out) { return localtime_r(&seconds, &out) != nullptr; }

// The C library's ctime layout, always with English names.
std::string ctimeText(const std::tm& tm) {
    char buffer[64];
    // The weekday and month come out as three letters and the day right-aligned in three columns,
    // so the text before the newline is always 24 characters. The modulos keep the indexes in
    // range.
    std::snprintf(buffer, sizeof buffer, "%.3s %.3s%3d %.2d:%.2d:%.2d %d\n", kWeekdays[tm.tm_wday % 7],
                  kMonths[tm.tm_mon % 12], tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, 1900 + tm.tm_year);
    return buffer;
}

std::string MakeErrorTimeHeader() {
    auto now = platform::Clock::now();
    auto sinceEpoch = now.time_since_epoch();
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch);
    auto millis = static_cast<unsigned short>(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch - seconds).count());
    std::tm tm{};
    // When local time cannot be had, a fixed header with dashes replaces the time.
    if (!localTime(static_cast<std::time_t>(seconds.count()), tm)) return "*** エラー発生時刻は ----------- ***"_mb;
    std::string text = ctimeText(tm);
    text.erase(text.find('\n'));
    std::string format = "*** エラー発生時刻は %.19s.%hu %s ***"_mb;
    char buffer[55];
    // %.19s takes weekday through seconds, and text + 20 skips the blank at index 19 to reach the
    // year. The milliseconds are printed without padding, so 7 ms shows as .7.
    std::snprintf(buffer, sizeof buffer, format.c_str(), text.c_str(), millis, text.c_str() + 20);
    return buffer;
}

void InitErrorKindTexts(ErrorTrace& t) {
    t.kindTexts = {
        {1, "エラー種別：不明"_mb},           {2, "エラー種別：メモリ不足"_mb},
        {3, "エラー種別：引数不正"_mb},       {4, "エラー種別：異常発生"_mb},
        {5, "エラー種別：ポインタ不正"_mb},   {6, "エラー種別：未実装"_mb},
        {7, "エラー種別：インタフェース未実装"_mb}, {8, "エラー種別：エラー発生"_mb},
    };
}

void ClearErrorTrace(ErrorTrace& t) {
    t.records.clear();
    t.currentKind = 0;
}

// Moves the records out into text from front to back, leaving the deque empty, with CRLF line
// ends. The kind heading follows the first record's time header. With kind 0 nothing is rendered
// and the records stay.
void RenderErrorTrace(ErrorTrace& t, std::string& out) {
    if (t.currentKind == 0) return;
    bool first = true;
    while (!t.records.empty()) {
        const ErrorTraceRecord& record = *t.records.front();
        if (!record.timeHeader.empty()) out += record.timeHeader + "\r\n";
        if (first) {
            auto kindText = t.kindTexts.find(t.currentKind);
            if (kindText != t.kindTexts.end()) out += kindText->second + "\r\n";
            first = false;
        }
        if (!record.file.empty()) {
            std::string format = "%s[行番号：%d]"_mb;
            std::vector<char> buffer(record.file.size() + format.size() + 16);
            std::snprintf(buffer.data(), buffer.size(), format.c_str(), record.file.c_str(), record.line);
            out += std::string(buffer.data()) + "\r\n";
        }
        if (!record.function.empty()) out += record.function + "\r\n";
        if (!record.message.empty()) out += record.message + "\r\n";
        t.records.pop_front();
    }
}

std::string logFileName(const std::tm& tm) {
    char name[64];
    // One file per local day: the prefix, the four-digit year, the two-digit month and day, then
    // .txt.
    std::snprintf(name, sizeof name, "%s%04d%02d%02d.txt", kLogPrefix, 1900 + tm.tm_year, tm.tm_mon + 1, tm.tm_mday);
    return name;
}

// Appends the trace (and the code, with no line end after it) to the day's log. The log is the
// one file written in UTF-8; its lines and line ends are those of the trace.
void WriteErrorLog(ErrorTrace& t, const char* code) {
    // With logging off or nothing recorded the records stay in place; WritePendingTrace and
    // LogSystemErrorLocked clear them afterwards.
    if (!t.logEnabled || t.records.empty()) return;
    std::tm tm{};
    std::time_t now = std::chrono::system_clock::to_time_t(platform::Clock::now());
    std::filesystem::path folder = platform::Folders::logFolder();
    if (folder.empty() || !localTime(now, tm)) {
        t.logPath.clear();
        return;
    }
    std::filesystem::path path = folder / logFileName(tm);
    t.logPath = path.string();
    // Appending collects all traces of one day in one file. O_NOFOLLOW refuses a symbolic link at
    // the path, and a newly created file is readable and writable only by its owner.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        t.logPath.clear();
        return;
    }
    std::string text;
    // Rendering consumes the records, so the same trace cannot be written twice.
    RenderErrorTrace(t, text);
    if (code) text += code;
    std::string utf8 = platform::Cp932::toUtf8(text);
    [[maybe_unused]] ssize_t written = ::write(fd, utf8.data(), utf8.size());
    ::close(fd);
}

// Appends a pending trace to the log without a code and clears it.
void WritePendingTrace(ErrorTrace& t) {
    if (t.currentKind == 0) return;
    WriteErrorLog(t, nullptr);
    ClearErrorTrace(t);
}

std::string MakeErrorCodeLocked(ErrorTrace& t) {
    std::string code;
    if (!t.lastFile.empty()) {
        std::string name = t.lastFile;
        std::size_t slash = name.find_last_of("/\\");
        if (slash != std::string::npos) name.erase(0, slash + 1);
        std::string base = name;
        std::string letter = "X";
        std::size_t dot = std::string::npos;
        for (std::size_t i = 0; i < name.size(); ++i) {
            // The byte after each CP932 lead byte is skipped, so only a dot standing as a
            // character of its own ends the base.
            if (platform::Cp932::isLeadByte(static_cast<unsigned char>(name[i]))) {
                ++i;
            } else if (name[i] == '.') {
                dot = i;
                break;
            }
        }
        if (!name.empty() && dot != std::string::npos) {
            base = name.substr(0, dot);
            std::string extension = name.substr(dot + 1);
            if (strcasecmp(extension.c_str(), "cpp") == 0) letter = "A";
            else if (strcasecmp(extension.c_str(), "h") == 0) letter = "B";
        }
        int number = t.lastResult != 0 ? t.lastResult : t.firstKind + 20000;
        const char* format = number > 99999 ? "%s-%s%05d-0x%08x" : "%s-%s%05d-%05d";
        std::vector<char> buffer(base.size() + 48);
        std::snprintf(buffer.data(), buffer.size(), format, base.c_str(), letter.c_str(), t.lastLine, number);
        code = buffer.data();
    }
    // Cleared even when no code was made, so a second call with no push in between yields an empty
    // code.
    t.lastFile.clear();
    t.lastLine = 0;
    t.lastResult = 0;
    return code;
}

// Writes the pending trace with its code to the log and clears it; false when nothing is pending.
bool LogSystemErrorLocked(ErrorTrace& t, std::string& code) {
    code = MakeErrorCodeLocked(t);
    // A code already handed out by MakeErrorCode is the one this box and log entry show.
    if (code.empty()) code = t.madeCode;
    // A handed-out code is used once; a later box with no new MakeErrorCode gets a freshly made
    // code instead.
    t.madeCode.clear();
    if (t.currentKind == 0) return false;
    WriteErrorLog(t, code.empty() ? nullptr : code.c_str());
    ClearErrorTrace(t);
    t.logPath.clear();
    return true;
}

}  // namespace

// Any trace still pending is written first, so each kind gets its own block in the log. firstKind
// keeps the first kind, and a result is taken only when none is held yet.
void SetErrorKind(int kind, int result) {
    ErrorTrace& t = trace();
    std::lock_guard lock(t.mutex);
    if (t.firstKind == 0) t.firstKind = kind;
    if (result != 0 && t.lastResult == 0) t.lastResult = result;
    WritePendingTrace(t);
    t.currentKind = kind;
    std::string header = MakeErrorTimeHeader();
    // The time header belongs on the trace's first record; when there is none, a record holding
    // only the header is created.
    if (t.records.empty()) {
        auto record = std::make_unique<ErrorTraceRecord>();
        record->timeHeader = header;
        t.records.push_back(std::move(record));
    } else {
        t.records.front()->timeHeader = header;
    }
}

// Each push records its site for the next code and drops any code already made, so a following box
// shows a code for this site. A push with no kind set opens the trace as an unknown-kind error
// stamped with the time.
void PushErrorTrace(const char* file, int line, const char* function, const char* message, int result) {
    ErrorTrace& t = trace();
    std::lock_guard lock(t.mutex);
    t.lastFile = file ? file : "";
    t.lastLine = line;
    t.lastResult = result;
    t.madeCode.clear();
    auto record = std::make_unique<ErrorTraceRecord>();
    if (t.currentKind == 0) {
        t.currentKind = ERRKIND_UNKNOWN;
        if (t.records.empty()) record->timeHeader = MakeErrorTimeHeader();
        else t.records.front()->timeHeader = MakeErrorTimeHeader();
    }
    record->file = t.lastFile;
    record->line = line;
    record->function = function ? function : "";
    record->message = message ? message : "";
    t.records.push_back(std::move(record));
}

// TraceFunctionName cuts the compiler's full signature down to Class::Method.
void PushErrorTrace(const std::string& message, int result, SourceLocation site) {
    PushErrorTraceIn(TraceFunctionName(site.function_name()), message, result, site);
}

void PushErrorTraceIn(const std::string& function, const std::string& message, int result,
                      SourceLocation site) {
    PushErrorTrace(site.file_name(), static_cast<int>(site.line()), function.c_str(), message.c_str(), result);
}

// The code is remembered, so a following ShowSystemError or LogSystemError shows this same code
// unless a push comes in between.
void MakeErrorCode(std::string& out) {
    ErrorTrace& t = trace();
    std::lock_guard lock(t.mutex);
    out = MakeErrorCodeLocked(t);
    t.madeCode = out;
}

void LogSystemError() {
    ErrorTrace& t = trace();
    std::lock_guard lock(t.mutex);
    std::string code;
    LogSystemErrorLocked(t, code);
}

void WriteErrorTrace() {
    ErrorTrace& t = trace();
    std::lock_guard lock(t.mutex);
    WritePendingTrace(t);
}

// Logs and clears under the lock, then shows the box with the lock released so other threads can
// go on reporting while it waits. With nothing pending, no box appears.
void ShowSystemError() {
    ErrorTrace& t = trace();
    std::string code;
    {
        std::lock_guard lock(t.mutex);
        if (!LogSystemErrorLocked(t, code)) return;
    }

    QWidget* mainWindow = platform::Windows::mainWindow();
    QWidget* owner = nullptr;
    QWidget* activeWindow = nullptr;
    // The main window, and an active window that is not the main window, are disabled while the
    // modal box is up and enabled again afterwards. Without a live main window the box has no
    // owner and no window is disabled.
    if (platform::Windows::isWindow(mainWindow)) {
        platform::Windows::setEnabled(mainWindow, false);
        owner = mainWindow;
        QWidget* active = platform::Windows::activeWindow();
        if (active && active != mainWindow) {
            platform::Windows::setEnabled(active, false);
            activeWindow = active;
        }
    }
    std::string text;
    // Message 1 takes the code as its one parameter, even when the code is empty.
    ZqCMsgDic::GetFormatMsgString(1, {code}, text);
    platform::messageBox(owner, text, "エラー詳細表示"_mb, platform::MB_OK | platform::MB_ICONERROR);
    if (owner) platform::Windows::setEnabled(owner, true);
    if (activeWindow) platform::Windows::setEnabled(activeWindow, true);
}

// The order matters. The kind comes first, so the pushed record does not open the trace as
// unknown; then the box logs and clears the trace.
void ReportUnexpectedException(SourceLocation site) {
    SetErrorKind(ERRKIND_EXCEPTION, 0);
    PushErrorTrace("予期せぬ例外が発生しました。"_mb, 0, site);
    ShowSystemError();
}

// Drops any pending trace without writing it and refills the kind headings. firstKind, the code
// fields and logEnabled are kept.
void ResetErrorTrace() {
    ErrorTrace& t = trace();
    std::lock_guard lock(t.mutex);
    t.logPath.clear();
    ClearErrorTrace(t);
    InitErrorKindTexts(t);
}

void EnableErrorLog() {
    ErrorTrace& t = trace();
    std::lock_guard lock(t.mutex);
    t.logEnabled = true;
}

// Keeps logs last written today or on the six days before, and removes older ones. mktime carries
// a day below 1 back into the previous month. For example, on the 10th the cutoff is midnight of
// the 4th: a file written at 23:00 on the 4th counts as the 4th and stays, while one from the 3rd
// is removed.
void DeleteOldErrorLogs() {
    std::time_t now = std::chrono::system_clock::to_time_t(platform::Clock::now());
    std::tm cutoffTm{};
    if (!localTime(now, cutoffTm)) return;
    cutoffTm.tm_mday -= 6;
    cutoffTm.tm_hour = cutoffTm.tm_min = cutoffTm.tm_sec = 0;
    cutoffTm.tm_isdst = -1;
    std::time_t cutoff = std::mktime(&cutoffTm);
    if (cutoff == static_cast<std::time_t>(-1)) return;

    std::filesystem::path folder = platform::Folders::logFolder();
    if (folder.empty()) return;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (name.compare(0, std::strlen(kLogPrefix), kLogPrefix) != 0) continue;
        struct stat st {};
        // lstat examines a link itself rather than its target, and directories are skipped.
        if (::lstat(entry.path().c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
        std::tm written{};
        if (!localTime(st.st_mtime, written)) continue;
        written.tm_hour = written.tm_min = written.tm_sec = 0;
        written.tm_isdst = -1;
        std::time_t writtenDay = std::mktime(&written);
        if (writtenDay < cutoff) ::unlink(entry.path().c_str());
    }
}

// Writes what is still pending at shutdown. Once the headings are cleared, anything rendered later
// has no kind line until ResetErrorTrace refills them.
void FlushErrorTrace() {
    ErrorTrace& t = trace();
    std::lock_guard lock(t.mutex);
    WritePendingTrace(t);
    t.logPath.clear();
    t.kindTexts.clear();
}

// Angle brackets are counted so that parentheses and blanks inside template arguments do not cut
// the name. For example, int Foo::bar<std::pair<int, int>>(int) const gives
// Foo::bar<std::pair<int, int>>. Null gives an empty text, and with no "(" the whole text is kept.
std::string TraceFunctionName(const char* signature) {
    std::string text = signature ? signature : "";
    // The name ends at the parameter list: the first "(" outside template brackets.
    int depth = 0;
    std::size_t end = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') ++depth;
        else if (text[i] == '>') --depth;
        else if (text[i] == '(' && depth == 0) {
            end = i;
            break;
        }
    }
    text.erase(end);
    // It starts after the return type: the last blank outside template brackets.
    depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') ++depth;
        else if (text[i] == '>') --depth;
        else if (text[i] == ' ' && depth == 0) start = i + 1;
    }
    return text.substr(start);
}

// Also forgets the first kind, the code fields and the log switch, all of which ResetErrorTrace
// keeps.
void ResetErrorTraceState() {
    ErrorTrace& t = trace();
    std::lock_guard lock(t.mutex);
    ClearErrorTrace(t);
    t.firstKind = 0;
    t.lastFile.clear();
    t.lastLine = 0;
    t.lastResult = 0;
    t.madeCode.clear();
    t.logEnabled = false;
    t.logPath.clear();
    InitErrorKindTexts(t);
}

// Gives an empty text while no kind is set, and leaves the pending records exactly as they were.
std::string PeekErrorTrace() {
    ErrorTrace& t = trace();
    std::lock_guard lock(t.mutex);
    std::string out;
    // Rendering consumes records, so render a copy.
    std::deque<std::unique_ptr<ErrorTraceRecord>> saved;
    for (const auto& record : t.records) saved.push_back(std::make_unique<ErrorTraceRecord>(*record));
    RenderErrorTrace(t, out);
    t.records = std::move(saved);
    return out;
}
