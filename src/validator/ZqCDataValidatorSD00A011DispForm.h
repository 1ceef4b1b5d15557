#pragma once
// The report file chosen for display on the trade report's main screen. It is checked exactly as on
// the general main screen: a readable XML file whose root element and form version the form
// catalogue lists, named under "電子的控除証明書等ファイルの選択" in the message.
#include "validator/ZqCDataValidatorSD00A010DispForm.h"

class ZqCDataValidatorSD00A011DispForm : public ZqCDataValidatorSD00A010DispForm {};
