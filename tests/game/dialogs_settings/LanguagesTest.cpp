// The language dialog: which pages the carousel has and where it opens, what apply switches,
// stores and reports, and that every other close changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/EventSystem.h"
#include "game/UI/Localize.h"
#include "game/UI/UIButton.h"
#include "tests/game/dialogs_settings/SettingsFixture.h"
#include "testkit/ParamName.h"

namespace SettingsTest {
namespace {

class LanguageDialog : public SettingsFixture {
 protected:
  Views::DialogSettingsLanguages* View() const { return languages->DialogView(); }
  // Codes in carousel order; empty entries of the page list are skipped.
  std::vector<std::string> PageCodes() const {
    std::vector<std::string> out;
    for (const auto& page : View()->Languages())
      if (page) out.push_back(page->LanguageCode());
    return out;
  }
  int Dots() const { return View()->ScrollSnap()->Pagination()->ChildCount(); }
  // The page whose card is in the middle of the carousel's window.
  std::string VisibleCode() const {
    // Corners 0 and 2 lie diagonally opposite, so their x values are the left and right edges. A
    // window from 100 to 500 has its middle at 300, and the first page whose own edges enclose 300
    // is the visible one. When no page covers the middle the result is an empty string.
    Engine::Vector3 window[4];
    View()->ScrollSnap()->Owner()->GetLayoutRect()->GetWorldCorners(window);
    const float middle = (window[0].x + window[2].x) / 2;
    for (const auto& page : View()->Languages()) {
      Engine::Vector3 c[4];
      page->Owner()->GetLayoutRect()->GetWorldCorners(c);
      if (c[0].x <= middle && middle <= c[2].x) return page->LanguageCode();
    }
    return {};
  }
};

struct OpenCase {
  std::string stored;
  std::string selected;
};

class LanguageDialogOpens : public LanguageDialog, public ::testing::WithParamInterface<OpenCase> {};

// The selected code is what the view reports, the visible one is worked out from the layout.
// Checking both catches a carousel that selects a page without moving to it.
TEST_P(LanguageDialogOpens, OnThePageOfTheStoredLanguageOrTheFirst) {
  settings.SetLanguageCode(GetParam().stored);
  OpenAndSettle(*languages);
  ASSERT_NE(View(), nullptr);
  EXPECT_EQ(PageCodes(), (std::vector<std::string>{"en-US", "de"}));
  EXPECT_EQ(Dots(), 2);
  EXPECT_EQ(View()->GetSelectedLanguageCode(), GetParam().selected);
  EXPECT_EQ(VisibleCode(), GetParam().selected);
}

// "fr" and the empty code have no page among the two, so the dialog falls back to the first,
// en-US.
INSTANTIATE_TEST_SUITE_P(StoredCodes, LanguageDialogOpens,
                         ::testing::Values(OpenCase{"en-US", "en-US"}, OpenCase{"de", "de"}, OpenCase{"fr", "en-US"},
                                           OpenCase{"", "en-US"}),
                         Testkit::NameBy([](const OpenCase& c) { return c.stored; }));

// The configuration is cut to German only for the opening. The list is put back before the first
// assertion, because a failed ASSERT leaves the test at once and would skip a later restore.
TEST_F(LanguageDialog, ALanguageTheConfigurationDoesNotSupportGetsNoPageAndNoDot) {
  const std::vector<std::string> supported = config->supportedLanguages;
  config->supportedLanguages = {"de"};
  OpenAndSettle(*languages);
  config->supportedLanguages = supported;
  ASSERT_NE(View(), nullptr);
  EXPECT_EQ(PageCodes(), (std::vector<std::string>{"de"}));
  EXPECT_EQ(Dots(), 1);
  EXPECT_EQ(View()->GetSelectedLanguageCode(), "de") << "the stored en-US has no page: the first one";
}

// How the dialog closes, and what the language, the stored code, the file and the report are then.
struct CloseCase {
  const char* name;
  std::string stored;
  bool turnPage;  // the next-page button once before closing
  enum How { Apply, Cancel, Escape } how;
  std::string language;  // current afterwards
  std::string storedAfter;
  bool saved;
  // Pairs of new code and old code, in the order in which SetLanguage received them; empty when
  // nothing may be reported.
  std::vector<std::pair<std::string, std::string>> reports;
};

class LanguageDialogCloses : public LanguageDialog, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(LanguageDialogCloses, OnlyApplySwitchesStoresSavesAndReports) {
  const CloseCase& c = GetParam();
  settings.SetLanguageCode(c.stored);
  // A live label elsewhere on the screen, as every screen has.
  Engine::SceneObject* title = Engine::SceneObject::Create("Title", canvasObject, true);
  auto* label = title->AddComponent<Engine::UI::Label>();
  // Keeps the label out of pointer hits, so that it cannot take the clicks meant for the dialog.
  label->SetRaycastTarget(false);
  title->AddComponent<UI::Localize>()->SetTerm("SETTINGS_TITLE");
  OpenAndSettle(*languages);
  ASSERT_NE(View(), nullptr);
  if (c.turnPage) {
    Click(View()->ScrollSnap()->nextButton.Get());
    // Apply follows at once, while the page still glides.
    stepper.Frames(2);
  }
  switch (c.how) {
    case CloseCase::Apply: Click(View()->ApplyButton()); break;
    case CloseCase::Cancel: Click(View()->CancelButton()); break;
    case CloseCase::Escape: Escape(); break;
  }
  RunUntilClosed(*languages);
  EXPECT_EQ(languages->State(), States::Closed);
  // OpenAndSettle counts closes through a callback, so 1 means that the dialog reported its end
  // exactly once.
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(localization.CurrentLanguageCode(), c.language);
  // The label was there before the dialog opened, so its new text shows that a switch of language
  // reaches labels already on the screen.
  EXPECT_EQ(label->GetText(), c.language == "de" ? "Einstellungen" : "Settings");
  EXPECT_EQ(settings.LanguageCode(), c.storedAfter);
  // Fails both for a missing file and for one that should not be there, and stops before a missing
  // file would be read.
  ASSERT_EQ(GetHasStoredSettings(), c.saved);
  if (c.saved) {
    EXPECT_EQ(ReadStoredSettings()->LanguageCode(), c.storedAfter);
  }
  EXPECT_EQ(events.languageReports, c.reports);
}

// Apply saves and reports even when the language stays the same. In the "fr" case the dialog opens
// on en-US and apply reports en-US as new and "fr" as old: the old code is the one from the
// settings, not the language in use, which was en-US all along. The two cancelling cases turn to
// German first, so there is a choice to throw away.
INSTANTIATE_TEST_SUITE_P(
    Closes, LanguageDialogCloses,
    ::testing::Values(
        CloseCase{"ApplyGerman", "en-US", true, CloseCase::Apply, "de", "de", true, {{"de", "en-US"}}},
        CloseCase{"ApplyUnchanged", "en-US", false, CloseCase::Apply, "en-US", "en-US", true, {{"en-US", "en-US"}}},
        CloseCase{"ApplyOverAnUnknownCode", "fr", false, CloseCase::Apply, "en-US", "en-US", true, {{"en-US", "fr"}}},
        CloseCase{"CancelAfterTurning", "en-US", true, CloseCase::Cancel, "en-US", "en-US", false, {}},
        CloseCase{"EscapeAfterTurning", "en-US", true, CloseCase::Escape, "en-US", "en-US", false, {}}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

// Pages or dots left over from the first opening would give more than two here, and a leftover
// apply handler would give a second report and a second log line. The first opening is cancelled,
// so it adds no report itself.
TEST_F(LanguageDialog, ReopeningBuildsTheCarouselAfreshAndOneClickAppliesOnce) {
  OpenAndSettle(*languages);
  Click(View()->CancelButton());
  RunUntilClosed(*languages);
  OpenAndSettle(*languages);
  EXPECT_EQ(PageCodes().size(), 2u);
  EXPECT_EQ(Dots(), 2);
  Click(View()->ApplyButton());
  RunUntilClosed(*languages);
  EXPECT_EQ(events.languageReports.size(), 1u);
  EXPECT_EQ(CountLogLines("CurrentLanguageCode en-US PlayerSettingsLanguageCode en-US"), 1);
}

}  // namespace
}  // namespace SettingsTest
