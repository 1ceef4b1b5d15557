/*
 * Turns CSV records into one XML delivery file per group of records, each with a quoted result
 * line. Records come from a file read on a worker thread or from given lines on the caller's
 * thread. A Run checks the arguments, picks the form by code and by the first record's field
 * count, checks records and then groups, and merges duplicate errors. It writes files only when no
 * error is worse than a warning. Its destructor hands results and error text to the engine before
 * the one stop notice. begin, finish and idle let one conversion run at a time.
 */
#include "converter/ZqCConverterEngine.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "converter/BoundedInput.h"
#include "converter/FormTable.h"
#include "converter/ZqCCharacterRules.h"
#include "converter/ZqCCsvReader.h"
#include "converter/ZqCRecordChecker.h"
#include "converter/ZqCXmlWriter.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Folders.h"
#include "utility/ErrorTrace.h"

namespace {

// Messages of the file-level checks.
constexpr int kSystemError = 64;
constexpr int kNoCsvPath = 65;
constexpr int kNoPropertyFolder = 66;
constexpr int kBadExtension = 67;
constexpr int kCannotRead = 68;
constexpr int kBadFileName = 70;
constexpr int kNoFolder = 71;
constexpr int kBadSoftwareName = 72;
constexpr int kTooManyRecords = 74;
constexpr int kNoPropertyFile = 75;
constexpr int kTooManyErrors = 76;
constexpr int kEmptyFile = 84;
constexpr int kNoSoftwareName = 86;
constexpr int kLongSoftwareName = 87;
constexpr int kFileTooLarge = 118;
constexpr int kLongCreatorName = 121;

// The family an entry converts and the message numbers for a wrong form code and a wrong format
// version; the trade report and the loan balance share 128 for the version.
struct EntryMessages {
    conv::Family family;
    int badCode;
    int badVersion;
};

EntryMessages entryMessages(ConvEntry entry) {
    switch (entry) {
        case ConvEntry::Deduction:
            return {conv::Family::Deduction, 81, 77};
        case ConvEntry::TradeReport:
            return {conv::Family::LegalReport, 127, 128};
        case ConvEntry::LoanBalance:
            return {conv::Family::Certificate, 188, 128};
    }
    // A value matched by no case falls back to the deduction family and its messages.
    return {conv::Family::Deduction, 81, 77};
}

// The lead byte alone sets the length: 110xxxxx two bytes, 1110xxxx three, anything else four. The
// trail bytes' low six bits are shifted in. E.g. E3 81 82: 0x3, then 0x3<<6|0x01 = 0xC1, then
// 0xC1<<6|0x02 = 0x3042.
std::u16string utf8ToUtf16(const std::string& utf8) {
    // Never more code units than bytes: written in place, then cut to length.
    std::u16string out(utf8.size(), u'\0');
    char16_t* unit = out.data();
    for (std::size_t i = 0; i < utf8.size();) {
        // Most of the XML is ASCII: eight bytes at a time while none of them has its high bit.
        while (i + 8 <= utf8.size()) {
            std::uint64_t block;
            std::memcpy(&block, utf8.data() + i, 8);
            // One byte with its high bit set sends the whole block to the byte-by-byte path below.
            if (block & 0x8080808080808080u) break;
            for (std::size_t k = 0; k < 8; ++k) unit[k] = static_cast<unsigned char>(utf8[i + k]);
            unit += 8;
            i += 8;
        }
        // The block loop may have consumed the last byte.
        if (i >= utf8.size()) break;
        auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            *unit++ = b;
            ++i;
            continue;
        }
        char32_t c;
        std::size_t length;
        if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            length = 2;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            length = 3;
        } else {
            c = b & 0x07;
            length = 4;
        }
        // `i + k < size` stops inside a sequence cut off by the end; `i` then passes the end and
        // the outer loop ends.
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        // Above the basic plane a surrogate pair: e.g. U+1F600 less 0x10000 is 0xF600, giving D83D
        // and DE00.
        if (c >= 0x10000) {
            c -= 0x10000;
            *unit++ = static_cast<char16_t>(0xD800 + (c >> 10));
            *unit++ = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            *unit++ = static_cast<char16_t>(c);
        }
        i += length;
    }
    out.resize(static_cast<std::size_t>(unit - out.data()));
    return out;
}

// Each code unit converted to a char. Used for the form code and the format version, which are
// compared with narrow strings.
std::string narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

