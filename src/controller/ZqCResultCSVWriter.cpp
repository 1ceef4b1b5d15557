#include "controller/ZqCResultCSVWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Folders.h"
#include "utility/ErrorTrace.h"

namespace {

// Results written in the same second get a suffix instead of replacing one another.
constexpr int kMaxNameSuffix = 1000;

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

ZqCResultCSVWriter::~ZqCResultCSVWriter() {
    closeFile();
}

void ZqCResultCSVWriter::writeFile(const std::string& line) {
    // After one lost line no later file is started: it would lack the lines before it.
    if (m_Failed) return;
    if (m_File < 0 && !openFile()) {
        PushErrorTrace("結果CSVファイルの作成に失敗"_mb, 0);
        m_Failed = true;
        return;
    }
    if (!writeAll(m_File, line)) {
        PushErrorTrace("結果CSVファイルの出力に失敗しました。："_mb + line, 0);
        m_Failed = true;
    }
}

bool ZqCResultCSVWriter::openFile() {
    closeFile();
    std::string base;
    makeResultFileName(base);
    const std::string stem = base.substr(0, base.size() - 4);  // without ".csv"
    for (int suffix = 1; suffix <= kMaxNameSuffix; ++suffix) {
        std::string name = suffix == 1 ? base : stem + "_" + std::to_string(suffix) + ".csv";
        auto native = platform::nativePath(name);
        if (!native) break;
        int fd = ::open(native->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            m_File = fd;
            m_FilePath = name;
            return true;
        }
        if (errno != EEXIST) break;
    }
    PushErrorTrace("結果CSVファイルの作成に失敗しました。："_mb + base, 0);
    return false;
}

void ZqCResultCSVWriter::makeResultFileName(std::string& out) {
    std::time_t now = std::chrono::system_clock::to_time_t(platform::Clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &local);
    out = m_Folder + "保存結果_"_mb + stamp + ".csv";
}

void ZqCResultCSVWriter::closeFile() {
    if (m_File >= 0) ::close(m_File);
    m_File = -1;
}

void ZqCResultCSVWriter::deleteFile() {
    closeFile();
    if (m_FilePath.empty()) return;
    if (auto native = platform::nativePath(m_FilePath)) ::unlink(native->c_str());
    m_FilePath.clear();
}

std::string ZqCResultCSVWriter::escapeCSVField(const std::string& value) {
    std::string result;
    for (char c : value) result += c == '"' ? std::string("\"\"") : std::string(1, c);
    if (result.find_first_of("\",\n\r") != std::string::npos) result = "\"" + result + "\"";
    return result;
}

void ZqCResultCSVWriterInputData::outputResult(unsigned long n, const std::string& col2,
                                               const std::string& col3, const std::string& col4) {
    auto field = [](const std::string& text) {
        std::string escaped = escapeCSVField(text);
        return !escaped.empty() && escaped.front() == '"' ? escaped : "\"" + escaped + "\"";
    };
    char number[32];
    std::snprintf(number, sizeof number, "\"%05lu\"", n);
    writeFile(number + ("," + field(col2)) + "," + field(col3) + "," + field(col4) + "\r\n");
}

void ZqCResultCSVWriterCSVFILE::outputResult(unsigned long n, const std::string&, const std::string&,
                                             const std::string&) {
    std::size_t index = n == 0 ? 0 : n - 1;
    if (index >= m_ResultLines.size()) return;
    writeFile(m_ResultLines[index] + "\r\n");
}
