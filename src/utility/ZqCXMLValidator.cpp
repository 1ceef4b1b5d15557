#include "utility/ZqCXMLValidator.h"

#include <fcntl.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/framework/XMLGrammarPoolImpl.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/InputSource.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/BinMemInputStream.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/validators/common/Grammar.hpp>

#include "platform/Cp932.h"
#include "platform/Folders.h"
#include "utility/ErrorTrace.h"
#include "utility/ServiceHost.h"
#include "utility/TraceText.h"

using namespace xercesc;

// The loaded DOM document; null after a failed load so that no earlier root is ever read again.
struct ZqCXMLValidator::Document {
    xmlDocPtr doc = nullptr;
    void reset(xmlDocPtr next = nullptr) {
        if (doc) xmlFreeDoc(doc);
        doc = next;
    }
    ~Document() { reset(); }
};

namespace {

const char* const kDot = ".";
const char* const kSlash = "/";
const char kBackslash = '\\';

// Outside input: no DTD loading, no entity substitution, no network, and no output on stderr.
constexpr int kDomOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// Delivery files carry no DOCTYPE: the parse stops at one, before its internal subset is read,
// so the entities it declares cost neither memory nor time.
void stopAtDoctype(void* data, const xmlChar*, const xmlChar*, const xmlChar*) {
    auto* context = static_cast<xmlParserCtxtPtr>(data);
    context->wellFormed = 0;
    xmlStopParser(context);
}

std::u16string widen(const char* ascii) {
    std::u16string text;
    for (; *ascii; ++ascii) text.push_back(static_cast<char16_t>(*ascii));
    return text;
}

const std::u16string& commonNamespace() {
    static const std::u16string uri = widen(kKyotsuNamespace);
    return uri;
}

std::optional<std::filesystem::path> nativeOf(const std::u16string& path) {
    auto text = platform::Cp932::fromUtf16(path);
    if (!text || text->empty()) return std::nullopt;
    return platform::nativePath(*text);
}

// Inside the schema check the file names go straight from UTF-16 to the file system's UTF-8.
std::filesystem::path fileNameOf(const std::u16string& path) {
    TranscodeToStr utf8(path.c_str(), "UTF-8");
    return std::filesystem::path(reinterpret_cast<const char*>(utf8.str()));
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(bytes).str();
}

std::string qualifiedName(const xmlChar* prefix, const xmlChar* name) {
    std::string text;
    if (prefix) text = std::string(reinterpret_cast<const char*>(prefix)) + ":";
    return text + reinterpret_cast<const char*>(name);
}

// A document read from a buffer we own, named by its path for messages and relative references.
class BufferSource : public InputSource {
  public:
    BufferSource(std::string bytes, const std::u16string& systemId) : m_bytes(std::move(bytes)) {
        setSystemId(systemId.c_str());
    }
    BinInputStream* makeStream() const override {
        return new BinMemInputStream(reinterpret_cast<const XMLByte*>(m_bytes.data()), m_bytes.size(),
                                     BinMemInputStream::BufOpt_Reference);
    }

  private:
    std::string m_bytes;
};

// Only the schema files that the form's schema includes or imports are ever read, and only from
// the local disk; DTDs and external entities of the document are never resolved.
class SchemaFileResolver : public XMLEntityResolver {
  public:
    InputSource* resolveEntity(XMLResourceIdentifier* resource) override {
        switch (resource->getResourceIdentifierType()) {
            case XMLResourceIdentifier::SchemaImport:
            case XMLResourceIdentifier::SchemaInclude:
            case XMLResourceIdentifier::SchemaRedefine:
                break;
            default:
                return nullptr;
        }
        auto path = localPath(resource->getSystemId(), resource->getBaseURI());
        if (!path) return nullptr;
        auto bytes = readWholeFile(fileNameOf(*path));
        if (!bytes) return nullptr;
        return new BufferSource(std::move(*bytes), *path);
    }

  private:
    static std::u16string withoutFileScheme(std::u16string location) {
        static const std::u16string scheme = u"file://";
        if (location.compare(0, scheme.size(), scheme) == 0) location.erase(0, scheme.size());
        return location;
    }
    static std::optional<std::u16string> localPath(const XMLCh* systemId, const XMLCh* baseUri) {
        if (!systemId || !*systemId) return std::nullopt;
        std::u16string location = withoutFileScheme(systemId);
        if (location.find(u"://") != std::u16string::npos) return std::nullopt;
        if (location.front() == u'/' || !baseUri) return location;
        std::u16string base = withoutFileScheme(baseUri);
        std::size_t slash = base.rfind(u'/');
        return slash == std::u16string::npos ? location : base.substr(0, slash + 1) + location;
    }
};

// Stops the parse at the first error or fatal error; warnings do not make a file invalid. The
// root element must be in the common namespace and have the form's grammar: with dynamic
// validation any other root would pass unchecked.
class ZqCXSValidateHandler : public DefaultHandler {
  public:
    void expectCommonGrammar(bool loaded) { m_commonGrammarLoaded = loaded; }

