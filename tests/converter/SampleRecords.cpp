/*
 * Builds one valid record per form as a vector of CSV fields. Each vector is sized to the form's
 * column count, and every field is empty unless set. join writes such a vector as one CSV line.
 * Indexes count from 0, so f[n] is column n + 1 in the rule changes, which count from 1. Tests
 * copy a record, change columns and join it into the file text. Multibyte text is written through
 * _mb or Cp932::fromUtf8, so a record holds the bytes the file will contain.
 */
#include "SampleRecords.h"

#include "platform/Cp932.h"

namespace converter_test {

std::vector<std::string> lifeRecord() {
    // 69 columns. f[1], column 2, is the grouping column and stays empty; tests write "0001" there
    // when they need a group.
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
    // 29 columns, again with the grouping column f[1] left empty.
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
    // Column 6 (f[5]) is left empty, and the rule cases show it must be filled once column 5 is 8.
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

std::vector<std::string> donationDeductionRecord() {
    // Column 15 (f[14]) is left empty, and it becomes required when column 14 is 8.
    std::vector<std::string> f(25);
    f[0] = "004";
    f[2] = "寄附太郎"_mb;
    f[3] = "東京都千代田区１－１"_mb;
    f[4] = "D001";
    f[5] = "サンプル市"_mb;
    f[6] = "8700110005901";
    f[7] = "5";
    f[8] = "6";
    f[9] = "1";
    f[10] = "15";
    f[11] = "5";
    f[12] = "6";
    f[13] = "2";
    f[15] = "30000";
    f[16] = "R-1";
    f[17] = "2024";
    f[18] = "6";
    f[19] = "1";
    f[20] = "サンプル市"_mb;
    f[22] = "10000";
    f[24] = "0";
    return f;
}

std::vector<std::string> nationalPensionRecord() {
    // 226 columns and no grouping column, so f[1] can hold data.
    std::vector<std::string> f(226);
    f[0] = "005";
    f[1] = "1";
    f[2] = "1";
    f[3] = "5";
    f[4] = "6";
    f[5] = "1234567890";
    f[6] = "年金花子"_mb;
    f[7] = "東京都千代田区１－１"_mb;
    f[8] = "1";
    f[9] = "1";
    f[10] = "12";
    f[11] = "31";
    f[12] = "198000";
    f[14] = "198000";
    f[15] = "198000";
    f[17] = "198000";
    f[18] = "5";
    f[19] = "6";
    f[20] = "198000";
    f[33] = "5";
    f[34] = "6";
    // Fills f[35] to f[46], which are columns 36 to 47, the twelve that one rule case empties all
    // together.
    for (int m = 0; m < 12; ++m) f[static_cast<size_t>(35 + m)] = "1";
    f[216] = "2";
    f[219] = "5";
    f[220] = "7";
    f[221] = "1";
    f[222] = "20";
    f[223] = "日本年金機構"_mb;
    f[225] = "U0001";
    return f;
}

std::vector<std::string> mutualAidRecord() {
    std::vector<std::string> f(54);
    f[0] = "006";
    f[1] = f[7] = "5";
    f[2] = f[8] = "6";
    f[3] = "1";
    f[4] = "共済一郎"_mb;
    f[5] = "東京都千代田区１－１"_mb;
    f[6] = "K123456";
    f[9] = "12";
    f[10] = "84000";
    f[14] = "84000";
    f[16] = "4";
    f[17] = "20";
    f[18] = "4";
    f[19] = "1";
    f[20] = "7000";
    f[21] = "口座振替"_mb;
    f[22] = "毎月"_mb;
    f[23] = "7000";
    f[48] = "5";
    f[49] = "7";
    f[50] = "1";
    f[51] = "20";
    f[52] = "独立行政法人サンプル機構"_mb;
    f[53] = "U0001";
    return f;
}

std::vector<std::string> tradeReportRecord() {
    // Column 6 holds its number with parentheses, and the rule cases show the dashed form is
    // rejected there.
    std::vector<std::string> f(198);
    f[0] = "385";
    f[3] = "東京都中央区１－１"_mb;
    f[4] = "サンプル証券株式会社"_mb;
    f[5] = "(03)(1234)(5678)";
    f[9] = "0";
    f[10] = "506";
    f[11] = "東京都千代田区１－１"_mb;
    f[13] = "ヤマダタロウ"_mb;
    f[14] = "山田太郎"_mb;
    f[16] = "3";
    f[17] = "50";
    f[18] = "4";
    f[19] = "1";
    f[20] = "1";
    f[21] = "0";
    f[22] = "1";
    f[23] = "412";
    f[24] = "4";
    f[25] = "1";
    f[26] = "1";
    const char* transfer[] = {"株式", "サンプル工業", "100", "500000", "506", "3", "15", "一般"};
    // The eight transfer values fill columns 28 to 35, each converted from UTF-8.
    for (int i = 0; i < 8; ++i) f[static_cast<size_t>(27 + i)] = platform::Cp932::fromUtf8(transfer[i]).value();
    f[75] = "15315";
    f[76] = "5000";
    f[78] = f[86] = "500000";
    f[80] = f[87] = "400000";
    f[82] = f[88] = "100000";
    // Dividends of 10000 yen with 15.315 % income tax and 5 % resident tax withheld and paid.
    f[141] = f[158] = f[186] = "10000";
    // 10000 × 15.315 % is 1531.5, written as 1531, and 5 % of 10000 is 500. Each value is repeated
    // in three columns.
    f[142] = f[159] = f[187] = "1531";
    f[143] = f[160] = f[188] = "500";
    f[189] = f[190] = "0";
    f[196] = "8700110005901";
    return f;
}

std::vector<std::string> tradeReportSecondRecord() {
    // Starts from the first form's record, grows it to 224 columns and sets columns 199 and 200.
    std::vector<std::string> f = tradeReportRecord();
    f.resize(224);
    f[198] = "200";
    f[199] = "100";
    return f;
}

std::vector<std::string> loanBalanceRecord() {
    // 48 columns, with the grouping column f[1] left empty.
    std::vector<std::string> f(48);
    f[0] = "001";
    f[2] = "東京都千代田区１－１"_mb;
    f[3] = "住宅太郎"_mb;
    f[4] = "1";
    f[5] = "25000000";
    f[6] = "5";
    f[7] = "2";
    f[8] = "4";
    f[9] = "1";
    f[10] = "30000000";
    f[11] = "5";
    f[12] = "2";
    f[13] = "5";
    f[14] = "5";
    f[15] = "37";
    f[16] = "4";
    f[17] = "35";
    f[18] = "0";
    f[19] = "40000000";
    f[20] = "2";
    f[26] = "2";
    f[29] = "2";
    f[31] = "5";
    f[32] = "6";
    f[33] = "12";
    f[34] = "31";
    f[35] = "5";
    f[36] = "7";
    f[37] = "1";
    f[38] = "20";
    f[39] = "東京都中央区１－１"_mb;
    f[40] = "サンプル銀行"_mb;
    f[42] = "8700110005901";
    f[44] = "03-1234-5678";
    f[45] = "123456";
    f[46] = "1";
    return f;
}

// Quotes a field only when it holds a comma, quote, CR or LF, and doubles every quote inside, so
// a"b is written as "a""b". An empty field is written as nothing. The line has no ending, so
// callers add CR LF.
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

}  // namespace converter_test
