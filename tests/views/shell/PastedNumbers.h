#pragma once
// What users paste into number fields that is no number of the field, and what every number field
// does with it: a text the program can hold goes in whole and the page's check refuses it on the
// field with the field's message; a text it cannot hold is refused at the paste (message 92) and the
// field keeps what it had. Neither is ever stored as another number, and a number pasted still goes
// through.
#include <functional>
#include <string>
#include <vector>

#include "views/framework/ScreenItemDef.h"

namespace platform {
class Form;
}

namespace pasted_numbers {

// A text pasted that is no number of the field, and the box the field's check shows for it (UTF-8).
struct Case {
    const char* pasted;
    std::string message;
};

struct Field {
    platform::Form* form;  // where the field stands
    int id;
    std::string valid;            // UTF-8, a value the check accepts
    std::function<void()> check;  // the user's move that checks the page (a button, a page move)
    std::vector<Case> cases;
};

// Pastes `utf8` over the field's whole text, as a user who selects it all and presses Ctrl+V.
void PasteOver(platform::Form& form, int id, const std::string& utf8);
// Runs every case on the field, and pastes of what the program cannot hold (an emoji, a zero-width
// space, a line break inside); the field ends holding its valid value, pasted and accepted.
void ExpectEveryNonNumberRefused(const Field& field);
// The first control of every edit row of a screen's item table.
std::vector<int> EditsOf(const std::vector<ScreenItemDef>& items);
// A number field that takes digits alone, holding "-0" (zero, but no number of such a field): typed,
// the minus sign does not go in; pasted, the text goes in whole, and each of `checks` (the user's
// moves that check the page) refuses it with the one box `message` (UTF-8), marks the field and
// focuses it. The field is left holding "-0".
void ExpectMinusZeroRefused(platform::Form& form, int id, const std::vector<std::function<void()>>& checks,
                            const std::string& message);
// Every number field among `ids` that the user can reach on `form` (a valid page): "a" pasted over
// its text goes in, and `check` refuses it with a box of the field's own (never the system error)
// that marks the field; the field's text is put back afterwards. `tried` counts the fields tried.
void ExpectEveryNumberFieldRefusesALetter(platform::Form& form, const std::vector<int>& ids,
                                          const std::function<void()>& check, int& tried);

}  // namespace pasted_numbers
