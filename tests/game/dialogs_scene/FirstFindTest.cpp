// The first-find dialog: open from the start of its opening until the caller clears it, the one
// picture of what was found (none for an id that names no character), nothing carried over from
// an earlier opening, and the character names of the body text.
#include <gtest/gtest.h>

#include <string>

#include "SceneFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Controllers/Dialogs/DialogFirstTimeItemFound.h"
#include "game/Game/GameManager.h"

namespace SceneDialogsTest {
namespace {

using Controllers::DialogFirstTimeItemFound;

// Drives the one first-find dialog of the showcase and reads back which pictures its view shows.
class FirstFind : public SceneFixture {
 protected:
  DialogFirstTimeItemFound& Dialog() { return *showcase->dialogFirstTimeItemFound; }
  // Asked for anew at each use, because loading the dialog again brings a fresh view.
  Views::DialogFirstTimeItemFound* View() { return Dialog().DialogView(); }
  static bool Shown(const Engine::Component* c) { return c && c->Owner()->ActiveSelf(); }
  // Which pictures show: shield, robot, Zubbo, bear, ninja, and the character group.
  std::string Pictures() {
    // The names are joined by blanks in the order of the list. The group brings its own leading
    // blank, so a group without any character reads " [group]", as the "nobody" case expects.
    std::string out;
    const Views::DialogFirstTimeItemFound* v = View();
    for (const auto& [name, image] : {std::pair{"shield", v->specialItem.Get()}, std::pair{"robot", v->bonusItem.Get()},
                                      std::pair{"zubbo", v->hiddenItemZubbo.Get()}, std::pair{"bear", v->hiddenItemBear.Get()},
                                      std::pair{"ninja", v->hiddenItemNinja.Get()}})
      if (Shown(image)) out += std::string(out.empty() ? "" : " ") + name;
    if (v->catsGroup && v->catsGroup->ActiveSelf()) out += " [group]";
    return out;
  }
};

// IsOpen is a flag of the caller's, not the state of the dialog: Open raises it, and closing alone
// leaves it raised until SetIsOpen(false).
TEST_F(FirstFind, IsOpenFromTheOpeningUntilTheCallerClearsIt) {
  EXPECT_FALSE(Dialog().IsOpen());
  Dialog().Load().SetBody("found").ShowSpecialItem();
  EXPECT_FALSE(Dialog().IsOpen()) << "loading is not opening";
  bool clear = false;
  // Takes the flag by reference, so this first closing, with clear still false, leaves IsOpen as
  // it is.
  Dialog().OnAfterClose([&](DialogFirstTimeItemFound& d) {
    if (clear) d.SetIsOpen(false);
  });
  Dialog().Open(0);
  EXPECT_TRUE(Dialog().IsOpen());
  Settle();
  Escape();
  Settle();
  EXPECT_TRUE(Dialog().IsOpen()) << "the dialog never clears it itself";
  // From here the first handler would clear the flag too, so the outcome does not depend on
  // whether it is still registered at the second closing.
  clear = true;
  Dialog().Load().ShowBonusItem();
  Dialog().OnAfterClose([&](DialogFirstTimeItemFound& d) { d.SetIsOpen(false); });
  Dialog().Open(0);
  Settle();
  Escape();
  Settle();
  EXPECT_FALSE(Dialog().IsOpen());
}

TEST_F(FirstFind, EachFindShowsItsOnePicture) {
  // Lambdas without captures convert to plain function pointers, so each row can carry the call
  // that chooses its picture.
  const struct {
    const char* what;
    void (*show)(DialogFirstTimeItemFound&);
    const char* pictures;
  } cases[] = {
      {"shield", [](DialogFirstTimeItemFound& d) { d.ShowSpecialItem(); }, "shield"},
      {"robot", [](DialogFirstTimeItemFound& d) { d.ShowBonusItem(); }, "robot"},
      {"zubbo", [](DialogFirstTimeItemFound& d) { d.ShowHiddenItem("sc_harbor_zubbo"); }, "zubbo [group]"},
      {"bear", [](DialogFirstTimeItemFound& d) { d.ShowHiddenItem("sc_canyon_bear"); }, "bear [group]"},
      {"ninja", [](DialogFirstTimeItemFound& d) { d.ShowHiddenItem("sc_keys_ninja"); }, "ninja [group]"},
      {"nobody", [](DialogFirstTimeItemFound& d) { d.ShowHiddenItem("sc_harbor_anchor"); }, " [group]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // After a shield each time: a fresh view carries nothing over.
    Dialog().Load().ShowSpecialItem();
    // This second Load must drop the shield chosen just before; otherwise the robot row would read
    // "shield robot". The dialog is never opened here: pictures and body are already set after
    // loading.
    Dialog().Load().SetBody(c.what);
    c.show(Dialog());
    EXPECT_EQ(Pictures(), c.pictures);
    EXPECT_EQ(View()->Body()->GetText(), c.what);
  }
}

// The three known ids differ only in their last part, which decides the name. An id with no known
// character gives an empty name.
TEST_F(FirstFind, TheBodyNamesTheCharacterOfTheId) {
  EXPECT_EQ(DialogFirstTimeItemFound::HiddenItemName("sc_harbor_ninja"), "Ninja");
  EXPECT_EQ(DialogFirstTimeItemFound::HiddenItemName("sc_harbor_bear"), "Bear");
  EXPECT_EQ(DialogFirstTimeItemFound::HiddenItemName("sc_harbor_zubbo"), "Zubbo");
  EXPECT_EQ(DialogFirstTimeItemFound::HiddenItemName("sc_harbor_anchor"), "");
}

// Goes through the showcase's number keys instead of calling the dialog, so the finished body is
// checked with its character name or shield total filled in.
TEST_F(FirstFind, TheShowcaseFormatsTheTermsAsTheSceneDoes) {
  stepper.Key(Engine::KeyCode::Alpha8);
  Settle();
  ASSERT_NE(View(), nullptr);
  EXPECT_EQ(View()->Body()->GetText(), "You found Zubbo! Look out for the hidden characters in every location.");
  // The first dialog must be closed before the next key, so that the text read afterwards belongs
  // to the second opening.
  Escape();
  Settle();
  stepper.Key(Engine::KeyCode::Alpha7);
  Settle();
  EXPECT_EQ(View()->Body()->GetText(), "You found your first shield! There are " +
                                           std::to_string(Game().MaxTotalSpecialItems()) + " shields to find on your trip.");
}

}  // namespace
}  // namespace SceneDialogsTest
