// One table per certificate kind: the field count and the columns that carry computed or
// reordered values.
#include <gtest/gtest.h>

#include <set>

#include "ModuleTestSupport.h"
#include "module/ZqCCSVConverter.h"
#include "module/ZqCCSVDonationKKSConverter.h"
#include "platform/Cp932.h"

using module_testing::SplitFields;
using module_testing::TracedOnly;
using module_testing::TraceHolds;
using module_testing::TraceRecordCount;

namespace {

using Columns = std::map<int, std::string>;  // one-based column -> expected field

struct ColumnCase {
    const char* name;
    DataKeyMap record;           // laid over the base record
    std::set<DATA_KEY> without;  // keys taken out of the base record
    Columns columns;
    const char* trace = nullptr;  // the one trace record expected, if any
};

// Builds a new converter for each call, so a grouping code set for one call never reaches the
// next. Each output line is split with SplitFields into one field vector. The number of lines need
// not match the number of records: the donation-deduction kind emits one line per donation and
// none for a record without donations.
std::vector<std::vector<std::string>> encodeLines(int kind, const DataKeyMap& common,
                                                  const std::vector<DataKeyMap>& records,
                                                  std::optional<unsigned long> grouping = std::nullopt) {
    auto converter = ZqCCSVConverter::Create(kind);
    // The grouping code is set only when the caller passes one; YearEndBalance passes 2 and
    // expects "0002" in column 2 of the second line.
    if (grouping) converter->setGroupingCode(*grouping);
    std::vector<std::string> lines;
    converter->convertCSVData(common, records, lines);
    std::vector<std::vector<std::string>> fields;
    for (const auto& line : lines) fields.push_back(SplitFields(line));
    return fields;
}

// Every key holds "k" and its number, so that each plain column shows where it came from.
DataKeyMap keyed(const std::vector<DATA_KEY>& keys) {
    DataKeyMap items;
    for (DATA_KEY key : keys) items[key] = "k" + std::to_string(key);
    return items;
}

// Both ends are included, so keyRange(896, 901) yields six keys; a first key above the last yields
// an empty vector.
std::vector<DATA_KEY> keyRange(DATA_KEY first, DATA_KEY last) {
    std::vector<DATA_KEY> keys;
    for (DATA_KEY key = first; key <= last; ++key) keys.push_back(key);
    return keys;
}

// ASSERT_LE returns from this helper only, so a column past the end skips the remaining columns of
// the map but lets the calling test go on.
void expectColumns(const std::vector<std::string>& fields, const Columns& columns, const std::string& name) {
    for (const auto& [column, value] : columns) {
        ASSERT_LE(static_cast<std::size_t>(column), fields.size()) << name;
        EXPECT_EQ(fields[static_cast<std::size_t>(column) - 1], value) << name << ", column " << column;
    }
}

// For each case the record is the base with the `without` keys erased and then the case's items
// laid over it, in that order. A key named in both therefore ends up with the case's value.
// Exactly one line of fieldCount fields is expected, and TracedOnly checks the case's single
// expected trace, or none when trace is null.
void runCases(int kind, std::size_t fieldCount, const DataKeyMap& common, const DataKeyMap& base,
              const std::vector<ColumnCase>& cases) {
    for (const ColumnCase& c : cases) {
        // Clears the trace records left by the previous case, so TracedOnly judges only this
        // encoding.
        ResetErrorTraceState();
        DataKeyMap record = base;
        for (DATA_KEY key : c.without) record.erase(key);
        for (const auto& [key, text] : c.record) record[key] = text;
        auto lines = encodeLines(kind, common, {record});
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(lines[0].size(), fieldCount) << c.name;
        expectColumns(lines[0], c.columns, c.name);
        EXPECT_TRUE(TracedOnly(c.trace)) << c.name;
    }
}

// The converters join these four pieces (1 + 4 + 4 + 4 digits) into the thirteen-digit column
// "1234567890123" that the tests expect.
const DataKeyMap kCorporationNumber = {{4, "1"}, {5, "2345"}, {6, "6789"}, {7, "0123"}};

// `a` is taken by value, and on a shared key `b` wins: merged({{1, "x"}}, {{1, "y"}}) holds "y".
DataKeyMap merged(DataKeyMap a, const DataKeyMap& b) {
    for (const auto& item : b) a[item.first] = item.second;
    return a;
}

class Encoder : public module_testing::TraceTest {};

// In the computed case, three-digit periods are zero-padded: key 55 "10" becomes column 6 "010",
// and 64 "5" becomes column 14 "005". Ticking the lifetime boxes 56, 65 and 70 turns columns 6, 14
// and 18 into "999" even with key 55 removed. A term of 1000 does not fit three digits, so column
// 6 stays empty and the period trace is raised. System value 0 gives a blank column 66 without a
// trace; 4 or an absent key gives a blank with the combo trace.
TEST_F(Encoder, LifeInsurance) {
    const DataKeyMap base = merged(
        kCorporationNumber, {{55, "10"}, {56, "0"}, {64, "5"}, {65, "0"}, {69, "20"}, {70, "0"}, {76, "1"}});
    const char* comboFailure =
        "電子的控除証明書等内容作成（生命保険料）対象制度コンボボックスの値変換に失敗しました。";
    runCases(0, 69, {{1, "0"}, {10, "common insurer"}}, base,
             {
                 {"computed",
                  {{416, "x"}},
                  {},
                  {{1, "001"},
                   {2, ""},
                   {6, "010"},
                   {14, "005"},
                   {18, "020"},
                   {50, "1234567890123"},
                   {66, "1"},
                   {49, "common insurer"}}},
                 {"lifetime boxes",
                  {{56, "1"}, {65, "1"}, {70, "1"}},
                  {55},
                  {{6, "999"}, {14, "999"}, {18, "999"}}},
                 {"term too long", {{55, "1000"}}, {}, {{6, ""}}, "保険期間が1～999ではありません。"},
                 {"blank system", {{76, "0"}}, {}, {{66, ""}}},
                 {"system 3", {{76, "3"}}, {}, {{66, "3"}}},
                 {"unknown system", {{76, "4"}}, {}, {{66, ""}}, comboFailure},
                 {"no system", {}, {76}, {{66, ""}}, comboFailure},
                 {"no premium entry", {}, {}, {{19, ""}, {48, ""}, {56, ""}, {62, ""}}},
             });
    // Runs after the last case, whose reset left only that case's records, and checks that no
    // remaining record names the base class.
    EXPECT_FALSE(TraceHolds("ZqCCSVConverter"));
    // Common is empty here, yet column 49 shows "k10": key 10 of the record also feeds the column
    // that the common key 10 filled in the first pass.
    runCases(0, 69, {}, merged(base, keyed({49, 57,  60,  62,  63, 66, 68, 85, 87, 114, 10, 71,
                                            75, 117, 115, 116, 81, 84, 11, 13, 77, 78,  79})),
             {
                 {"layout", {}, {}, {{3, "k49"},   {7, "k57"},  {10, "k60"}, {12, "k62"},  {13, "k63"},
                                     {15, "k66"},  {17, "k68"}, {19, "k85"}, {21, "k87"},  {48, "k114"},
                                     {49, "k10"},  {51, "k71"}, {55, "k75"}, {56, "k117"}, {57, "k115"},
                                     {58, "k116"}, {59, "k81"}, {62, "k84"}, {63, "k11"},  {65, "k13"},
                                     {67, "k77"},  {68, "k78"}, {69, "k79"}}},
             });
}

// System value 9 fails the combo conversion; the trace is expected to carry the subclass and
// method name.
TEST_F(Encoder, LifeInsuranceComboTraceNamesItsClass) {
    encodeLines(0, {}, {merged(kCorporationNumber, {{55, "1"}, {64, "1"}, {69, "1"}, {76, "9"}})});
    EXPECT_TRUE(TraceHolds("ZqCCSVLifeInsurConverter::getComboBoxValue"));
}

// Kind 1 gives 29 fields. Periods 127 and 132 are padded as for life insurance ("5" becomes "005",
// "10" becomes "010"). Payment method 6 and maturity refund 3 fall outside their combo ranges and
// raise the combo trace. Insured object 0 gives a blank without a trace, and an empty period
// raises the period trace.
TEST_F(Encoder, EarthquakeInsurance) {
    const DataKeyMap base =
        merged(kCorporationNumber, {{127, "5"}, {132, "10"}, {121, "1"}, {122, "2"}, {128, "1"}, {134, "5"}});
    const char* comboFailure =
        "電子的控除証明書等内容作成（地震保険料）保険の種類コンボボックスの値変換に失敗しました。";
    runCases(1, 29, {}, base,
             {
                 {"computed",
                  {},
                  {},
                  {{1, "002"},
                   {6, "1"},
                   {7, "2"},
                   {12, "005"},
                   {13, "1"},
                   {17, "010"},
                   {23, "1234567890123"},
                   {24, "5"}}},
                 {"blank insured object", {{122, "0"}}, {}, {{7, ""}}},
                 {"other object", {{122, "4"}}, {}, {{7, "4"}}},
                 {"payment method 6", {{134, "6"}}, {}, {{24, ""}}, comboFailure},
                 {"maturity refund 3", {{128, "3"}}, {}, {{13, ""}}, comboFailure},
                 {"empty period", {{127, ""}}, {}, {{12, ""}}, "保険期間が1～999ではありません。"},
             });
    // Column 29 comes from key 140 and key 139 appears in none of the listed columns, so the
    // columns do not follow key order one for one.
    runCases(
        1, 29, {},
        merged(base, keyed({118, 119, 120, 123, 124, 126, 129, 131, 133, 11, 13, 10, 135, 138, 139, 140})),
        {
            {"layout",
             {},
             {},
             {{3, "k118"},
              {4, "k119"},
              {5, "k120"},
              {8, "k123"},
              {9, "k124"},
              {11, "k126"},
              {14, "k129"},
              {16, "k131"},
              {18, "k133"},
              {19, "k11"},
              {21, "k13"},
              {22, "k10"},
              {25, "k135"},
              {28, "k138"},
              {29, "k140"}}},
        });
}

// The receipt kind in key 143 is remapped. Values 8 to 15 move up by one (8 becomes "9", 15
// becomes "16"), 16 becomes "8", and 0 is blank without a trace. Both 17 and an empty value blank
// column 5 and raise the combo trace.
TEST_F(Encoder, DonationReceipt) {
    const char* comboFailure =
        "電子的控除証明書等内容作成（寄附金） 寄附の種類コンボボックスの値変換に失敗しました。";
    runCases(2, 14, {}, {{143, "1"}},
             {
                 {"kind 1", {}, {}, {{1, "003"}, {5, "1"}}},
                 {"blank kind", {{143, "0"}}, {}, {{5, ""}}},
                 {"first event kind", {{143, "8"}}, {}, {{5, "9"}}},
                 {"last event kind", {{143, "15"}}, {}, {{5, "16"}}},
                 {"catch-all kind", {{143, "16"}}, {}, {{5, "8"}}},
                 {"kind 17", {{143, "17"}}, {}, {{5, ""}}, comboFailure},
                 {"empty kind", {{143, ""}}, {}, {{5, ""}}, comboFailure},
                 {"proviso with a comma", {{148, "a,b"}}, {}, {{13, "a,b"}}},
             });
    runCases(2, 14, {}, merged({{143, "2"}}, keyed({141, 142, 144, 145, 146, 10, 18, 11, 12, 13, 148, 147})),
             {
                 {"layout",
                  {},
                  {},
                  {{3, "k141"},
                   {4, "k142"},
                   {6, "k145"},
                   {7, "k146"},
                   {8, "k10"},
                   {9, "k18"},
                   {10, "k11"},
                   {12, "k13"},
                   {13, "k148"},
                   {14, "k147"}}},
             });
    // Checks the raw line rather than split fields: a comma inside a value is wrapped in double
    // quotes. The text ,"a,b", shows column 13 quoted between its neighbours, which is why
    // SplitFields still reads "a,b" as one field.
    auto converter = ZqCCSVConverter::Create(2);
    std::vector<std::string> lines;
    converter->convertCSVData({}, {{{143, "1"}, {148, "a,b"}}}, lines);
    EXPECT_NE(lines[0].find(",\"a,b\","), std::string::npos);
}

// Donation n of a donation-deduction certificate: canonical field + 12n.
DATA_KEY donation(int n, DATA_KEY field) {
    // For example, donation(2, 162) is 186 and donation(21, 158) is 410.
    return field + 12 * n;
}

DataKeyMap donationFields(int n, const std::string& number) {
    // Sets the eleven items 158 to 168 of donation n but not the cancellation box 169; the tests
    // expect column 25 "0" when that box is absent. The pieces 163 to 166 come out joined as
    // "1234567890123" in column 22.
    DataKeyMap items = {{donation(n, 158), number}, {donation(n, 159), "2024"}, {donation(n, 160), "4"},
                        {donation(n, 161), "1"},    {donation(n, 162), "body"}, {donation(n, 163), "1"},
                        {donation(n, 164), "2345"}, {donation(n, 165), "6789"}, {donation(n, 166), "0123"},
                        {donation(n, 167), "1000"}, {donation(n, 168), "memo"}};
    return items;
}

class DonationDeduction : public module_testing::TraceTest {
  protected:
    // Common also holds key 151, but column 3 shows the record's 151, and it stays empty when the
    // record lacks 151. So the common 151 never fills that column.
    const DataKeyMap common =
        merged(kCorporationNumber,
               {{1, "3"}, {10, "issuer"}, {14, "5"}, {15, "6"}, {16, "1"}, {17, "31"}, {151, "common name"}});
    const DataKeyMap header = {{149, "5"}, {150, "6"},       {151, "donor"}, {152, "address"}, {153, "id"},
                               {154, "2"}, {155, "article"}, {156, "other"}, {157, "3000"}};
};

TEST_F(DonationDeduction, OneLinePerDonationWithData) {
    // Donations 1 and 3 are filled while donation 2 holds only an empty body name. Two lines are
    // expected, so a donation whose only item is empty gives no line.
    DataKeyMap record = merged(merged(header, donationFields(1, "n1")), donationFields(3, "n3"));
    record[donation(2, 162)] = "";
    auto lines = encodeLines(3, common, {record});
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& [index, number] : {std::pair<std::size_t, const char*>{0, "n1"}, {1, "n3"}}) {
        ASSERT_EQ(lines[index].size(), 25u);
        // Columns 8, 9 and 11 come from common keys 14, 15 and 17; columns 12 to 14 come from
        // header keys 149, 150 and 154; column 6 comes from the common issuer in key 10.
        expectColumns(lines[index],
                      {{1, "004"},
                       {2, ""},
                       {3, "donor"},
                       {4, "address"},
                       {5, "id"},
                       {6, "issuer"},
                       {7, "1234567890123"},
                       {8, "5"},
                       {9, "6"},
                       {11, "31"},
                       {12, "5"},
                       {13, "6"},
                       {14, "2"},
                       {15, "other"},
                       {16, "3000"},
                       {17, number},
                       {18, "2024"},
                       {20, "1"},
                       {21, "body"},
                       {22, "1234567890123"},
                       {23, "1000"},
                       {24, "memo"},
                       {25, "0"}},
                      number);
    }
    EXPECT_EQ(TraceRecordCount(), 0);
}

