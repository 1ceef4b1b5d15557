/*
 * Checks that the chosen file path is valid, that it loads as XML with a readable root tag and
 * version, and that the form catalogue lists that pair.
 */
#include "validator/ZqCDataValidatorSD00A010DispForm.h"

#include <array>

#include "platform/Cp932.h"
#include "utility/ZqCXMLValidator.h"
#include "utility/ZqCXSLIniReader.h"

namespace {

constexpr DATA_KEY kFile = 9;

}  // namespace

bool ZqCDataValidatorSD00A010DispForm::verify(DataKeyMap& items, ErrorInfo& error) {
    if (!verifyFilePath(items, kFile, "電子的控除証明書等ファイルの選択"_mb, error)) return false;
    const std::string& path = textOf(items, kFile);
    ZqCXMLValidator xml;
    std::string rootName, vr;
    if (!xml.load(platform::Cp932::toUtf16(path)) || !xml.getRootTagData(rootName, vr))
        return recordError(kFile, path, 35, {}, error);
    ZqCXSLIniReader& catalogue = ZqCXSLIniReader::getInstance();
    // Code 3 means the catalogue itself could not be read; every other failure after the path
    // check reports 35 with the path.
    if (!catalogue.readReportCatalog()) return recordError(kFile, path, 3, {}, error);
    std::array<std::string, 4> entry;
    if (!catalogue.getReportInfo(rootName, vr, entry)) return recordError(kFile, path, 35, {}, error);
    return true;
}
