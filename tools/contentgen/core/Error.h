#pragma once

#include <stdexcept>
#include <string>

namespace ContentGen {

// A bad description or a failed write; the message says which entry and why.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace ContentGen