TEST_F(DonationDeduction, CancellationBoxesAndMissingPieces) {
    DataKeyMap record = header;
    record.erase(151);
    // Donation 2 has only a ticked cancellation box, donation 4 only an unticked one, and donation
    // 5 only an amount. Two lines are expected, so the unticked box alone gives no line.
    record[donation(2, 169)] = "1";
    record[donation(4, 169)] = "0";
    record[donation(5, 167)] = "500";
    auto lines = encodeLines(3, common, {record});
    ASSERT_EQ(lines.size(), 2u);
    // Only the ticked box: a line whose donation columns are empty, the box itself "1".
    expectColumns(lines[0], {{3, ""}, {17, ""}, {21, ""}, {22, ""}, {23, ""}, {25, "1"}}, "cancelled");
    expectColumns(lines[1], {{23, "500"}, {25, "0"}, {22, ""}}, "amount only");
    // Each line lacks the receiving body's corporation number.
    EXPECT_EQ(TraceRecordCount(), 2);
    EXPECT_TRUE(TraceHolds("法人番号１が入力されていません。"));
}

TEST_F(DonationDeduction, TwentyDonationsAndNoMore) {
    DataKeyMap record = header;
    // Fills donation blocks 1 to 20, which occupy keys 170 to 409; key 410 is the first key past
    // them.
    for (int n = 1; n <= 20; ++n) record = merged(record, donationFields(n, "n" + std::to_string(n)));
    record[410] = "beyond";
    // donation(21, 158) is 410, so this replaces the "beyond" just set on the same key. Either way
    // it lies past the twentieth donation and adds no line.
    record[donation(21, 158)] = "n21";
    // The second record is a bare header with no donations and adds no line, so all twenty lines
    // come from the first record. Index 16 is column 17, the donation number.
    auto lines = encodeLines(3, common, {record, header});
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines.front()[16], "n1");
    EXPECT_EQ(lines.back()[16], "n20");
}

