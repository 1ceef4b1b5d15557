/*
 * Reads the IC-card catalogue in two levels: the providers listed under the base key, then each
 * provider's services, whose szKey and szOrder values become one entry each. Entries gather in
 * m_Entries and are sorted by order once all providers are read; GetCSPList copies them out.
 * Settings results become system error codes for the error trace. GetProviderModule reads a
 * provider's module path on its own and accepts only an absolute one.
 */
#include "utility/ZqCICCard.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "platform/Cp932.h"
#include "platform/Settings.h"
#include "utility/ErrorTrace.h"
#include "utility/ZqCRegistryKey.h"

using platform::Settings;
using platform::SettingsRoot;

namespace {

const char* const kBaseKey = "Software\\qxzRezud\\qxzRezud\\iccard";
// Key names as long as the enumeration buffer (terminator included) end the enumeration.
constexpr std::size_t kNameBuffer = 1024;
// The szOrder text plus its terminator must fit here: 99 bytes are read, 100 are treated as too
// long.
constexpr std::size_t kOrderBuffer = 100;

// The system error codes the trace records for the catalogue's failures.
constexpr int kFileNotFound = 2;
constexpr int kAccessDenied = 5;
constexpr int kInvalidData = 13;
constexpr int kMoreData = 234;

// Any result not listed, such as a value of the wrong type (FAILED), is traced as 13.
int systemCodeOf(int settingsResult) {
    switch (settingsResult) {
        case Settings::OK: return 0;
        case Settings::NOT_FOUND: return kFileNotFound;
        case Settings::TOO_LONG: return kMoreData;
        case Settings::REFUSED: return kAccessDenied;
        default: return kInvalidData;
    }
}

std::string childPath(const std::string& parent, const std::string& name) { return parent + "\\" + name; }

// The C library's decimal conversion: blanks, a sign, digits up to the first other character.
std::uint32_t orderOf(const std::string& text) {
    // "12abc" gives 12, "abc" gives 0; "-1" gives 4294967295, the same as an unread order, and
    // "99999999999" is clamped to 2147483647.
    long value = std::strtol(text.c_str(), nullptr, 10);
    value = std::clamp(value, static_cast<long>(INT_MIN), static_cast<long>(INT_MAX));
    return static_cast<std::uint32_t>(static_cast<int>(value));
}

}  // namespace

ZqCICCard::ZqCICCard() = default;

ZqCICCard::~ZqCICCard() = default;

void ZqCICCard::GetCSP() {
    // A catalogue read once with entries is kept; one that yielded nothing is read again on the
    // next call.
    if (!m_Entries.empty()) return;
    std::vector<std::string> cspNames;
    int read = Settings::childKeys(SettingsRoot::LocalMachine, kBaseKey, cspNames);
    if (read != Settings::OK) {
        PushErrorTrace("使用可能なICカードが登録されていません"_mb, systemCodeOf(read));
        if (read == Settings::REFUSED) ZqCRegistryKey::LogRefusal(SettingsRoot::LocalMachine);
        return;
    }
    for (const std::string& cspName : cspNames) {
        // A name this long ends the whole enumeration: later providers are skipped, but entries
        // already gathered are kept and sorted.
        if (cspName.size() >= kNameBuffer) {
            PushErrorTrace("CSP名取得時にエラーが発生しました"_mb, kMoreData);
            break;
        }
        std::vector<ICCardEntry> entries;
        // A provider whose services cannot be listed adds nothing, and the next provider is still
        // read.
        if (getCSP_CA(kBaseKey, cspName, entries)) m_Entries.insert(m_Entries.end(), entries.begin(), entries.end());
    }
    // Stable, so equal orders keep the enumeration order; unread orders (all bits set) sort last.
    std::stable_sort(m_Entries.begin(), m_Entries.end(),
                     [](const ICCardEntry& a, const ICCardEntry& b) { return a.order < b.order; });
}

// Empty before GetCSP or when the catalogue could not be read.
void ZqCICCard::GetCSPList(std::vector<ICCardEntry>& out) const { out = m_Entries; }

