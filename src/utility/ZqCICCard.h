#pragma once
// The IC-card service catalogue: which certification-authority services are registered on this
// machine, which card service provider and key container each one uses, and in which order they
// are listed.
//
// The catalogue is the machine-wide settings file (platform::Settings, SettingsRoot::LocalMachine,
// /etc/xdg/qxzRezud/qxzRezud.ini). A provider names a PKCS#11 module that the program loads and
// runs, so the file is read only while no one but its owner may write it (the settings' rule for
// the whole machine-wide file); a refused file is said in the log. Layout (CP932 texts):
//
//   [Software/qxzRezud/qxzRezud/iccard/<provider>]
//   module=<absolute path of the provider's PKCS#11 module>
//   [Software/qxzRezud/qxzRezud/iccard/<provider>/<certification-authority service>]
//   szKey=<token label>/<key label>      the key container: the card and the key on it
//   szOrder=<decimal list position>
#include <cstdint>
#include <string>
#include <vector>

struct ICCardEntry {
    std::string cspName;     // provider
    std::string caName;      // certification-authority service, as the user sees it
    std::string container;   // empty when "szKey" cannot be read
    std::uint32_t order = 0xFFFFFFFF;  // all bits set when "szOrder" cannot be read
};

class ZqCICCard {
public:
    ZqCICCard();
    virtual ~ZqCICCard();

    // Reads the catalogue unless it already holds an entry; failures only go to the error trace.
    void GetCSP();
    void GetCSPList(std::vector<ICCardEntry>& out) const;

    // The PKCS#11 module of a provider, as an absolute path in the file system's encoding. 0, or
    // the system error code of the failure (the catalogue refused or missing, no absolute path),
    // with `cause` saying which for the error trace (CP932).
    static int GetProviderModule(const std::string& cspName, std::string& modulePath, std::string& cause);

private:
    bool getCSP_CA(const std::string& basePath, const std::string& cspName, std::vector<ICCardEntry>& out);
    bool getCSP_CA_KEY(const std::string& basePath, const std::string& cspName, const std::string& caName,
                       ICCardEntry& entry);

    std::vector<ICCardEntry> m_Entries;
};
