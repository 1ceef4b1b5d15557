// A smart card set up as the README's worked example says, word for word, and every set-up mistake
// on the sign-and-save road: the message the user is shown, the folder left as it was, and the
// line in the day's log that names the cause, without the PIN anywhere.
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

#include "platform/Clock.h"
#include "platform/FormTesting.h"
#include "platform/PasswordPrompt.h"
#include "platform/Settings.h"
#include "utility/ErrorTraceTesting.h"
#include "views/main/ZqCD010View.h"
#include "views/shell/SignAndSaveTestSupport.h"
#include "views/shell/ZqCDeductionApp.h"

using namespace shell_test;

namespace {

constexpr int kServiceCombo = 1025;
constexpr int kFolderField = 1015;
const std::string kCatalogueBase = "Software/qxzRezud/qxzRezud/iccard/";

// The worked example of the README's smart-card section: its commands and its ini block.
struct ReadmeExample {
    std::string commands;
    std::string ini;
};

// The body of the first fenced block of `info` in `section`; empty when there is none.
std::string fencedBlock(const std::string& section, const std::string& info) {
    const std::string open = "\n```" + info + "\n";
    std::size_t start = section.find(open);
    if (start == std::string::npos) return "";
    start += open.size();
    std::size_t end = section.find("\n```\n", start - 1);
    return end == std::string::npos ? "" : section.substr(start, end + 1 - start);
}

ReadmeExample readReadmeExample() {
    const std::string readme = testing_support::ReadFile(fs::path(QXZ_SOURCE_DIR) / "README.md");
    const std::string heading = "\n## Signing with a smart card\n";
    std::size_t start = readme.find(heading);
    if (start == std::string::npos) return {};
    std::size_t end = readme.find("\n## ", start + heading.size());
    const std::string section = readme.substr(start, end == std::string::npos ? end : end - start);
    return {fencedBlock(section, "sh"), fencedBlock(section, "ini")};
}

// A certification service as the ini block names it: "[…/iccard/<provider>/<service>]".
struct Service {
    std::string name;
    std::string token;
    std::string key;
    long order = 0;
};

// The services of the ini block in list order, read as a person reads the text.
std::vector<Service> servicesOf(const std::string& ini) {
    std::vector<Service> services;
    std::istringstream lines(ini);
    std::string line;
    Service* current = nullptr;
    while (std::getline(lines, line)) {
        if (line.starts_with("[")) {
            current = nullptr;
            // However the part before it is spelled: the program is to agree with the text.
            const std::string section = line.substr(1, line.find(']') - 1);
            const std::size_t base = section.find("/iccard/");
            if (base == std::string::npos) continue;
            const std::string path = section.substr(base + 8);
            if (path.find('/') == std::string::npos) continue;
            services.push_back({path.substr(path.find('/') + 1), "", "", 0});
            current = &services.back();
        } else if (current && line.starts_with("szKey=")) {
            const std::string value = line.substr(6);
            current->token = value.substr(0, value.find('/'));
            current->key = value.substr(value.find('/') + 1);
        } else if (current && line.starts_with("szOrder=")) {
            current->order = std::stol(line.substr(8));
        }
    }
    std::stable_sort(services.begin(), services.end(),
                     [](const Service& a, const Service& b) { return a.order < b.order; });
    return services;
}

// SOFTHSM2_CONF for the test's own tokens again when the case ends.
class SoftHsmConfiguration {
  public:
    explicit SoftHsmConfiguration(const std::string& conf) {
        if (const char* was = std::getenv("SOFTHSM2_CONF")) m_was = was;
        ::setenv("SOFTHSM2_CONF", conf.c_str(), 1);
    }
    ~SoftHsmConfiguration() { ::setenv("SOFTHSM2_CONF", m_was.c_str(), 1); }
    SoftHsmConfiguration(const SoftHsmConfiguration&) = delete;
    SoftHsmConfiguration& operator=(const SoftHsmConfiguration&) = delete;

  private:
    std::string m_was;
};

// Every file of a folder with its content.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = testing_support::ReadFile(entry.path());
    return files;
}

// The result CSV's name for a run at `time`, local time.
std::string resultCsvAt(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &local);
    return std::string("保存結果_") + stamp + ".csv";
}

