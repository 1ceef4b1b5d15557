#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <memory>

namespace platform {
namespace {

// Only Qt's base module shows texts in this program.
const char* const kCatalogue = "qtbase_ja.qm";

std::filesystem::path g_folder;
QPointer<QTranslator> g_installed;

}  // namespace

std::filesystem::path QtTranslations::catalogue() {
    const std::filesystem::path folder =
        g_folder.empty()
            ? std::filesystem::path(
                  QFile::encodeName(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).toStdString())
            : g_folder;
    return folder / kCatalogue;
}

bool QtTranslations::install() {
    // Qt's dates and numbers as well, whatever the user's locale.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    if (g_installed) {
        QCoreApplication::removeTranslator(g_installed);
        delete g_installed.data();
    }
    const QString file = QFile::decodeName(catalogue().c_str());
    // Without the file the loader would try shorter names (an untranslated qtbase.qm) in its place.
    if (!QFile::exists(file)) return false;
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(file)) return false;
    QCoreApplication::installTranslator(translator.get());
    g_installed = translator.release();
    return true;
}

void QtTranslations::setFolder(const std::filesystem::path& folder) {
    g_folder = folder;
}

}  // namespace platform
