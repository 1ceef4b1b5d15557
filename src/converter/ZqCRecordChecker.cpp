/*
 * Checks the records of a form's CSV file against the form's table and reports every fault as a
 * message number on a record and column. check first rejects a record whose field count is wrong
 * or that has an open quote. Otherwise it decodes each field, runs its column's own checks through
 * checkColumn, and records whether the column failed, is empty or holds a value. The rules that
 * span columns (dates, periods, conditions, sums, limits, repeated groups and the warnings) then
 * use only columns that passed, so a faulty column carries just its own error. checkGroup and
 * checkAllRecords compare columns across the records of a group or of the whole file through
 * checkEqual.
 */
#include "converter/ZqCRecordChecker.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>
#include <stdexcept>

#include "converter/ZqCCharacterRules.h"
#include "platform/Cp932.h"

namespace {

using conv::Chars;
using conv::Column;
using conv::Family;

// Messages of the file and record checks.
constexpr int kUnusableCharacter = 78;
constexpr int kFieldCount = 84;
constexpr int kFirstRecordFieldCount = 201;
constexpr int kRequired = 89;
constexpr int kNotHalfWidth = 69;
constexpr int kNotDigits = 92;
constexpr int kNotAlnum = 120;
constexpr int kNotKana = 131;
constexpr int kCorporateNumber = 96;
constexpr int kInvalidDate = 106;
constexpr int kInvalidYearMonth = 107;
constexpr int kOutsideEra = 141;
constexpr int kPhoneNotWritten = 164;
constexpr int kZeroNotWritten = 185;

// Three message numbers per family for the kind column: the value is empty, it is the known code
// of another form, or it is no known code at all.
struct KindMessages {
    int missing, mismatch, invalid;
};

// A family outside the switch gets the Deduction numbers.
KindMessages kindMessages(Family family) {
    switch (family) {
        case Family::Deduction:
            return {79, 80, 81};
        case Family::LegalReport:
            return {125, 126, 127};
        case Family::Certificate:
            return {186, 187, 188};
    }
    return {79, 80, 81};
}

bool allOf(const std::string& value, bool (*accept)(char)) { return std::all_of(value.begin(), value.end(), accept); }
bool digit(char c) { return c >= '0' && c <= '9'; }
bool alnum(char c) { return digit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A single leading '-' is allowed only when negative is set, and some digits must follow it, so
// "-" and "" both fail. "-12" passes with negative set and fails without it.
bool isNumber(const std::string& value, bool negative) {
    std::string_view digits = value;
    if (negative && !digits.empty() && digits.front() == '-') digits.remove_prefix(1);
    return !digits.empty() && std::all_of(digits.begin(), digits.end(), digit);
}

// The check digit of a corporate number is its first digit: 9 minus the weighted sum, weights 1
// and 2 alternating from the last digit, modulo 9.
bool corporateNumberValid(const std::string& number) {
    // Reads the characters at indices 12 down to 1, so it expects at least 13 digits. i = 0 takes
    // index 12 with weight 1, and i = 1 takes index 11 with weight 2. A sum of 30 gives 30 % 9 = 3
    // and a check digit of 6, while a sum divisible by 9 needs a 9.
    int sum = 0;
    for (int i = 0; i < 12; ++i) {
        int digitValue = number[static_cast<size_t>(12 - i)] - '0';
        sum += digitValue * (i % 2 == 0 ? 1 : 2);
    }
    return number[0] - '0' == 9 - sum % 9;
}

// Uses the Gregorian leap rule: 2000 is a leap year and 1900 is not, so 1900-02-29 fails.
bool dateValid(int year, int month, int day) {
    if (year < 1 || month < 1 || month > 12) return false;
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    int last = days[month - 1] + (month == 2 && leap ? 1 : 0);
    return day >= 1 && day <= last;
}

}  // namespace

// "(03)(1234)(5678)" and "(03)(    )(5678)" pass. "(03)()(5678)", blanks in the first or last
// part, and any text after the third ')' all fail. A '(' found inside a part fails the digit test.
bool PhoneNumberWritten(const std::string& value) {
    // Three parenthesised parts of digits; the middle one may be four blanks.
    std::size_t at = 0;
    for (int part = 0; part < 3; ++part) {
        if (at >= value.size() || value[at] != '(') return false;
        std::size_t close = value.find(')', at);
        if (close == std::string::npos) return false;
        std::string piece = value.substr(at + 1, close - at - 1);
        bool blank = part == 1 && piece == "    ";
        if (!blank && (piece.empty() || !std::all_of(piece.begin(), piece.end(), digit))) return false;
        at = close + 1;
    }
    return at == value.size();
}

// The form's own code is accepted before the known list is consulted, so it passes even if the
// list does not name it.
int ZqCRecordChecker::checkKind(const std::string& value) const {
    KindMessages messages = kindMessages(m_form.family);
    if (value.empty()) return messages.missing;
    if (value == m_form.formCode) return 0;
    // The codes of every kind of certificate the two converters serve.
    static constexpr std::string_view known[] = {"001", "002", "003", "004", "005", "006", "385"};
    return std::find(std::begin(known), std::end(known), value) != std::end(known) ? messages.mismatch
                                                                                    : messages.invalid;
}

// Checks run in a fixed order and the first failure is returned, so a column gets at most one
// message. The kind column skips every other check, and an empty value is judged only on whether
// the column is required.
int ZqCRecordChecker::checkColumn(int number, const std::string& value) const {
    const Column& column = m_form.column(number);
    if (column.role == conv::Role::Kind) return checkKind(value);
    if (value.empty()) return column.required ? kRequired : 0;
    switch (column.chars) {
        case Chars::Any:
            break;
        case Chars::Half:
            if (!ZqCCharacterRules::halfWidth(value)) return kNotHalfWidth;
            break;
        case Chars::Digits:
            // A minus sign is allowed only when the column has a range (max >= min) whose minimum
            // is negative. With min -999 and max 999, "-5" passes.
            if (!isNumber(value, column.max >= column.min && column.min < 0)) return kNotDigits;
            break;
        case Chars::Alnum:
            if (!allOf(value, alnum)) return kNotAlnum;
            break;
        case Chars::Kana:
            if (!ZqCCharacterRules::halfWidthKana(value)) return kNotKana;
            break;
    }
    // Lengths count characters as ZqCCharacterRules counts them, not bytes.
    std::size_t characters = ZqCCharacterRules::characters(value);
    if (column.exactChars && characters != static_cast<std::size_t>(column.exactChars))
        return conv::ExactCharsMessage(column.exactChars);
    if (column.maxChars && characters > static_cast<std::size_t>(column.maxChars))
        return conv::MaxCharsMessage(column.maxChars);
    // A range applies only when max >= min. from_chars reports values too large for 64 bits as out
    // of range, so a 20-digit value gets the range message. A non-numeric value in a ranged Any
    // column gets the same message.
    if (column.max >= column.min) {
        // Digits beyond the range's width are out of range whatever they say.
        std::int64_t number64 = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number64);
        if (ec != std::errc() || end != value.data() + value.size() || number64 < column.min || number64 > column.max)
            return conv::RangeMessage(column);
    }
    // Values are matched as exact strings, so "01" does not match "1".
    if (!column.values.empty() && std::find(column.values.begin(), column.values.end(), value) == column.values.end())
        return conv::ValuesMessage(column.values);
    if (column.corporateNumber && !corporateNumberValid(value)) return kCorporateNumber;
    return 0;
}

