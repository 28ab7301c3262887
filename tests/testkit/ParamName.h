#pragma once
// Readable names for parameterized tests. A test name may hold letters, digits and underscores
// only and must be unique in its suite: the case's text is cleaned and the case's index follows it
// ("0_5_3"). (The generator is made again for every name, so it cannot remember names given.)
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace Testkit {

// "{0,5}" at index 3 -> "0_5_3"; an empty text gives "case_3".
std::string ParamName(std::string_view text, std::size_t index);

// A name generator for INSTANTIATE_TEST_SUITE_P from a function of the parameter to its text.
template <class Describe>
auto NameBy(Describe describe) {
  return [describe](const auto& info) { return ParamName(describe(info.param), info.index); };
}

// Names from the parameter as the suite prints it (its PrintTo or operator<<).
inline auto PrintedName() {
  return NameBy([](const auto& param) { return ::testing::PrintToString(param); });
}

}  // namespace Testkit
