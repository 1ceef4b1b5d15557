// Feeds arbitrary bytes to the converter engine as a user's CSV file (or as the lines of a commit)
// of one form, and holds the engine to what its caller relies on: exactly one start and one stop
// notice; a failure has an error list of "record-column-code" entries and no results; a success
// has results, each a four-field result line and XML that the form's schema accepts.
//
// Input: the first byte picks the form (its low seven bits index the sample table) and, with its
// high bit, lines instead of a file; the rest is the CSV.
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

#include "ConverterSamples.h"
#include "converter/FormTable.h"

namespace {

[[noreturn]] void fault(const char* what, const std::string& detail) {
    std::fprintf(stderr, "converter fault: %s\n%s\n", what, detail.c_str());
    std::abort();
}

void quiet(void*, const char*, ...) {}

// The code the engine reports an exception of its own with.
constexpr const char* kSystemErrorCode = "-HCD6000E";

struct Fixture {
    std::filesystem::path csv;
    std::map<std::string, xmlSchemaPtr> schemas;  // by root element

    Fixture() {
        xmlSetGenericErrorFunc(nullptr, quiet);
        std::string folder = (std::filesystem::temp_directory_path() / "qxz-fuzz-XXXXXX").string();
        if (!mkdtemp(folder.data())) fault("no scratch folder", folder);
        csv = std::filesystem::path(folder) / "input.csv";
        for (const conv::FormTable* form : conv::AllForms()) {
            std::string path = std::string(QXZ_PROPERTY_DIR) + "/" + form->schemaFile();
            xmlSchemaParserCtxtPtr parser = xmlSchemaNewParserCtxt(path.c_str());
            xmlSchemaPtr schema = parser ? xmlSchemaParse(parser) : nullptr;
            xmlSchemaFreeParserCtxt(parser);
            if (!schema) fault("schema does not load", path);
            schemas[form->root] = schema;
        }
    }
    ~Fixture() {
        for (auto& [root, schema] : schemas) xmlSchemaFree(schema);
        std::error_code ec;
        std::filesystem::remove_all(csv.parent_path(), ec);
    }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

std::string utf8(const std::u16string& text) {
    return platform::Cp932::toUtf8(text);
}

void checkXml(const std::string& xml) {
    xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "certificate.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) fault("XML is not well-formed", xml);
    xmlNodePtr root = xmlDocGetRootElement(doc);
    auto schema = fixture().schemas.find(root ? reinterpret_cast<const char*>(root->name) : "");
    if (schema == fixture().schemas.end()) fault("XML of no known form", xml);
    xmlSchemaValidCtxtPtr validator = xmlSchemaNewValidCtxt(schema->second);
    int verdict = xmlSchemaValidateDoc(validator, doc);
    xmlSchemaFreeValidCtxt(validator);
    xmlFreeDoc(doc);
    if (verdict != 0) fault("XML its schema refuses", xml);
}

// "record-column-code" entries separated by ","; std::regex would recurse over a long list.
bool isErrorList(std::string_view text) {
    auto digits = [&](std::size_t& at) {
        std::size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        return at > start;
    };
    std::size_t at = 0;
    while (true) {
        if (!digits(at) || at >= text.size() || text[at++] != '-') return false;
        if (!digits(at) || text.substr(at, 4) != "-HCD") return false;
        at += 4;
        std::size_t code = at;
        if (!digits(at) || at - code != 4 || at >= text.size() || (text[at] != 'E' && text[at] != 'W'))
            return false;
        if (++at == text.size()) return true;
        if (text[at++] != ',') return false;
    }
}

// Four fields in double quotes with inner quotes doubled, the first five digits, the last a file name.
bool isResultLine(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    while (at < line.size() && line[at] == '"') {
        std::string field;
        for (++at; at < line.size(); ++at) {
            if (line[at] != '"') {
                field += line[at];
            } else if (at + 1 < line.size() && line[at + 1] == '"') {
                field += line[++at];
            } else {
                break;
            }
        }
        if (at++ >= line.size()) return false;
        fields.push_back(field);
        if (at == line.size()) break;
        if (line[at++] != ',') return false;
    }
    return at == line.size() && fields.size() == 4 && fields[0].size() == 5 &&
           fields[0].find_first_not_of("0123456789") == std::string::npos && fields[3].ends_with(".xml");
}

void checkOutcome(const SampleOutcome& outcome) {
    if (outcome.call != S_OK) fault("the call failed", std::to_string(outcome.call));
    if (outcome.starts != 1 || outcome.stops != 1)
        fault("not one start and one stop notice",
              std::to_string(outcome.starts) + "/" + std::to_string(outcome.stops));
    std::string errors(outcome.errors.begin(), outcome.errors.end());
    switch (outcome.stop) {
        case E_FAIL:
            if (!isErrorList(errors)) fault("a failure without a proper error list", errors);
            // Codes end in E or W, and nothing else in the list is a letter E.
            if (errors.find('E') == std::string::npos) fault("a failure with warnings only", errors);
            // Whatever the bytes, they are the user's to mend: the engine's own failure is a fault.
            if (errors.find(kSystemErrorCode) != std::string::npos) fault("the engine failed on its own", errors);
            if (!outcome.results.empty()) fault("results of a failed conversion", errors);
            return;
        case S_OK:
        case S_FALSE:
            if ((outcome.stop == S_OK) != errors.empty()) fault("warnings and result disagree", errors);
            if (!errors.empty() && !isErrorList(errors)) fault("a malformed warning list", errors);
            if (errors.find('E') != std::string::npos) fault("an error in the warnings of a success", errors);
            if (outcome.results.empty()) fault("a success without results", errors);
            for (const auto& result : outcome.results) {
                if (!isResultLine(utf8(result.line))) fault("a malformed result line", utf8(result.line));
                checkXml(utf8(result.xml));
            }
            return;
        default:
            fault("an unexpected stop result", std::to_string(outcome.stop));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Fixture& f = fixture();
    // An engine per input: its destructor waits for the worker, which still frees the run's
    // memory after the stop notice, and the results it keeps do not outlive the input.
    ZqCConverterEngine engine;
    const auto& samples = FormSamples();
    const FormSample& sample = samples[(data[0] & 0x7F) % samples.size()];
    std::string_view csv(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] & 0x80) {
        // A commit's lines come as UTF-16 from the screens' CP932 text.
        std::vector<std::u16string> lines;
        for (std::size_t start = 0; start <= csv.size();) {
            std::size_t end = std::min(csv.find('\n', start), csv.size());
            lines.push_back(platform::Cp932::toUtf16(csv.substr(start, end - start)));
            start = end + 1;
        }
        checkOutcome(ConvertSample(engine, sample, lines));
    } else {
        {
            std::ofstream out(f.csv, std::ios::binary | std::ios::trunc);
            out.write(csv.data(), static_cast<std::streamsize>(csv.size()));
        }
        checkOutcome(ConvertSample(engine, sample, f.csv));
    }
    return 0;
}
