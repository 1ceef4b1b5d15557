#pragma once
// Shows an error record as the screens do: the record's text in a box with the style that the
// message catalogue gives its message number. A record without an item (key 0) stands for a failure
// already shown as a system error and shows nothing.
#include "utility/ErrorInfo.h"

class QWidget;

// The title of every screen's error box; the donation-deduction pages carry their own.
extern const char* const kErrorBoxTitle;  // UTF-8

// Throws std::out_of_range when the catalogue has no such message number, as the lookup of the style
// does; the handler's guard reports it. Returns whether a box was shown.
bool ShowErrorInfo(QWidget* owner, const ErrorInfo& error, const char* titleUtf8 = kErrorBoxTitle);
// The box of any record that carries a message, whatever its item: the signing run's own failures
// (a signature or a file that failed, the system error's code) name no item and have been shown
// nowhere else.
bool ShowErrorRecord(QWidget* owner, const ErrorInfo& error, const char* titleUtf8 = kErrorBoxTitle);
