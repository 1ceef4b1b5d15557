#pragma once
// What tests do to forms as a user would, where Qt's own test tools cannot: commit Japanese text
// into a control as an input method does, and render a form to a PNG file to look at.
#include <filesystem>
#include <string>

class QWidget;

namespace platform {

class Form;

class FormTesting {
  public:
    // Focuses the control and commits `utf8` through an input-method event, so that the byte limit and
    // the character check apply as they do to typing.
    static void commitText(Form& form, int id, const std::string& utf8);
    // Pastes `utf8` through the clipboard into the control, as Ctrl+V does.
    static void paste(Form& form, int id, const std::string& utf8);
    static void click(Form& form, int id);
    // Chooses entry `index` of a drop-down list as the user does (the selection handler runs).
    static void choose(Form& form, int id, int index);
    // Sends a key press to the control with the focus (or to the form).
    static void key(Form& form, int qtKey, int modifiers = 0);
    // Whether the whole control shows: inside every scrolling part round it and inside its window;
    // given a part of the window round it (an embedded page), inside the scrolling parts up to that
    // part and inside the part itself.
    static bool inView(const QWidget* control, const QWidget* part = nullptr);
    // Renders the widget (the form, or the window it stands in) as it would show to a PNG file.
    static bool renderToPng(QWidget& widget, const std::filesystem::path& file);
};

}  // namespace platform
