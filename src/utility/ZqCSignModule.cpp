#include "utility/ZqCSignModule.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <libp11.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <sys/stat.h>
#include <unistd.h>
// xmlsec.h first: the other xmlsec headers rely on its types.
#include <xmlsec/xmlsec.h>
#include <xmlsec/errors.h>
#include <xmlsec/openssl/app.h>
#include <xmlsec/openssl/crypto.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/openssl/x509.h>
#include <xmlsec/templates.h>
#include <xmlsec/transforms.h>
#include <xmlsec/xmldsig.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <string_view>

#include "platform/Clock.h"
#include "platform/ComError.h"
#include "platform/Cp932.h"
#include "platform/PasswordPrompt.h"
#include "platform/Windows.h"
#include "utility/TraceText.h"
#include "utility/XmlDSigAlgorithms.h"
#include "utility/ZqCICCard.h"

using platform::ComError;

namespace {

// cause: what the caller's trace records beside the code (CP932), never a secret.
[[noreturn]] void fail(std::uint32_t result, std::string cause = {}) {
    throw ComError(result, std::move(cause));
}

// A label or path of the card's world (UTF-8) as the trace writes it.
std::string quoted(const std::string& utf8) { return "「"_mb + Utf8ToTraceText(utf8) + "」"_mb; }

// libp11 keeps the loader's message to itself: the module is opened once more to learn it. A module
// that opens was loaded but did not start as a PKCS#11 module.
std::string moduleFailure(const std::string& module) {
    if (void* handle = ::dlopen(module.c_str(), RTLD_LAZY | RTLD_LOCAL)) {
        ::dlclose(handle);
        return "PKCS#11モジュール"_mb + quoted(module) + "を初期化できません"_mb;
    }
    const char* message = ::dlerror();
    return "PKCS#11モジュール"_mb + quoted(module) + "を読み込めません："_mb +
           Utf8ToTraceText(message ? message : "");
}

// The card's own reason for refusing a login, from the PKCS#11 result libp11 left behind: a locked
// PIN, unlike a wrong one, is not mended by typing it again.
std::string loginRefusal(const std::string& tokenLabel) {
    static const std::pair<unsigned long, const char*> kReasons[] = {
        {0xA0, "CKR_PIN_INCORRECT"}, {0xA1, "CKR_PIN_INVALID"}, {0xA2, "CKR_PIN_LEN_RANGE"},
        {0xA3, "CKR_PIN_EXPIRED"},   {0xA4, "CKR_PIN_LOCKED"},
    };
    unsigned long error = ERR_peek_last_error();
    std::string reason;
    if (error != 0 && ERR_GET_LIB(error) == ERR_get_CKR_code()) {
        unsigned long rv = ERR_GET_REASON(error);
        char code[32];
        std::snprintf(code, sizeof code, "CKR 0x%08lx", rv);
        reason = code;
        for (const auto& [value, name] : kReasons)
            if (value == rv) reason = name;
    }
    return "トークン"_mb + quoted(tokenLabel) + "がPINを拒否しました"_mb +
           (reason.empty() ? "" : "（"_mb + reason + "）"_mb);
}

template <typename T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
template <typename T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Deleter<T, Free>>;

void freeXmlDoc(xmlDoc* doc) { xmlFreeDoc(doc); }
void freeBio(BIO* bio) { BIO_free(bio); }
void freeX509Stack(STACK_OF(X509)* stack) { sk_X509_pop_free(stack, X509_free); }

// A password or PIN: its bytes are wiped when it goes.
class Secret {
public:
    Secret() = default;
    explicit Secret(std::string text) : m_text(std::move(text)) {}
    ~Secret() { OPENSSL_cleanse(m_text.data(), m_text.size()); }
    Secret(const Secret&) = delete;
    Secret& operator=(const Secret&) = delete;
    std::string& text() { return m_text; }
    const char* c_str() const { return m_text.c_str(); }
    bool empty() const { return m_text.empty(); }

private:
    std::string m_text;
};

struct Algorithms {
    xmlSecTransformId canonicalization;
    xmlSecTransformId envelopedSignature;
    xmlSecTransformId digest;
    xmlSecTransformId rsaSha256;
    xmlSecTransformId ecdsaSha256;
};

xmlSecTransformId transformOf(const char* href, xmlSecTransformUsage usage) {
    return xmlSecTransformIdListFindByHref(xmlSecTransformIdsGet(), BAD_CAST href, usage);
}

// The libraries are started once per process and stay up until it ends; null when they cannot be.
const Algorithms* startLibraries() {
    static const Algorithms* started = []() -> const Algorithms* {
        // Loading one provider by name switches off the implicit default, so both are named. The
        // legacy one is for PKCS#12 files made on other systems with old ciphers; without it those
        // files cannot be read, everything else still works.
        static OSSL_PROVIDER* legacy = OSSL_PROVIDER_load(nullptr, "legacy");
        static OSSL_PROVIDER* standard = OSSL_PROVIDER_load(nullptr, "default");
        if (!standard) return nullptr;
        // Given back before OpenSSL's own clean-up at exit, which runs after this.
        std::atexit([] {
            OSSL_PROVIDER_unload(standard);
            if (legacy) OSSL_PROVIDER_unload(legacy);
        });
        xmlInitParser();
        if (xmlSecInit() < 0 || xmlSecCheckVersion() != 1) return nullptr;
        if (xmlSecOpenSSLAppInit(nullptr) < 0 || xmlSecOpenSSLInit() < 0) return nullptr;
        // Failures reach the caller as result codes; the libraries' own texts would only go to stderr.
        xmlSecErrorsDefaultCallbackEnableOutput(0);
        static const Algorithms algorithms{
            transformOf(xmldsig::kCanonicalization, xmlSecTransformUsageC14NMethod),
            transformOf(xmldsig::kEnvelopedSignature, xmlSecTransformUsageDSigTransform),
            transformOf(xmldsig::kDigestSha256, xmlSecTransformUsageDigestMethod),
            transformOf(xmldsig::kRsaSha256, xmlSecTransformUsageSignatureMethod),
            transformOf(xmldsig::kEcdsaSha256, xmlSecTransformUsageSignatureMethod),
        };
        for (xmlSecTransformId id : {algorithms.canonicalization, algorithms.envelopedSignature, algorithms.digest,
                                     algorithms.rsaSha256, algorithms.ecdsaSha256}) {
            if (id == xmlSecTransformIdUnknown) return nullptr;
        }
        return &algorithms;
    }();
    return started;
}

std::uint32_t resultOfErrno(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
        case ENAMETOOLONG: return platform::E_FILE_NOT_FOUND;
        case EACCES:
        case EPERM:
        case EISDIR: return platform::E_ACCESSDENIED;
        case EBUSY:
        case ETXTBSY: return platform::E_SHARING_VIOLATION;
        case ENOMEDIUM:
        case ENXIO:
        case ENODEV: return platform::E_NOT_READY;
        default: return platform::E_FAIL;
    }
}