TEST_F(DonationDeduction, KindCodes) {
    const char* comboFailure =
        "電子的控除証明書等内容作成（寄附金控除の関する証明書） "
        "寄附の種類コンボボックスの値変換に失敗しました。";
    // Kind 8 for key 154 passes through, 0 blanks column 14 silently, and 9 blanks it with the
    // trace.
    runCases(3, 25, common, merged(header, donationFields(1, "n1")),
             {
                 {"kind 8", {{154, "8"}}, {}, {{14, "8"}}},
                 {"blank kind", {{154, "0"}}, {}, {{14, ""}}},
                 {"kind 9", {{154, "9"}}, {}, {{14, ""}}, comboFailure},
             });
}

TEST_F(DonationDeduction, SplitsIntoRowsWithTheWholeHeader) {
    ZqCCSVDonationKKSConverter converter;
    std::vector<DataKeyMap> rows;
    // Key 179 is item 167 of donation 1. The row comes back with canonical keys: 167 holds the
    // amount, 169 gets "0", and header keys 149 to 157 are present but empty. Key 999 belongs to
    // no block and is dropped.
    converter.splitDetailRows({{donation(1, 167), "100"}, {999, "other"}}, rows);
    ASSERT_EQ(rows.size(), 1u);
    DataKeyMap expected = {{167, "100"}, {169, "0"}};
    for (DATA_KEY key = 149; key <= 157; ++key) expected[key] = "";
    EXPECT_EQ(rows[0], expected);
}