// The local date of the platform clock as year-month-day with dashes, for every XML header of a
// run.
std::string today() {
    std::time_t now = std::chrono::system_clock::to_time_t(platform::Clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char day[16];
    std::strftime(day, sizeof day, "%Y-%m-%d", &local);
    return day;
}

// A field of the result line: in double quotes, inner quotes doubled.
void appendQuoted(std::string& line, const std::string& value) {
    // E.g. the value ab"c becomes "ab""c".
    line += '"';
    for (char c : value) {
        if (c == '"') line += '"';
        line += c;
    }
    line += '"';
}

}  // namespace

// One conversion from its start notice to its stop notice.
class ZqCConverterEngine::Run {
public:
    // Keeps a reference to the arguments, so they must outlive the Run. The worker's lambda holds
    // its own copy, and convertLines keeps the caller's alive across the Run.
    Run(ZqCConverterEngine& engine, ConvEntry entry, const ConvArguments& arguments,
        std::shared_ptr<IBindStatusCallback> callback)
        : m_engine(engine), m_entry(entry), m_arguments(arguments), m_callback(std::move(callback)) {}

    // The stop notice is given by the destructor, so that it comes exactly once on every path.
    ~Run() {
        // A cancelled run reports no error text; any other reports the errors kept, possibly none.
        std::u16string text = m_result == E_ABORT ? std::u16string() : errorText();
        // Only a run that ended with S_OK or S_FALSE keeps its results; a failed or cancelled one
        // hands the engine an empty list.
        if (m_result != S_OK && m_result != S_FALSE) m_results.clear();
        // finish comes before OnStopBinding, so a callback that reads results or error text during
        // its stop notice sees this run's.
        m_engine.finish(std::move(m_results), text);
        // A destructor is implicitly noexcept, so an exception from the callback that escaped it
        // would terminate the program; it is traced instead.
        try {
            m_callback->OnStopBinding(m_result, text);
        } catch (...) {
            PushErrorTrace("SYSTEMERROR:変換終了の通知に失敗しました。"_mb, 0);
        }
    }

    void file(const std::u16string& csvPath) {
        guarded([&] {
            // Any argument error returns before the file is opened.
            auto path = checkArguments(csvPath);
            if (!path) return;
            std::ifstream file(*path, std::ios::binary);
            if (!file) return fileError(kCannotRead);
            // The stream ends early at kMaxFileBytes or when the engine's cancel flag is set; both
            // states are read after counting and again after reading.
            conv::BoundedInput bounded(*file.rdbuf(), ZqCConverterEngine::kMaxFileBytes, m_engine.m_cancel);
            std::istream in(&bounded);
            // The total only scales the progress notices, and readRecords never lets it be below
            // the count reached so far.
            m_total = ZqCCsvReader::countRecords(in);
            if (!bounded.cancelled() && !bounded.overLimit()) {
                ZqCCsvReader reader(in);
                readRecords([&](CsvRecord& out) { return reader.next(out); }, reader.utf8());
                // A read failure after a cancel is not reported as an unreadable file.
                if (reader.failed() && m_result != E_ABORT) fileError(kCannotRead);
            }
            // Over the limit, every error found so far is replaced by the one size error.
            if (bounded.cancelled())
                m_result = E_ABORT;
            else if (bounded.overLimit())
                m_errors.assign(1, {0, 0, kFileTooLarge});
        });
    }

    void lines(const std::vector<std::u16string>& lines) {
        guarded([&] {
            // No path to check: the optional still holds a value when every other argument passed.
            if (!checkArguments(std::nullopt)) return;
            // The total counts blank lines too, as readRecords' record numbers do.
            m_total = lines.size();
            std::size_t next = 0;
            readRecords(
                [&](CsvRecord& out) {
                    if (next >= lines.size()) return false;
                    // Each line is parsed as one whole record and marked as UTF-8 for the checker.
                    ZqCCsvReader::parseLine(platform::Cp932::toUtf8(lines[next++]), out);
                    return true;
                },
                true);
        });
    }

private:
    // Sends the start notice, runs the body and derives the result: E_ABORT as the body left it,
    // E_FAIL if any error is not a warning, S_FALSE with warnings only, S_OK with none. An
    // exception anywhere, the start notice's included, becomes one system error and E_FAIL. The
    // start notice's own return value is not looked at.
    template <typename Body>
    void guarded(Body body) {
        try {
            m_callback->OnStartBinding();
            body();
            // A cancelled run keeps E_ABORT even when errors were found.
            if (m_result == E_ABORT) return;
            if (std::any_of(m_errors.begin(), m_errors.end(), [](const ConvError& e) { return !warning(e); })) {
                m_result = E_FAIL;
            } else {
                m_result = m_errors.empty() ? S_OK : S_FALSE;
            }
        } catch (const std::exception& e) {
            systemError(e.what());
        } catch (...) {
            systemError("unknown exception");
        }
    }

