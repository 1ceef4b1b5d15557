#pragma once
// Reads CSV records: fields separated by ",", records by line ends, a field in double quotes may
// hold commas, line ends and doubled quotes. Whatever the bytes are, reading ends: a field keeps
// at most kMaxFieldBytes bytes (and says that it had more), a record at most kMaxFields fields
// (and counts the rest), and a quote left open at the end of the input marks the record.
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

struct CsvField {
    std::string bytes;
    bool overflow = false;  // the field had more than kMaxFieldBytes bytes
};

struct CsvRecord {
    std::vector<CsvField> fields;
    std::size_t fieldCount = 0;       // every field of the record, also those not kept
    std::size_t openQuoteField = 0;   // 1-based field whose quote was never closed, or 0
    bool blank = false;               // an empty line
};

class ZqCCsvReader {
public:
    static constexpr std::size_t kMaxFieldBytes = 16 * 1024;
    static constexpr std::size_t kMaxFields = 1024;

    // A file: a UTF-8 byte-order mark at its start makes it UTF-8, else it is CP932.
    explicit ZqCCsvReader(std::istream& in);
    // The next record; false at the end of the input or when the input cannot be read on.
    bool next(CsvRecord& record);
    bool utf8() const { return m_utf8; }
    bool failed() const { return m_failed; }

    // One line given whole (the lines of a commit): one record, whatever line ends it holds.
    static void parseLine(std::string_view line, CsvRecord& record);
    // Counts the records of a file quickly, for the progress total; the stream is rewound.
    static std::size_t countRecords(std::istream& in);

private:
    bool fill();

    std::istream& m_in;
    std::vector<char> m_buffer;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    bool m_utf8 = false;
    bool m_failed = false;
    bool m_eof = false;
};