TEST_F(Encoder, NationalPension) {
    const char* failure =
        "電子的控除証明書等内容作成（社会保険料（国民年金保険料等）控除証明書）値変換に失敗しました。";
    const DataKeyMap base = {{873, "1"}, {887, "2"}};
    // Key 887 maps to column 217: "1" stays "1"; "2", "0" and an empty value all become "2"; an
    // absent key blanks the column with the failure trace. Key 873 maps to column 2, where 0 is
    // blank without a trace, while an empty value or 3 raise the trace.
    runCases(4, 226, {{1, "005"}, {37, "issuer"}}, base,
             {
                 {"kinds", {{873, "2"}, {887, "1"}}, {}, {{1, "005"}, {2, "2"}, {217, "1"}, {224, "issuer"}}},
                 {"blank kind", {{873, "0"}}, {}, {{2, ""}}},
                 {"not applying", {{887, "2"}}, {}, {{217, "2"}}},
                 {"no choice", {{887, "0"}}, {}, {{217, "2"}}},
                 {"empty choice", {{887, ""}}, {}, {{217, "2"}}},
                 {"no special reason item", {}, {887}, {{217, ""}}, failure},
                 {"empty kind", {{873, ""}}, {}, {{2, ""}}, failure},
                 {"kind 3", {{873, "3"}}, {}, {{2, ""}}, failure},
                 {"second year line",
                  keyed(keyRange(896, 901)),
                  {},
                  {{16, ""},
                   {21, ""},
                   {22, "k898"},
                   {23, "k899"},
                   {24, "k900"},
                   {25, "k896"},
                   {26, "k897"},
                   {27, "k901"},
                   {28, ""},
                   {33, ""}}},
                 {"expected in March of the second year", {{926, "2"}}, {}, {{52, "2"}, {51, ""}, {53, ""}}},
             });
    std::vector<DATA_KEY> all = keyRange(871, 1089);
    all.insert(all.end(), {37, 38, 39, 40, 41, 42});
    runCases(
        4, 226, {}, merged(keyed(all), base),
        {
            {"layout", {}, {}, {{3, "k878"},    {4, "k871"},   {5, "k872"},   {6, "k875"},   {8, "k877"},
                                {9, "k879"},    {12, "k882"},  {13, "k883"},  {15, "k885"},  {16, "k892"},
                                {19, "k890"},   {21, "k895"},  {28, "k904"},  {31, "k902"},  {33, "k907"},
                                {34, "k908"},   {35, "k909"},  {36, "k910"},  {47, "k921"},  {48, "k922"},
                                {215, "k1089"}, {216, "k886"}, {218, "k888"}, {219, "k889"}, {220, "k39"},
                                {223, "k42"},   {224, "k37"},  {225, "k38"},  {226, "k874"}}},
        });
    ResetErrorTraceState();
    // An empty record still yields all 226 fields; two trace records are expected, as both checked
    // items are then missing.
    auto lines = encodeLines(4, {}, {{}});
    EXPECT_EQ(lines[0].size(), 226u);
    EXPECT_EQ(TraceRecordCount(), 2);
}