// A PKCS#12 file is a few kilobytes; anything larger is not one.
constexpr std::size_t kMaxCertificateFileSize = 1024 * 1024;

// Reads a certificate file. Only a regular file of bounded size is read: a FIFO would block the
// signing worker and a device could be endless, so both count as a file that is not there.
std::string readWholeFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) fail(resultOfErrno(errno));
    struct stat st {};
    std::uint32_t refused = 0;
    if (::fstat(fd, &st) != 0)
        refused = resultOfErrno(errno);
    else if (S_ISDIR(st.st_mode))
        refused = resultOfErrno(EISDIR);
    else if (!S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) > kMaxCertificateFileSize)
        refused = platform::E_FILE_NOT_FOUND;
    if (refused != 0) {
        ::close(fd);
        fail(refused);
    }
    std::string bytes;
    char buffer[8192];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            int error = errno;
            ::close(fd);
            fail(resultOfErrno(error));
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        // The size the file system reports may be wrong (0 for generated files): count what comes.
        if (bytes.size() > kMaxCertificateFileSize) {
            ::close(fd);
            fail(platform::E_FILE_NOT_FOUND);
        }
    }
    ::close(fd);
    return bytes;
}

// xmlsec takes a key for signing only when its private exponent is present, which a card never
// gives out: the card's module makes the signature, so a placeholder exponent (never used for
// arithmetic, the module's methods sign) stands in for it. Card keys other than RSA cannot be
// marked so and are refused.
bool markAsPrivate(EVP_PKEY* pkey) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // The key's own RSA object, one more reference to it.
    RSA* rsa = EVP_PKEY_base_id(pkey) == EVP_PKEY_RSA ? EVP_PKEY_get1_RSA(pkey) : nullptr;
    if (!rsa) return false;
    bool marked = RSA_get0_d(rsa) != nullptr;
    if (!marked) {
        BIGNUM* placeholder = BN_new();
        marked = placeholder && BN_one(placeholder) && RSA_set0_key(rsa, nullptr, nullptr, placeholder) == 1;
        if (!marked) BN_free(placeholder);
    }
    RSA_free(rsa);
    return marked;