    void setDocumentLocator(const Locator* const locator) override { m_locator = locator; }
    void startElement(const XMLCh* const uri, const XMLCh* const, const XMLCh* const,
                      const Attributes&) override {
        if (m_rootSeen) return;
        m_rootSeen = true;
        if (m_commonGrammarLoaded && uri && commonNamespace() == uri) return;
        refuse(u"ルート要素に対応するXMLスキーマがありません。");
    }
    // Delivery files carry no DOCTYPE: the check stops at one, before its internal subset is read,
    // so the entities it declares cost neither memory nor time.
    void startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) override {
        refuse(u"DOCTYPE宣言は使用できません。");
    }
    void warning(const SAXParseException&) override {}
    void error(const SAXParseException& e) override { throw e; }
    void fatalError(const SAXParseException& e) override { throw e; }

  private:
    [[noreturn]] void refuse(const char16_t* reason) const {
        throw SAXParseException(reason, nullptr, nullptr, m_locator ? m_locator->getLineNumber() : 0,
                                m_locator ? m_locator->getColumnNumber() : 0);
    }

    bool m_commonGrammarLoaded = false;
    bool m_rootSeen = false;
    const Locator* m_locator = nullptr;
};

struct ReaderDeleter {
    void operator()(SAX2XMLReader* reader) const { delete reader; }
};

// The external location is a blank-separated pair, so a blank inside the schema's path is
// escaped as in any URI.
std::u16string schemaLocationPair(const std::u16string& schemaPath) {
    std::u16string pair = commonNamespace() + u" ";
    for (char16_t c : schemaPath) {
        if (c == u' ')
            pair += u"%20";
        else
            pair.push_back(c);
    }
    return pair;
}

struct SchemaUnreadable {
    int error;
};

// The reader of the schema checks and the form's grammar, kept from one check to the next: a
// delivery file is checked against the same schema as the one before it far more often than not,
// and parsing the schema again for every file would make the check many times slower than the
// parse of the file itself. The library stays initialised while this lives (to process exit).
class SchemaCheckReader {
  public:
    SchemaCheckReader() { XMLPlatformUtils::Initialize(); }
    ~SchemaCheckReader() {
        m_reader.reset();
        m_pool.reset();
        XMLPlatformUtils::Terminate();
    }
    SchemaCheckReader(const SchemaCheckReader&) = delete;
    SchemaCheckReader& operator=(const SchemaCheckReader&) = delete;

    // The reader with the schema as its one grammar and `handler` installed; null when no reader
    // can be made. A schema that cannot be read throws SchemaUnreadable, one that is not a valid
    // schema the parser's SAXParseException.
    SAX2XMLReader* readerFor(const std::u16string& schemaPath, ZqCXSValidateHandler& handler) {
        std::filesystem::path native = fileNameOf(schemaPath);
        struct stat file {};
        if (::stat(native.c_str(), &file) != 0) throw SchemaUnreadable{errno};
        bool current = m_reader && schemaPath == m_schemaPath && file.st_ino == m_file.st_ino &&
                       file.st_dev == m_file.st_dev && file.st_size == m_file.st_size &&
                       file.st_mtim.tv_sec == m_file.st_mtim.tv_sec &&
                       file.st_mtim.tv_nsec == m_file.st_mtim.tv_nsec;
        if (!current && !load(schemaPath, native, handler)) return nullptr;
        m_file = file;
        m_reader->setContentHandler(&handler);
        m_reader->setErrorHandler(&handler);
        m_reader->setLexicalHandler(&handler);
        handler.expectCommonGrammar(m_commonGrammar);
        return m_reader.get();
    }

