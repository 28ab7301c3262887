#pragma once
// The finale's counters: the share of the quiz answered right as a whole percentage in the
// current language's number form, and the questions shown so far of all.
#include "game/UI/PanelMiniGame.h"

namespace UI {

class PanelFinale : public PanelMiniGame {
 public:
  // "{0:N0}%" of count / total x 100; "0%" for an empty total.
  void ShowCorrect(int count, int total);
  // "{0} / {1}".
  void ShowQuestions(int count, int total) { ShowCountWithTotal(count, total); }
  std::string FormatPercent(int count, int total) const;
};

}  // namespace UI
