#pragma once
// Checks one CSV record against the rules of its form's table.
#include <string>
#include <vector>

#include "converter/FormTable.h"
#include "converter/ZqCCsvReader.h"

struct ConvError {
    int record;  // 1-based; 0 for the file as a whole
    int column;  // 1-based; 0 for the record as a whole
    int message;  // the message number; its converter code is reported
};

// Whether a telephone number reads as area code, exchange and subscriber number, so that it can be
// written.
bool PhoneNumberWritten(const std::string& value);

class ZqCRecordChecker {
public:
    explicit ZqCRecordChecker(const conv::FormTable& form) : m_form(form) {}

    // Decodes the fields to CP932 into `fields` and appends the record's problems to `errors`.
    // False when the record does not have the form's fields at all.
    bool check(int record, const CsvRecord& raw, bool utf8, std::vector<std::string>& fields,
               std::vector<ConvError>& errors) const;

    // The checks across the records of one delivery file: the number of records under one
    // grouping code and the items that must be equal within it. `rows` are the record numbers.
    // Records beyond a limit whose message is a warning stay out of the file: the number of
    // records the file keeps.
    std::size_t checkGroup(const std::vector<int>& rows, const std::vector<const std::vector<std::string>*>& fields,
                           std::vector<ConvError>& errors) const;
    // The items every record of the input must share, whichever file it goes to: each record that
    // differs from the first is told.
    void checkAllRecords(const std::vector<int>& rows, const std::vector<const std::vector<std::string>*>& fields,
                         std::vector<ConvError>& errors) const;

private:
    int checkColumn(int number, const std::string& value) const;
    int checkKind(const std::string& value) const;
    // Compares the columns `compared` of every record with those of the first.
    template <typename Compared>
    void checkEqual(const std::vector<int>& rows, const std::vector<const std::vector<std::string>*>& fields,
                    std::size_t count, Compared compared, std::vector<ConvError>& errors) const;

    const conv::FormTable& m_form;
};