#pragma GCC diagnostic pop
}

class Certificate : public ZqISignCertificate {
public:
    explicit Certificate(X509* cert) : m_cert(cert) { X509_up_ref(cert); }
    ~Certificate() override { X509_free(m_cert); }
    Certificate(const Certificate&) = delete;
    Certificate& operator=(const Certificate&) = delete;

    bool GetValidity() override {
        std::time_t now = std::chrono::system_clock::to_time_t(platform::Clock::now());
        int started = X509_cmp_time(X509_get0_notBefore(m_cert), &now);
        int ended = X509_cmp_time(X509_get0_notAfter(m_cert), &now);
        if (started == 0 || ended == 0) fail(platform::CRYPT_E_BAD_ENCODE);
        return started < 0 && ended > 0;
    }

private:
    X509* m_cert;
};

}  // namespace

struct ZqCSignModule::Impl {
    const Algorithms* algorithms = nullptr;
    // The certificate opened last: its key with the certificate attached, and the signature method.
    xmlSecKeyPtr key = nullptr;
    xmlSecTransformId signatureMethod = nullptr;
    // A file certificate's own key and certificate, from which other threads get copies.
    EVP_PKEY* fileKey = nullptr;
    X509* fileCert = nullptr;
    // The card's module stays loaded and logged in while its key is in use.
    PKCS11_CTX* card = nullptr;
    bool cardLoaded = false;
    PKCS11_SLOT* slotList = nullptr;
    unsigned slotCount = 0;
    // One signature context serves every document; it is reset after each.
    xmlSecDSigCtx context{};
    bool contextReady = false;
    // The X509Data that xmlsec wrote for the first document of this certificate: later documents
    // get a copy of it instead of the certificate encoded again.
    Owned<xmlDoc, freeXmlDoc> preparedKeyInfo;

    ~Impl() { close(); }

    void close() {
        // The context may be set up for the prepared KeyInfo of the certificate that goes.
        if (contextReady) xmlSecDSigCtxFinalize(&context);
        contextReady = false;
        if (key) xmlSecKeyDestroy(key);
        key = nullptr;
        signatureMethod = nullptr;
        preparedKeyInfo.reset();
        EVP_PKEY_free(fileKey);
        fileKey = nullptr;
        X509_free(fileCert);
        fileCert = nullptr;
        if (slotList) PKCS11_release_all_slots(card, slotList, slotCount);
        slotList = nullptr;
        slotCount = 0;
        if (card) {
            if (cardLoaded) PKCS11_CTX_unload(card);
            PKCS11_CTX_free(card);
        }
        card = nullptr;
        cardLoaded = false;
    }

    // A clean context for the next signature; with a prepared KeyInfo, xmlsec is left no key data
    // to write into the X509Data (only KeyName, which the template lacks).
    void resetContext() {
        if (contextReady) xmlSecDSigCtxFinalize(&context);
        contextReady = xmlSecDSigCtxInitialize(&context, nullptr) >= 0;
        if (!contextReady) fail(platform::E_FAIL);
        if (preparedKeyInfo &&
            xmlSecPtrListAdd(&context.keyInfoWriteCtx.enabledKeyData,
                             const_cast<void*>(static_cast<const void*>(xmlSecKeyDataNameId))) < 0) {
            fail(platform::E_FAIL);
        }
    }