// Returns false only when the record's shape is wrong, and then leaves fields untouched. Any other
// fault is appended to errors and the result stays true, with fields holding the decoded values.
bool ZqCRecordChecker::check(int record, const CsvRecord& raw, bool utf8, std::vector<std::string>& fields,
                             std::vector<ConvError>& errors) const {
    if (raw.openQuoteField || raw.fieldCount != static_cast<std::size_t>(m_form.fieldCount())) {
        // openQuoteField, read as a number, becomes the error's column. When it is zero the error
        // concerns the whole record, and the first record gets its own field-count message.
        int column = static_cast<int>(raw.openQuoteField);
        errors.push_back({record, column, record == 1 && !column ? kFirstRecordFieldCount : kFieldCount});
        return false;
    }
    fields.resize(raw.fields.size());
    // What the rules after the column checks ask of a column, over and over: whether it passed its
    // own checks and whether it holds a value.
    enum State : char { kFailed, kEmpty, kGiven };
    std::vector<State> state(raw.fields.size(), kEmpty);
    for (std::size_t i = 0; i < raw.fields.size(); ++i) {
        const CsvField& field = raw.fields[i];
        int number = static_cast<int>(i + 1);
        std::string& value = fields[i];
        bool decoded = true;
        // Only a UTF-8 file needs decoding, and then only fields beyond ASCII.
        if (utf8 && !std::all_of(field.bytes.begin(), field.bytes.end(), [](char c) { return (c & 0x80) == 0; })) {
            auto cp932 = platform::Cp932::fromUtf8(field.bytes);
            decoded = cp932.has_value();
            value = cp932 ? std::move(*cp932) : std::string();
        } else {
            value = field.bytes;
        }
        int message = 0;
        const Column& column = m_form.column(number);
        // An unusable character is reported before an overflow, so an overlong field with a bad
        // character gets the character message.
        if (!decoded || !ZqCCharacterRules::accepted(value, column.lineBreaks)) {
            message = kUnusableCharacter;
        } else if (field.overflow) {
            // Far beyond any limit: the column's own limit says so.
            message = column.maxChars ? conv::MaxCharsMessage(column.maxChars)
                                      : column.exactChars ? conv::ExactCharsMessage(column.exactChars) : kFieldCount;
        } else {
            message = checkColumn(number, value);
        }
        if (message) errors.push_back({record, number, message});
        // Any message marks the column failed, which keeps it out of the rules below.
        state[i] = message ? kFailed : value.empty() ? kEmpty : kGiven;
    }

    // Column number 0 means no column: ok and filled both answer false for it. value has no such
    // guard.
    auto ok = [&](int number) { return number && state[static_cast<size_t>(number - 1)] != kFailed; };
    auto filled = [&](int number) { return number && state[static_cast<size_t>(number - 1)] == kGiven; };
    auto value = [&](int number) -> const std::string& { return fields[static_cast<size_t>(number - 1)]; };

    // Each date's verdict feeds the period checks, which compare only dates marked 1.
    std::vector<int> dateState(m_form.dates.size(), 0);  // 0 empty, 1 complete and valid, -1 faulty
    std::vector<conv::Ymd> dateValue(m_form.dates.size());
    for (std::size_t d = 0; d < m_form.dates.size(); ++d) {
        const conv::DateGroup& date = m_form.dates[d];
        // The date's own columns, most significant first; held in place, as every record checks
        // every date.
        std::array<int, 4> own{};
        std::size_t count = 0;
        // Zero columns are left out. With sharedYear, the era and year are not counted among the
        // date's own parts but must still have passed.
        for (int column : {date.era, date.year, date.month, date.day})
            if (column > 0 && !(date.sharedYear && (column == date.era || column == date.year))) own[count++] = column;
        std::span<const int> parts(own.data(), count);
        // A date with a failed part is marked faulty without a further error, since the part
        // already has its own.
        if (!std::all_of(parts.begin(), parts.end(), ok) || (date.sharedYear && !(ok(date.era) && ok(date.year)))) {
            dateState[d] = -1;
            continue;
        }
        // The date's own message takes precedence, then the invalid-date message for dates with a
        // day, otherwise the year-month one.
        int invalid = date.invalidMessage ? date.invalidMessage : date.day ? kInvalidDate : kInvalidYearMonth;
        int given = static_cast<int>(std::count_if(parts.begin(), parts.end(), [&](int c) { return !value(c).empty(); }));
        std::optional<conv::Ymd> ymd;
        if (given == 0) {
            if (date.required) errors.push_back({record, parts.front(), kRequired});
            dateState[d] = date.required ? -1 : 0;
            continue;
        }
        // A partly filled date is reported at its first empty part, most significant first. With
        // the year given and the month empty, the error goes on the month.
        if (given < static_cast<int>(parts.size())) {
            errors.push_back({record, *std::find_if(parts.begin(), parts.end(), [&](int c) { return value(c).empty(); }), invalid});
        } else if (!(ymd = conv::DateOf(date, fields)) ||
                   (date.month && !dateValid(ymd->year, ymd->month, date.day ? ymd->day : 1))) {
            errors.push_back({record, date.day ? date.day : date.month ? date.month : date.year, invalid});
        } else if (!conv::WithinEra(date, fields, *ymd)) {
            errors.push_back({record, date.year, kOutsideEra});
        } else {
            dateState[d] = 1;
            dateValue[d] = *ymd;
            continue;
        }
        dateState[d] = -1;
    }

    // from and to index the form's dates. A valid start with an empty end is an error only when
    // fromOnlyMessage is set. With strict, two equal dates fail and the error goes on the end
    // date's column.
    for (const conv::Period& period : m_form.periods) {
        auto from = static_cast<size_t>(period.from), to = static_cast<size_t>(period.to);
        if (dateState[from] == 1 && dateState[to] == 0 && period.fromOnlyMessage) {
            errors.push_back({record, conv::DateColumn(m_form.dates[from]), period.fromOnlyMessage});
        } else if (dateState[from] == 1 && dateState[to] == 1) {
            bool inOrder = period.strict ? dateValue[from] < dateValue[to] : dateValue[from] <= dateValue[to];
            if (!inOrder) errors.push_back({record, conv::DateColumn(m_form.dates[to]), period.orderMessage});
        }
    }

    // An empty amount counts as 0.
    auto amount = [&](int c) {
        const std::string& text = value(c);
        std::int64_t number = 0;
        if (text.empty()) return number;
        // Amounts have passed their digit checks; one that does not read is a fault of the table.
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (ec != std::errc() || end != text.data() + text.size()) throw std::invalid_argument("amount " + text);
        return number;
    };
    // A test holds when any of its columns is filled and meets it. A negated test holds only when
    // none meets and all its columns passed, so one failed column makes it false.
    auto holds = [&](const conv::Test& test) {
        auto meets = [&](int c) {
            if (!filled(c)) return false;
            switch (test.is) {
                case conv::Test::Is::Given:
                    return true;
                case conv::Test::Is::OneOf:
                    return std::find(test.values.begin(), test.values.end(), value(c)) != test.values.end();
                case conv::Test::Is::Negative:
                // Zero is neither negative nor positive, and a value that does not read as a
                // number meets neither.
                case conv::Test::Is::Positive: {
                    std::int64_t number = 0;
                    auto [end, ec] = std::from_chars(value(c).data(), value(c).data() + value(c).size(), number);
                    if (ec != std::errc() || end != value(c).data() + value(c).size()) return false;
                    return test.is == conv::Test::Is::Negative ? number < 0 : number > 0;
                }
            }
            return false;
        };
        // Most premises only ask whether a column is given: that is answered without the switch.
        bool any = test.is == conv::Test::Is::Given ? std::any_of(test.columns.begin(), test.columns.end(), filled)
                                                    : std::any_of(test.columns.begin(), test.columns.end(), meets);
        // That none of the columns meets the test is known only when all of them could be read.
        return test.negated ? !any && std::all_of(test.columns.begin(), test.columns.end(), ok) : any;
    };
    auto allHold = [&](const std::vector<conv::Test>& tests) { return std::all_of(tests.begin(), tests.end(), holds); };

    // A condition is checked only when all its premises hold and all its columns passed. With
    // values set, only those values count as given. Any reports on the first column when nothing
    // is given, and None reports on the first column that is.
    for (const conv::Condition& condition : m_form.conditions) {
        if (!allHold(condition.when) || !std::all_of(condition.columns.begin(), condition.columns.end(), ok)) continue;
        const auto& values = condition.values;
        auto given = std::find_if(condition.columns.begin(), condition.columns.end(), [&](int c) {
            return !value(c).empty() && (values.empty() || std::find(values.begin(), values.end(), value(c)) != values.end());
        });
        if (condition.need == conv::Condition::Need::Any && given == condition.columns.end())
            errors.push_back({record, condition.columns.front(), condition.message});
        else if (condition.need == conv::Condition::Need::None && given != condition.columns.end())
            errors.push_back({record, *given, condition.message});
    }

    // Sums and limits in exact whole numbers: amounts of up to 15 digits, summed or times their
    // rates, outgrow 64 bits.
    __extension__ typedef __int128 Wide;
    for (const conv::Sum& sum : m_form.sums) {
        auto allUsed = [&](auto test) {
            return std::all_of(sum.plus.begin(), sum.plus.end(), test) &&
                   std::all_of(sum.minus.begin(), sum.minus.end(), test) && test(sum.total);
        };
        // Only amounts that passed their own checks are summed; a faulty one has its own error.
        if (!allUsed(ok)) continue;
        if (allUsed([&](int c) { return value(c).empty(); })) continue;
        Wide expected = 0;
        for (int c : sum.plus) expected += amount(c);
        for (int c : sum.minus) expected -= amount(c);
        // NotBelowZero turns plus 100 minus 150 into 0. SizeOrEmpty accepts an empty total and
        // otherwise compares the magnitude, so the same terms need 50. Since an empty total counts
        // as 0, an Exact sum of empty terms passes only when the total is empty or 0.
        switch (sum.shape) {
            case conv::Sum::Shape::Exact:
                break;
            case conv::Sum::Shape::NotBelowZero:
                expected = std::max<Wide>(expected, 0);
                break;
            case conv::Sum::Shape::SizeOrEmpty:
                if (value(sum.total).empty()) continue;
                expected = expected < 0 ? -expected : expected;
                break;
        }
        if (expected != amount(sum.total)) errors.push_back({record, sum.total, sum.message});
    }

    // A limit is skipped when any term column failed or a premise fails. With over 100, limit 80
    // and allowance 20, the bound is 100: reaching reports it, and otherwise it passes.
    for (const conv::Limit& limit : m_form.limits) {
        auto termOk = [&](const conv::Weighted& term) { return ok(term.column); };
        if (!std::all_of(limit.over.begin(), limit.over.end(), termOk) ||
            !std::all_of(limit.limit.begin(), limit.limit.end(), termOk) || !allHold(limit.when))
            continue;
        auto total = [&](const std::vector<conv::Weighted>& terms) {
            Wide result = 0;
            for (const conv::Weighted& term : terms) result += Wide{amount(term.column)} * term.factor;
            return result;
        };
        Wide over = total(limit.over), bound = total(limit.limit) + limit.allowance;
        if (limit.reaching ? over >= bound : over > bound) errors.push_back({record, limit.at, limit.message});
    }

    // A group repeats when an earlier complete group holds the same values; compared in place,
    // without copying the values of every group of every record.
    auto complete = [&](const std::vector<int>& group) {
        return std::all_of(group.begin(), group.end(), filled);
    };
    auto same = [&](const std::vector<int>& a, const std::vector<int>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](int x, int y) { return value(x) == value(y); });
    };
    // Each complete group is compared with every earlier complete group, and incomplete groups are
    // ignored. A group that appears three times is reported at the first column of its second and
    // third copies.
    for (const conv::Distinct& rule : m_form.distinct) {
        for (auto group = rule.groups.begin(); group != rule.groups.end(); ++group) {
            if (!complete(*group)) continue;
            if (std::any_of(rule.groups.begin(), group, [&](const std::vector<int>& earlier) { return complete(earlier) && same(earlier, *group); }))
                errors.push_back({record, group->front(), rule.message});
        }
    }

    // Values the XML leaves out: said as warnings, so the file is still made.
    for (int number = 1; number <= m_form.fieldCount(); ++number) {
        const Column& column = m_form.column(number);
        if (!filled(number)) continue;
        // Only the exact text "0" counts as zero, so "00" gives no warning.
        if (column.zeroNotWritten && value(number) == "0") errors.push_back({record, number, kZeroNotWritten});
        if (column.phone && !PhoneNumberWritten(value(number))) errors.push_back({record, number, kPhoneNotWritten});
    }
    return true;
}

