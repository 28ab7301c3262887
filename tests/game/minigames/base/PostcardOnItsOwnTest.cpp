// The postcard after a mini-game opened on its own, with no location current: it shows the state
// of the level set's first location (the harbor's Maine), named and pictured, in the player's
// language, and no frame of the way there and on to the main menu shows a key or an unfilled text.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "MiniGameRun.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Controllers/Dialogs/DialogMiniGameComplete.h"
#include "game/UI/Localize.h"
#include "game/Views/Postcard.h"
#include "testkit/UnfilledTexts.h"

namespace MiniGameTest {
namespace {

struct Texts {
  std::string title, motto, capital, largestCity, admitted;
  bool operator==(const Texts&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Texts& t) {
    return out << t.title << " | " << t.motto << " | " << t.capital << " | " << t.largestCity << " | " << t.admitted;
  }
};

class PostcardOnItsOwn : public MiniGameRun, public ::testing::WithParamInterface<std::string> {
 public:
  Views::Postcard* Postcard() {
    Engine::Scene* scene = stepper.Runtime().Scenes().GetSceneByName("postcard");
    Engine::SceneObject* view = scene ? scene->Find("Canvas/View") : nullptr;
    return view ? view->GetComponent<Views::Postcard>() : nullptr;
  }
};

TEST_P(PostcardOnItsOwn, ShowsTheFirstLocationsStateNamedAndPictured) {
  const std::string language = GetParam();
  Boot();
  ASSERT_TRUE(localization.SetCurrentLanguageCode(language));
  Testkit::UnfilledTexts watch(stepper);
  ASSERT_TRUE(OpenDirectly());
  ASSERT_TRUE(PlayToTheWin());
  auto& win = *ProjectContainer().Resolve<Controllers::DialogMiniGameComplete>();
  ASSERT_TRUE(WaitOpen(win));
  stepper.Seconds(2);
  win.Close(false);
  ASSERT_TRUE(StepUntil([&] { return Postcard() && Postcard()->CanvasGroup()->Alpha() == 1; }));

  const Views::Postcard& card = *Postcard();
  const Texts shown{card.stateTitle->Target()->GetText(), card.moto->GetText(), card.stateCapital->Target()->GetText(),
                    card.largestCity->Target()->GetText(), card.adminDate->Target()->GetText()};
  const bool english = language == "en-US";
  EXPECT_EQ(shown, (Texts{"Maine", "'Dirigo'", "Augusta", "Portland", english ? "March 15, 1820" : "15. März 1820"}));
  for (const Engine::UI::Image* picture : {card.background.Get(), card.state.Get(), card.stamp.Get()})
    EXPECT_NE(picture->GetSprite(), nullptr) << picture->Owner()->Name();
  EXPECT_EQ(card.state->GetSprite(), Engine::Resources::Load<Engine::Sprite>("Locations/harbor/state"));

  // On to the main menu, which a level opened on its own returns to.
  ASSERT_TRUE(StepUntil([&] { return !stepper.Runtime().Scenes().GetIsSceneLoaded("postcard"); }));
  stepper.Seconds(2);
  EXPECT_TRUE(stepper.Runtime().Scenes().GetIsSceneLoaded("mainMenu"));
  EXPECT_TRUE(watch.Findings().empty()) << watch.Describe();
  EXPECT_TRUE(watch.GetHasDrawn("Augusta")) << "the watch saw the postcard";
}

INSTANTIATE_TEST_SUITE_P(Languages, PostcardOnItsOwn, ::testing::Values(std::string("en-US"), std::string("de")),
                         [](const auto& info) { return info.param == "de" ? std::string("German") : std::string("English"); });

}  // namespace
}  // namespace MiniGameTest
