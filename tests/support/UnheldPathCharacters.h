#pragma once
// Characters a path cannot carry through the program exactly: each would be dropped or turned into
// another character on the way to CP932, so "x" + character + "y" would name the file "xy" or
// another one. Path fields and file dialogs must refuse every one of them.
#include <string>
#include <vector>

namespace testing_support {

struct UnheldPathCharacter {
    const char* what;
    std::string inserted;  // UTF-8
};

inline const std::vector<UnheldPathCharacter>& UnheldPathCharacters() {
    static const std::vector<UnheldPathCharacter> characters = {
        {"an emoji", "\U0001F600"},       {"a character outside the BMP", "\U00020BB7"},
        {"a zero-width space", "\u200B"}, {"NUL", std::string(1, '\0')},
        {"a line break", "\n"},           {"the yen sign", "\u00A5"},
    };
    return characters;
}

}  // namespace testing_support
