// Feeds arbitrary bytes to the CSV reader, as a file and as one given line, and holds it to its
// bounds: reading ends, a record keeps at most kMaxFields fields of at most kMaxFieldBytes bytes
// and counts the rest, and it never keeps more bytes than it was given. Bytes without a line feed
// (or byte-order mark) are one record either way, and the two readings must agree on it.
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "converter/ZqCCsvReader.h"

namespace {

[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "CSV reader fault: %s\n", what);
    std::abort();
}

std::size_t checkRecord(const CsvRecord& record) {
    if (record.fieldCount == 0) fault("a record without fields");
    if (record.fields.size() != std::min(record.fieldCount, ZqCCsvReader::kMaxFields))
        fault("kept fields and field count disagree");
    if (record.openQuoteField > record.fieldCount) fault("the open quote is past the last field");
    std::size_t kept = 0;
    for (const CsvField& field : record.fields) {
        if (field.bytes.size() > ZqCCsvReader::kMaxFieldBytes) fault("a field beyond its limit");
        if (field.overflow && field.bytes.size() != ZqCCsvReader::kMaxFieldBytes)
            fault("an overflow below the limit");
        kept += field.bytes.size();
    }
    if (record.blank != (record.fieldCount == 1 && record.fields[0].bytes.empty()))
        fault("a wrong blank mark");
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream in(bytes);
    ZqCCsvReader::countRecords(in);  // rewinds the stream for the reader

    ZqCCsvReader reader(in);
    CsvRecord record;
    CsvRecord first;
    std::size_t kept = 0;
    std::size_t records = 0;
    while (reader.next(record)) {
        kept += checkRecord(record);
        if (++records > size + 1) fault("more records than bytes");
        if (records == 1) first = record;
    }
    if (kept > size) fault("more bytes kept than read");
    if (reader.failed()) fault("a string stream that failed");

    CsvRecord line;
    ZqCCsvReader::parseLine(bytes, line);
    if (checkRecord(line) > size) fault("more bytes kept than given");

    if (size > 0 && bytes.find('\n') == std::string::npos && !reader.utf8()) {
        if (records != 1) fault("one line read as several records");
        bool same = first.fieldCount == line.fieldCount && first.openQuoteField == line.openQuoteField &&
                    first.blank == line.blank && first.fields.size() == line.fields.size();
        for (std::size_t i = 0; same && i < first.fields.size(); ++i)
            same = first.fields[i].bytes == line.fields[i].bytes &&
                   first.fields[i].overflow == line.fields[i].overflow;
        if (!same) fault("a file's line and a given line read differently");
    }
    return 0;
}
