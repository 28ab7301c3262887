#include "testkit/ParamName.h"

namespace Testkit {

std::string ParamName(std::string_view text, std::size_t index) {
  // Long texts (whole documents) are cut: the name is for finding the case, not restating it.
  constexpr std::size_t kMaxLength = 48;
  std::string name;
  for (const char c : text) {
    if (name.size() >= kMaxLength) break;
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (keep) name += c;
    else if (!name.empty() && name.back() != '_') name += '_';
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return (name.empty() ? std::string("case") : name) + "_" + std::to_string(index);
}

}  // namespace Testkit
