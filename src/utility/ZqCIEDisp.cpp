#include "utility/ZqCIEDisp.h"

#include <fcntl.h>
#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/uri.h>
#include <libxml/xmlIO.h>
#include <libxslt/documents.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/Browser.h"
#include "platform/Cp932.h"
#include "platform/Folders.h"
#include "utility/ErrorTrace.h"
#include "utility/TraceText.h"
#include "utility/ZqCRegistryKey.h"
#include "utility/ZqCUtil.h"

namespace {

// A configured browser program (machine-wide); without one the user's default browser is used.
// Spelled as the IC-card catalogue's key: the file's section names are case-sensitive, and one
// file has one spelling.
const char* const kBrowserKey = "Software\\qxzRezud\\qxzRezud\\browser";

// The certificate file comes from anyone: no DTD loading, no entity substitution, no network.
constexpr int kXmlOptions = XML_PARSE_NONET | XML_PARSE_NOWARNING;
// The stylesheet is ours, from the form catalogue; still nothing is fetched from the network.
constexpr int kXslOptions = XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

const char* const kUtf16Native = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

struct ParseError {
    std::string reason;  // UTF-8
    int line = 0;
};

// Delivery files carry no DOCTYPE: the parse stops at one, before its internal subset is read,
// so the entities it declares cost neither memory nor time. The stop is listed as a parse error.
void refuseDoctype(void* data, const xmlChar*, const xmlChar*, const xmlChar*) {
    auto* context = static_cast<xmlParserCtxtPtr>(data);
    if (auto* errors = static_cast<std::vector<ParseError>*>(context->_private))
        errors->push_back({"DOCTYPE is not allowed", xmlSAX2GetLineNumber(context)});
    context->wellFormed = 0;
    xmlStopParser(context);
}

// Stylesheets come only from the form catalogue, which lies in the property folder beside the
// executable: a stylesheet, what it includes or imports and what document() reads must be a file
// in that folder (links resolved), never anything on the network.
std::optional<std::filesystem::path> inPropertyFolder(std::string location) {
    static const std::string scheme = "file://";
    if (location.compare(0, scheme.size(), scheme) == 0)
        location.erase(0, scheme.size());
    else if (location.find("://") != std::string::npos)
        return std::nullopt;
    std::error_code ec;
    auto real = std::filesystem::canonical(location, ec);
    if (ec) {
        // Built URIs escape what is not plain ASCII.
        char* unescaped = xmlURIUnescapeString(location.c_str(), 0, nullptr);
        if (!unescaped) return std::nullopt;
        real = std::filesystem::canonical(unescaped, ec);
        xmlFree(unescaped);
        if (ec) return std::nullopt;
    }
    auto root = std::filesystem::canonical(platform::Folders::executableFolder() / "property", ec);
    if (ec) return std::nullopt;
    auto inside = real.lexically_relative(root);
    if (inside.empty() || *inside.begin() == "..") return std::nullopt;
    return real;
}

// libxslt's loader for xsl:include, xsl:import and document(), held to the property folder.
xmlDocPtr loadConfined(const xmlChar* uri, xmlDictPtr dict, int options, void*, xsltLoadType) {
    auto path = uri ? inPropertyFolder(reinterpret_cast<const char*>(uri)) : std::nullopt;
    if (!path) return nullptr;
    xmlParserCtxtPtr context = xmlNewParserCtxt();
    if (!context) return nullptr;
    if (dict && context->dict) {
        // Documents of one stylesheet share its dictionary, as libxslt expects.
        xmlDictFree(context->dict);
        context->dict = dict;
        xmlDictReference(dict);
    }
    context->sax->internalSubset = refuseDoctype;
    xmlDocPtr doc = nullptr;
    int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd >= 0) {
        doc = xmlCtxtReadFd(context, fd, path->c_str(), nullptr,
                            (options | XML_PARSE_NONET) & ~(XML_PARSE_NOENT | XML_PARSE_DTDLOAD));
        ::close(fd);
    }
    xmlFreeParserCtxt(context);
    return doc;
}

void collectParseError(void* data, xmlErrorPtr error) {
    auto* context = static_cast<xmlParserCtxtPtr>(data);
    if (!context || !error || error->level < XML_ERR_ERROR) return;
    std::string reason = error->message ? error->message : "";
    while (!reason.empty() && reason.back() == '\n') reason.pop_back();
    static_cast<std::vector<ParseError>*>(context->_private)->push_back({reason, error->line});
}

