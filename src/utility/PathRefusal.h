#pragma once
// A path the program cannot hold exactly (platform::textPath) is refused with one message wherever
// it comes from, a field or a file dialog: message 14 naming it as the file or path name given,
// "指定されたファイル名又はパス名に使用できない文字が含まれています。"
#include <string>
#include <vector>

inline constexpr int kUnheldPathMessage = 14;
// The message's parameters (CP932).
std::vector<std::string> UnheldPathParams();