class SmartCardSetup : public SignAndSaveScreen {
  protected:
    // Makes `ini` the machine-wide settings file, with `mode`.
    void useCatalogue(const std::string& ini, fs::perms mode = fs::perms(0644)) {
        const fs::path file = m_temp.path() / "machine.ini";
        testing_support::WriteFile(file, ini);
        fs::permissions(file, mode);
        platform::Settings::setFilePath(platform::SettingsRoot::LocalMachine, file);
    }

    std::vector<std::string> listedServices(ZqCD010View& view) {
        std::vector<std::string> items;
        for (int i = 0; i < view.itemCount(kServiceCombo); ++i)
            items.push_back(U8(view.itemText(kServiceCombo, i)));
        return items;
    }

    // Saves into m_out with `service` (UTF-8; none when empty) chosen and `pins` as the answers to
    // the prompt.
    void saveWith(ZqCD010View& view, const std::string& service,
                  std::vector<std::optional<std::string>> pins) {
        if (!service.empty()) {
            const auto items = listedServices(view);
            auto at = std::find(items.begin(), items.end(), service);
            ASSERT_NE(at, items.end()) << service;
            platform::FormTesting::choose(view, kServiceCombo, static_cast<int>(at - items.begin()));
        }
        if (view.text(kFolderField).empty())
            platform::FormTesting::commitText(view, kFolderField, m_out.string());
        platform::PasswordPromptScript::start(std::move(pins));
        takeBoxes();
        Save(view);
    }
};

// The README's commands run as printed, but for the folder they name at their top; its ini block
// is the machine-wide file as printed. Each service it lists then signs delivery files that
// verify with the certificate its key shares its ID with on the token.
TEST_F(SmartCardSetup, TheReadmesWorkedExampleSignsWithEachOfItsServices) {
    const ReadmeExample example = readReadmeExample();
    ASSERT_FALSE(example.commands.empty()) << "the README's smart-card section has its commands";
    ASSERT_FALSE(example.ini.empty()) << "the README's smart-card section has its ini block";

    // The folder is the one thing the test puts in: the commands' first line names it.
    const std::string first = example.commands.substr(0, example.commands.find('\n'));
    ASSERT_TRUE(first.starts_with("card=")) << first;
    const fs::path conf = m_temp.path() / "conf-path";
    const std::string script = "card=" + (m_temp.path() / "card").string() +
                               example.commands.substr(first.size()) + "printf '%s' \"$SOFTHSM2_CONF\" > " +
                               conf.string() + "\n";
    std::string output;
    ASSERT_EQ(signing_test::Run("bash", {"-e", "-c", script}, &output), 0) << output;
    SoftHsmConfiguration token(testing_support::ReadFile(conf));

    std::smatch pin;
    ASSERT_TRUE(std::regex_search(example.commands, pin, std::regex(R"((?:^|\s)--pin\s+(\S+))")));
    const std::vector<Service> services = servicesOf(example.ini);
    ASSERT_FALSE(services.empty());
    useCatalogue(example.ini);
    // Read off the token before the program's runs use it.
    std::map<std::string, signing_test::Credential> certificates;
    for (const Service& service : services) {
        certificates[service.name] = signing_test::TokenCertificate(service.token, service.key, pin[1].str(),
                                                                    m_temp.path() / (service.key + ".pem"));
    }

    // The certificates are valid from the moment the commands made them: the clock stands still
    // from now on instead of at the day the other cases pin.
    const auto now = std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
    platform::Clock::setSource([now] { return now; });
    ZqCD010View& view = openAfterConversion();
    std::vector<std::string> expected = {""};
    for (const Service& service : services) expected.push_back(service.name);
    EXPECT_EQ(listedServices(view), expected);
    for (const Service& service : services) {
        SCOPED_TRACE(service.name);
        fs::remove_all(m_out);
        fs::create_directories(m_out);
        saveWith(view, service.name, {pin[1].str()});
        for (const auto& box : takeBoxes()) ADD_FAILURE() << U8(box.text);
        EXPECT_EQ(platform::PasswordPromptScript::shown().size(), 1u)
            << "the PIN is asked when saving starts";
        expectSignedLifeFiles(certificates[service.name], resultCsvAt(now));
    }
}

