/*
 * Opens the issuer's certificate through the signing component and signs XML with it, turning each
 * failure into a status number, trace entries and an error record. Each SetCertificate method
 * makes a fresh sign module, opens the certificate and checks its validity. A ComError is looked
 * up in that method's static failure table by ReportOpenFailure; anything else goes to
 * ReportUnexpectedFailure, and both fallbacks end in ReportSystemError. The signing methods use
 * the module left by the last open and report through ReportSignFailure. m_Status carries the
 * number of the last failure.
 */
#include "utility/ZqCXMLSigner.h"

#include <openssl/crypto.h>

#include <algorithm>

#include "platform/ComError.h"
#include "platform/Cp932.h"
#include "utility/ErrorTrace.h"
#include "utility/ZqCMsgDic.h"
#include "utility/ZqCUtil.h"
#include "utility/ZqISignModule.h"

using platform::ComError;

namespace {

// The sign-and-save screen's items that a failure to open points the user to.
constexpr int kItemCAService = 411;
constexpr int kItemCertificateFile = 412;
constexpr int kItemPassword = 413;

// Wipes a converted copy of the password when it goes.
class WipeOnExit {
public:
    explicit WipeOnExit(std::u16string& text) : m_text(text) {}
    // Runs on every exit, exceptions included, and zeroes size() times two bytes, so the converted
    // password is wiped whether or not the open succeeds.
    ~WipeOnExit() { OPENSSL_cleanse(m_text.data(), m_text.size() * sizeof(char16_t)); }
    WipeOnExit(const WipeOnExit&) = delete;
    WipeOnExit& operator=(const WipeOnExit&) = delete;

private:
    // A reference: the guard must be destroyed before the string it wipes, which declaring it
    // right after that string ensures.
    std::u16string& m_text;
};

}  // namespace

// One row of an open operation's failure table: the result codes it takes, and what it records.
struct ZqCXMLSigner::OpenFailure {
    // Rows are tried in table order and the first row listing the failure's code wins.
    std::vector<std::uint32_t> results;
    int status;
    std::string trace;  // CP932
    int itemKey;
    int msgNo;
};

ZqCXMLSigner::ZqCXMLSigner() = default;

ZqCXMLSigner::~ZqCXMLSigner() = default;

void ZqCXMLSigner::CreateSignModule(SourceLocation site) {
    // The old module is dropped before the new one is made, so a failed create leaves no module
    // and a later sign call fails with E_POINTER.
    m_Status = 0;
    m_SignModule.reset();
    try {
        m_SignModule = ::CreateSignModule();
        // A null module is raised as a component error so that the handler below records it like
        // any other.
        if (!m_SignModule) throw ComError(platform::E_POINTER);
    } catch (const ComError& e) {
        m_Status = 1;
        SetErrorKind(ERRKIND_FAILURE, 0);
        PushErrorTrace("SYTEMERROR:署名モジュールが使用できません。"_mb, e.traceCode(), site);
        // Rethrown to the SetCertificate caller, where E_POINTER matches no table row and so also
        // ends as an unexpected error with its own trace entry.
        throw;
    }
}

bool ZqCXMLSigner::CheckValidity(std::unique_ptr<ZqISignCertificate> certificate, int itemKey, ErrorInfo& error,
                                 SourceLocation site) {
    // A null certificate raises E_POINTER, which no failure table lists, so it is reported as a
    // system error.
    if (!certificate) throw ComError(platform::E_POINTER);
    bool valid = certificate->GetValidity();
    if (!valid) {
        // Status and message are both 31; itemKey picks the screen item the user is sent to.
        m_Status = 31;
        PushErrorTrace("証明書の有効期限が過ぎています。"_mb, 0, site);
        ZqCMsgDic::SetErrorInfo(itemKey, "", 31, {}, error);
    }
    return valid;
}

// The row's record is followed by the component's own word on the cause, when it gives one, from
// the same site and with the same code: the error code the user sees stays the row's.
bool ZqCXMLSigner::ReportOpenFailure(const std::vector<OpenFailure>& table, const ComError& failure,
                                     ErrorInfo& error, SourceLocation site) {
    const std::uint32_t result = failure.result();
    auto traceCause = [&] {
        if (!failure.description().empty()) PushErrorTrace(failure.description(), failure.traceCode(), site);
    };
    for (const OpenFailure& row : table) {
        // For example, E_NOT_READY in the PKCS#12 table skips the first row, matches the second,
        // and records status 23, the certificate-file item and message 23.
        if (std::find(row.results.begin(), row.results.end(), result) == row.results.end()) continue;
        m_Status = row.status;
        PushErrorTrace(row.trace, failure.traceCode(), site);
        traceCause();
        ZqCMsgDic::SetErrorInfo(row.itemKey, "", row.msgNo, {}, error);
        return false;
    }
    // No row lists the code: it is treated as unexpected and shown with the system error code.
    m_Status = 1;
    SetErrorKind(ERRKIND_FAILURE, 0);
    PushErrorTrace("想定外エラーが発生しました。"_mb, failure.traceCode(), site);
    traceCause();
    return ReportSystemError(error);
}

