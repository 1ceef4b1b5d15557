#pragma once
// Input-method modes in place of input scopes: Linux has no call that switches a Japanese input
// method into hiragana or katakana, so the requested scope is recorded on the focused control (where
// tests read it) and the control gets the nearest Qt input-method hints.
#include <optional>

class QWidget;

namespace platform {

// The input-scope numbers the program asks for.
inline constexpr int IS_ONECHAR = 30;
inline constexpr int IS_ALPHANUMERIC_FULLWIDTH = 41;
inline constexpr int IS_HIRAGANA = 44;
inline constexpr int IS_KATAKANA_HALFWIDTH = 45;
inline constexpr int IS_KATAKANA_FULLWIDTH = 46;

class InputModes {
  public:
    // Applies `scope` to the widget with the keyboard focus; nothing happens when none has it.
    static void setInputScope(int scope);
    // The scope last applied to `widget`.
    static std::optional<int> inputScope(const QWidget* widget);
};

}  // namespace platform
