#pragma once
// Helpers shared by the XML loader, schema check and preview tests.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Cp932.h"

extern char** environ;

namespace xml_test {

inline std::filesystem::path dataFolder() {
    return std::filesystem::path(QXZ_TEST_DATA_DIR) / "xmlcheck";
}

inline std::u16string wide(const std::filesystem::path& path) {
    return platform::Cp932::toUtf16(path.string());
}

// A loopback port that records whether anything connected to it: a parser that fetches a DTD,
// an entity or a schema from the network is caught here.
class LoopbackTrap {
  public:
    LoopbackTrap() {
        m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_socket, 16);
        socklen_t length = sizeof address;
        ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~LoopbackTrap() { ::close(m_socket); }
    LoopbackTrap(const LoopbackTrap&) = delete;
    LoopbackTrap& operator=(const LoopbackTrap&) = delete;

    std::string url(const std::string& name) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + "/" + name;
    }
    bool contacted() const {
        int client = ::accept(m_socket, nullptr, nullptr);
        if (client < 0) return false;
        ::close(client);
        return true;
    }

  private:
    int m_socket = -1;
    int m_port = 0;
};

// A 111 KB document whose internal entity of 50 KB is referenced 20,000 times: a parser that
// expands it needs gigabytes and seconds.
inline std::string EntityBomb() {
    std::string xml = "<?xml version='1.0'?>\n<!DOCTYPE TST001 [<!ENTITY e '" + std::string(50 * 1024, 'x') +
                      "'>]>\n<TST001 xmlns='http://www.pelmo.example/XSD/kyotsu' VR='1'><NAME>";
    for (int i = 0; i < 20000; ++i) xml += "&e;";
    return xml + "</NAME><AMOUNT>1</AMOUNT></TST001>";
}

// The process's peak resident memory so far, in kilobytes.
inline long PeakMemoryKb() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// xmllint's verdict on a file, run without a shell: 0 valid, otherwise its exit status.
inline int xmllintSchema(const std::filesystem::path& schema, const std::filesystem::path& xml) {
    std::vector<std::string> arguments = {"xmllint",  "--noout",       "--nonet",
                                          "--schema", schema.string(), xml.string()};
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, "xmllint", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace xml_test
