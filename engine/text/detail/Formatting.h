#pragma once
// The value formatters behind Format and ToString.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/Culture.h"
#include "engine/text/DateTime.h"

namespace Engine::Text::Detail {

struct IntegerValue {
  bool negative = false;
  std::uint64_t magnitude = 0;
  std::uint64_t bits = 0;  // two's complement, for hexadecimal
  bool narrow = false;     // made from 32 bits or less
};

void AppendInteger(std::string& out, const IntegerValue& value, std::string_view format, const NumberFormat& nf);
void AppendFloating(std::string& out, double value, bool single, std::string_view format, const NumberFormat& nf);
void AppendDateTime(std::string& out, const DateTime& value, std::string_view format, const DateTimeFormat& dates);

}  // namespace Engine::Text::Detail
