#pragma once
// The form catalogue "ReportCatalog.csv" beside the executable: for each form, named by its root
// element and VR version, the stylesheet that shows it and the schema that checks it. Read into
// memory once per process; texts are CP932.
#include <array>
#include <string>
#include <vector>

struct ReportCatalogEntry {
    std::string rootTag;
    std::string vr;
    std::string xslPath;  // relative to the executable's folder
    std::string xsdPath;  // relative to the executable's folder
};

class ZqCXSLIniReader {
  public:
    static ZqCXSLIniReader& getInstance();

    bool readReportCatalog();
    bool readIni(const std::string& path);
    // out: rootTag, vr, xslPath, xsdPath of the first matching entry; untouched when none matches.
    bool getReportInfo(std::string rootTag, std::string vr, std::array<std::string, 4>& out) const;

    ZqCXSLIniReader(const ZqCXSLIniReader&) = delete;
    ZqCXSLIniReader& operator=(const ZqCXSLIniReader&) = delete;

  private:
    ZqCXSLIniReader() = default;

    std::vector<ReportCatalogEntry> entries;
    std::string loadedPath;
};
