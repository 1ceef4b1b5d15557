#pragma once
// Messages of the XML libraries (UTF-8) become trace text (CP932). A character CP932 cannot hold is
// written "?", so that the rest of the record still reaches the log.
#include <string>
#include <string_view>

std::string Utf8ToTraceText(std::string_view utf8);