TEST_F(Encoder, MutualAid) {
    const char* failure =
        "電子的控除証明書等内容作成（小規模企業共済等掛金控除証明書）値変換に失敗しました。";
    // Column 4 takes key 43 from common, but the record's 43 wins when both hold it, as the iDeCo
    // case shows with "2". Column 53 comes from the common 48, while the record's 1109 goes to
    // column 48. Keys 1090 and 1091 each fill two columns (2 and 8, 3 and 9).
    runCases(5, 54, {{1, "006"}, {43, "1"}, {48, "issuer"}}, {},
             {
                 {"kind from the main screen", {}, {}, {{1, "006"}, {4, "1"}, {53, "issuer"}}},
                 {"iDeCo", {{43, "2"}}, {}, {{4, "2"}}},
                 {"no choice", {{43, "0"}}, {}, {{4, ""}}, failure},
                 {"year twice", {{1090, "5"}, {1091, "6"}}, {}, {{2, "5"}, {3, "6"}, {8, "5"}, {9, "6"}}},
                 {"June only",
                  {{1121, "12000"}, {1122, "A"}},
                  {},
                  {{33, ""}, {34, "12000"}, {35, "A"}, {36, ""}, {24, ""}, {47, ""}}},
                 {"remark with a comma", {{1109, "a,b"}}, {}, {{48, "a,b"}}},
             });
    ResetErrorTraceState();
    // With key 43 in neither map, column 4 cannot be chosen; the only trace is the failure
    // message, and it names the radio-button method.
    auto lines = encodeLines(5, {}, {{}});
    EXPECT_EQ(lines[0].size(), 54u);
    EXPECT_TRUE(TracedOnly(failure));
    EXPECT_TRUE(TraceHolds("ZqCCSVKyousaiKinConverter::getRadioButton"));
    std::vector<DATA_KEY> all = keyRange(1090, 1134);
    all.insert(all.end(), {44, 45, 46, 47, 48});
    runCases(5, 54, {}, merged(keyed(all), {{43, "1"}}),
             {
                 {"layout",
                  {},
                  {},
                  {{5, "k1092"},
                   {7, "k1094"},
                   {10, "k1095"},
                   {16, "k1101"},
                   {17, "k1102"},
                   {23, "k1108"},
                   {24, "k1111"},
                   {25, "k1112"},
                   {46, "k1133"},
                   {47, "k1134"},
                   {48, "k1109"},
                   {49, "k44"},
                   {52, "k47"},
                   {53, "k48"},
                   {54, "k1110"}}},
             });
}

