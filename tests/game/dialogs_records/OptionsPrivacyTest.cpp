// The options page with its support screen and credits, and the privacy notice that only its
// accept button closes.
#include <gtest/gtest.h>

#include "engine/async/Waits.h"
#include "game/Controllers/Dialogs/DialogCredits.h"
#include "game/Controllers/Dialogs/DialogOptions.h"
#include "game/Controllers/Dialogs/DialogPrivacy.h"
#include "game/Controllers/Dialogs/DialogSettings.h"
#include "game/Controllers/Dialogs/DialogSettingsLanguages.h"
#include "game/Monetization/IMonetizationCore.h"
#include "game/Monetization/IMonetizationEvents.h"
#include "tests/game/dialogs_records/RecordsFixture.h"

namespace RecordsTest {
namespace {

// A support screen that shows until CloseActiveWebView.
class FakeCore : public Monetization::IMonetizationCore {
 public:
  // Raised by ShowSupport and cleared by CloseActiveWebView. The pending support task ends only
  // when this turns false, so a test that never closes the screen leaves that task waiting.
  bool showing = false;
  int supportShown = 0;
  int closed = 0;

  void ShowError(const Loomlog::LogValue&, std::function<void()> onComplete) override {
    // An empty std::function throws when called, so a caller that passes no completion is let
    // through here.
    if (onComplete) onComplete();
  }
  Engine::Task<void> CloseActiveWebView() override {
    // Counted even when nothing is showing, so a test can tell a needless call from none at all.
    ++closed;
    showing = false;
    return Engine::Tasks::CompletedTask();
  }
  Engine::Task<void> ShowMoreGames() override { return Engine::Tasks::CompletedTask(); }
  // A coroutine that stays suspended while the screen shows: it counts the showing, raises the
  // flag and then waits on the flag. The caller's await therefore lasts as long as the support
  // screen does, and ends after CloseActiveWebView.
  Engine::Task<void> ShowSupport() override {
    ++supportShown;
    showing = true;
    // The predicate reads the flag through this, so the fake has to outlive the wait. As a named
    // local it is kept in the coroutine frame while the task is suspended.
    std::function<bool()> gone = [this] { return !showing; };
    auto wait = Engine::Tasks::WaitUntil(gone);
    co_await wait;
  }
  Engine::Task<bool> GetRemoteConfigValueBool(std::string) override { co_return false; }
  Engine::Task<std::int64_t> GetRemoteConfigValueLong(std::string) override { co_return 0; }
  Engine::Task<std::string> GetRemoteConfigValueString(std::string) override { co_return std::string(); }
};

// Counts the reports of shown credits and swallows the other events, so a test can check that one
// showing gives exactly one report.
class FakeEvents : public Monetization::IMonetizationEvents {
 public:
  int creditsShown = 0;
  void AppClosed() override {}
  void LevelStarted(const Monetization::EventParams&) override {}
  void LevelPlayed(int, int, bool, const Monetization::EventParams&) override {}
  void HelpShown() override {}
  void CreditsShown() override { ++creditsShown; }
  void SetLanguage(const std::string&, const std::string&) override {}
  void SendEvent(const std::string&, const Monetization::EventParams&) override {}
  Engine::Task<bool> ShowPromotion(std::string) override { co_return false; }
};

// The options page together with the dialogs its buttons open. The credits and the settings hub
// are bound in the container before the page is injected, so the page and the tests work on the
// same instances.
class Options : public RecordsFixture {
 protected:
  // Called from within RecordsFixture::SetUp, before the container is finished. The two dialogs
  // are only loaded and bound here; they are injected later, once the bindings are complete.
  void BindMore(Engine::Di::Container& c) override {
    credits = Engine::Resources::Load<Controllers::DialogCredits>("Dialogs/dialog_credits");
    c.Bind<Monetization::IMonetizationCore>().FromInstance(&core);
    c.Bind<Monetization::IMonetizationEvents>().FromInstance(&events);
    // A dialog that failed to load is left unbound instead of bound as null; SetUp then reports
    // the missing credits.
    if (credits) c.Bind<Controllers::DialogCredits>().FromInstance(credits);
    settingsHub = Engine::Resources::Load<Controllers::DialogSettings>("Dialogs/dialog_settings");
    if (settingsHub) c.Bind<Controllers::DialogSettings>().FromInstance(settingsHub);
  }
  // The base SetUp has to come first, because it calls BindMore, which fills credits and
  // settingsHub. The page is loaded last, when the dialogs it can open have been injected.
  void SetUp() override {
    RecordsFixture::SetUp();
    ASSERT_NE(credits, nullptr);
    container.Inject(*credits);
    // The hub may be absent without failing the whole fixture; the one test that needs it asserts
    // it for itself.
    if (settingsHub) container.Inject(*settingsHub);
    options = LoadController<Controllers::DialogOptions>("Dialogs/dialog_options");
    ASSERT_NE(options, nullptr);
  }
  // Load comes before Open on each showing. The 1.5 s, 30 frames of 0.05 s, let the opening end,
  // so that the buttons can be clicked afterwards.
  void OpenOptions() {
    options->Load();
    options->Open(0);
    Seconds(1.5f);
  }
  // Searches the view of the moment, so it needs a loaded page and has to be asked again after a
  // reopening. The tests dereference the result, so the name must exist under Panel in the
  // template.
  Engine::SceneObject* Button(const std::string& name) const {
    return Find(options->DialogView()->Owner(), "Panel/" + name);
  }

