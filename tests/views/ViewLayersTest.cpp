// The screens stand on three floors and every include runs downward: the shell on top may include
// anything; a family of screens only itself and the shared floor; the shared floor only itself.
// These tests read the includes of src/views and name every arrow that runs the other way.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "support/TestEnvironment.h"

namespace {

namespace fs = std::filesystem;

const std::string kFloor = "framework";
const std::string kShell = "shell";

// Why a file of folder `from` may not include a file of folder `to` (folders below views/); empty
// when the include runs downward or stays in its folder.
std::string WrongWay(const std::string& from, const std::string& to) {
    if (from == to || from == kShell || to == kFloor) return "";
    if (from == kFloor)
        return to == kShell ? "the shared floor includes the shell" : "the shared floor includes a family";
    return to == kShell ? "a family includes the shell" : "a family includes another family";
}

// "<file>:<line>: <include> (<why>)" for every include under `views` that runs the wrong way, files
// in the order of their paths.
std::vector<std::string> WrongArrows(const fs::path& views) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(views)) {
        const fs::path& path = entry.path();
        if (entry.is_regular_file() && (path.extension() == ".h" || path.extension() == ".cpp"))
            files.push_back(path);
    }
    std::sort(files.begin(), files.end());
    std::vector<std::string> wrong;
    for (const fs::path& file : files) {
        const fs::path relative = file.lexically_relative(views);
        const std::string from = relative.begin()->string();
        if (std::distance(relative.begin(), relative.end()) < 2) {
            wrong.push_back(relative.string() + " (on no floor)");
            continue;
        }
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            const std::string included = match[1];
            std::string why;
            if (included.rfind("views/", 0) == 0) {
                const std::string rest = included.substr(6);
                why = WrongWay(from, rest.substr(0, rest.find('/')));
            } else if (included.find("..") != std::string::npos) {
                why = "a path that climbs out of its folder";
            }
            if (!why.empty())
                wrong.push_back(relative.string() + ":" + std::to_string(number) + ": " + included + " (" +
                                why + ")");
        }
    }
    return wrong;
}

TEST(ViewLayers, EveryArrowThatRunsUpwardOrAcrossIsNamed) {
    testing_support::TempFolder temp;
    const fs::path views = temp.path() / "views";
    const std::vector<std::pair<std::string, std::string>> files = {
        {"framework/Base.h", "#include \"views/framework/Other.h\"\n#include \"platform/Form.h\"\n"},
        {"framework/Base.cpp", "#include \"views/main/Screen.h\"\n  #  include  \"views/shell/App.h\"\n"},
        {"main/Screen.h", "#include \"views/framework/Base.h\"\n#include \"Local.h\"\n"},
        {"main/Screen.cpp", "#include \"views/main/Screen.h\"\n#include \"views/insurance/Input.h\"\n"},
        {"insurance/Input.cpp",
         "// #include \"views/shell/App.h\" is not an include\n#include \"views/shell/App.h\"\n"},
        {"insurance/Input.h", "#include \"../main/Screen.h\"\n"},
        {"shell/App.cpp",
         "#include \"views/main/Screen.h\"\n#include \"views/insurance/Input.h\"\n"
         "#include \"views/framework/Base.h\"\n"},
        {"Loose.cpp", ""},
    };
    for (const auto& [name, text] : files) {
        fs::create_directories((views / name).parent_path());
        testing_support::WriteFile(views / name, text);
    }
    const std::vector<std::string> expected = {
        "Loose.cpp (on no floor)",
        "framework/Base.cpp:1: views/main/Screen.h (the shared floor includes a family)",
        "framework/Base.cpp:2: views/shell/App.h (the shared floor includes the shell)",
        "insurance/Input.cpp:2: views/shell/App.h (a family includes the shell)",
        "insurance/Input.h:1: ../main/Screen.h (a path that climbs out of its folder)",
        "main/Screen.cpp:2: views/insurance/Input.h (a family includes another family)",
    };
    EXPECT_EQ(WrongArrows(views), expected);
}

TEST(ViewLayers, NoIncludeOfTheScreensRunsUpwardOrAcross) {
    const fs::path views = fs::path(QXZ_SOURCE_DIR) / "src" / "views";
    ASSERT_TRUE(fs::is_directory(views / kFloor));
    ASSERT_TRUE(fs::is_directory(views / kShell));
    const std::vector<std::string> wrong = WrongArrows(views);
    std::string list;
    for (const std::string& arrow : wrong) list += "\n  " + arrow;
    EXPECT_TRUE(wrong.empty()) << "includes that run the wrong way:" << list;
}

}  // namespace
