// The CSV reader: fields, quotes, line ends, and limits that keep any input bounded.
#include <gtest/gtest.h>

#include <sstream>

#include "converter/ZqCCsvReader.h"

namespace {

// Reads the bytes to the end and keeps only each field's bytes, so flags such as overflow are
// dropped. The UTF-8 flag is taken after the loop, once the whole input has been consumed.
std::vector<std::vector<std::string>> readAll(const std::string& bytes, bool* utf8 = nullptr) {
    std::istringstream in(bytes);
    ZqCCsvReader reader(in);
    std::vector<std::vector<std::string>> records;
    CsvRecord record;
    while (reader.next(record)) {
        std::vector<std::string> fields;
        for (const auto& field : record.fields) fields.push_back(field.bytes);
        records.push_back(fields);
    }
    if (utf8) *utf8 = reader.utf8();
    return records;
}

using Records = std::vector<std::vector<std::string>>;

TEST(CsvReader, ReadsFieldsQuotesAndLineEnds) {
    // Each pair is input bytes and the records expected. A doubled quote inside quotes becomes one
    // quote, and a quote inside an unquoted field is kept. A quoted part followed by more text
    // joins it, so "a"b gives ab. A quoted CR LF stays in the field, a blank line is one empty
    // field, and empty input gives no records at all.
    const std::pair<std::string, Records> cases[] = {
        {"a,b,c\n", {{"a", "b", "c"}}},
        {"a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"\"a,b\",\"say \"\"hi\"\"\"\n", {{"a,b", "say \"hi\""}}},
        {"\"two\r\nlines\",x\n", {{"two\r\nlines", "x"}}},
        {",,\n", {{"", "", ""}}},
        {"\"\"\n", {{""}}},
        {"a\"b,c\n", {{"a\"b", "c"}}},
        {"\"a\"b,c\n", {{"ab", "c"}}},
        {"\n\n", {{""}, {""}}},
        {"", {}},
        {std::string("\x83\x5C,\x95\x5C\n"), {{"\x83\x5C", "\x95\x5C"}}},  // trail bytes are never separators
    };
    // Streaming the bytes on failure shows which case broke.
    for (const auto& [bytes, expected] : cases) EXPECT_EQ(readAll(bytes), expected) << bytes;
}

TEST(CsvReader, TakesAUtf8ByteOrderMarkAsTheEncoding) {
    bool utf8 = false;
    EXPECT_EQ(readAll("\xEF\xBB\xBF" "a,b\n", &utf8), (Records{{"a", "b"}}));
    EXPECT_TRUE(utf8);
    readAll("a,b\n", &utf8);
    EXPECT_FALSE(utf8);
}

TEST(CsvReader, KeepsEveryInputBounded) {
    // The quote opened in the second field never closes, so everything after it is taken into that
    // one record. openQuoteField names field 2 (counted from 1), and no further record follows.
    std::istringstream open("a,\"never closed\nb,c\n");
    ZqCCsvReader reader(open);
    CsvRecord record;
    ASSERT_TRUE(reader.next(record));
    EXPECT_EQ(record.openQuoteField, 2u);
    EXPECT_FALSE(reader.next(record));

    // Plain and quoted, and longer than the reader's buffer, so that the field spans several reads.
    const std::string hugeFields[] = {std::string(100 * 1024, 'x'), "\"" + std::string(100 * 1024, 'x') + "\"\"\""};
    // The field is cut to kMaxFieldBytes of 'x' with overflow set, yet reading carries on to the
    // next comma, so "y" is still the second field. In the quoted case the escaped quote at the
    // end lies past the cut.
    for (const std::string& hugeField : hugeFields) {
        std::istringstream huge(hugeField + ",y\n");
        ZqCCsvReader hugeReader(huge);
        ASSERT_TRUE(hugeReader.next(record));
        EXPECT_TRUE(record.fields[0].overflow);
        EXPECT_EQ(record.fields[0].bytes, std::string(ZqCCsvReader::kMaxFieldBytes, 'x'));
        EXPECT_EQ(record.fields[1].bytes, "y");
        EXPECT_FALSE(hugeReader.next(record));
    }

    // 5000 commas make 5001 fields. fieldCount counts every one of them, while fields holds no
    // more than kMaxFields.
    std::istringstream wide(std::string(5000, ',') + "\n");
    ZqCCsvReader wideReader(wide);
    ASSERT_TRUE(wideReader.next(record));
    EXPECT_EQ(record.fieldCount, 5001u);
    EXPECT_EQ(record.fields.size(), ZqCCsvReader::kMaxFields);
}

TEST(CsvReader, ParsesAGivenLineWhole) {
    CsvRecord record;
    // parseLine is given the whole record as one string, so the quoted CR LF stays inside field 2
    // and the closing CR LF is not part of field 3.
    ZqCCsvReader::parseLine("a,\"b\r\nc\",d\r\n", record);
    ASSERT_EQ(record.fieldCount, 3u);
    EXPECT_EQ(record.fields[1].bytes, "b\r\nc");
    EXPECT_EQ(record.fields[2].bytes, "d");
}

TEST(CsvReader, CountsRecordsForTheProgressTotal) {
    std::istringstream in("a\n\"b\nc\"\r\n\nd");
    // countRecords reads the stream to count and must leave it at its start. The getline of the
    // first line, "a", checks this.
    EXPECT_EQ(ZqCCsvReader::countRecords(in), 3u);
    std::string rest;
    std::getline(in, rest);
    EXPECT_EQ(rest, "a") << "the stream is rewound";
}

}  // namespace