    void systemError(const std::string& what) {
        PushErrorTrace("SYSTEMERROR:CSV変換で予期せぬ例外が発生しました。"_mb + what, 0);
        // The system error replaces every error found before it.
        m_errors.assign(1, {0, 0, kSystemError});
        m_result = E_FAIL;
    }

    // A message counts as a warning when its code ends in 'W'.
    static bool warning(const ConvError& error) { return conv::CodeOfMessage(error.message).back() == 'W'; }

    // File-level errors sit at record 0, column 0, so the sort puts them before every record's
    // errors.
    void fileError(int message) { m_errors.push_back({0, 0, message}); }

    // The arguments that do not depend on the records; the path of a file conversion as well.
    std::optional<std::filesystem::path> checkArguments(std::optional<std::u16string> csvPath) {
        // Every check below runs, so one run reports all argument errors, not just the first. The
        // path checks go in order: empty, not convertible to a native path, wrong extension, not a
        // regular file, too large or unsized.
        std::optional<std::filesystem::path> path;
        if (csvPath) {
            if (csvPath->empty()) {
                fileError(kNoCsvPath);
            } else if (auto text = platform::Cp932::fromUtf16(*csvPath); !text || !(path = platform::nativePath(*text))) {
                fileError(kBadFileName);
            } else {
                std::string extension = path->extension().string();
                std::error_code ec;
                // Only these four spellings pass: e.g. .Csv is rejected.
                if (extension != ".txt" && extension != ".TXT" && extension != ".csv" && extension != ".CSV") {
                    fileError(kBadExtension);
                } else if (!std::filesystem::is_regular_file(*path, ec)) {
                    fileError(kCannotRead);
                } else if (std::filesystem::file_size(*path, ec) > kMaxFileBytes || ec) {
                    fileError(ec ? kCannotRead : kFileTooLarge);
                }
            }
        }
        EntryMessages messages = entryMessages(m_entry);
        std::string code = narrow(m_arguments.formCode);
        // Every form of the entry's family whose code equals the argument; forms sharing a code
        // are told apart later by the first record's field count.
        for (const conv::FormTable* form : conv::AllForms())
            if (form->family == messages.family && code == form->formCode) m_candidates.push_back(form);
        if (m_candidates.empty()) fileError(messages.badCode);

        std::string version = narrow(m_arguments.formatVersion);
        if (!m_candidates.empty()) {
            // Deduction forms must match the first candidate's version; the other entries want
            // "1.0".
            const char* wanted = m_entry == ConvEntry::Deduction ? m_candidates.front()->vr : "1.0";
            if (version != wanted) fileError(messages.badVersion);
        }

        if (m_arguments.propertyFolder.empty()) {
            fileError(kNoPropertyFolder);
        } else {
            auto text = platform::Cp932::fromUtf16(m_arguments.propertyFolder);
            auto folder = text ? platform::nativePath(*text) : std::nullopt;
            std::error_code ec;
            if (!folder || !std::filesystem::is_directory(*folder, ec)) {
                fileError(kNoFolder);
            } else {
                for (const conv::FormTable* form : m_candidates) {
                    // One missing schema file is reported once, however many candidates lack
                    // theirs.
                    if (!std::filesystem::is_regular_file(*folder / form->schemaFile(), ec)) {
                        fileError(kNoPropertyFile);
                        break;
                    }
                }
            }
        }

        auto software = platform::Cp932::fromUtf16(m_arguments.softwareName);
        auto creator = platform::Cp932::fromUtf16(m_arguments.creatorName);
        // The software name is required, must be convertible to CP932 and accepted, and may have
        // at most 30 characters, a double-byte character counting as one.
        if (m_arguments.softwareName.empty()) {
            fileError(kNoSoftwareName);
        } else if (!software || !ZqCCharacterRules::accepted(*software)) {
            fileError(kBadSoftwareName);
        } else if (ZqCCharacterRules::characters(*software) > 30) {
            fileError(kLongSoftwareName);
        }
        // The creator name may be empty. Otherwise it must be accepted and at most 100 characters
        // long, and a rejected one is reported with kBadSoftwareName.
        if (!creator || !ZqCCharacterRules::accepted(*creator)) {
            fileError(kBadSoftwareName);
        } else if (ZqCCharacterRules::characters(*creator) > 100) {
            fileError(kLongCreatorName);
        }
        // Both optionals are dereferenced only past this point. With no error, each is known to
        // hold a value, since an empty software name and a failed conversion were both reported.
        if (!m_errors.empty()) return std::nullopt;
        m_software = *software;
        m_creator = *creator;
        return csvPath ? path : std::filesystem::path();
    }

