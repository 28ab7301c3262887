/*
 * Hooks the stepper's frame callback and judges each distinct text once, with the set of drawn
 * texts filtering out repeats.
 */
#include "testkit/UnfilledTexts.h"

#include <regex>
#include <sstream>

namespace Testkit {

UnfilledTexts::UnfilledTexts(Stepper& stepper) : stepper_(stepper) {
  stepper_.WatchFrames([this](const Engine::Render::DrawList& list) {
    ++frames_;
    for (const Engine::Render::TextRun& run : list.texts) {
      ++runs_;
      // Each text is judged once, the first time it is drawn.
      if (drawn_.find(run.utf8) != drawn_.end()) continue;
      drawn_.insert(run.utf8);
      if (GetIsUnfilled(run.utf8)) findings_.push_back({run.utf8, list.frame});
    }
  });
}

// The callback captures this, so it is taken off here; the stepper must outlive this object.
UnfilledTexts::~UnfilledTexts() { stepper_.WatchFrames(nullptr); }

bool UnfilledTexts::GetIsUnfilled(std::string_view text) {
  if (text.find("{[") != std::string_view::npos) return true;
  // At least one underscore between words is required: STATE__CAPITAL matches, OK does not.
  static const std::regex key("\\s*[A-Z0-9]+(_+[A-Z0-9]+)+\\s*");
  return std::regex_match(text.begin(), text.end(), key);
}

std::string UnfilledTexts::Describe() const {
  std::ostringstream out;
  for (const Finding& f : findings_) out << "frame " << f.frame << ": \"" << f.text << "\"\n";
  return out.str();
}

}  // namespace Testkit