// Each mistake in setting a card up shows the message the user is always shown for it, leaves the
// output folder as it was, and leaves a line in the day's log that names the cause.
TEST_F(SmartCardSetup, EachSetUpMistakeShowsItsMessageKeepsTheFolderAndLogsItsCause) {
    const std::string wrongPin = "Wrong-PIN-6071";
    const std::string provider =
        "[" + kCatalogueBase + "SoftHSM]\nmodule=" + signing_test::kSoftHsmModule + "\n";
    auto service = [](const std::string& providerName, const std::string& szKey) {
        return "[" + kCatalogueBase + providerName + "/テスト認証局]\nszKey=" + szKey + "\nszOrder=1\n";
    };
    struct Case {
        const char* name;
        std::string ini;
        fs::perms mode;
        bool listed;  // the service can be chosen
        std::vector<std::optional<std::string>> pins;
        int msgNo;
        std::vector<std::string> params;
        std::vector<std::string> cause;
    };
    const std::string catalogueFile = (m_temp.path() / "machine.ini").string();
    const std::vector<Case> cases = {
        {"a module that cannot be loaded",
         "[" + kCatalogueBase + "Missing]\nmodule=/nonexistent/libqxz-missing.so\n" +
             service("Missing", "qxz-card/sign-key"),
         fs::perms(0644), true, {}, 1, {},
         {"PKCS#11モジュール「/nonexistent/libqxz-missing.so」を読み込めません：",
          "libqxz-missing.so: cannot open shared object file"}},
        {"an ini that group members may write", provider + service("SoftHSM", "qxz-card/sign-key"),
         fs::perms(0664), false, {}, 11, {"認証局サービス名"},
         {"設定ファイルを安全のため読み込みません：" + catalogueFile +
          "（グループまたはその他のユーザーが書き込めます）"}},
        {"a token that is not there", provider + service("SoftHSM", "no-such-card/sign-key"),
         fs::perms(0644), true, {}, 37, {}, {"ラベル「no-such-card」のトークンがありません"}},
        {"a key that is not there", provider + service("SoftHSM", "qxz-card/no-such-key"),
         fs::perms(0644), true, {std::string(kPin)}, 23, {},
         {"トークン「qxz-card」にラベル「no-such-key」の鍵がありません"}},
        {"a PIN the card refuses", provider + service("SoftHSM", "qxz-card/sign-key"),
         fs::perms(0644), true, {wrongPin}, 37, {},
         {"トークン「qxz-card」がPINを拒否しました（CKR_PIN_INCORRECT）"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_out);
        fs::create_directories(m_out);
        testing_support::WriteFile(m_out / "生命保険料控除証明書_00001.xml", "kept");
        const auto before = snapshot(m_out);
        useCatalogue(c.ini, c.mode);
        testing_support::LogWatch log;

        ZqCD010View& view = openAfterConversion();
        EXPECT_EQ(listedServices(view).size(), c.listed ? 2u : 1u);
        saveWith(view, c.listed ? kCardService : "", c.pins);

        const auto boxes = takeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        const std::string shown = U8(boxes[0].text);
        std::vector<std::string> params = c.params;
        if (c.msgNo == 1) {
            // The system error's code names the signer's site and the provider's result.
            const std::size_t open = shown.find("＜") + std::string("＜").size();
            const std::string code = shown.substr(open, shown.find("＞") - open);
            EXPECT_TRUE(code.starts_with("ZqCXMLSigner-A") && code.ends_with("--2146893794")) << code;
            EXPECT_NE(log.added().find(code), std::string::npos) << "the log's trace carries the same code";
            params = {code};
        }
        EXPECT_EQ(shown, messageUtf8(c.msgNo, params));
        EXPECT_EQ(platform::PasswordPromptScript::shown().size(), c.pins.size())
            << "a PIN is asked once at most";
        EXPECT_EQ(snapshot(m_out), before) << "the folder is left as it was";

        const std::string logged = log.added();
        for (const std::string& cause : c.cause)
            EXPECT_NE(logged.find(cause), std::string::npos) << cause << "\n" << logged;
        const std::string pending = U8(PeekErrorTrace());
        for (const std::string& secret : {wrongPin, std::string(kPin)}) {
            EXPECT_EQ(logged.find(secret), std::string::npos) << secret;
            EXPECT_EQ(pending.find(secret), std::string::npos) << secret;
            EXPECT_EQ(shown.find(secret), std::string::npos) << secret;
        }
        m_app->ExitInstance();
        m_app.reset();
    }
}

}  // namespace