    // Signs the parsed document: an enveloped signature as the root's last child, its reference
    // naming the root by id, the value of its attribute idAttr (the whole document when id is
    // empty); the signed bytes go to out.
    void sign(xmlDoc* doc, xmlNodePtr root, xmlAttrPtr attr, const std::string& id,
              std::vector<std::uint8_t>& out) {
        std::string uri;
        if (!id.empty()) {
            if (!xmlGetID(doc, BAD_CAST id.c_str()) && !xmlAddID(nullptr, doc, BAD_CAST id.c_str(), attr))
                fail(platform::E_FAIL);
            uri = "#" + id;
        }
        xmlNodePtr signature =
            xmlSecTmplSignatureCreate(doc, algorithms->canonicalization, signatureMethod, nullptr);
        if (!signature) fail(platform::E_FAIL);
        if (!xmlAddChild(root, signature)) {
            xmlFreeNode(signature);
            fail(platform::E_FAIL);
        }
        xmlNodePtr reference = xmlSecTmplSignatureAddReference(signature, algorithms->digest, nullptr,
                                                               BAD_CAST uri.c_str(), nullptr);
        xmlNodePtr keyInfo = xmlSecTmplSignatureEnsureKeyInfo(signature, nullptr);
        xmlNodePtr x509Data = keyInfo ? xmlSecTmplKeyInfoAddX509Data(keyInfo) : nullptr;
        if (!reference || !xmlSecTmplReferenceAddTransform(reference, algorithms->envelopedSignature) ||
            !xmlSecTmplReferenceAddTransform(reference, algorithms->canonicalization) || !x509Data ||
            !xmlSecTmplX509DataAddCertificate(x509Data)) {
            fail(platform::E_FAIL);
        }

        if (!contextReady) resetContext();
        // The key is lent for this one signature; the context must not free it.
        context.signKey = key;
        int signedResult = xmlSecDSigCtxSign(&context, signature);
        context.signKey = nullptr;
        bool signedWhole = signedResult >= 0;
        if (signedWhole && preparedKeyInfo) {
            signedWhole = copyChildren(xmlDocGetRootElement(preparedKeyInfo.get()), x509Data);
        } else if (signedWhole && isPlain(x509Data)) {
            prepareKeyInfo(x509Data);
        }
        // The next document starts on a clean context, set up for the KeyInfo prepared by now.
        resetContext();
        if (!signedWhole) fail(platform::E_FAIL);

        xmlChar* text = nullptr;
        int size = 0;
        xmlDocDumpMemoryEnc(doc, &text, &size, "UTF-8");
        if (!text) fail(platform::E_FAIL);
        out.assign(text, text + size);
        xmlFree(text);
    }

