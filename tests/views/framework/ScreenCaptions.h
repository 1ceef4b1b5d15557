#pragma once
// What a screen calls each of its fields, read from its built widgets as a user reads them: the
// caption standing before the field on its line (or the label right after a field that has none
// before it, the caption line just above, a check box's own text), the heading above the block the
// field stands in, and in a table the label of its line and the head of its column.
#include <string>

namespace platform {
class Form;
}

namespace screen_captions {

struct FieldCaption {
    std::string heading;  // UTF-8, blanks and line breaks removed; empty when there is none
    std::string caption;  // UTF-8, likewise
    std::string row;      // in a table: the label that starts the field's line
    std::string column;   // in a table: the label of the head line above that stands over the field
};

// Lays the form out as it shows, without putting it on the screen, so that columns can be read.
void LayOut(platform::Form& form);

// The caption of control `id` of `form`, as the form shows it now (hidden captions are skipped).
FieldCaption CaptionOf(const platform::Form& form, int id);

// Blanks (half and full width) and line breaks removed and brackets full width: how captions and
// names are compared.
std::string Compact(const std::string& utf8);

}  // namespace screen_captions