  private:
    bool load(const std::u16string& schemaPath, const std::filesystem::path& native,
              ZqCXSValidateHandler& handler) {
        m_schemaPath.clear();
        m_reader.reset();
        m_pool = std::make_unique<XMLGrammarPoolImpl>(XMLPlatformUtils::fgMemoryManager);
        m_reader.reset(XMLReaderFactory::createXMLReader(XMLPlatformUtils::fgMemoryManager, m_pool.get()));
        if (!m_reader) return false;
        m_reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
        m_reader->setFeature(XMLUni::fgXercesSchema, true);
        m_reader->setFeature(XMLUni::fgXercesSchemaFullChecking, false);
        m_reader->setFeature(XMLUni::fgSAX2CoreNameSpacePrefixes, true);
        m_reader->setFeature(XMLUni::fgSAX2CoreValidation, true);
        m_reader->setFeature(XMLUni::fgXercesDynamic, true);
        // The document comes from anyone: no DTD, entity or schema that it names is ever read.
        m_reader->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
        m_reader->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
        m_reader->setFeature(XMLUni::fgXercesLoadSchema, false);
        m_reader->setFeature(XMLUni::fgXercesUseCachedGrammarInParse, true);
        m_reader->setProperty(XMLUni::fgXercesSecurityManager, &m_security);
        static_cast<SAX2XMLReaderImpl*>(m_reader.get())->setXMLEntityResolver(&m_resolver);
        m_location = schemaLocationPair(schemaPath);
        m_reader->setProperty(XMLUni::fgXercesSchemaExternalSchemaLocation, m_location.data());

        auto bytes = readWholeFile(native);
        if (!bytes) throw SchemaUnreadable{errno};
        // The form's schema is the one grammar of the check, loaded before any document is seen.
        m_reader->setErrorHandler(&handler);
        Grammar* grammar = m_reader->loadGrammar(BufferSource(std::move(*bytes), schemaPath),
                                                 Grammar::SchemaGrammarType, true);
        m_pool->lockPool();
        m_commonGrammar =
            grammar && grammar->getTargetNamespace() && commonNamespace() == grammar->getTargetNamespace();
        m_schemaPath = schemaPath;
        return true;
    }

    std::unique_ptr<XMLGrammarPool> m_pool;
    std::unique_ptr<SAX2XMLReader, ReaderDeleter> m_reader;
    SecurityManager m_security;
    SchemaFileResolver m_resolver;
    std::u16string m_location;
    std::u16string m_schemaPath;
    struct stat m_file {};
    bool m_commonGrammar = false;
};

std::mutex g_schemaCheckMutex;

}  // namespace

ZqCXMLValidator::ZqCXMLValidator() = default;
ZqCXMLValidator::~ZqCXMLValidator() = default;

bool ZqCXMLValidator::load(const std::u16string& path) {
    if (!loadInto(LoadSource::File, path)) return false;
    m_FilePath = path;
    return true;
}

bool ZqCXMLValidator::loadXML(const std::u16string& xmlText) {
    return loadInto(LoadSource::Text, xmlText);
}

bool ZqCXMLValidator::loadInto(LoadSource source, const std::u16string& input) {
    const char* function = source == LoadSource::File ? "ZqCXMLValidator::load" : "ZqCXMLValidator::loadXML";
    xmlInitParser();
    xmlParserCtxtPtr context = xmlNewParserCtxt();
    if (!context) {
        PushErrorTraceIn(function, "XMLDOMDocumentインスタンス失敗"_mb, NO_PARSER);
        return false;
    }
    context->sax->internalSubset = stopAtDoctype;
    bool created = !m_Document;
    if (created) m_Document = std::make_unique<Document>();

    xmlDocPtr doc = nullptr;
    if (source == LoadSource::File) {
        // Opened here, so that a name such as "-" or a URL is never read as anything but a file.
        auto native = nativeOf(input);
        int fd = native ? ::open(native->c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY) : -1;
        if (fd >= 0) {
            doc = xmlCtxtReadFd(context, fd, native->c_str(), nullptr, kDomOptions);
            ::close(fd);
        }
    } else if (!input.empty()) {
        // The text is UTF-16 whatever its declaration says.
        const char* encoding = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
        doc = xmlCtxtReadMemory(context, reinterpret_cast<const char*>(input.data()),
                                static_cast<int>(input.size() * sizeof(char16_t)), nullptr, encoding,
                                kDomOptions | XML_PARSE_IGNORE_ENC);
    }
    xmlFreeParserCtxt(context);

    if (!doc) {
        if (created)
            m_Document.reset();
        else
            m_Document->reset();
        PushErrorTraceIn(function, "XMLDOMDocument::load(xmlFile)失敗"_mb, 0);
        return false;
    }
    m_Document->reset(doc);
    return true;
}

bool ZqCXMLValidator::getRootTagData(std::string& rootName, std::string& vr) {
    return readRootAttribute("VR", vr, &rootName);
}

bool ZqCXMLValidator::getRootTagIDData(std::string& id) {
    return readRootAttribute("id", id, nullptr);
}