// Phone pieces 24 to 26 are joined as "(03)(1234)(5678)" in column 6; an empty piece is written as
// four spaces inside its parentheses.
const DataKeyMap kTradeReportCommon =
    merged(kCorporationNumber, {{1, "385"}, {24, "03"}, {25, "1234"}, {26, "5678"}, {32, "0"}, {33, "506"}});

TEST_F(Encoder, TradeReportFirstForm) {
    const DataKeyMap base = {{432, "0"}};
    // Key 432 is a choice: "0" gives column 27 "1" and "1" gives "2". Any other value, or an
    // absent key, blanks the column without a trace.
    runCases(6, 198, kTradeReportCommon, base,
             {
                 {"header",
                  {},
                  {},
                  {{1, "385"},
                   {6, "(03)(1234)(5678)"},
                   {10, "0"},
                   {11, "506"},
                   {27, "1"},
                   {197, "1234567890123"}}},
                 {"no withholding", {{432, "1"}}, {}, {{27, "2"}}},
                 {"unexpected choice", {{432, "-1"}}, {}, {{27, ""}}},
                 {"missing choice", {}, {432}, {{27, ""}}},
                 {"empty middle phone piece", {{25, ""}}, {}, {{6, "(03)(    )(5678)"}}},
                 {"third transfer page",
                  keyed(keyRange(474, 484)),
                  {},
                  {{36, ""},
                   {43, ""},
                   {44, "k474"},
                   {45, "k475"},
                   {46, "k477"},
                   {47, "k478"},
                   {48, "k484"},
                   {49, "k482"},
                   {50, "k483"},
                   {51, "k476"},
                   {52, ""}}},
                 {"first dividend row",
                  keyed(keyRange(519, 539)),
                  {},
                  {{90, "k519"},
                   {96, "k525"},
                   {97, "k536"},
                   {98, "k529"},
                   {99, "k530"},
                   {100, "k537"},
                   {101, "k534"},
                   {102, "k535"},
                   {103, ""}}},
                 {"special distribution and foreign tax pages",
                  keyed({652, 659, 656, 662, 657, 663}),
                  {},
                  {{154, "k652"}, {158, "k659"}, {162, "k656"}, {163, "k662"}, {184, "k657"}, {185, "k663"}}},
                 {"not entered",
                  keyed({437}),
                  {},
                  {{2, ""},
                   {3, ""},
                   {7, ""},
                   {8, ""},
                   {9, ""},
                   {13, ""},
                   {192, "k437"},
                   {193, ""},
                   {194, ""},
                   {195, ""},
                   {196, ""},
                   {198, ""}}},
             });
    // Keys 22 and 23 fill columns 4 and 5, while the phone pieces 24 to 26 are not in this set and
    // still come from common.
    std::vector<DATA_KEY> all = keyRange(417, 688);
    for (DATA_KEY key : {27, 28, 29, 30, 31, 22, 23}) all.push_back(key);
    runCases(
        6, 198, kTradeReportCommon, merged(keyed(all), base),
        {
            {"layout", {}, {}, {{2, "k27"},    {4, "k22"},    {5, "k23"},    {12, "k418"},  {13, "k683"},
                                {14, "k420"},  {15, "k421"},  {16, "k419"},  {17, "k423"},  {20, "k426"},
                                {21, "k434"},  {23, "k436"},  {24, "k433"},  {25, "k430"},  {26, "k431"},
                                {28, "k452"},  {35, "k454"},  {75, "k509"},  {76, "k441"},  {86, "k451"},
                                {87, "k438"},  {89, "k440"},  {129, "k582"}, {141, "k598"}, {142, "k604"},
                                {143, "k620"}, {144, "k636"}, {159, "k616"}, {164, "k609"}, {181, "k617"},
                                {186, "k614"}, {187, "k618"}, {188, "k631"}, {189, "k647"}, {190, "k635"},
                                {191, "k651"}, {193, "k684"}, {198, "k688"}}},
        });
}