  FakeCore core;
  FakeEvents events;
  Controllers::DialogCredits* credits = nullptr;
  Controllers::DialogSettings* settingsHub = nullptr;
  Controllers::DialogOptions* options = nullptr;
};

TEST_F(Options, TheSettingsButtonOpensTheHubOverThePage) {
  ASSERT_NE(settingsHub, nullptr);
  OpenOptions();
  ClickObject(*Button("Settings"));
  Seconds(1.5f);
  EXPECT_EQ(settingsHub->State(), UI::DialogBaseCore::States::Open);
  // A dialog on top takes the input away from the page, which itself stays open beneath it.
  EXPECT_FALSE(options->DialogView()->GetIsInteractable());
  settingsHub->Close(false);
  Seconds(1.5f);
  EXPECT_TRUE(options->DialogView()->GetIsInteractable());
}

// One key has two meanings here. While the support task is pending, Escape ends that screen and
// must not reach the page; with no such screen, the same key closes the page through the dialog
// stack.
TEST_F(Options, EscapeWhileTheSupportScreenShowsClosesItAndNotThePage) {
  OpenOptions();
  ClickObject(*Button("Support"));
  // The support task is still waiting after these frames, since nothing but a close call clears
  // the fake's flag.
  Frames(2);
  ASSERT_TRUE(options->GetIsWebViewOpened());
  EXPECT_FALSE(options->DialogView()->GetIsInteractable());
  stepper.Key(Engine::KeyCode::Escape);
  Frames(2);
  // Exactly one close call with the page still open shows that a single key press was not used
  // twice, once for the screen and once for the page.
  EXPECT_EQ(core.closed, 1);
  EXPECT_FALSE(options->GetIsWebViewOpened());
  EXPECT_EQ(options->State(), UI::DialogBaseCore::States::Open);
  EXPECT_TRUE(options->DialogView()->GetIsInteractable());

  stepper.Key(Engine::KeyCode::Escape);
  Seconds(1.0f);
  EXPECT_EQ(core.closed, 1) << "no support screen: the handler does nothing";
  EXPECT_EQ(options->State(), UI::DialogBaseCore::States::Closed) << "the stack's normal Escape";
}

TEST_F(Options, TheCreditsOpenOverThePageAndEachShowingIsReportedOnce) {
  OpenOptions();
  ClickObject(*Button("Credits"));
  Seconds(1.5f);
  EXPECT_EQ(events.creditsShown, 1);
  EXPECT_EQ(credits->State(), UI::DialogBaseCore::States::Open);
  // The page must be blocked while the credits lie over it, or a click could go to both.
  EXPECT_FALSE(options->DialogView()->GetIsInteractable());
  stepper.Key(Engine::KeyCode::Escape);
  Seconds(1.5f);
  EXPECT_EQ(credits->State(), UI::DialogBaseCore::States::Closed);
  EXPECT_TRUE(options->DialogView()->GetIsInteractable()) << "the page is back";
  EXPECT_EQ(options->State(), UI::DialogBaseCore::States::Open);
}

// Guards against handlers that pile up. If the first opening left its click handler registered,
// the single click after the second opening would report the credits twice, and creditsShown would
// be 2.
TEST_F(Options, AfterReopeningOneClickRunsItsHandlerOnce) {
  OpenOptions();
  options->Close(false);
  Seconds(1.0f);
  OpenOptions();
  ClickObject(*Button("Credits"));
  Seconds(1.5f);
  EXPECT_EQ(events.creditsShown, 1);
  EXPECT_EQ(credits->GetOpenedCount(), 1);
  // The page and the credits, each on the stack once.
  EXPECT_EQ(dialogManager->Dialogs().size(), 2u);
}

// Adds no bindings, so neither of the two monetization fakes is in the container. The credits have
// to open without an events service to report to.
class CreditsWithoutAnalytics : public RecordsFixture {};

TEST_F(CreditsWithoutAnalytics, OpenAndCloseAsUsual) {
  auto* credits = LoadController<Controllers::DialogCredits>("Dialogs/dialog_credits");
  ASSERT_NE(credits, nullptr);
  credits->Load();
  credits->Open(0);
  Seconds(1.5f);
  EXPECT_EQ(credits->State(), UI::DialogBaseCore::States::Open);
  // Closes through the button in the view, so the button's own wiring is covered as well as the
  // dialog.
  ClickObject(*Find(credits->DialogView()->Owner(), "Panel/Close"));
  Seconds(1.0f);
  EXPECT_EQ(credits->State(), UI::DialogBaseCore::States::Closed);
}

// The privacy notice with the language dialog it can open. As with the options page, the second
// dialog is bound through BindMore and injected before the notice is loaded.
class Privacy : public RecordsFixture {
 protected:
  void BindMore(Engine::Di::Container& c) override {
    languages = Engine::Resources::Load<Controllers::DialogSettingsLanguages>("Dialogs/dialog_settings_languages");
    if (languages) c.Bind<Controllers::DialogSettingsLanguages>().FromInstance(languages);
  }
  void SetUp() override {
    RecordsFixture::SetUp();
    // Only possible after the base SetUp, which has called BindMore and finished the container.
    if (languages) container.Inject(*languages);
    privacy = LoadController<Controllers::DialogPrivacy>("Dialogs/dialog_privacy");
    ASSERT_NE(privacy, nullptr);
  }
  Controllers::DialogSettingsLanguages* languages = nullptr;
  Controllers::DialogPrivacy* privacy = nullptr;
};

// The notice must survive a dialog on top of it: blocked while the languages show, then open and
// usable again, so that the player can still reach the accept button.
TEST_F(Privacy, TheLanguagesButtonOpensTheLanguageDialogOverTheNotice) {
  ASSERT_NE(languages, nullptr);
  privacy->Load();
  privacy->Open(0);
  Seconds(1.5f);
  ClickObject(*Find(privacy->DialogView()->Owner(), "Panel/Languages"));
  Seconds(1.5f);
  EXPECT_EQ(languages->State(), UI::DialogBaseCore::States::Open);
  EXPECT_FALSE(privacy->DialogView()->GetIsInteractable());
  languages->Close(false);
  Seconds(1.5f);
  EXPECT_EQ(privacy->State(), UI::DialogBaseCore::States::Open);
  EXPECT_TRUE(privacy->DialogView()->GetIsInteractable());
}

TEST_F(Privacy, EscapeNeverClosesTheNoticeOnlyTheAcceptButtonDoes) {
  // Asked before Load, so the answer has to come from the controller and not from a view.
  EXPECT_FALSE(privacy->EnableEscapeKey());
  privacy->Load();
  privacy->Open(0);
  Seconds(1.5f);
  stepper.Key(Engine::KeyCode::Escape);
  Seconds(1.0f);
  EXPECT_EQ(privacy->State(), UI::DialogBaseCore::States::Open);
  // Being open is not enough: a notice that ignored Escape but lost its input could never be
  // accepted.
  EXPECT_TRUE(privacy->DialogView()->GetIsInteractable());

  ClickObject(*Find(privacy->DialogView()->Owner(), "Panel/Accept"));
  Seconds(1.0f);
  EXPECT_EQ(privacy->State(), UI::DialogBaseCore::States::Closed);
}

// Here another dialog is already on the stack and Escape is being watched for. The notice on top
// has to stop the key without closing, and without passing it down to the credits.
TEST_F(Privacy, EscapeOfADialogStackBelowLeavesTheNoticeOpenAndUsable) {
  auto* credits = LoadController<Controllers::DialogCredits>("Dialogs/dialog_credits");
  ASSERT_NE(credits, nullptr);
  credits->Load();
  credits->Open(0);
  Seconds(1.5f);
  // Without this the key presses below would prove nothing, because nobody would be listening for
  // them.
  ASSERT_TRUE(dialogManager->GetIsCheckingForEscapeKey());
  privacy->Load();
  privacy->Open(0);
  Seconds(1.5f);
  // Pressed twice with a second between, so that a first press that only changed some state would
  // show its effect on the next one.
  for (int i = 0; i < 2; ++i) {
    stepper.Key(Engine::KeyCode::Escape);
    Seconds(1.0f);
  }
  EXPECT_EQ(privacy->State(), UI::DialogBaseCore::States::Open);
  EXPECT_TRUE(privacy->DialogView()->GetIsInteractable());
  EXPECT_EQ(credits->State(), UI::DialogBaseCore::States::Open) << "the Escape did not reach below";

  ClickObject(*Find(privacy->DialogView()->Owner(), "Panel/Accept"));
  Seconds(1.5f);
  EXPECT_EQ(privacy->State(), UI::DialogBaseCore::States::Closed);
  // The view is gone once the notice has closed, while the controller itself remains and can still
  // be asked for its state.
  EXPECT_TRUE(privacy->DialogView() == nullptr);
  // Only the credits are left: accepting removed the notice and nothing else.
  EXPECT_EQ(dialogManager->Dialogs().size(), 1u);
}

}  // namespace
}  // namespace RecordsTest

