#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tolvex {

// Reads a whole text as a signed 32-bit integer: optional leading spaces, then either an
// optional sign and decimal digits, or hexadecimal digits introduced by "$", "x", "X", "0x"
// or "0X". Anything after the number, an empty text, a lone sign or a value that does not
// fit is an error.
std::optional<std::int32_t> readWholeInteger(std::string_view text);

} // namespace tolvex
