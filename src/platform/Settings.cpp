#include "platform/Settings.h"

#include <sys/stat.h>

#include <QSettings>
#include <QStringList>
#include <mutex>
#include <optional>

#include "platform/Cp932.h"
#include "platform/Folders.h"

namespace platform {
namespace {

std::mutex g_mutex;
std::filesystem::path g_paths[2];

// The key's unnamed value is kept under the name .reg files give it.
const QString kDefaultValueName = QStringLiteral("@");

std::size_t rootIndex(SettingsRoot root) {
    return root == SettingsRoot::CurrentUser ? 0 : 1;
}

// CP932 text that does not decode cleanly would name another key or store another value than asked.
std::optional<QString> toQString(const std::string& cp932) {
    QString text = Cp932::toQString(cp932);
    if (text.contains(QChar(0xFFFD))) return std::nullopt;
    return text;
}

// "SOFTWARE\qxzRezud\qxzRezud" -> "SOFTWARE/qxzRezud/qxzRezud".
std::optional<QString> groupOf(const std::string& key) {
    auto group = toQString(key);
    if (group) group->replace(QLatin1Char('\\'), QLatin1Char('/'));
    return group;
}

std::optional<QString> valuePath(const std::string& key, const std::string& name) {
    auto group = groupOf(key);
    auto valueName = name.empty() ? std::optional<QString>(kDefaultValueName) : toQString(name);
    if (!group || !valueName) return std::nullopt;
    return *group + QLatin1Char('/') + *valueName;
}

QString fileOf(SettingsRoot root) {
    return QString::fromStdString(Settings::filePath(root).string());
}

// Anything QSettings does not read back as plain text (a list, a byte array, another variant) is
// a value of another type.
bool isPlainString(const QVariant& value) {
    return value.typeId() == QMetaType::QString;
}

bool readable(const QSettings& settings) {
    return settings.status() == QSettings::NoError;
}

}  // namespace

int Settings::readString(SettingsRoot root, const std::string& key, const std::string& name,
                         std::string& out) {
    auto path = valuePath(key, name);
    if (!path) return FAILED;
    if (refusal(root) != Refusal::None) return REFUSED;
    QSettings settings(fileOf(root), QSettings::IniFormat);
    if (!readable(settings)) return FAILED;
    if (!settings.contains(*path)) return NOT_FOUND;
    QVariant value = settings.value(*path);
    if (!isPlainString(value)) return FAILED;
    auto text = Cp932::fromQString(value.toString());
    if (!text) return FAILED;
    if (text->size() + 1 > MAX_BYTES) return TOO_LONG;
    out = std::move(*text);
    return OK;
}

int Settings::writeString(SettingsRoot root, const std::string& key, const std::string& name,
                          const std::string& value) {
    auto path = valuePath(key, name);
    auto text = toQString(value);
    if (!path || !text) return FAILED;
    QSettings settings(fileOf(root), QSettings::IniFormat);
    if (!readable(settings) || !settings.isWritable()) return FAILED;
    if (settings.contains(*path) && !isPlainString(settings.value(*path))) return FAILED;
    if (value.size() + 1 > MAX_BYTES) return TOO_LONG;
    settings.setValue(*path, *text);
    settings.sync();
    return settings.status() == QSettings::NoError ? OK : FAILED;
}

int Settings::childKeys(SettingsRoot root, const std::string& key, std::vector<std::string>& out) {
    auto group = groupOf(key);
    if (!group) return FAILED;
    if (refusal(root) != Refusal::None) return REFUSED;
    QSettings settings(fileOf(root), QSettings::IniFormat);
    if (!readable(settings)) return FAILED;
    // Sections written by hand as "[a/b/c]" are only found below a group once every section has
    // been parsed.
    settings.allKeys();
    settings.beginGroup(*group);
    if (settings.allKeys().isEmpty()) return NOT_FOUND;
    std::vector<std::string> names;
    for (const QString& child : settings.childGroups()) {
        auto name = Cp932::fromQString(child);
        if (!name) return FAILED;
        names.push_back(std::move(*name));
    }
    out = std::move(names);
    return OK;
}

Settings::Refusal Settings::refusal(SettingsRoot root) {
    if (root != SettingsRoot::LocalMachine) return Refusal::None;
    struct stat st {};
    // A file that is not there is read as empty; one that cannot be looked at fails when read.
    if (::stat(filePath(root).c_str(), &st) != 0) return Refusal::None;
    if (!S_ISREG(st.st_mode)) return Refusal::NotARegularFile;
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) return Refusal::WritableByOthers;
    return Refusal::None;
}

std::filesystem::path Settings::filePath(SettingsRoot root) {
    {
        std::lock_guard lock(g_mutex);
        const auto& path = g_paths[rootIndex(root)];
        if (!path.empty()) return path;
    }
    if (root == SettingsRoot::CurrentUser) return Folders::configFolder() / "qxzRezud.ini";
    return "/etc/xdg/qxzRezud/qxzRezud.ini";
}

void Settings::setFilePath(SettingsRoot root, std::filesystem::path path) {
    std::lock_guard lock(g_mutex);
    g_paths[rootIndex(root)] = std::move(path);
}

}  // namespace platform
