#pragma once
// The answer of a yes/no question.
#include <string_view>

namespace Controllers {

enum class DialogResult { No = 0, Yes = 1 };

constexpr std::string_view ToString(DialogResult result) { return result == DialogResult::Yes ? "Yes" : "No"; }

}  // namespace Controllers
