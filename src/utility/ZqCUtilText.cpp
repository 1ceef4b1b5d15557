// Trimming, splitting, placeholders, and the value conversions at the edges where the converter
// and the signer take UTF-16 lines and byte arrays.
#include "platform/Cp932.h"
#include "utility/ErrorTrace.h"
#include "utility/ZqCUtil.h"

std::string ZqCUtil::Trim(const std::string& text) {
    const char* blanks = " \t";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string ZqCUtil::TrimQuotes(const std::string& text) {
    std::string trimmed = Trim(text);
    if (trimmed.empty() || trimmed.front() != '"' || trimmed.back() != '"') return trimmed;
    // A lone quote is both the first and the last character.
    return trimmed.size() < 2 ? std::string() : trimmed.substr(1, trimmed.size() - 2);
}

void ZqCUtil::SplitString(const std::string& text, const std::string& delimiter,
                          std::vector<std::string>& out) {
    out.clear();
    std::size_t start = 0;
    // An empty delimiter would be found at every position without moving on.
    if (!delimiter.empty()) {
        for (std::size_t found = text.find(delimiter); found != std::string::npos;
             found = text.find(delimiter, start)) {
            out.push_back(text.substr(start, found - start));
            start = found + delimiter.size();
        }
    }
    out.push_back(text.substr(start));
}

void ZqCUtil::SplitCSVLine(const std::string& line, std::vector<std::string>& out) {
    std::string field;
    bool quoted = false;
    const std::size_t size = line.size();
    for (std::size_t i = 0; i < size; ++i) {
        const char c = line[i];
        // A double-byte character is copied whole: its trail byte may look like a quote or a comma.
        if (platform::Cp932::isLeadByte(static_cast<unsigned char>(c))) {
            field += c;
            if (i + 1 < size) field += line[++i];
        } else if (quoted) {
            if (c != '"') {
                field += c;
            } else if (i + 1 < size && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == ',' || c == '\r' || c == '\n') {
            out.push_back(field);
            field.clear();
            if (c == '\r' && i + 1 < size && line[i + 1] == '\n') ++i;
        } else if (c == '"' && field.empty()) {
            quoted = true;
        } else {
            field += c;
        }
    }
    // A trailing separator leaves no empty last field.
    if (!field.empty()) out.push_back(field);
}

std::string ZqCUtil::ReplacePlaceholders(const std::string& text, const std::vector<std::string>& items) {
    std::string result = text;
    for (std::size_t number = 0; number < items.size(); ++number) {
        const std::string placeholder = "%" + std::to_string(number);
        const std::string& item = items[number];
        // Every item searches from the start again, so text an earlier item inserted is searched too.
        for (std::size_t found = result.find(placeholder); found != std::string::npos;
             found = result.find(placeholder, found + item.size())) {
            result.replace(found, placeholder.size(), item);
        }
    }
    return result;
}

// Out of memory surfaces as std::bad_alloc from the containers, as from any other allocation, and
// reaches the callers' catch-alls; the failures recorded here are those of the arguments.
int ZqCUtil::ConvertBSTRtoByteArray(std::u16string_view text, std::vector<uint8_t>* out) {
    if (!out) {
        SetErrorKind(ERRKIND_FAILURE, 0);
        PushErrorTrace("引数エラー"_mb, -1);
        return -1;
    }
    // The text ends at its terminating zero; an empty one has nothing to convert.
    text = text.substr(0, text.find(u'\0'));
    if (text.empty()) {
        SetErrorKind(ERRKIND_FAILURE, 0);
        PushErrorTrace("文字変換エラー"_mb, -1);
        return -1;
    }
    std::string utf8 = platform::Cp932::toUtf8(text);
    out->assign(utf8.begin(), utf8.end());
    return static_cast<int>(out->size());
}

int ZqCUtil::ConvertVARIANTtoLPBYTE(const std::vector<uint8_t>& variant, unsigned& length,
                                    std::vector<uint8_t>& out) {
    out = variant;
    length = static_cast<unsigned>(out.size());
    return 0;
}

int ZqCUtil::ConvertLPBYTEtoVARIANT(const uint8_t* bytes, unsigned length, std::vector<uint8_t>* out) {
    if (!bytes || !out) {
        SetErrorKind(ERRKIND_BAD_ARGUMENT, 0);
        PushErrorTrace("引数不正"_mb, -1);
        return -1;
    }
    out->assign(bytes, bytes + length);
    return 0;
}

int ZqCUtil::ConvertVariantBSTRArray(const std::vector<std::string>& lines,
                                     std::vector<std::u16string>& out) {
    std::vector<std::u16string> array;
    array.reserve(lines.size());
    for (const std::string& line : lines) array.push_back(platform::Cp932::toUtf16(line));
    out = std::move(array);
    return 0;
}
