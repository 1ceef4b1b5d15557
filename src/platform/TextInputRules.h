#pragma once
// What a user may put into an edit control: characters CP932 can hold, within the control's byte
// limit and cut at a whole character; a line break (CR LF, two bytes) only in a multi-line field. A
// whole field (a path, a password) drops nothing: it takes an insertion whole or, over its limit, not
// at all, and its screen refuses what it cannot use. What a number field lets be typed is the
// field's own (NumberLineEdit).
#include <QString>

namespace platform {

class TextInputRules {
  public:
    enum class Field { SingleLine, MultiLine, Whole };

    // The part of `typed` the field takes when `budget` bytes are left (negative: no limit).
    static QString admit(const QString& typed, int budget, Field field);
    // CP932 bytes of `text`; a multi-line field counts a line break ("\n" inside Qt) as CR LF.
    static int byteLength(const QString& text, Field field);
};

}  // namespace platform