bool ZqCICCard::getCSP_CA(const std::string& basePath, const std::string& cspName, std::vector<ICCardEntry>& out) {
    std::vector<std::string> caNames;
    int result = Settings::childKeys(SettingsRoot::LocalMachine, childPath(basePath, cspName), caNames);
    if (result != Settings::OK) {
        PushErrorTrace("CSP名のオープンに失敗しました"_mb, systemCodeOf(result));
        return false;
    }
    for (const std::string& caName : caNames) {
        if (caName.size() >= kNameBuffer) {
            PushErrorTrace("CA名取得時にエラーが発生しました"_mb, 0);
            break;
        }
        ICCardEntry entry;
        // getCSP_CA_KEY always returns true, so every listed service gets an entry, even one with
        // no readable values.
        if (getCSP_CA_KEY(basePath, cspName, caName, entry)) out.push_back(entry);
    }
    return true;
}

bool ZqCICCard::getCSP_CA_KEY(const std::string& basePath, const std::string& cspName, const std::string& caName,
                              ICCardEntry& entry) {
    // The service's key was just listed under its provider, so there is nothing left to open: its
    // values are read directly. A value of another type is read but is no text; a value too long
    // for the buffer is text.
    const std::string key = childPath(childPath(basePath, cspName), caName);
    std::string container;
    int result = Settings::readString(SettingsRoot::LocalMachine, key, "szKey", container);
    // A value too long gives read false, isText true: one trace with code 234, and the container
    // is left empty.
    bool read = result == Settings::OK || result == Settings::FAILED;
    bool isText = result == Settings::OK || result == Settings::TOO_LONG;
    if (!read) PushErrorTrace("Container値の取得に失敗しました"_mb, systemCodeOf(result));
    if (!isText) PushErrorTrace("Container値の属性が文字列(REG_SZ)ではありません"_mb, read ? 0 : systemCodeOf(result));
    if (result != Settings::OK) container.clear();

    std::string orderText;
    // Kept when szOrder is missing, too long or of another type.
    std::uint32_t order = 0xFFFFFFFF;
    result = Settings::readString(SettingsRoot::LocalMachine, key, "szOrder", orderText);
    if (result == Settings::OK && orderText.size() + 1 > kOrderBuffer) result = Settings::TOO_LONG;
    if (result == Settings::OK) {
        order = orderOf(orderText);
    } else if (result == Settings::FAILED) {
        PushErrorTrace("Order値の属性が正しくありません"_mb, 0);
    } else {
        PushErrorTrace("Order値の取得に失敗しました"_mb, systemCodeOf(result));
    }

    entry.cspName = cspName;
    entry.caName = caName;
    // Anything after an embedded NUL is dropped.
    entry.container = container.substr(0, container.find('\0'));
    entry.order = order;
    return true;
}

// `cause` is set only on failure and `modulePath` only on success.
int ZqCICCard::GetProviderModule(const std::string& cspName, std::string& modulePath, std::string& cause) {
    std::string module;
    int result = Settings::readString(SettingsRoot::LocalMachine, childPath(kBaseKey, cspName), "module", module);
    // A refused file returns 5 with the refusal text instead of a missing-value message.
    if (result == Settings::REFUSED) {
        cause = ZqCRegistryKey::RefusalText(SettingsRoot::LocalMachine);
        return kAccessDenied;
    }
    if (result != Settings::OK) {
        cause = "プロバイダ「"_mb + cspName + "」のmoduleを読めません"_mb;
        return systemCodeOf(result);
    }
    // A relative name would be looked up along the loader's search path.
    if (module.empty() || module.front() != '/') {
        cause = "プロバイダ「"_mb + cspName + "」のmoduleが絶対パスではありません："_mb + module;
        return kAccessDenied;
    }
    // The catalogue's CP932 text becomes the UTF-8 path the caller loads.
    modulePath = platform::Cp932::toUtf8(module);
    return 0;
}