bool ZqCXMLValidator::readRootAttribute(const char* name, std::string& value, std::string* rootName) {
    const char* function = rootName ? "ZqCXMLValidator::getRootTagData" : "ZqCXMLValidator::getRootTagIDData";
    if (!m_Document) return false;

    xmlNodePtr root = nullptr;
    if (m_Document->doc) {
        xmlXPathContextPtr xpath = xmlXPathNewContext(m_Document->doc);
        xmlXPathObjectPtr nodes = xpath ? xmlXPathEvalExpression(BAD_CAST "/*", xpath) : nullptr;
        if (nodes && nodes->nodesetval && nodes->nodesetval->nodeNr == 1)
            root = nodes->nodesetval->nodeTab[0];
        xmlXPathFreeObject(nodes);
        xmlXPathFreeContext(xpath);
    }
    if (!root) {
        PushErrorTraceIn(function, "ルート要素が見つかりません。"_mb, 0);
        return false;
    }

    // The attribute is named as written, prefix included, as the DOM's getAttribute finds it.
    xmlAttrPtr attribute = root->properties;
    while (attribute &&
           qualifiedName(attribute->ns ? attribute->ns->prefix : nullptr, attribute->name) != name) {
        attribute = attribute->next;
    }
    if (!attribute) {
        PushErrorTraceIn(
            function,
            rootName ? "ルート要素にVR属性が見つかりません。"_mb : "ルート要素にid属性が見つかりません。"_mb,
            0);
        return false;
    }
    xmlChar* content = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(attribute));
    auto text = platform::Cp932::fromUtf8(content ? reinterpret_cast<const char*>(content) : "");
    xmlFree(content);
    auto element =
        platform::Cp932::fromUtf8(qualifiedName(root->ns ? root->ns->prefix : nullptr, root->name));
    if (!text || !element) {
        PushErrorTraceIn(function, "ルート要素の名前または属性を変換できません。"_mb, 0);
        return false;
    }
    if (rootName) *rootName = *element;
    value = *text;
    return true;
}

int ZqCXMLValidator::xercesSAX2Validate(const std::u16string& xmlPath, const std::u16string& schemaPath) {
    // One parser library state for the process: checks never overlap.
    std::lock_guard lock(g_schemaCheckMutex);
    bool initialised = false;
    int failure = 0;
    try {
        XMLPlatformUtils::Initialize();
        initialised = true;
        static SchemaCheckReader checkReader;
        int result = VALID;
        ZqCXSValidateHandler handler;
        try {
            SAX2XMLReader* reader = checkReader.readerFor(schemaPath, handler);
            if (!reader) {
                SetErrorKind(ERRKIND_FAILURE, 0);
                PushErrorTrace("XML Parserの生成に失敗しました。"_mb, 0);
                XMLPlatformUtils::Terminate();
                return NO_PARSER;
            }
            auto xmlBytes = readWholeFile(fileNameOf(xmlPath));
            if (!xmlBytes) throw SchemaUnreadable{errno};
            reader->parse(BufferSource(std::move(*xmlBytes), xmlPath));
        } catch (const SAXParseException& e) {
            std::u16string position = u" (行番号: " + widen(std::to_string(e.getLineNumber()).c_str()) +
                                      u", 列番号: " + widen(std::to_string(e.getColumnNumber()).c_str()) +
                                      u")";
            m_SchemaError = std::u16string(e.getMessage() ? e.getMessage() : u"") + position;
            TranscodeToStr utf8(m_SchemaError.c_str(), "UTF-8");
            PushErrorTrace(Utf8ToTraceText(reinterpret_cast<const char*>(utf8.str())), 0);
            result = INVALID;
        } catch (const SchemaUnreadable& e) {
            failure = e.error;
            throw;
        }
        XMLPlatformUtils::Terminate();
        return result;
    } catch (...) {
        PushErrorTrace("XML Parserでの解析に失敗しました。"_mb, failure);
        if (initialised) XMLPlatformUtils::Terminate();
        return PARSE_FAILED;
    }
}

std::string ZqCXMLValidator::makeFilePath(const std::string& baseDir, const std::string& relPath) {
    std::string path = relPath;
    if (path.compare(0, 1, kDot) == 0) path.erase(0, 1);
    if (path.compare(0, 1, kSlash) == 0) path.erase(0, 1);
    // Catalogue paths may be written with "\"; a CP932 trail byte of the same value is no separator.
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (platform::Cp932::isLeadByte(static_cast<unsigned char>(path[i])))
            ++i;
        else if (path[i] == kBackslash)
            path[i] = kSlash[0];
    }
    return baseDir + path;
}
