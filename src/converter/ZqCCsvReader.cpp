#include "converter/ZqCCsvReader.h"

#include <algorithm>
#include <cstring>

namespace {

// The field and record state machine shared by files and single lines.
class Parser {
public:
    // The fields of the previous record are filled again in place: their buffers stay allocated.
    Parser(CsvRecord& record, bool lineMode) : m_record(record), m_lineMode(lineMode) {
        record.fieldCount = 0;
        record.openQuoteField = 0;
        record.blank = false;
        startField();
    }

    // Feeds one byte; true when it ended the record.
    bool feed(char c) {
        m_any = true;
        switch (m_state) {
            case State::FieldStart:
                if (c == '"') {
                    m_state = State::Quoted;
                    return false;
                }
                m_state = State::Unquoted;
                [[fallthrough]];
            case State::Unquoted:
                return plain(c);
            case State::Quoted:
                if (c == '"')
                    m_state = State::QuoteSeen;
                else
                    append(c);
                return false;
            case State::QuoteSeen:
                if (c == '"') {
                    append('"');
                    m_state = State::Quoted;
                    return false;
                }
                // Text after the closing quote is kept as it stands.
                m_state = State::Unquoted;
                return plain(c);
        }
        return false;
    }

    // Takes the bytes from `p` up to the next one that means something in the current state (a
    // quote inside quotes; a separator or line end outside them) as they stand; how many it took.
    std::size_t run(const char* p, const char* end) {
        const char* stop;
        if (m_state == State::Quoted)
            stop = std::find(p, end, '"');
        else if (m_state == State::Unquoted)
            stop = std::find_if(p, end, [](char c) { return c == ',' || c == '\n' || c == '\r'; });
        else
            return 0;
        auto length = static_cast<std::size_t>(stop - p);
        if (length) {
            m_any = true;
            append(p, length);
        }
        return length;
    }

    // The end of the input; false when it held nothing since the last record.
    bool finish() {
        if (!m_any) return false;
        endRecord();
        return true;
    }

    void endRecord() {
        if (m_state == State::Quoted) m_record.openQuoteField = m_record.fieldCount + 1;
        endField();
        m_record.fields.resize(std::min(m_record.fieldCount, ZqCCsvReader::kMaxFields));
        m_record.blank = m_record.fieldCount == 1 && m_record.fields[0].bytes.empty();
    }

private:
    enum class State { FieldStart, Unquoted, Quoted, QuoteSeen };

    bool plain(char c) {
        switch (c) {
            case ',':
                endField();
                m_state = State::FieldStart;
                return false;
            case '\n':
                if (m_lineMode) return false;  // a given line has no line end of its own
                endRecord();
                return true;
            case '\r':
                return false;  // a line end is LF or CR LF; a stray CR outside quotes is dropped
            default:
                append(c);
                return false;
        }
    }

    void append(char c) { append(&c, 1); }
    void append(const char* bytes, std::size_t length) {
        if (m_record.fieldCount >= ZqCCsvReader::kMaxFields) return;
        CsvField& field = m_record.fields[m_record.fieldCount];
        std::size_t room = ZqCCsvReader::kMaxFieldBytes - field.bytes.size();
        if (length > room) field.overflow = true;
        field.bytes.append(bytes, std::min(length, room));
    }

    // Makes the field at the record's field count empty, when it is one that is kept.
    void startField() {
        std::size_t index = m_record.fieldCount;
        if (index >= ZqCCsvReader::kMaxFields) return;
        if (index < m_record.fields.size()) {
            m_record.fields[index].bytes.clear();
            m_record.fields[index].overflow = false;
        } else {
            m_record.fields.emplace_back();
        }
    }

    void endField() {
        ++m_record.fieldCount;
        startField();
    }

    CsvRecord& m_record;
    State m_state = State::FieldStart;
    bool m_lineMode;
    bool m_any = false;
};

constexpr std::size_t kBufferSize = 64 * 1024;

}  // namespace

ZqCCsvReader::ZqCCsvReader(std::istream& in) : m_in(in), m_buffer(kBufferSize) {
    if (fill() && m_end - m_pos >= 3 && std::memcmp(m_buffer.data() + m_pos, "\xEF\xBB\xBF", 3) == 0) {
        m_utf8 = true;
        m_pos += 3;
    }
}

bool ZqCCsvReader::fill() {
    if (m_pos < m_end) return true;
    if (m_eof) return false;
    m_in.read(m_buffer.data(), static_cast<std::streamsize>(m_buffer.size()));
    std::streamsize got = m_in.gcount();
    if (m_in.bad()) m_failed = true;
    if (got <= 0 || m_failed) {
        m_eof = true;
        return false;
    }
    m_pos = 0;
    m_end = static_cast<std::size_t>(got);
    // A short read before the end of the file still leaves the rest for the next fill.
    if (m_in.eof()) m_in.clear(std::ios::eofbit);
    return true;
}

bool ZqCCsvReader::next(CsvRecord& record) {
    Parser parser(record, false);
    while (fill()) {
        while (m_pos < m_end) {
            m_pos += parser.run(m_buffer.data() + m_pos, m_buffer.data() + m_end);
            if (m_pos < m_end && parser.feed(m_buffer[m_pos++])) return true;
        }
    }
    return parser.finish();
}

void ZqCCsvReader::parseLine(std::string_view line, CsvRecord& record) {
    Parser parser(record, true);
    for (std::size_t pos = 0; pos < line.size();) {
        pos += parser.run(line.data() + pos, line.data() + line.size());
        if (pos < line.size()) parser.feed(line[pos++]);
    }
    parser.endRecord();
}

std::size_t ZqCCsvReader::countRecords(std::istream& in) {
    std::vector<char> buffer(kBufferSize);
    std::size_t records = 0;
    bool quoted = false;
    bool pending = false;
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
        const char* p = buffer.data();
        const char* end = p + in.gcount();
        for (; p < end; ++p) {
            if (*p == '"') {
                quoted = !quoted;
            } else if (*p == '\n' && !quoted) {
                if (pending) ++records;
                pending = false;
                continue;
            }
            if (*p != '\r') pending = true;
        }
    }
    if (pending) ++records;
    in.clear();
    in.seekg(0);
    return records;
}