    // Reads, checks and keeps every record; then the group checks and, without errors, the XML.
    template <typename Next>
    void readRecords(Next next, bool utf8) {
        CsvRecord raw;
        std::vector<std::vector<std::string>> rows;
        std::vector<int> numbers;
        const conv::FormTable* form = nullptr;
        std::optional<ZqCRecordChecker> checker;
        int record = 0;
        int records = 0;
        // A notice every hundredth of the expected total: e.g. 250 records give step 2 and notices
        // at 2, 4, and so on; under 200 the step is 1.
        std::size_t step = std::max<std::size_t>(1, m_total / 100);
        while (next(raw)) {
            // Cancel is looked at before each record, so a cancelled run stops within one record.
            if (m_engine.m_cancel) {
                m_result = E_ABORT;
                return;
            }
            // `record` counts every record read, blank ones included, so error numbers match
            // positions in the input; only non-blank records count toward kMaxRecords.
            ++record;
            if (raw.blank) continue;
            if (++records > kMaxRecords) {
                // The limit error replaces every error found so far and ends the reading.
                m_errors.assign(1, {0, 0, kTooManyRecords});
                return;
            }
            if (!form) {
                // Forms that share a code differ in their number of fields.
                form = m_candidates.front();
                for (const conv::FormTable* candidate : m_candidates)
                    if (static_cast<std::size_t>(candidate->fieldCount()) == raw.fieldCount) form = candidate;
                checker.emplace(*form);
            }
            std::vector<std::string> fields;
            // Only records that pass are kept for grouping and XML; `numbers` keeps each kept
            // row's record number in step with `rows`.
            if (checker->check(record, raw, utf8, fields, m_errors)) {
                rows.push_back(std::move(fields));
                numbers.push_back(record);
            }
            if (m_errors.size() > kMaxErrors) {
                // At most kMaxErrors errors plus the closing too-many error; reading stops there.
                m_errors.resize(kMaxErrors);
                m_errors.push_back({0, 0, kTooManyErrors});
                return;
            }
            if (static_cast<std::size_t>(records) % step == 0)
                m_callback->OnProgress(static_cast<unsigned long>(records), static_cast<unsigned long>(std::max<std::size_t>(m_total, records)));
        }
        // No non-blank record at all: the run fails with the empty-file error.
        if (!form) return fileError(kEmptyFile);
        m_callback->OnProgress(static_cast<unsigned long>(records), static_cast<unsigned long>(records));

        // Delivery files: one per grouping code (or per value of the columns that make a file), one
        // per record without a code.
        int grouping = form->groupingColumn();
        std::vector<std::vector<std::size_t>> files;
        std::map<std::string, std::size_t> byCode;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            std::string code;
            if (grouping) {
                // The grouping column is 1-based. An empty code there gives the record a file of
                // its own.
                code = rows[r][static_cast<size_t>(grouping - 1)];
            } else {
                // Each value is followed by a NUL, so "ab","c" and "a","bc" make different codes.
                // With a non-empty groupBy the code is never empty, so even records with empty
                // values are grouped.
                for (int column : form->groupBy) code += rows[r][static_cast<size_t>(column - 1)] + '\0';
            }
            if (code.empty()) {
                files.push_back({r});
                continue;
            }
            // Files keep the order of each code's first record.
            auto [entry, added] = byCode.emplace(code, files.size());
            if (added) files.emplace_back();
            files[entry->second].push_back(r);
        }
        if (rows.size() > 1) {
            std::vector<const std::vector<std::string>*> allRows;
            for (const auto& row : rows) allRows.push_back(&row);
            // The all-record check runs only when more than one record was kept.
            checker->checkAllRecords(numbers, allRows, m_errors);
        }
        for (auto& file : files) {
            if (file.size() < 2) continue;
            std::vector<int> fileNumbers;
            std::vector<const std::vector<std::string>*> fileRows;
            for (std::size_t r : file) {
                fileNumbers.push_back(numbers[r]);
                fileRows.push_back(&rows[r]);
            }
            // Group checks run only on files of two or more records, and each file is cut to the
            // count checkGroup returns.
            file.resize(checker->checkGroup(fileNumbers, fileRows, m_errors));
        }
        // The stable sort keeps each record's errors in the order they were found.
        std::stable_sort(m_errors.begin(), m_errors.end(),
                         [](const ConvError& a, const ConvError& b) { return a.record < b.record; });
        // Two rules may find the same fault; it is told once.
        std::vector<ConvError> told;
        std::size_t recordStart = 0;
        for (const ConvError& error : m_errors) {
            // After the sort a record's errors are adjacent, so duplicates are only looked for
            // among the errors already told for the same record.
            if (told.empty() || told.back().record != error.record) recordStart = told.size();
            auto begin = told.begin() + static_cast<std::ptrdiff_t>(recordStart);
            if (std::none_of(begin, told.end(),
                             [&](const ConvError& e) { return e.column == error.column && e.message == error.message; }))
                told.push_back(error);
        }
        m_errors = std::move(told);
        // Warnings alone still let the files be written; any worse error stops before the XML.
        if (std::any_of(m_errors.begin(), m_errors.end(), [](const ConvError& e) { return !warning(e); })) return;

