// The run's localization state: languages, translations, parameters and the change events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Format.h"
#include "engine/text/Localization.h"
#include "testkit/ParamName.h"

namespace {

using Engine::Text::CsvUpdateMode;
using Engine::Text::ILocalizationParams;
using Engine::Text::LanguageSource;
using Engine::Text::Localization;
using Engine::Text::LocalizationParams;

// Exercises Localization as a running program would use it: sources are added, a language becomes
// current, and GetTranslation looks the term up in the sources in turn and then fills in {[NAME]}
// parameters. Most tests use a fixture that loads kTerms into its own Localization, so the current
// language, handlers and providers of one test don't reach the next. The plain tests at the end
// begin without sources and cover the parameter syntax, an import into an empty instance and the
// process-wide instance.
const char* kTerms = R"json({
  "languages": [
    { "name": "English (United States)", "code": "en-US" },
    { "name": "German", "code": "de" },
    { "name": "Portuguese", "code": "pt-BR" },
    { "name": "Klingon", "code": "tlh", "enabled": false }
  ],
  "terms": {
    "PLAYER_PLAYER": { "translations": { "en-US": "Player {0}", "de": "Spieler {0}" } },
    "X_OF_Y": { "translations": { "en-US": "{[X]} of {[Y]}", "de": "{[X]} von {[Y]}" } },
    "HELP_SEQUENCE": { "translations": { "en-US": "Easy gives you {[SEQUENCE_EASY]} s, {[VALUE]} left" } },
    "ONLY_ENGLISH": { "translations": { "en-US": "only here", "de": "" } }
  }
})json";

// GoogleTest builds a new fixture object for each test, so each one starts with this single source
// and with English current. As a member, loc outlives the locals of the test body.
class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override { loc.AddSource(LanguageSource::FromJsonText(kTerms, "terms.json")); }
  Localization loc;
};

TEST_F(LocalizationTest, FirstEnabledLanguageIsCurrentAtFirst) {
  EXPECT_EQ(loc.CurrentLanguage(), "English (United States)");
  EXPECT_EQ(loc.CurrentLanguageCode(), "en-US");
  // The region name is the part in brackets of "English (United States)", while the region code is
  // the tail of "en-US".
  EXPECT_EQ(loc.CurrentRegion(), "United States");
  EXPECT_EQ(loc.CurrentRegionCode(), "US");
}

// LanguageChanged comes before Relocalize, and handlers of both already see the new language.
// Asking for the current language again returns true but raises nothing. An unknown or empty code
// returns false and leaves the language alone.
TEST_F(LocalizationTest, SwitchingLanguageRaisesTheEventsOnce) {
  std::vector<std::string> heard;
  loc.LanguageChanged.Add([&] { heard.push_back("changed:" + loc.CurrentLanguageCode()); });
  loc.Relocalize.Add([&] { heard.push_back("relocalize:" + loc.CurrentLanguageCode()); });

  EXPECT_TRUE(loc.SetCurrentLanguageCode("de"));
  EXPECT_EQ(heard, (std::vector<std::string>{"changed:de", "relocalize:de"}));

  heard.clear();
  EXPECT_TRUE(loc.SetCurrentLanguage("German"));  // already current
  EXPECT_TRUE(loc.SetCurrentLanguageCode("DE"));
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(loc.SetCurrentLanguageCode("ja-JP"));
  EXPECT_FALSE(loc.SetCurrentLanguage("Japanese"));
  EXPECT_FALSE(loc.SetCurrentLanguageCode(""));
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(loc.CurrentLanguageCode(), "de");

  // LocalizeAll asks for the texts to be refreshed without a change of language, so only
  // Relocalize is raised.
  loc.LocalizeAll();
  EXPECT_EQ(heard, (std::vector<std::string>{"relocalize:de"}));
}