    Owned<xmlDoc, freeXmlDoc> parse(std::string_view text, const char* encoding) const {
        if (!key) fail(platform::E_FAIL);
        if (text.size() > INT_MAX) fail(platform::E_FAIL);
        ERR_clear_error();
        // The document is our own certificate XML, still read as outside input: no DTD, no network.
        Owned<xmlDoc, freeXmlDoc> doc(
            xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, encoding, XML_PARSE_NONET));
        if (!doc || !xmlDocGetRootElement(doc.get())) fail(platform::E_FAIL);
        return doc;
    }

    // The root's own id attribute (no namespace), as the document names it.
    static xmlAttrPtr rootIdAttribute(xmlNodePtr root) {
        for (xmlAttrPtr attr = root->properties; attr; attr = attr->next) {
            if (!attr->ns && xmlStrEqual(attr->name, BAD_CAST "id")) return attr;
        }
        return nullptr;
    }

    // Elements of the X509Data's own namespace without attributes, and text: what can be copied
    // into another document exactly.
    static bool isPlain(xmlNodePtr node) {
        for (xmlNodePtr child = node->children; child; child = child->next) {
            if (child->type == XML_TEXT_NODE) continue;
            if (child->type != XML_ELEMENT_NODE || child->ns != node->ns || child->properties ||
                child->nsDef || !isPlain(child)) {
                return false;
            }
        }
        return true;
    }

    void prepareKeyInfo(xmlNodePtr x509Data) {
        Owned<xmlDoc, freeXmlDoc> prepared(xmlNewDoc(BAD_CAST "1.0"));
        xmlNodePtr holder =
            prepared ? xmlNewDocNode(prepared.get(), nullptr, x509Data->name, nullptr) : nullptr;
        if (!holder) return;
        xmlDocSetRootElement(prepared.get(), holder);
        if (copyChildren(x509Data, holder)) preparedKeyInfo = std::move(prepared);
    }

    // Copies the children of `from` (plain, see above) under `to`, every element in `to`'s namespace.
    static bool copyChildren(xmlNodePtr from, xmlNodePtr to) {
        while (xmlNodePtr old = to->children) {
            xmlUnlinkNode(old);
            xmlFreeNode(old);
        }
        for (xmlNodePtr child = from->children; child; child = child->next) {
            if (child->type == XML_TEXT_NODE) {
                xmlNodeAddContent(to, child->content);
                continue;
            }
            xmlNodePtr element = xmlNewChild(to, to->ns, child->name, nullptr);
            if (!element || !copyChildren(child, element)) return false;
        }
        return true;
    }

    // Takes over one reference of pkey; the certificate stays the caller's. A shareable key is
    // kept besides, for copies on other threads.
    std::unique_ptr<ZqISignCertificate> adopt(EVP_PKEY* pkey, X509* cert, bool shareable) {
        switch (EVP_PKEY_base_id(pkey)) {
            case EVP_PKEY_RSA: signatureMethod = algorithms->rsaSha256; break;
            case EVP_PKEY_EC: signatureMethod = algorithms->ecdsaSha256; break;
            default: EVP_PKEY_free(pkey); fail(platform::CRYPT_E_NO_MATCH);
        }
        xmlSecKeyDataPtr value = xmlSecOpenSSLEvpKeyAdopt(pkey);
        if (!value) {
            EVP_PKEY_free(pkey);
            fail(platform::E_FAIL);
        }
        xmlSecKeyPtr made = xmlSecKeyCreate();
        if (!made || xmlSecKeySetValue(made, value) < 0) {
            xmlSecKeyDataDestroy(value);
            if (made) xmlSecKeyDestroy(made);
            fail(platform::E_FAIL);
        }
        // The certificate goes into the signature's KeyInfo.
        xmlSecKeyDataPtr x509 = xmlSecKeyEnsureData(made, xmlSecOpenSSLKeyDataX509Id);
        for (auto adoptCert : {xmlSecOpenSSLKeyDataX509AdoptKeyCert, xmlSecOpenSSLKeyDataX509AdoptCert}) {
            X509* copy = X509_dup(cert);
            if (!x509 || !copy || adoptCert(x509, copy) < 0) {
                X509_free(copy);
                xmlSecKeyDestroy(made);
                fail(platform::E_FAIL);
            }
        }
        key = made;
        if (shareable && EVP_PKEY_up_ref(pkey) == 1) {
            fileKey = pkey;
            if (X509_up_ref(cert) == 1) fileCert = cert;
        }
        return std::make_unique<Certificate>(cert);
    }

    void logIn(PKCS11_SLOT* slot, const std::string& tokenLabel) {
        if (slot->token->secureLogin) {
            // The reader has its own PIN pad.
            if (PKCS11_login(slot, 0, nullptr) != 0) fail(platform::E_ACCESSDENIED, loginRefusal(tokenLabel));
            return;
        }
        Secret pin;
        if (!platform::askPassword(platform::Windows::mainWindow(), "Sorvanta - PIN入力"_mb,
                                   "ICカードのPINを入力してください。"_mb, pin.text())) {
            fail(platform::E_ACCESSDENIED, "PINの入力が取り消されました"_mb);
        }
        if (PKCS11_login(slot, 0, pin.c_str()) != 0) fail(platform::E_ACCESSDENIED, loginRefusal(tokenLabel));
    }
};

ZqCSignModule::ZqCSignModule() : m_impl(std::make_unique<Impl>()) {
    m_impl->algorithms = startLibraries();
    if (!m_impl->algorithms) fail(platform::REGDB_E_CLASSNOTREG);
}

ZqCSignModule::~ZqCSignModule() = default;