// rows holds the record numbers of one group, and fields their values in the same order. With
// groupLimit 3 and five rows, the error goes on rows[3], the fourth record. Only a message whose
// code ends in 'W' cuts kept to 3, and kept is returned. Per-file columns that are not all-records
// columns are then compared across the kept rows.
std::size_t ZqCRecordChecker::checkGroup(const std::vector<int>& rows,
                                         const std::vector<const std::vector<std::string>*>& fields,
                                         std::vector<ConvError>& errors) const {
    std::size_t kept = rows.size();
    if (m_form.groupLimit && rows.size() > static_cast<std::size_t>(m_form.groupLimit)) {
        int column = m_form.groupingColumn() ? m_form.groupingColumn() : m_form.groupBy.front();
        errors.push_back({rows[static_cast<size_t>(m_form.groupLimit)], column, m_form.groupLimitMessage});
        if (conv::CodeOfMessage(m_form.groupLimitMessage).back() == 'W') kept = static_cast<std::size_t>(m_form.groupLimit);
    }
    checkEqual(rows, fields, kept, [](const Column& column) { return column.perFile && !column.allRecords; }, errors);
    return kept;
}

// All-records columns are compared across every row given.
void ZqCRecordChecker::checkAllRecords(const std::vector<int>& rows,
                                       const std::vector<const std::vector<std::string>*>& fields,
                                       std::vector<ConvError>& errors) const {
    checkEqual(rows, fields, rows.size(), [](const Column& column) { return column.allRecords; }, errors);
}

// Each row from the second up to count is compared with the first row, not with the row before it.
// Each differing column of each row gets an error, using the column's conflict message or else the
// form's. A count of 0 or 1 compares nothing.
template <typename Compared>
void ZqCRecordChecker::checkEqual(const std::vector<int>& rows, const std::vector<const std::vector<std::string>*>& fields,
                                  std::size_t count, Compared compared, std::vector<ConvError>& errors) const {
    for (std::size_t r = 1; r < count; ++r) {
        for (int number = 1; number <= m_form.fieldCount(); ++number) {
            const Column& column = m_form.column(number);
            if (!compared(column)) continue;
            auto index = static_cast<size_t>(number - 1);
            if ((*fields[r])[index] != (*fields[0])[index])
                errors.push_back({rows[r], number, column.conflictMessage ? column.conflictMessage : m_form.groupConflictMessage});
        }
    }
}