TEST_F(LocalizationTest, AHandlerMaySwitchAgain) {
  // As the screenshot tool does: on each change, go on to the next language.
  const std::vector<std::string> codes = {"de", "pt-BR", "en-US"};
  std::vector<std::string> shots;
  std::size_t next = 0;
  // The handler calls the setter that raised it: "de" is recorded and "pt-BR" asked for, then
  // "pt-BR" is recorded and "en-US" asked for. All three must have been heard by the time the
  // first call returns.
  const auto id = loc.LanguageChanged.Add([&] {
    shots.push_back(loc.CurrentLanguageCode());
    // The increment comes before the comparison, so after the third language next is 3, nothing
    // more is requested and the chain ends.
    if (++next < codes.size()) loc.SetCurrentLanguageCode(codes[next]);
  });
  loc.SetCurrentLanguageCode(codes[0]);
  // The handler holds references to shots and next, which go out of scope before loc does, so it
  // is taken off here.
  loc.LanguageChanged.Remove(id);
  EXPECT_EQ(shots, codes);
  EXPECT_EQ(loc.CurrentLanguageCode(), "en-US");
}

struct CodeCase {
  const char* asked;
  const char* chosen;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from the fixture.
class LanguageCodes : public LocalizationTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(LanguageCodes, FindTheClosestLanguage) {
  // Starting from Portuguese makes the switch visible: English is current at first, so the rows
  // that expect "en-US" would otherwise pass without any change.
  loc.SetCurrentLanguageCode("pt-BR");
  ASSERT_TRUE(loc.SetCurrentLanguageCode(GetParam().asked));
  EXPECT_EQ(loc.CurrentLanguageCode(), GetParam().chosen);
}

// An underscore or other letter case still matches exactly. If the region isn't listed, the plain
// language is taken ("de-AT" gives "de"), or else another region of it ("en-GB" gives "en-US").
// "tlh" shows that a disabled language can still be chosen by its code.
INSTANTIATE_TEST_SUITE_P(Cases, LanguageCodes,
                         ::testing::Values(CodeCase{"en-US", "en-US"}, CodeCase{"en_us", "en-US"},
                                           CodeCase{"de-DE", "de"}, CodeCase{"de-AT", "de"}, CodeCase{"en-GB", "en-US"},
                                           CodeCase{"en", "en-US"}, CodeCase{"tlh", "tlh"}),
                         Testkit::NameBy([](const CodeCase& c) { return std::string(c.asked); }));

TEST_F(LocalizationTest, LanguageByNameWithOrWithoutRegion) {
  EXPECT_TRUE(loc.SetCurrentLanguage("german"));
  EXPECT_EQ(loc.CurrentLanguageCode(), "de");
  // Neither the name "German" nor the code "de" carries a region, so both region texts are empty.
  EXPECT_EQ(loc.CurrentRegion(), "");
  EXPECT_EQ(loc.CurrentRegionCode(), "");
  // The name is matched without its bracketed region when the full name doesn't fit.
  EXPECT_TRUE(loc.SetCurrentLanguage("English"));
  EXPECT_EQ(loc.CurrentLanguage(), "English (United States)");
  EXPECT_TRUE(loc.SetCurrentLanguage("Portuguese"));
  EXPECT_EQ(loc.CurrentRegion(), "Brazil");  // from the code: the name has no region
  EXPECT_EQ(loc.CurrentRegionCode(), "BR");
}

TEST_F(LocalizationTest, LanguageLists) {
  EXPECT_EQ(loc.GetAllLanguages(), (std::vector<std::string>{"English (United States)", "German", "Portuguese"}));
  EXPECT_EQ(loc.GetAllLanguagesCode(), (std::vector<std::string>{"en-US", "de", "pt-BR"}));
  // With false as the first argument the codes lose their region, so "pt-BR" becomes "pt".
  EXPECT_EQ(loc.GetAllLanguagesCode(false), (std::vector<std::string>{"en", "de", "pt"}));
  // The second argument set to false lets disabled languages in, so Klingon makes it four.
  EXPECT_EQ(loc.GetAllLanguagesCode(true, false).size(), 4u);
  EXPECT_EQ(loc.GetLanguageName("pt-BR"), "Portuguese");
  EXPECT_EQ(loc.GetLanguageCode("German"), "de");
  EXPECT_EQ(loc.GetLanguageName("xx"), "");
  EXPECT_FALSE(loc.GetIsLanguageEnabled("Klingon"));
  EXPECT_TRUE(loc.GetIsLanguageEnabled("German"));
}

TEST_F(LocalizationTest, TranslationsFoundAndNotFound) {
  EXPECT_EQ(loc.GetTranslation("PLAYER_PLAYER"), "Player {0}");
  loc.SetCurrentLanguageCode("de");
  EXPECT_EQ(loc.GetTranslation("PLAYER_PLAYER"), "Spieler {0}");
  EXPECT_EQ(loc.GetTranslation("ONLY_ENGLISH"), std::nullopt);  // empty is missing
  EXPECT_EQ(loc.GetTranslation("NO_SUCH_TERM"), std::nullopt);
  // The term has no Portuguese text, and the lookup gives nothing instead of falling back to
  // English.
  loc.SetCurrentLanguageCode("pt-BR");
  EXPECT_EQ(loc.GetTranslation("PLAYER_PLAYER"), std::nullopt);
  // The translation is a composite format for the caller.
  loc.SetCurrentLanguageCode("de");
  // German has to be current again before this line, because under "pt-BR" the optional is empty
  // and must not be dereferenced.
  EXPECT_EQ(Engine::Text::Format(Engine::Text::Culture("de"), *loc.GetTranslation("PLAYER_PLAYER"), 2), "Spieler 2");
}

TEST_F(LocalizationTest, LaterSourcesFillIn) {
  LanguageSource extra;
  // German is the only language of this source but the second in terms.json, so an index belongs
  // to the source that returned it and can't be used with another.
  const int de = extra.AddLanguage("German", "de");
  extra.SetTranslation("ONLY_ENGLISH", de, "nur hier");
  extra.SetTranslation("PLAYER_PLAYER", de, "ignored: the first source has it");
  // Sources are asked in the order they were added. ONLY_ENGLISH has an empty German text in the
  // first source, which counts as absent, so the lookup goes on to this one.
  loc.AddSource(std::move(extra));
  loc.SetCurrentLanguageCode("de");
  EXPECT_EQ(loc.GetTranslation("ONLY_ENGLISH"), "nur hier");
  EXPECT_EQ(loc.GetTranslation("PLAYER_PLAYER"), "Spieler {0}");
}

// A global provider in the manner of the help dialog's sequence timings.
class SequenceTimings : public ILocalizationParams {
 public:
  // Returning nullopt means the name isn't known here, and the placeholder then stays in the text
  // unless something else supplies it.
  std::optional<std::string> GetParameterValue(std::string_view name) const override {
    // The invariant culture fixes the point in "12.5"; a German culture would write "12,5".
    if (name == "SEQUENCE_EASY") return Engine::Text::ToString(12.5, "", Engine::Text::Culture::Invariant());
    return std::nullopt;
  }
};

// A placeholder is looked up first in the parameters passed with the call and then in the global
// providers. What neither knows stays in the text as written.
TEST_F(LocalizationTest, ParametersLocalThenGlobal) {
  LocalizationParams counter;
  counter.SetParameterValue("X", "2");
  counter.SetParameterValue("Y", "3");
  EXPECT_EQ(loc.GetTranslation("X_OF_Y", &counter), "2 of 3");
  counter.SetParameterValue("X", "3");
  loc.SetCurrentLanguageCode("de");
  EXPECT_EQ(loc.GetTranslation("X_OF_Y", &counter), "3 von 3");
  // Without parameters the text stays as it is.
  EXPECT_EQ(loc.GetTranslation("X_OF_Y"), "{[X]} von {[Y]}");

  loc.SetCurrentLanguageCode("en-US");
  SequenceTimings timings;
  LocalizationParams page;
  page.SetParameterValue("VALUE", "4");
  page.SetParameterValue("SEQUENCE_EASY", "local wins");
  // The provider is registered by address, so it has to live until RemoveGlobalParamsProvider is
  // called below.
  loc.AddGlobalParamsProvider(&timings);
  loc.AddGlobalParamsProvider(&timings);  // once
  EXPECT_EQ(loc.GetTranslation("HELP_SEQUENCE", nullptr), "Easy gives you 12.5 s, {[VALUE]} left");
  EXPECT_EQ(loc.GetTranslation("HELP_SEQUENCE", &page), "Easy gives you local wins s, 4 left");
  page.RemoveParameter("SEQUENCE_EASY");
  EXPECT_EQ(loc.GetTranslation("HELP_SEQUENCE", &page), "Easy gives you 12.5 s, 4 left");
  // One removal brings the placeholder back, which shows that the second add made no second entry.
  loc.RemoveGlobalParamsProvider(&timings);
  EXPECT_EQ(loc.GetTranslation("HELP_SEQUENCE", &page), "Easy gives you {[SEQUENCE_EASY]} s, 4 left");
  EXPECT_EQ(loc.GetTranslation("NO_SUCH_TERM", &page), std::nullopt);
}

// Replacement is a single pass over the text: {[A]} becomes "{[B]}" and stops there, although B
// has a value. An empty name is a name like any other, an unclosed "{[" is copied through, and {0}
// is left for Format.
TEST(Parameters, EdgesOfTheSyntax) {
  Localization loc;
  LocalizationParams p;
  p.SetParameterValue("A", "{[B]}");
  p.SetParameterValue("B", "b");
  p.SetParameterValue("", "empty");
  EXPECT_EQ(loc.ApplyParameters("{[A]}", &p), "{[B]}");  // values are not expanded again
  EXPECT_EQ(loc.ApplyParameters("x{[]}y", &p), "xemptyy");
  EXPECT_EQ(loc.ApplyParameters("open {[B", &p), "open {[B");
  EXPECT_EQ(loc.ApplyParameters("{[B]}{[B]} {0} {[C]}", &p), "bb {0} {[C]}");
  EXPECT_EQ(loc.ApplyParameters("", &p), "");
}

TEST_F(LocalizationTest, CsvUpdateGoesIntoTheFirstSource) {
  const auto r = loc.ImportCsv("Key,Type,Desc,en-US,de\nPLAYER_PLAYER,Text,,Gamer {0},\nNEW,Text,,New,Neu\n",
                               CsvUpdateMode::Replace);
  EXPECT_TRUE(r.GetIsOk());
  // English gets the new text, while the empty German cell in the same row leaves "Spieler {0}"
  // standing.
  EXPECT_EQ(loc.GetTranslation("PLAYER_PLAYER"), "Gamer {0}");
  loc.SetCurrentLanguageCode("de");
  EXPECT_EQ(loc.GetTranslation("PLAYER_PLAYER"), "Spieler {0}");
  EXPECT_EQ(loc.GetTranslation("NEW"), "Neu");
}

TEST(Localization, CsvWithoutBaseTermsMakesASource) {
  Localization loc;
  // Without any source there is no current language, so the code is empty and lookups find nothing
  // instead of failing.
  EXPECT_EQ(loc.CurrentLanguageCode(), "");
  EXPECT_EQ(loc.GetTranslation("K"), std::nullopt);
  const auto r = loc.ImportCsv("Key,Type,Desc,English [en],German [de]\nK,Text,,Yes,Ja\n", CsvUpdateMode::Replace);
  EXPECT_TRUE(r.GetIsOk());
  EXPECT_EQ(loc.SourceCount(), 1u);
  // The import created the source, and its first language became current without a call to a
  // setter.
  EXPECT_EQ(loc.CurrentLanguageCode(), "en");
  EXPECT_EQ(loc.GetTranslation("K"), "Yes");
}

TEST(Localization, ProcessWideInstance) {
  // Fetched before the test installs an instance of its own, so the later checks have the default
  // one to compare with.
  Localization& builtIn = Localization::Current();
  {
    Localization mine;
    // Only the address is kept, no copy, so leaving the block must withdraw mine as it is
    // destroyed.
    Localization::SetCurrent(&mine);
    EXPECT_EQ(&Localization::Current(), &mine);
  }
  // A destroyed instance is no longer current.
  EXPECT_EQ(&Localization::Current(), &builtIn);
  Localization other;
  Localization::SetCurrent(&other);
  // Null isn't an error: it brings back the built-in instance, and it does so while other is still
  // alive.
  Localization::SetCurrent(nullptr);
  EXPECT_EQ(&Localization::Current(), &builtIn);
}

}  // namespace
