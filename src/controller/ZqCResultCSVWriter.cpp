/*
 * Writes a save run's result lines to a staged file and gives it a free timestamped name at
 * commit. The staged file opens on the first line; commitFile tries the name, then suffixes _2 to
 * _1000, stopping on any error but EEXIST. m_Failed is sticky: once set, no later line is written
 * and commitFile returns false.
 */
#include "controller/ZqCResultCSVWriter.h"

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

}  // namespace

ZqCResultCSVWriter::~ZqCResultCSVWriter() {
    deleteFile();
}

void ZqCResultCSVWriter::writeFile(const std::string& line) {
    // After one lost line no later file is started: it would lack the lines before it.
    if (m_Failed) return;
    if (!m_Open && !openFile()) {
        PushErrorTrace("結果CSVファイルの作成に失敗"_mb, 0);
        m_Failed = true;
        return;
    }
    if (!m_File.write(line.data(), line.size())) {
        PushErrorTrace("結果CSVファイルの出力に失敗しました。："_mb + line, 0);
        m_Failed = true;
    }
}

bool ZqCResultCSVWriter::openFile() {
    // Any earlier uncommitted file is discarded first, so one writer never holds two staged files.
    deleteFile();
    std::string name;
    makeResultFileName(name);
    auto folder = platform::nativePath(m_Folder);
    if (!folder || !m_File.create(*folder)) {
        PushErrorTrace("結果CSVファイルの作成に失敗しました。："_mb + name, 0);
        return false;
    }
    m_Open = true;
    m_FilePath = name;
    return true;
}

bool ZqCResultCSVWriter::commitFile() {
    closeFile();
    // With nothing staged there is nothing to name; the result then reports only whether a line
    // was lost.
    if (!m_File.staged()) return !m_Failed;
    const std::string stem = m_FilePath.substr(0, m_FilePath.size() - 4);  // without ".csv"
    for (int suffix = 1; suffix <= kMaxNameSuffix; ++suffix) {
        // Suffix 1 uses the name as it is; suffix 2 turns x.csv into x_2.csv.
        std::string name = suffix == 1 ? m_FilePath : stem + "_" + std::to_string(suffix) + ".csv";
        auto native = platform::nativePath(name);
        int error = native ? m_File.commitAs(*native, false) : EINVAL;
        if (error == 0) {
            m_FilePath = name;
            return !m_Failed;
        }
        if (error != EEXIST) break;
    }
    PushErrorTrace("結果CSVファイルの作成に失敗しました。："_mb + m_FilePath, 0);
    m_Failed = true;
    deleteFile();
    return false;
}

void ZqCResultCSVWriter::makeResultFileName(std::string& out) {
    std::time_t now = std::chrono::system_clock::to_time_t(platform::Clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &local);
    // m_Folder ends in "/", so the name lands inside it; the stamp resolves only to the second,
    // hence the suffixes at commit.
    out = m_Folder + "保存結果_"_mb + stamp + ".csv";
}

void ZqCResultCSVWriter::closeFile() {
    if (m_Open && !m_File.close()) {
        PushErrorTrace("結果CSVファイルの出力に失敗しました。："_mb + m_FilePath, 0);
        m_Failed = true;
    }
    m_Open = false;
}

void ZqCResultCSVWriter::deleteFile() {
    closeFile();
    if (!m_File.staged()) return;
    m_File.discard();
    m_FilePath.clear();
}

std::string ZqCResultCSVWriter::escapeCSVField(const std::string& value) {
    std::string result;
    for (char c : value) result += c == '"' ? std::string("\"\"") : std::string(1, c);
    // Quotes are doubled first, so a value holding one is always enclosed: a"b becomes "a""b".
    if (result.find_first_of("\",\n\r") != std::string::npos) result = "\"" + result + "\"";
    return result;
}

void ZqCResultCSVWriterInputData::outputResult(unsigned long n, const std::string& col2,
                                               const std::string& col3, const std::string& col4) {
    auto field = [](const std::string& text) {
        std::string escaped = escapeCSVField(text);
        // Every field ends up quoted: a value escapeCSVField left bare is wrapped here, so abc
        // becomes "abc".
        return !escaped.empty() && escaped.front() == '"' ? escaped : "\"" + escaped + "\"";
    };
    char number[32];
    // The number is zero-padded to five digits: 7 becomes "00007".
    std::snprintf(number, sizeof number, "\"%05lu\"", n);
    writeFile(number + ("," + field(col2)) + "," + field(col3) + "," + field(col4) + "\r\n");
}

void ZqCResultCSVWriterCSVFILE::outputResult(unsigned long n, const std::string&, const std::string&,
                                             const std::string&) {
    // n counts from 1; an n of 0 is read as the first line, and an n past the last line writes
    // nothing.
    std::size_t index = n == 0 ? 0 : n - 1;
    if (index >= m_ResultLines.size()) return;
    writeFile(m_ResultLines[index] + "\r\n");
}
