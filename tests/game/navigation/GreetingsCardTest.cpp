// The loading card's decorations: one colour's set per visit, and a card authored without any
// colour shows none instead of drawing from an empty list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/Views/Greetings.h"
#include "testkit/Stepper.h"

namespace {

// Builds a card object with one child image per decoration name, activates it, and reads back
// which children are still active. The images vector keeps creation order, so Shown() returns
// names in that order and the exact list comparisons in the tests depend on it.
class GreetingsCard : public ::testing::Test {
 protected:
  // A card with a decoration per name, made inactive so its set-up runs on activation.
  Views::Greetings* MakeCard(const std::vector<std::string>& decorations, const std::vector<std::string>& colours) {
    Engine::SceneObject* root = Engine::SceneObject::Create("Card", nullptr, true);
    root->SetActive(false);
    root->AddComponent<Engine::UI::CanvasGroup>();
    auto* card = root->AddComponent<Views::Greetings>();
    card->colours = colours;
    for (const std::string& name : decorations) {
      Engine::SceneObject* decoration = Engine::SceneObject::Create(name, root, true);
      images.push_back(decoration);
      card->images.emplace_back(decoration->AddComponent<Engine::UI::Image>());
    }
    // Colours and images are already filled in here; activating earlier would run the set-up on
    // empty lists.
    root->SetActive(true);
    return card;
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    for (const Engine::SceneObject* image : images)
      if (image->ActiveSelf()) names.push_back(image->Name());
    return names;
  }

  Testkit::Stepper stepper;
  std::vector<Engine::SceneObject*> images;
};

TEST_F(GreetingsCard, ShowsTheDecorationsOfOneColourAndStartsTransparent) {
  Views::Greetings* card = MakeCard({"DecorRed1", "DecorBlue1", "DecorRed2", "DecorGreen1"}, {"Red", "Blue", "Green"});
  EXPECT_EQ(card->CanvasGroup()->Alpha(), 0);
  const std::string picked = card->ShownColour();
  // The picked colour is not known beforehand, so names are searched for it. An empty pick must
  // stop the test, because searching for an empty string succeeds in every name.
  ASSERT_FALSE(picked.empty());
  for (const std::string& name : Shown()) EXPECT_NE(name.find(picked), std::string::npos) << name;
  // The argument is an index into the colours given to MakeCard: 1 is Blue, 0 is Red.
  card->ShowColour(1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"DecorBlue1"}));
  card->ShowColour(0);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"DecorRed1", "DecorRed2"}));
}

TEST_F(GreetingsCard, WithoutAnyColourItShowsNoDecoration) {
  // Two decorations exist, so an empty Shown() means they were hidden.
  Views::Greetings* card = MakeCard({"DecorRed1", "DecorBlue1"}, {});
  EXPECT_EQ(card->ShownColour(), "");
  EXPECT_TRUE(Shown().empty());
}

}  // namespace