        ZqCXmlWriter writer(*form);
        std::string day = today();
        for (std::size_t f = 0; f < files.size(); ++f) {
            // Cancel is also looked at before each file.
            if (m_engine.m_cancel) {
                m_result = E_ABORT;
                return;
            }
            const auto& file = files[f];
            const auto& first = rows[file.front()];
            char number[24];
            // Five-digit numbers from 1, e.g. the third file is 00003; the same number goes into
            // the root id, the result line and the file name.
            std::snprintf(number, sizeof number, "%05zu", f + 1);
            XmlHeader header{std::string(form->root) + "-" + number, day, m_creator, m_software};
            std::vector<const std::vector<std::string>*> fileRows;
            for (std::size_t r : file) fileRows.push_back(&rows[r]);
            // Files grouped by a non-empty grouping code, or by the groupBy columns, show "-" in
            // place of the id column's value.
            bool perContractor = grouping ? !first[static_cast<size_t>(grouping - 1)].empty() : !form->groupBy.empty();
            // Checked values hold only characters the writer's table knows: no codec call per file.
            auto column = [&](int n) { return n ? ZqCCharacterRules::toUtf8(first[static_cast<size_t>(n - 1)]) : std::string(); };
            std::string line;
            // The result line: the number, the id or "-", the contractor column and the XML file
            // name, each quoted and separated by commas.
            appendQuoted(line, number);
            line += ',';
            appendQuoted(line, perContractor ? std::string("-") : column(form->idColumn));
            line += ',';
            appendQuoted(line, column(form->contractorColumn));
            line += ',';
            appendQuoted(line, std::string(form->fileTitle) + "_" + number + ".xml");
            // The result line and the XML are both handed over as UTF-16.
            m_results.push_back({utf8ToUtf16(line), utf8ToUtf16(writer.write(header, fileRows))});
        }
    }

    // One record-column-code item per error, joined by commas: e.g. record 3, column 5 and code C
    // give 3-5-C, and file errors start with 0-0-.
    std::u16string errorText() const {
        std::string text;
        for (const ConvError& error : m_errors) {
            if (!text.empty()) text += ',';
            text += std::to_string(error.record) + '-' + std::to_string(error.column) + '-' +
                    conv::CodeOfMessage(error.message);
        }
        return std::u16string(text.begin(), text.end());
    }

    ZqCConverterEngine& m_engine;
    ConvEntry m_entry;
    const ConvArguments& m_arguments;
    std::shared_ptr<IBindStatusCallback> m_callback;
    std::vector<const conv::FormTable*> m_candidates;
    std::string m_software;
    std::string m_creator;
    std::size_t m_total = 0;
    std::vector<ConvError> m_errors;
    std::vector<Result> m_results;
    // guarded sets it on every path before the destructor reads it.
    HRESULT m_result = E_FAIL;
};

// Setting cancel makes a running worker stop at its next check before the join. On the worker's
// own thread the destructor detaches instead, since a thread cannot join itself.
ZqCConverterEngine::~ZqCConverterEngine() {
    m_cancel = true;
    if (m_worker.joinable()) {
        if (m_worker.get_id() == std::this_thread::get_id())
            m_worker.detach();
        else
            m_worker.join();
    }
}