TEST_F(Encoder, TradeReportSecondForm) {
    DataKeyMap eras;
    // Every era starts at "0", which leaves each date column empty without a trace unless a case
    // sets it.
    for (DATA_KEY era : {428, 458, 469, 480, 491, 502, 513, 527, 532, 548, 553, 569, 574, 590, 595})
        eras[era] = "0";
    const DataKeyMap base = merged(eras, {{432, "0"}});
    runCases(
        7, 224, kTradeReportCommon, base,
        {
            {"transfer date", {{458, "5"}, {459, "2"}}, {}, {{32, "502"}}},
            {"no era", {{458, "0"}, {459, "2"}}, {}, {{32, ""}}},
            {"no year", {{458, "5"}, {459, ""}}, {}, {{32, ""}}},
            {"year missing", {{458, "5"}}, {}, {{32, ""}}, "年が入力されていません。"},
            {"era missing", {{459, "2"}}, {458}, {{32, ""}}, "元号が入力されていません。"},
            {"account and dividend dates",
             {{428, "4"},
              {429, "30"},
              {527, "5"},
              {528, "6"},
              {532, "5"},
              {533, "7"},
              {595, "5"},
              {596, "1"}},
             {},
             {{24, "430"}, {97, "506"}, {100, "507"}, {139, "501"}}},
            {"dividend row figures",
             {{538, "100"}, {539, "200"}, {601, "1"}, {602, "2"}},
             {},
             {{199, "200"}, {200, "100"}, {205, "2"}, {206, "1"}}},
            {"dividend amount figures",
             {{665, "300"}, {666, "400"}, {681, "5"}, {682, "6"}},
             {},
             {{207, "400"}, {208, "300"}, {223, "6"}, {224, "5"}}},
            {"withholding", {{432, "1"}}, {}, {{27, "2"}, {6, "(03)(1234)(5678)"}, {197, "1234567890123"}}},
        });
    // Apart from the fifteen dates, the first 198 columns are the first form's.
    DataKeyMap record = merged(keyed(keyRange(417, 688)), base);
    auto first = encodeLines(6, kTradeReportCommon, {record});
    auto second = encodeLines(7, kTradeReportCommon, {record});
    // In the first form these columns carry a plain key's text, such as "k433" in column 24. In
    // the second form every era is "0", so they are empty and must differ, while every other
    // column must match.
    const std::set<std::size_t> dates = {24, 32, 40, 48, 56, 64, 72, 97, 100, 110, 113, 123, 126, 136, 139};
    for (std::size_t column = 1; column <= 198; ++column) {
        if (dates.count(column)) {
            EXPECT_NE(first[0][column - 1], second[0][column - 1]) << column;
        } else {
            EXPECT_EQ(first[0][column - 1], second[0][column - 1]) << column;
        }
    }
}

