/*
 * Loads the form catalogue once per process into one shared reader and answers lookups by root
 * element and version. readReportCatalog joins the executable's folder to the catalogue's name and
 * hands the path to readIni, which fills the entry list that getReportInfo scans in file order. A
 * lookup before a successful read finds nothing, and a second read of the same path keeps the
 * entries already held.
 */
#include "utility/ZqCXSLIniReader.h"

#include <cstdio>
#include <fstream>

#include "platform/Cp932.h"
#include "platform/Folders.h"
#include "utility/ErrorTrace.h"
#include "utility/ZqCUtil.h"

namespace {

const char* const kCatalogFileName = "ReportCatalog.csv";
constexpr int kFieldCount = 4;

}  // namespace

// A function-local static built on the first call, so every caller shares one entry list.
ZqCXSLIniReader& ZqCXSLIniReader::getInstance() {
    static ZqCXSLIniReader instance;
    return instance;
}

bool ZqCXSLIniReader::readReportCatalog() {
    std::string folder;
    ZqCUtil::GetModuleDirectory(folder);
    return readIni(folder + kCatalogFileName);
}

bool ZqCXSLIniReader::readIni(const std::string& path) {
    auto native = platform::nativePath(path);
    std::ifstream file;
    if (native) file.open(*native, std::ios::binary);
    if (!file) {
        PushErrorTrace("INIファイルが開けません。"_mb, 0);
        return false;
    }
    // The catalogue does not change while the program runs.
    if (path == loadedPath && !entries.empty()) return true;
    // The path is recorded before any line is parsed, so a file with no data lines leaves the list
    // empty and is read again on the next call.
    loadedPath = path;
    entries.clear();

    std::string line;
    for (int lineNo = 1; std::getline(file, line); ++lineNo) {
        if (!file.eof() && !line.empty() && line.back() == '\r') line.pop_back();
        std::string test = ZqCUtil::Trim(line);
        // A line that is blank after trimming, or holds '#' or '//' anywhere, even inside a field,
        // is skipped whole.
        if (test.empty() || test.find('#') != std::string::npos || test.find("//") != std::string::npos)
            continue;

        // Fields are cut from the line as read; a comma cannot be quoted.
        ReportCatalogEntry entry;
        std::string* fields[kFieldCount] = {&entry.rootTag, &entry.vr, &entry.xslPath, &entry.xsdPath};
        std::size_t start = 0;
        std::size_t comma = std::string::npos;
        // Field n starts after the comma that ended field n-1, and text after the fourth field's
        // comma is dropped. Example: "A,1,x.xsl,y.xsd" fills all four fields, while "A,1" stops at
        // field 3 with a message naming column 3.
        for (int field = 1; field <= kFieldCount; ++field) {
            if (field > 1) {
                if (comma == std::string::npos || comma + 1 == line.size()) {
                    std::string format = "CSVファイルが不正です。file=%s, line=[%d],colmun=[%d]\n"_mb;
                    std::vector<char> message(format.size() + path.size() + 32);
                    std::snprintf(message.data(), message.size(), format.c_str(), path.c_str(), lineNo,
                                  field);
                    PushErrorTrace(message.data(), 0);
                    break;
                }
                start = comma + 1;
            }
            comma = line.find(',', start);
            *fields[field - 1] =
                ZqCUtil::TrimQuotes(line.substr(start, comma == std::string::npos ? comma : comma - start));
        }
        entries.push_back(std::move(entry));
    }
    return true;
}

bool ZqCXSLIniReader::getReportInfo(std::string rootTag, std::string vr,
                                    std::array<std::string, 4>& out) const {
    for (const auto& entry : entries) {
        if (entry.rootTag == rootTag && entry.vr == vr) {
            out = {entry.rootTag, entry.vr, entry.xslPath, entry.xsdPath};
            return true;
        }
    }
    return false;
}
