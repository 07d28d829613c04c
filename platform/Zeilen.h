// A list of text lines: the lines of a memo, each 8-bit code page 1252 text
// that comes back exactly as it was appended.
#pragma once

#include <string>
#include <vector>

using TZeilen = std::vector<std::string>;
