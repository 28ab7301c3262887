#pragma once
// Watches what every frame draws for texts a player must never see: a parameter left unfilled
// ("{[VALUE]} of {[TOTAL]}") or a term's key shown for want of its text ("STATE__STATE_CAPITAL").
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "testkit/Stepper.h"

namespace Testkit {

class UnfilledTexts {
 public:
  struct Finding {
    std::string text;
    std::uint64_t frame;  // the first frame that drew it
  };

  // Watches `stepper`'s frames from now until this object goes.
  explicit UnfilledTexts(Stepper& stepper);
  ~UnfilledTexts();
  UnfilledTexts(const UnfilledTexts&) = delete;
  UnfilledTexts& operator=(const UnfilledTexts&) = delete;

  // Each such text once, in the order it first showed (a text is judged the first time it is
  // drawn).
  const std::vector<Finding>& Findings() const { return findings_; }
  // Frames drawn, and text runs among them, since the watch began.
  int Frames() const { return frames_; }
  long TextRuns() const { return runs_; }
  // Whether some frame drew exactly `text` as one run.
  bool GetHasDrawn(const std::string& text) const { return drawn_.count(text) > 0; }
  // "{[" anywhere, or the whole text shaped like a key (upper-case words joined by underscores).
  static bool GetIsUnfilled(std::string_view text);
  // The findings one a line, for a failure message.
  std::string Describe() const;

 private:
  Stepper& stepper_;
  std::vector<Finding> findings_;
  std::set<std::string, std::less<>> drawn_;
  int frames_ = 0;
  long runs_ = 0;
};

}  // namespace Testkit