std::unique_ptr<ZqISignCertificate> ZqCSignModule::OpenCertificatePKCS12(const std::u16string& path,
                                                                         const std::u16string& password) {
    m_impl->close();
    ERR_clear_error();
    std::string bytes = readWholeFile(platform::Cp932::toUtf8(path));
    // The library takes the password as UTF-8 up to its first NUL: one that cannot reach it whole
    // (a NUL, half a surrogate pair) is no password any certificate file was made with.
    if (password.find(u'\0') != std::u16string::npos || !platform::Cp932::isWellFormed(password))
        fail(platform::E_INVALID_PASSWORD);
    Secret secret(platform::Cp932::toUtf8(password));

    Owned<BIO, freeBio> in(BIO_new_mem_buf(bytes.data(), static_cast<int>(std::min<std::size_t>(bytes.size(), INT_MAX))));
    if (!in) fail(platform::E_FAIL);
    Owned<PKCS12, PKCS12_free> p12(d2i_PKCS12_bio(in.get(), nullptr));
    if (!p12) fail(platform::CRYPT_E_BAD_ENCODE);
    if (PKCS12_mac_present(p12.get())) {
        // An empty password may have been applied as no password at all.
        bool verified = PKCS12_verify_mac(p12.get(), secret.c_str(), -1) ||
                        (secret.empty() && PKCS12_verify_mac(p12.get(), nullptr, 0));
        if (!verified) {
            // A MAC that merely differs leaves no error behind; one that cannot be computed does.
            unsigned long reason = ERR_peek_last_error();
            bool mismatch = reason == 0 || ERR_GET_REASON(reason) == PKCS12_R_MAC_VERIFY_FAILURE;
            fail(mismatch ? platform::E_INVALID_PASSWORD : platform::CRYPT_E_BAD_ENCODE);
        }
    }
    EVP_PKEY* pkey = nullptr;
    X509* cert = nullptr;
    STACK_OF(X509)* chain = nullptr;
    int parsed = PKCS12_parse(p12.get(), secret.c_str(), &pkey, &cert, &chain);
    Owned<STACK_OF(X509), freeX509Stack> chainOwner(chain);
    Owned<X509, X509_free> certOwner(cert);
    if (!parsed) fail(platform::CRYPT_E_BAD_ENCODE);
    if (!pkey || !cert || X509_check_private_key(cert, pkey) != 1) {
        EVP_PKEY_free(pkey);
        fail(platform::CRYPT_E_NO_MATCH);
    }
    return m_impl->adopt(pkey, cert, true);
}

std::unique_ptr<ZqISignCertificate> ZqCSignModule::OpenCertificateCSP(const std::u16string& cspName,
                                                                      const std::u16string& container) {
    m_impl->close();
    ERR_clear_error();
    std::optional<std::string> provider = platform::Cp932::fromUtf16(cspName);
    std::string module;
    std::string cause;
    if (!provider) fail(platform::NTE_PROV_DLL_NOT_FOUND);
    if (ZqCICCard::GetProviderModule(*provider, module, cause) != 0)
        fail(platform::NTE_PROV_DLL_NOT_FOUND, cause);

    // The container names the card by its token label and the key on it by its label.
    std::string where = platform::Cp932::toUtf8(container);
    std::size_t slash = where.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == where.size())
        fail(platform::CRYPT_E_NO_MATCH, "szKeyが「トークンのラベル/鍵のラベル」の形ではありません："_mb +
                                             platform::Cp932::fromUtf16(container).value_or(""));
    const std::string tokenLabel = where.substr(0, slash);
    const std::string keyLabel = where.substr(slash + 1);

    Impl& impl = *m_impl;
    impl.card = PKCS11_CTX_new();
    if (!impl.card) fail(platform::E_FAIL);
    if (PKCS11_CTX_load(impl.card, module.c_str()) != 0)
        fail(platform::NTE_PROV_DLL_NOT_FOUND, moduleFailure(module));
    impl.cardLoaded = true;
    if (PKCS11_enumerate_slots(impl.card, &impl.slotList, &impl.slotCount) != 0)
        fail(platform::E_FAIL, "PKCS#11モジュール"_mb + quoted(module) + "のスロットを列挙できません"_mb);
    PKCS11_SLOT* slot = nullptr;
    for (unsigned i = 0; i < impl.slotCount && !slot; ++i) {
        PKCS11_TOKEN* token = impl.slotList[i].token;
        if (token && token->initialized && token->label && tokenLabel == token->label) slot = &impl.slotList[i];
    }
    // No reader holds the card.
    if (!slot) fail(platform::E_ACCESSDENIED, "ラベル"_mb + quoted(tokenLabel) + "のトークンがありません"_mb);
    if (slot->token->loginRequired) impl.logIn(slot, tokenLabel);
    const std::string tokenName = "トークン"_mb + quoted(tokenLabel);  // as the failures below name it

    PKCS11_KEY* keys = nullptr;
    unsigned keyCount = 0;
    if (PKCS11_enumerate_keys(slot->token, &keys, &keyCount) != 0)
        fail(platform::E_FAIL, tokenName + "の鍵を列挙できません"_mb);
    PKCS11_KEY* key = nullptr;
    for (unsigned i = 0; i < keyCount && !key; ++i) {
        if (keys[i].label && keyLabel == keys[i].label) key = &keys[i];
    }
    if (!key)
        fail(platform::CRYPT_E_NO_MATCH, tokenName + "にラベル"_mb + quoted(keyLabel) + "の鍵がありません"_mb);
    PKCS11_CERT* cert = PKCS11_find_certificate(key);
    if (!cert || !cert->x509) {
        PKCS11_CERT* certs = nullptr;
        unsigned certCount = 0;
        cert = nullptr;
        if (PKCS11_enumerate_certs(slot->token, &certs, &certCount) != 0)
            fail(platform::E_FAIL, tokenName + "の証明書を列挙できません"_mb);
        for (unsigned i = 0; i < certCount && !cert; ++i) {
            if (certs[i].x509 && certs[i].label && keyLabel == certs[i].label) cert = &certs[i];
        }
    }
    if (!cert)
        fail(platform::CRYPT_E_NO_MATCH,
             tokenName + "に鍵"_mb + quoted(keyLabel) + "と同じIDの証明書がありません"_mb);
    EVP_PKEY* pkey = PKCS11_get_private_key(key);
    if (!pkey) fail(platform::E_FAIL, "鍵"_mb + quoted(keyLabel) + "を使えません"_mb);
    if (!markAsPrivate(pkey)) {
        EVP_PKEY_free(pkey);
        fail(platform::CRYPT_E_NO_MATCH, "鍵"_mb + quoted(keyLabel) + "はRSA鍵ではありません"_mb);
    }
    return impl.adopt(pkey, cert->x509, false);
}

