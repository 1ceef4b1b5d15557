#include "ConverterTestSupport.h"

#include <cstdio>
#include <fstream>
#include <sstream>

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

}  // namespace converter_test
