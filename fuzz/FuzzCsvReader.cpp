// Feeds arbitrary bytes to the CSV reader, as a file and as one given line, and holds it to its
// bounds: reading ends, a record keeps at most kMaxFields fields of at most kMaxFieldBytes bytes
// and counts the rest, and it never keeps more bytes than it was given.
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
        if (field.overflow && field.bytes.size() != ZqCCsvReader::kMaxFieldBytes) fault("an overflow below the limit");
        kept += field.bytes.size();
    }
    if (record.blank != (record.fieldCount == 1 && record.fields[0].bytes.empty())) fault("a wrong blank mark");
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream in(bytes);
    ZqCCsvReader::countRecords(in);  // rewinds the stream for the reader

    ZqCCsvReader reader(in);
    CsvRecord record;
    std::size_t kept = 0;
    std::size_t records = 0;
    while (reader.next(record)) {
        kept += checkRecord(record);
        if (++records > size + 1) fault("more records than bytes");
    }
    if (kept > size) fault("more bytes kept than read");
    if (reader.failed()) fault("a string stream that failed");

    ZqCCsvReader::parseLine(bytes, record);
    if (checkRecord(record) > size) fault("more bytes kept than given");
    return 0;
}
