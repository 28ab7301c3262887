// A localized label: its term's text with the label's own parameters first, then the global
// providers', looked up again on a language change; a term without a translation shows as itself.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "game/UI/Localize.h"
#include "testkit/Stepper.h"

namespace UiTest {
namespace {

class Provider : public Engine::Text::ILocalizationParams {
 public:
  std::optional<std::string> GetParameterValue(std::string_view name) const override {
    if (name == "GLOBAL" || name == "VALUE") return std::string("g");
    return std::nullopt;
  }
};

class LocalizeLabel : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Text::Localization::SetCurrent(&localization);
    localization.AddSource(Engine::Text::LanguageSource::FromJsonText(R"({
      "languages": [{"name": "English", "code": "en-US"}, {"name": "German", "code": "de"}],
      "terms": {
        "PLAIN": {"translations": {"en-US": "Plain text", "de": "Schlichter Text"}},
        "BOTH": {"translations": {"en-US": "{[VALUE]} of {[GLOBAL]} {[NOBODY]}", "de": "{[VALUE]} von {[GLOBAL]}"}}}})",
                                                                      "test"));
    localization.AddGlobalParamsProvider(&provider);
    object = Engine::SceneObject::Create("Text");
    label = object->AddComponent<Engine::UI::Label>();
    localize = object->AddComponent<UI::Localize>();
  }
  void TearDown() override {
    Engine::SceneObject::DestroyImmediate(object);
    localization.RemoveGlobalParamsProvider(&provider);
    Engine::Text::Localization::SetCurrent(nullptr);
  }

  Testkit::Stepper stepper;
  Engine::Text::Localization localization;
  Provider provider;
  Engine::SceneObject* object = nullptr;
  Engine::UI::Label* label = nullptr;
  UI::Localize* localize = nullptr;
};

TEST_F(LocalizeLabel, ShowsTheTermWithItsParameters) {
  struct Case {
    const char* term;
    const char* localValue;  // VALUE of the label's own; none when null
    const char* shown;
  };
  const Case cases[] = {
      {"PLAIN", nullptr, "Plain text"},
      {"PLAIN", "7", "Plain text"},
      {"BOTH", nullptr, "g of g {[NOBODY]}"},
      {"BOTH", "7", "7 of g {[NOBODY]}"},
      {"MISSING_TERM", nullptr, "MISSING_TERM"},
      {"{[GLOBAL]} untranslated", "7", "g untranslated"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.term) + (c.localValue ? " with a value" : ""));
    Engine::SceneObject::DestroyImmediate(object);
    object = Engine::SceneObject::Create("Text");
    label = object->AddComponent<Engine::UI::Label>();
    localize = object->AddComponent<UI::Localize>();
    if (c.localValue) localize->SetParameterValue("VALUE", c.localValue);
    localize->SetTerm(c.term);
    EXPECT_EQ(label->GetText(), c.shown);
    EXPECT_EQ(localize->Text(), c.shown);
  }
  EXPECT_EQ(UI::Localize::GetText("PLAIN"), "Plain text");
  EXPECT_EQ(UI::Localize::GetText(""), "");
}

TEST_F(LocalizeLabel, FollowsTheLanguageAndItsOwnParameters) {
  localize->SetTerm("BOTH");
  localize->SetParameterValue("VALUE", "2");
  EXPECT_EQ(label->GetText(), "2 of g {[NOBODY]}");
  ASSERT_TRUE(localization.SetCurrentLanguage("German"));
  EXPECT_EQ(label->GetText(), "2 von g");
  localize->SetParameterValue("VALUE", "3");
  EXPECT_EQ(label->GetText(), "3 von g") << "a new value shows at once";
  object->SetActive(false);
  ASSERT_TRUE(localization.SetCurrentLanguage("English"));
  EXPECT_EQ(label->GetText(), "3 von g") << "a disabled label is left as it was";
  object->SetActive(true);
  EXPECT_EQ(label->GetText(), "3 of g {[NOBODY]}") << "and catches up when enabled";
}

}  // namespace
}  // namespace UiTest