// libxslt reports through printf-like callbacks; their text becomes the failure's description.
void collectXsltMessage(void* data, const char* format, ...) {
    char buffer[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    *static_cast<std::string*>(data) += buffer;
}

// Keeps libxslt's messages of one conversion out of stderr and in `sink`.
class XsltMessageSink {
  public:
    explicit XsltMessageSink(std::string& sink)
        : m_previous(xsltGenericError), m_previousContext(xsltGenericErrorContext) {
        xsltSetGenericErrorFunc(&sink, collectXsltMessage);
    }
    ~XsltMessageSink() { xsltSetGenericErrorFunc(m_previousContext, m_previous); }
    XsltMessageSink(const XsltMessageSink&) = delete;
    XsltMessageSink& operator=(const XsltMessageSink&) = delete;

  private:
    xmlGenericErrorFunc m_previous;
    void* m_previousContext;
};

struct ParserContextDeleter {
    void operator()(xmlParserCtxtPtr context) const { xmlFreeParserCtxt(context); }
};
struct DocDeleter {
    void operator()(xmlDocPtr doc) const { xmlFreeDoc(doc); }
};
struct StylesheetDeleter {
    void operator()(xsltStylesheetPtr style) const { xsltFreeStylesheet(style); }
};
struct TransformContextDeleter {
    void operator()(xsltTransformContextPtr context) const { xsltFreeTransformContext(context); }
};
struct SecurityPrefsDeleter {
    void operator()(xsltSecurityPrefsPtr prefs) const { xsltFreeSecurityPrefs(prefs); }
};
using ParserContext = std::unique_ptr<xmlParserCtxt, ParserContextDeleter>;
using Doc = std::unique_ptr<xmlDoc, DocDeleter>;

// Opened here, so that a name such as "-" or a URL is never read as anything but a file.
Doc readFile(xmlParserCtxtPtr context, const std::u16string& path, int options) {
    auto text = platform::Cp932::fromUtf16(path);
    auto native = text && !text->empty() ? platform::nativePath(*text) : std::nullopt;
    if (!native) {
        errno = ENOENT;
        return nullptr;
    }
    int fd = ::open(native->c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return nullptr;
    Doc doc(xmlCtxtReadFd(context, fd, native->c_str(), nullptr, options));
    ::close(fd);
    return doc;
}

int appendBytes(void* context, const char* bytes, int length) {
    static_cast<std::string*>(context)->append(bytes, static_cast<std::size_t>(length));
    return length;
}

// The result document serialised as the stylesheet's output asks, as UTF-16 text.
std::u16string serialise(xmlDocPtr result, xsltStylesheetPtr style) {
    std::string bytes;
    xmlOutputBufferPtr output =
        xmlOutputBufferCreateIO(appendBytes, nullptr, &bytes, xmlFindCharEncodingHandler(kUtf16Native));
    if (!output) return {};
    xsltSaveResultTo(output, result, style);
    xmlOutputBufferClose(output);
    std::u16string text(bytes.size() / sizeof(char16_t), u'\0');
    std::memcpy(text.data(), bytes.data(), text.size() * sizeof(char16_t));
    return text;
}

void pushDescription(const std::string& description) {
    PushErrorTraceIn("convertXMLandXSLtoHTML", Utf8ToTraceText(description), 0);
}

}  // namespace

bool ZqCIEDisp::openIE(const std::u16string& xmlPath, const std::u16string& xslPath) {
    std::u16string html;
    if (!convertXMLandXSLtoHTML(xmlPath, xslPath, html)) {
        PushErrorTrace("convertXMLandXSLtoHTML()失敗"_mb, 0);
        return false;
    }
    return openEdge(html);
}

bool ZqCIEDisp::convertXMLandXSLtoHTML(std::u16string xmlPath, const std::u16string& xslSource,
                                       std::u16string& html) {
    xmlInitParser();
    ParserContext xmlContext(xmlNewParserCtxt());
    if (!xmlContext) {
        PushErrorTraceIn("convertXMLandXSLtoHTML", "XMLDOMDocumentインスタンス失敗"_mb, 0);
        return false;
    }
    ParserContext xslContext(xmlNewParserCtxt());
    if (!xslContext) {
        PushErrorTraceIn("convertXMLandXSLtoHTML", "XMLDOMDocumentインスタンス失敗"_mb, 0);
        return false;
    }

    static std::once_flag confined;
    std::call_once(confined, [] { xsltSetLoaderFunc(loadConfined); });

    std::vector<ParseError> parseErrors;
    xmlContext->_private = &parseErrors;
    xmlContext->sax->serror = collectParseError;
    xmlContext->sax->internalSubset = refuseDoctype;
    Doc xml = readFile(xmlContext.get(), xmlPath, kXmlOptions);
    if (!xml) {
        if (parseErrors.empty()) parseErrors.push_back({std::strerror(errno), 0});
        for (const auto& error : parseErrors) {
            std::string message = "XMLParse ERROR:\nresone = " + Utf8ToTraceText(error.reason) +
                                  "\n \nline = " + std::to_string(error.line) + "\n";
            PushErrorTraceIn("ZqCIEDisp::convertXMLandXSLtoHTML", message, 0);
        }
        PushErrorTraceIn("convertXMLandXSLtoHTML", "XMLDOMDocument::loadXml(xml)失敗"_mb, 0);
        return false;
    }
    xslContext->sax->internalSubset = refuseDoctype;
    auto xslText = platform::Cp932::fromUtf16(xslSource);
    auto xslNative = xslText ? platform::nativePath(*xslText) : std::nullopt;
    Doc xsl = xslNative && inPropertyFolder(xslNative->string())
                  ? readFile(xslContext.get(), xslSource, kXslOptions)
                  : nullptr;
    if (!xsl) {
        PushErrorTraceIn("convertXMLandXSLtoHTML", "XMLDOMDocument::load(xsl)失敗"_mb, 0);
        return false;
    }

    std::string messages;
    XsltMessageSink sink(messages);
    std::unique_ptr<xsltStylesheet, StylesheetDeleter> style(xsltParseStylesheetDoc(xsl.get()));
    if (!style) {
        pushDescription(messages);
        return false;
    }
    xsl.release();  // the stylesheet owns its document now

    std::unique_ptr<xsltSecurityPrefs, SecurityPrefsDeleter> security(xsltNewSecurityPrefs());
    std::unique_ptr<xsltTransformContext, TransformContextDeleter> transform(
        xsltNewTransformContext(style.get(), xml.get()));
    if (!transform || !security) {
        pushDescription(messages);
        return false;
    }
    for (auto option : {XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY, XSLT_SECPREF_READ_NETWORK,
                        XSLT_SECPREF_WRITE_NETWORK}) {
        xsltSetSecurityPrefs(security.get(), option, xsltSecurityForbid);
    }
    xsltSetCtxtSecurityPrefs(security.get(), transform.get());
    xsltSetTransformErrorFunc(transform.get(), &messages, collectXsltMessage);

    Doc result(xsltApplyStylesheetUser(style.get(), xml.get(), nullptr, nullptr, nullptr, transform.get()));
    if (!result || transform->state != XSLT_STATE_OK) {
        pushDescription(messages);
        return false;
    }
    html = serialise(result.get(), style.get());
    return true;
}

bool ZqCIEDisp::openEdge(const std::u16string& html) {
    std::string path;
    if (!ZqCUtil::makeTmpHTMLFileName(path)) {
        SetErrorKind(ERRKIND_FAILURE, 0);
        PushErrorTrace("一時ファイル名生成失敗"_mb, 0);
        return false;
    }
    std::vector<uint8_t> bytes;
    int count = ZqCUtil::ConvertBSTRtoByteArray(html, &bytes);
    if (count < 0) {
        SetErrorKind(ERRKIND_FAILURE, 0);
        PushErrorTrace("ConvertBSTRtoByteArray失敗"_mb, 0);
        // The name was reserved with an empty file; nothing is shown, so nothing is left.
        if (auto native = platform::nativePath(path)) {
            std::error_code ignored;
            std::filesystem::remove(*native, ignored);
        }
        return false;
    }
    if (ZqCUtil::WriteFileData(path.c_str(), bytes.data(), static_cast<unsigned>(count)) != count) {
        PushErrorTrace("WriteFileData失敗"_mb, 0);
        return false;
    }

    std::optional<std::u16string> configured;
    int read =
        ZqCRegistryKey::GetValueSZ(platform::SettingsRoot::LocalMachine, kBrowserKey, nullptr, configured);
    // A machine-wide file refused for safety names no browser: the user's default one shows the page.
    if (read == ZqCRegistryKey::RESULT_REFUSED) {
        ZqCRegistryKey::LogRefusal(platform::SettingsRoot::LocalMachine);
        read = ZqCRegistryKey::RESULT_NOT_FOUND;
    }
    auto program = configured ? platform::Cp932::fromUtf16(*configured) : std::string();
    if ((read != ZqCRegistryKey::RESULT_OK && read != ZqCRegistryKey::RESULT_NOT_FOUND) || !program) {
        PushErrorTrace("ZqCRegistryKey::GetValueSZ失敗"_mb, 0);
        return false;
    }

    std::string url = "file://";
    for (char c : path) {
        if (c == ' ')
            url += "%20";
        else
            url += c;
    }
    int started = platform::Browser::open(*program, url);
    if (started <= 32) {
        PushErrorTrace("ShellExecute実行失敗"_mb + std::to_string(started), 0);
        return false;
    }
    return true;
}
