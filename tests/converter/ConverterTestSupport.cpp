#include "ConverterTestSupport.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <libxslt/transform.h>
#include <libxslt/xsltutils.h>

#include "platform/Cp932.h"
#include "support/TestEnvironment.h"

namespace converter_test {

std::vector<std::string> lifeRecord() {
    std::vector<std::string> f(69);
    f[0] = "001";
    f[2] = "生命保険料控除証明書"_mb;
    f[3] = "AB-123";
    f[4] = "終身保険"_mb;
    f[5] = "010";
    f[6] = "山田太郎"_mb;
    f[7] = "山田花子"_mb;
    f[8] = "山田一郎"_mb;
    f[9] = "1980";
    f[10] = "4";
    f[11] = "1";
    f[17] = "999";
    f[27] = "120000";
    f[28] = "2000";
    f[29] = "0118000";
    f[48] = "サンプル生命保険株式会社"_mb;
    f[49] = "8700110005901";
    f[50] = "2024";
    f[51] = "月払"_mb;
    f[52] = "2010";
    f[53] = "5";
    f[54] = "1";
    f[58] = "2024";
    f[59] = "1";
    f[60] = "2024";
    f[61] = "12";
    f[62] = "2024";
    f[63] = "10";
    f[64] = "1";
    f[65] = "1";
    f[66] = "特記事項なし、以上"_mb;
    f[67] = "A001";
    f[68] = "12345";
    return f;
}

std::vector<std::string> earthquakeRecord() {
    std::vector<std::string> f(29);
    f[0] = "002";
    f[2] = "EQ-0001";
    f[4] = "鈴木一郎"_mb;
    f[5] = "3";
    f[6] = "3";
    f[7] = "鈴木一郎"_mb;
    f[8] = "2023";
    f[9] = "4";
    f[10] = "1";
    f[11] = "005";
    f[12] = "2";
    f[17] = "2024";
    f[18] = "2024";
    f[19] = "10";
    f[20] = "15";
    f[21] = "サンプル損害保険株式会社"_mb;
    f[22] = "8700110005901";
    f[23] = "1";
    f[24] = "30000";
    f[25] = "30000";
    f[26] = "12000";
    f[27] = "10000";
    return f;
}

std::vector<std::string> donationReceiptRecord() {
    std::vector<std::string> f(14);
    f[0] = "003";
    f[2] = "R-2024-001";
    f[3] = "佐藤花子"_mb;
    f[4] = "2";
    f[6] = "50000";
    f[7] = "サンプル市"_mb;
    f[8] = "東京都千代田区１－１"_mb;
    f[9] = "2024";
    f[10] = "2";
    f[11] = "29";
    f[12] = "ふるさと納税として"_mb;
    return f;
}

std::string join(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) line += ',';
        bool quote = fields[i].find_first_of(",\"\r\n") != std::string::npos;
        if (!quote) {
            line += fields[i];
            continue;
        }
        line += '"';
        for (char c : fields[i]) line += c == '"' ? std::string("\"\"") : std::string(1, c);
        line += '"';
    }
    return line;
}

std::string schemaProblems(const std::string& xml, const std::filesystem::path& schema) {
    testing_support::TempFolder folder;
    std::filesystem::path file = folder.path() / "certificate.xml";
    std::filesystem::path log = folder.path() / "xmllint.txt";
    testing_support::WriteFile(file, xml);
    std::string command = "xmllint --noout --nonet --schema '" + schema.string() + "' '" + file.string() + "' > '" +
                          log.string() + "' 2>&1";
    int status = std::system(command.c_str());
    return status == 0 ? std::string() : testing_support::ReadFile(log) + " (status " + std::to_string(status) + ")";
}

std::string transformed(const std::string& xml, const std::filesystem::path& stylesheet) {
    std::string html;
    xsltStylesheetPtr sheet = xsltParseStylesheetFile(reinterpret_cast<const xmlChar*>(stylesheet.c_str()));
    xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "certificate.xml", nullptr, XML_PARSE_NONET);
    if (sheet && doc) {
        if (xmlDocPtr result = xsltApplyStylesheet(sheet, doc, nullptr)) {
            xmlChar* bytes = nullptr;
            int length = 0;
            if (xsltSaveResultToString(&bytes, &length, result, sheet) == 0 && bytes)
                html.assign(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
            xmlFree(bytes);
            xmlFreeDoc(result);
        }
    }
    if (doc) xmlFreeDoc(doc);
    if (sheet) xsltFreeStylesheet(sheet);
    return html;
}

}  // namespace converter_test