bool ZqCXMLSigner::ReportUnexpectedFailure(ErrorInfo& error, SourceLocation site) {
    m_Status = 1;
    SetErrorKind(ERRKIND_FAILURE, 0);
    PushErrorTrace("想定外エラー(SYSTEERROR)が発生しました。"_mb, 0, site);
    return ReportSystemError(error);
}

// The code reaches the user once, in the error record (message 1) that the caller shows; the
// trace goes to the log with the same code.
bool ZqCXMLSigner::ReportSystemError(ErrorInfo& error) {
    std::string code;
    MakeErrorCode(code);
    LogSystemError();
    // Item key 0 points to no screen item; the generated code is the message's one parameter.
    ZqCMsgDic::SetErrorInfo(0, "", 1, {code}, error);
    return false;
}

bool ZqCXMLSigner::SetCertificateICCard(const std::string& cspName, const std::string& container, ErrorInfo& error) {
    // Built once, on first call.
    static const std::vector<OpenFailure> failures = {
        {{platform::E_ACCESSDENIED}, 37, "IDカード情報にアクセスできません。"_mb, kItemCAService, 37},
        {{platform::CRYPT_E_BAD_ENCODE, platform::CRYPT_E_NO_MATCH}, 23, "証明書情報の取得に失敗しました。"_mb,
         kItemCAService, 23},
    };
    const SourceLocation site = SourceLocation::current();
    try {
        CreateSignModule(site);
        auto certificate = m_SignModule->OpenCertificateCSP(platform::Cp932::toUtf16(cspName),
                                                            platform::Cp932::toUtf16(container));
        return CheckValidity(std::move(certificate), kItemCAService, error, site);
    } catch (const ComError& e) {
        return ReportOpenFailure(failures, e, error, site);
    } catch (...) {
        return ReportUnexpectedFailure(error, site);
    }
}

bool ZqCXMLSigner::SetCertificateByCAName(const std::string& caName, ErrorInfo& error) {
    // The catalogue is loaded here with no handler, so its exceptions reach the caller.
    m_ICCard.GetCSP();
    std::vector<ICCardEntry> entries;
    m_ICCard.GetCSPList(entries);
    for (const ICCardEntry& entry : entries) {
        // The first entry with the same CA name is used; later duplicates are never tried.
        if (entry.caName == caName) return SetCertificateICCard(entry.cspName, entry.container, error);
    }
    // m_Status is left as it was on this path; only the error record carries message 11.
    error.msgNo = 11;
    ZqCMsgDic::SetErrorInfo(kItemCAService, "", 11, {"認証局サービス名"_mb}, error);
    return false;
}

bool ZqCXMLSigner::SetCertificatePKCS12(const std::string& path, const std::string& password, ErrorInfo& error) {
    static const std::vector<OpenFailure> failures = {
        {{platform::E_ACCESSDENIED}, 23, "他メディアファイル情報にアクセスできません。"_mb, kItemCertificateFile, 23},
        {{platform::CRYPT_E_BAD_ENCODE, platform::CRYPT_E_NO_MATCH, platform::E_NOT_READY,
          platform::E_SHARING_VIOLATION},
         23, "証明書情報の取得に失敗しました。"_mb, kItemCertificateFile, 23},
        {{platform::E_FILE_NOT_FOUND}, 32, "証明書ファイルが存在しません。"_mb, kItemCertificateFile, 32},
        {{platform::E_INVALID_PASSWORD}, 30, "証明書のパスワードが正しくありません。"_mb, kItemPassword, 30},
    };
    const SourceLocation site = SourceLocation::current();
    try {
        CreateSignModule(site);
        std::u16string widePassword;
        WipeOnExit wipe(widePassword);
        // Whole or not at all: text that is not UTF-8 cannot be the password typed.
        if (!platform::Cp932::utf8ToUtf16(password, widePassword))
            throw ComError(platform::E_INVALID_PASSWORD);
        auto certificate = m_SignModule->OpenCertificatePKCS12(platform::Cp932::toUtf16(path), widePassword);
        return CheckValidity(std::move(certificate), kItemCertificateFile, error, site);
    } catch (const ComError& e) {
        return ReportOpenFailure(failures, e, error, site);
    } catch (...) {
        return ReportUnexpectedFailure(error, site);
    }
}