TEST_F(Encoder, YearEndBalance) {
    const char* failure = "年末残高等証明書内容作成　コンボボックスの値変換に失敗しました。";
    const DataKeyMap base = {{703, "1"},    {719, "0"},    {725, "1"},   {738, "1"},
                             {739, "2345"}, {740, "6789"}, {741, "0123"}};
    // Radio items add one: key 719 "0" gives column 21 "1", and key 725 "1" gives column 27 "2".
    // Breakdown 703 passes 1 and 3, blanks 0 silently, and blanks 4 or an absent key with the
    // trace. Column 30 from key 728 stays empty for the unexpected value 2, without a trace.
    runCases(8, 48, {{1, "001"}, {34, "location"}}, base,
             {
                 {"computed",
                  {},
                  {},
                  {{1, "001"},
                   {2, ""},
                   {5, "1"},
                   {21, "1"},
                   {27, "2"},
                   {30, ""},
                   {40, "location"},
                   {43, "1234567890123"}}},
                 {"both", {{703, "3"}}, {}, {{5, "3"}}},
                 {"no breakdown", {{703, "0"}}, {}, {{5, ""}}},
                 {"breakdown 4", {{703, "4"}}, {}, {{5, ""}}, failure},
                 {"breakdown missing", {}, {703}, {{5, ""}}, failure},
                 {"unexpected radio value", {{728, "2"}}, {}, {{30, ""}}},
             });
    std::vector<DATA_KEY> all = keyRange(701, 746);
    all.insert(all.end(), {34, 35, 36});
    runCases(8, 48, {}, merged(keyed(all), base),
             {
                 {"layout",
                  {},
                  {},
                  {{3, "k701"},
                   {4, "k702"},
                   {6, "k704"},
                   {7, "k705"},
                   {20, "k718"},
                   {22, "k720"},
                   {26, "k724"},
                   {28, "k726"},
                   {31, "k729"},
                   {39, "k737"},
                   {41, "k35"},
                   {42, "k36"},
                   {44, "k742"},
                   {48, "k746"}}},
             });
    ResetErrorTraceState();
    DataKeyMap borrower = merged(base, {{701, "address"}, {702, "name"}, {742, "branch"}});
    // Two records for one borrower that differ only in key 704, encoded with grouping code 2. The
    // listed borrower and issuer columns must match across both lines, column 6 from 704 must
    // differ, and the second line's column 2 reads "0002".
    auto lines = encodeLines(8, {}, {merged(borrower, {{704, "1"}}), merged(borrower, {{704, "2"}})}, 2);
    ASSERT_EQ(lines.size(), 2u);
    for (std::size_t column : {2, 3, 4, 43, 44, 45, 46, 47, 48})
        EXPECT_EQ(lines[0][column - 1], lines[1][column - 1]) << column;
    EXPECT_EQ(lines[1][1], "0002");
    EXPECT_NE(lines[0][5], lines[1][5]);
    EXPECT_EQ(TraceRecordCount(), 0);

    auto converter = ZqCCSVConverter::Create(8);
    // Called directly, item 705 passes "5" through with no trace, while the same value in item 706
    // comes back empty with the failure trace.
    EXPECT_EQ(converter->getComboBoxValue({{705, "5"}}, 705), "5");
    EXPECT_EQ(TraceRecordCount(), 0);
    EXPECT_EQ(converter->getComboBoxValue({{706, "5"}}, 706), "");
    EXPECT_TRUE(TracedOnly(failure));
}

}  // namespace