void ZqCSignModule::SignData(const std::vector<std::uint8_t>& data, std::vector<std::uint8_t>& signedData,
                             const std::u16string& /*refId*/, const std::u16string& rootId) {
    Owned<xmlDoc, freeXmlDoc> doc =
        m_impl->parse(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), nullptr);
    xmlNodePtr root = xmlDocGetRootElement(doc.get());
    // The reference names the root element by its id, or the whole document when it has none.
    std::string id;
    xmlAttrPtr attr = nullptr;
    if (!rootId.empty()) {
        id = platform::Cp932::toUtf8(rootId);
        attr = xmlHasProp(root, BAD_CAST "id");
        xmlChar* value = attr ? xmlNodeListGetString(doc.get(), attr->children, 1) : nullptr;
        bool same = value && id == reinterpret_cast<const char*>(value);
        xmlFree(value);
        if (!same) fail(platform::E_FAIL);
    }
    m_impl->sign(doc.get(), root, attr, id, signedData);
}

void ZqCSignModule::SignDocument(std::string_view utf8, std::vector<std::uint8_t>& signedData) {
    Owned<xmlDoc, freeXmlDoc> doc = m_impl->parse(utf8, "UTF-8");
    xmlNodePtr root = xmlDocGetRootElement(doc.get());
    std::string id;
    xmlAttrPtr attr = Impl::rootIdAttribute(root);
    if (attr) {
        xmlChar* value = xmlNodeListGetString(doc.get(), attr->children, 1);
        if (value) id = reinterpret_cast<const char*>(value);
        xmlFree(value);
    }
    m_impl->sign(doc.get(), root, attr, id, signedData);
}

std::unique_ptr<ZqISignModule> ZqCSignModule::ShareCertificate() const {
    const Impl& impl = *m_impl;
    if (!impl.fileKey || !impl.fileCert) return nullptr;
    auto shared = std::make_unique<ZqCSignModule>();
    EVP_PKEY* copy = EVP_PKEY_dup(impl.fileKey);
    if (!copy) fail(platform::E_FAIL);
    shared->m_impl->adopt(copy, impl.fileCert, false);
    return shared;
}

void ZqISignModule::SignDocument(std::string_view, std::vector<std::uint8_t>&) {
    fail(platform::E_FAIL);
}

namespace {
std::mutex g_factoryMutex;
std::function<std::unique_ptr<ZqISignModule>()> g_factory;
}  // namespace

std::unique_ptr<ZqISignModule> CreateSignModule() {
    std::function<std::unique_ptr<ZqISignModule>()> factory;
    {
        std::lock_guard lock(g_factoryMutex);
        factory = g_factory;
    }
    if (factory) return factory();
    return std::make_unique<ZqCSignModule>();
}

void SetSignModuleFactory(std::function<std::unique_ptr<ZqISignModule>()> factory) {
    std::lock_guard lock(g_factoryMutex);
    g_factory = std::move(factory);
}