namespace RecordsTest {
namespace {

class Templates : public RecordsFixture {};

// Every authored reference of the records dialogs resolves: no warning while they load and open.
TEST_F(Templates, EveryRecordsDialogLoadsAndOpensWithoutAWarning) {
  // Drops what the setup logged, so that the check at the end covers only the messages from here
  // on.
  stepper.ClearMessages();
  const char* const assets[] = {"Dialogs/dialog_achievements", "Dialogs/dialog_achievement_unlocked",
                                "Dialogs/dialog_high_scores", "Dialogs/dialog_options", "Dialogs/dialog_credits",
                                "Dialogs/dialog_privacy"};
  for (const char* path : assets) {
    // Loaded as the common base type, which lets one loop cover dialogs of different controller
    // classes.
    auto* dialog = LoadController<UI::DialogBaseCore>(path);
    ASSERT_NE(dialog, nullptr) << path;
    ASSERT_NE(dialog->GetTemplate(), nullptr) << path;
    // Puts the template on the canvas directly, without the controller's Load and Open, so no
    // dialog enters the stack and none has to be closed.
    Engine::SceneObject* view = uiCanvas->LoadDialogObject(dialog->GetTemplate());
    ASSERT_NE(view, nullptr) << path;
    // Gives the new view frames to run in, so that warnings raised after its creation are caught
    // too.
    Frames(2);
    Engine::SceneObject::Destroy(view);
  }
  Frames(1);
  // Checked once for all the assets together; the message text is printed, since the path is no
  // longer known here.
  for (const auto& m : stepper.Messages()) {
    EXPECT_NE(m.type, Engine::LogType::Warning) << m.message;
    EXPECT_NE(m.type, Engine::LogType::Error) << m.message;
  }
}

}  // namespace
}  // namespace RecordsTest