// Claims the engine for one conversion and returns false while one runs. Stopping means the
// results are published but idle has not been called yet. A call from the run's own thread then,
// e.g. from inside OnStopBinding, is refused rather than waiting on itself. Any other thread waits
// until the engine is idle.
bool ZqCConverterEngine::begin() {
    std::unique_lock lock(m_stateMutex);
    if (m_state == State::Running) return false;
    if (m_state == State::Stopping) {
        if (m_runThread == std::this_thread::get_id()) return false;
        m_idle.wait(lock, [this] { return m_state == State::Idle; });
    }
    // A previous worker is joined before m_worker takes a new thread.
    if (m_worker.joinable()) m_worker.join();  // it has ended its conversion and is leaving
    m_state = State::Running;
    m_cancel = false;
    // The last conversion's results and error text are dropped only once the new run has been
    // claimed.
    std::lock_guard results(m_mutex);
    m_results.clear();
    m_cursor = 0;
    m_errorText.clear();
    return true;
}

// The results are published under their own lock before the state turns to Stopping; the two locks
// are never held together here.
void ZqCConverterEngine::finish(std::vector<Result> results, std::u16string errorText) {
    {
        std::lock_guard lock(m_mutex);
        m_results = std::move(results);
        m_cursor = 0;
        m_errorText = std::move(errorText);
    }
    std::lock_guard lock(m_stateMutex);
    m_state = State::Stopping;
    m_runThread = std::this_thread::get_id();
}

void ZqCConverterEngine::idle() {
    std::lock_guard lock(m_stateMutex);
    m_state = State::Idle;
    // Wakes every begin waiting on a stopping conversion.
    m_idle.notify_all();
}

HRESULT ZqCConverterEngine::convertFile(ConvEntry entry, const std::u16string& csvPath, const ConvArguments& arguments,
                                        std::shared_ptr<IBindStatusCallback> callback) {
    // Without a callback no notice at all is sent.
    if (!callback) return E_INVALIDARG;
    if (!begin()) return E_UNEXPECTED;
    try {
        // Returns S_OK at once; the outcome arrives through the callback. The lambda copies the
        // path, the arguments and the callback, so the caller's may go away.
        m_worker = std::thread([this, entry, csvPath, arguments, callback] {
            {
                // The inner block ends the Run, and with it the stop notice, before idle frees the
                // engine.
                Run run(*this, entry, arguments, callback);
                run.file(csvPath);
            }
            idle();
        });
    } catch (...) {
        // If the thread cannot start, the engine is freed again, E_FAIL is returned and no notice
        // is sent.
        idle();
        return E_FAIL;
    }
    return S_OK;
}

// Runs on the caller's thread; every notice, the stop notice included, arrives before it returns.
HRESULT ZqCConverterEngine::convertLines(ConvEntry entry, const std::vector<std::u16string>& lines,
                                         const ConvArguments& arguments,
                                         std::shared_ptr<IBindStatusCallback> callback) {
    if (!callback) return E_INVALIDARG;
    if (!begin()) return E_UNEXPECTED;
    {
        Run run(*this, entry, arguments, callback);
        run.lines(lines);
    }
    idle();
    return S_OK;
}

// Rewinds to the first result; with no results both strings come back empty, still with S_OK.
HRESULT ZqCConverterEngine::firstResult(std::u16string& resultLine, std::u16string& xml) {
    std::lock_guard lock(m_mutex);
    m_cursor = 0;
    resultLine.clear();
    xml.clear();
    if (!m_results.empty()) {
        resultLine = m_results[0].line;
        xml = m_results[0].xml;
        m_cursor = 1;
    }
    return S_OK;
}

HRESULT ZqCConverterEngine::nextResult(std::u16string& resultLine, std::u16string& xml) {
    std::lock_guard lock(m_mutex);
    resultLine.clear();
    xml.clear();
    // After the last result both strings come back empty, still with S_OK, so the caller stops at
    // an empty result line.
    if (m_cursor < m_results.size()) {
        resultLine = m_results[m_cursor].line;
        xml = m_results[m_cursor].xml;
        ++m_cursor;
    }
    return S_OK;
}

HRESULT ZqCConverterEngine::cancel() {
    // Only sets the flag, even when nothing runs; a running conversion sees it at its next record,
    // its next file or its next read of the bounded stream.
    m_cancel = true;
    return S_OK;
}

HRESULT ZqCConverterEngine::errorText(std::u16string& text) {
    std::lock_guard lock(m_mutex);
    // The text of the last finished conversion; begin clears it when the next one starts.
    text = m_errorText;
    return S_OK;
}
