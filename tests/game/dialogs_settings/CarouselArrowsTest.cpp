// The arrows of the language and display carousels at either end: the arrow that would lead past
// the end is off and looks it (its disabled picture, no pointer hits), the other one is on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/UI/HorizontalScrollSnap.h"
#include "game/UI/UIButton.h"
#include "tests/game/dialogs_settings/SettingsFixture.h"

namespace SettingsTest {
namespace {

// "on" or "off"; an arrow whose state and look disagree reads "mixed".
std::string Look(const UI::UIButton* arrow) {
  const auto* image = arrow->Owner()->GetComponent<Engine::UI::Image>();
  if (!image) return "no image";
  // Off shows a picture of its own: the arrow's normal one would read as on.
  const bool looksOff =
      image->OverrideSprite() != nullptr && image->OverrideSprite() != image->GetSprite() && !image->RaycastTarget();
  const bool looksOn = image->OverrideSprite() == nullptr && image->RaycastTarget();
  if (arrow->Interactable() && looksOn) return "on";
  if (!arrow->Interactable() && looksOff) return "off";
  return "mixed";
}

struct Step {
  int turns;  // next presses (negative: previous presses) before the look is read
  std::string previous;
  std::string next;
};

struct Case {
  std::string name;
  std::vector<Step> steps;
};

// Over the built pack: the arrows' disabled pictures are generated.
class CarouselArrows : public SettingsFixture, public ::testing::WithParamInterface<Case> {
 protected:
  CarouselArrows() : SettingsFixture(SEEKSCAPE_CONTENT_DIR) {}
  UI::HorizontalScrollSnap* Snap() {
    if (GetParam().name == "languages") return languages->DialogView()->ScrollSnap();
    return video->DialogView()->QualityScrollSnap();
  }
  void Open() {
    if (GetParam().name == "languages") {
      OpenAndSettle(*languages);
    } else {
      OpenAndSettle(*video);
    }
  }
};

TEST_P(CarouselArrows, TheArrowPastAnEndIsOffAndLooksIt) {
  Open();
  UI::HorizontalScrollSnap* snap = Snap();
  ASSERT_NE(snap, nullptr);
  for (const Step& step : GetParam().steps) {
    for (int i = 0; i < std::abs(step.turns); ++i) {
      Click(step.turns > 0 ? snap->nextButton.Get() : snap->prevButton.Get());
      // The glide lands on its page in about a second.
      stepper.Seconds(1.5f);
    }
    SCOPED_TRACE("after " + std::to_string(step.turns) + " turns, on page " + std::to_string(snap->CurrentScreen()));
    EXPECT_EQ(Look(snap->prevButton.Get()), step.previous);
    EXPECT_EQ(Look(snap->nextButton.Get()), step.next);
  }
}

// The language carousel opens on English, the first of two pages; the display one on High, the
// fourth of six.
INSTANTIATE_TEST_SUITE_P(Carousels, CarouselArrows,
                         ::testing::Values(Case{"languages", {{0, "off", "on"}, {1, "on", "off"}, {1, "on", "off"}, {-1, "off", "on"}}},
                                           Case{"video", {{0, "on", "on"}, {2, "on", "off"}, {-5, "off", "on"}}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace SettingsTest