// A signing failure: 39 for the component's (`comError`), 1 with the system error shown for
// anything else.
int ZqCXMLSigner::ReportSignFailure(const ComError* comError, SourceLocation site) {
    // A component failure gives status 39 without showing the system error; neither path touches
    // the caller's outputs.
    if (comError) {
        m_Status = 39;
        PushErrorTrace("署名付与に失敗しました。"_mb, comError->traceCode(), site);
        return -1;
    }
    m_Status = 1;
    SetErrorKind(ERRKIND_FAILURE, 0);
    PushErrorTrace("想定外エラー(SYSTEERROR)が発生しました。"_mb, 0, site);
    ShowSystemError();
    return -1;
}

int ZqCXMLSigner::SignFromData(const std::u16string& xml, const std::u16string& rootId, const std::u16string& refId,
                               std::vector<std::uint8_t>& signedData, unsigned& length) {
    const SourceLocation site = SourceLocation::current();
    try {
        std::u16string text = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
        // find returns npos when there is no zero, and append then takes the whole string; for
        // "<a/>", a zero and then "x", only "<a/>" is appended.
        text.append(xml, 0, xml.find(u'\0'));
        std::vector<std::uint8_t> utf8;
        if (ZqCUtil::ConvertBSTRtoByteArray(text, &utf8) < 0) {
            PushErrorTrace("ConvertBSTRtoByteArray失敗"_mb, 0);
            throw ComError(platform::E_FAIL);
        }
        std::vector<std::uint8_t> document;
        int converted = ZqCUtil::ConvertLPBYTEtoVARIANT(utf8.data(), static_cast<unsigned>(utf8.size()), &document);
        // Swapping with an empty vector frees the UTF-8 copy now rather than at the end of the
        // block.
        std::vector<std::uint8_t>().swap(utf8);
        if (converted != 0) {
            PushErrorTrace("ConvertLPBYTEtoVARIANT失敗"_mb, 0);
            throw ComError(platform::E_FAIL);
        }
        // No certificate has been opened: status 39.
        if (!m_SignModule) throw ComError(platform::E_POINTER);
        std::vector<std::uint8_t> result;
        m_SignModule->SignData(document, result, refId, rootId);
        std::vector<std::uint8_t>().swap(document);
        std::vector<std::uint8_t> bytes;
        unsigned count = 0;
        if (ZqCUtil::ConvertVARIANTtoLPBYTE(result, count, bytes) != 0) {
            PushErrorTrace("ConvertVARIANTtoLPBYTE失敗"_mb, 0);
            throw ComError(platform::E_FAIL);
        }
        // The outputs are written only after every conversion has succeeded.
        signedData = std::move(bytes);
        length = count;
        return 0;
    } catch (const ComError& e) {
        return ReportSignFailure(&e, site);
    } catch (...) {
        return ReportSignFailure(nullptr, site);
    }
}

int ZqCXMLSigner::SignDocument(std::string_view utf8Xml, std::vector<std::uint8_t>& signedData) {
    const SourceLocation site = SourceLocation::current();
    try {
        if (!m_SignModule) throw ComError(platform::E_POINTER);
        m_SignModule->SignDocument(utf8Xml, signedData);
        return 0;
    } catch (const ComError& e) {
        return ReportSignFailure(&e, site);
    } catch (...) {
        return ReportSignFailure(nullptr, site);
    }
}

std::unique_ptr<ZqCXMLSigner> ZqCXMLSigner::ShareCertificate() const {
    std::unique_ptr<ZqISignModule> module;
    try {
        // Any exception from the component leaves module null, so the caller gets null.
        if (m_SignModule) module = m_SignModule->ShareCertificate();
    } catch (...) {
        // Not shared: the caller signs on its own thread, as with a card.
    }
    if (!module) return nullptr;
    // The new signer shares only the module; its IC-card catalogue and status start fresh.
    auto signer = std::make_unique<ZqCXMLSigner>();
    signer->m_SignModule = std::move(module);
    return signer;
}

void ZqCXMLSigner::GetCSPList(std::vector<ICCardEntry>& out) {
    m_ICCard.GetCSP();
    m_ICCard.GetCSPList(out);
}

void ZqCXMLSigner::ClearStatus() { m_Status = 0; }

// Swapping with an empty vector releases the buffer's memory, which clear alone would keep.
void ZqCXMLSigner::FreeSignedData(std::vector<std::uint8_t>& signedData) { std::vector<std::uint8_t>().swap(signedData); }
