#pragma once
// Qt's own texts (the file and folder dialogs, the standard buttons of its questions, the edit menu
// of every text field) in Japanese like the rest of the program, whatever the user's locale: Qt's
// Japanese catalogue, installed in the application at start, and Japanese as the default locale of
// the dates and numbers Qt writes.
#include <filesystem>

namespace platform {

class QtTranslations {
  public:
    // Makes Japanese the default locale, loads the catalogue and installs it in place of one
    // installed before; false when it cannot be read, and Qt's texts are then its English ones. On
    // the UI thread.
    static bool install();
    // The file install reads.
    static std::filesystem::path catalogue();
    // Tests point the folder elsewhere; empty: Qt's own translations folder.
    static void setFolder(const std::filesystem::path& folder);
};

}  // namespace platform
