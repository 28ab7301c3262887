// The yes/no question and the message: the answer the caller reads after the close, the fresh
// view of each opening, and the message's self-closing button.
#include <gtest/gtest.h>

#include <array>

#include "MenuFixture.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/threading/FileWriteQueue.h"
#include "engine/ui/Label.h"
#include "game/Controllers/Dialogs/DialogConfirmation.h"
#include "game/Controllers/Dialogs/DialogNotification.h"
#include "game/Controllers/SaveFailedNotice.h"
#include "testkit/ParamName.h"

namespace MenuTest {
namespace {

using Controllers::DialogConfirmation;
using Controllers::DialogNotification;
using Controllers::DialogResult;

// Drives the confirmation and notification dialogs as a screen does: load, set the texts, register
// a continuation, open, press a button, then let the transitions run out. The continuations count
// the closes, and for the confirmation they record the answer, so a test can tell a press from a
// finished close. The save failure tests add a watcher of the runtime's write queue that speaks
// through the same notification dialog, so its notices and ordinary messages compete for one place
// on the dialog stack.
class Confirmation : public MenuFixture {
 protected:
  DialogConfirmation& Dialog() { return *showcase->dialogConfirmation; }
  // Opens with a counting continuation that records the answer.
  void OpenCounting(const std::string& title = "Quit?", const std::string& body = "Sure?") {
    // Load comes first because it clears what the last opening set; texts or a continuation given
    // before it would be lost.
    Dialog().Load().SetTitle(title).SetBody(body);
    Dialog().OnAfterClose([this](DialogConfirmation& d) {
      ++closes;
      answer = d.Result();
    });
    Dialog().Open(0);
    Settle();
  }
  int closes = 0;
  // Starts as Yes so that an expected No can only have been written by the continuation. Where Yes
  // is expected, the count of closes shows that it ran.
  DialogResult answer = DialogResult::Yes;
};

enum class Close { YesButton, NoButton, EscapeKey };

class ConfirmationCloses : public Confirmation, public ::testing::WithParamInterface<std::pair<Close, DialogResult>> {};

TEST_P(ConfirmationCloses, TheContinuationReadsTheAnswerOnceTheDialogIsGone) {
  const auto [how, expected] = GetParam();
  OpenCounting();
  ASSERT_EQ(StackSize(), 1u);
  ASSERT_EQ(Dialog().State(), UI::DialogBaseCore::States::Open);
  if (how == Close::YesButton) Press(Dialog().DialogView()->YesButton());
  if (how == Close::NoButton) Press(Dialog().DialogView()->NoButton());
  if (how == Close::EscapeKey) Escape();
  // No time has passed since the press, so the dialog is still in its close transition here.
  EXPECT_EQ(closes, 0) << "the continuation waits for the close transition";
  Settle();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(answer, expected);
  EXPECT_EQ(StackSize(), 0u);
  EXPECT_EQ(Dialog().State(), UI::DialogBaseCore::States::Closed);
}

INSTANTIATE_TEST_SUITE_P(, ConfirmationCloses,
                         ::testing::Values(std::pair{Close::YesButton, DialogResult::Yes},
                                           std::pair{Close::NoButton, DialogResult::No},
                                           std::pair{Close::EscapeKey, DialogResult::No}),
                         Testkit::NameBy([](const std::pair<Close, DialogResult>& c) {
                           // Indexed by the enum's value, so the order must follow Close: NoButton
                           // is 1 and picks names[1].
                           constexpr std::array names{"YesButton", "NoButton", "EscapeKey"};
                           return std::string(names[static_cast<std::size_t>(c.first)]);
                         }));

TEST_F(Confirmation, AYesOfOneOpeningNeverAnswersTheNext) {
  OpenCounting();
  Press(Dialog().DialogView()->YesButton());
  Settle();
  ASSERT_EQ(answer, DialogResult::Yes);
  OpenCounting();
  // Read while the second opening is still up and unanswered; the Yes of the first must already be
  // gone by now, not merely overwritten at the close.
  EXPECT_EQ(Dialog().Result(), DialogResult::No) << "each opening starts unanswered";
  Escape();
  Settle();
  EXPECT_EQ(answer, DialogResult::No);
  EXPECT_EQ(closes, 2);
}

TEST_F(Confirmation, TheTitleFillsEveryLabelOfItsGroupAndTheBodyItsLabel) {
  OpenCounting("Leave the game?", "All <b>progress</b> is kept.");
  const Views::DialogConfirmation* view = Dialog().DialogView();
  ASSERT_NE(view, nullptr);
  // Texts yields one entry per label, so this also fixes the group at a single label.
  EXPECT_EQ(Texts(view->TitleGroup()), (std::vector<std::string>{"Leave the game?"}));
  // GetText gives the markup back as it was set; the RichText flag is what marks it for styling.
  EXPECT_EQ(view->Body()->GetText(), "All <b>progress</b> is kept.");
  EXPECT_TRUE(view->Body()->RichText());
  EXPECT_EQ(view->yesButtonContainer->Label()->GetText(), Term("BTN_YES"));
  EXPECT_EQ(view->noButtonContainer->Label()->GetText(), Term("BTN_NO"));
}

TEST_F(Confirmation, TextsAndCallbacksOfOneOpeningNeverShowOrRunInTheNext) {
  OpenCounting("First", "First body");
  Press(Dialog().DialogView()->NoButton());
  Settle();
  ASSERT_EQ(closes, 1);
  // The next caller sets nothing and installs no continuation.
  Dialog().Load();
  Dialog().Open(0);
  Settle();
  // One label with an empty text, not an empty group: the title's label is still there but has
  // been cleared.
  EXPECT_EQ(Texts(Dialog().DialogView()->TitleGroup()), (std::vector<std::string>{""}));
  EXPECT_EQ(Dialog().DialogView()->Body()->GetText(), "");
  Press(Dialog().DialogView()->YesButton());
  Settle();
  EXPECT_EQ(closes, 1) << "the first opening's continuation ran again";
  // Asked of the dialog itself, as no continuation was installed to record the answer this time.
  EXPECT_EQ(Dialog().Result(), DialogResult::Yes);
}

TEST_F(Confirmation, ReopeningNeverRunsAHandlerTwice) {
  // Three full rounds come before the opening that is checked. A handler added at each opening and
  // never removed would leave 4 listeners on a button instead of 1. The 4 closes expected at the
  // end are three by Escape and one by Yes.
  for (int i = 0; i < 3; ++i) {
    OpenCounting();
    Escape();
    Settle();
  }
  OpenCounting();
  EXPECT_EQ(Dialog().DialogView()->YesButton()->onClick.ListenerCount(), 1u);
  EXPECT_EQ(Dialog().DialogView()->NoButton()->onClick.ListenerCount(), 1u);
  Press(Dialog().DialogView()->YesButton());
  Settle();
  EXPECT_EQ(closes, 4);
  EXPECT_EQ(answer, DialogResult::Yes);
  EXPECT_EQ(StackSize(), 0u);
}

TEST_F(Confirmation, ItsButtonsTakeNoClickWhileItCloses) {
  OpenCounting();
  Press(Dialog().DialogView()->NoButton());
  // A second tap during the close transition must not turn the answer round.
  Press(Dialog().DialogView()->YesButton());
  // Time passes only after both presses, which puts the second one inside the close transition.
  Settle();
  EXPECT_EQ(answer, DialogResult::No);
  EXPECT_EQ(closes, 1);
}

// A message has no answer to read, so this fixture counts closes only.
class Notification : public MenuFixture {
 protected:
  DialogNotification& Dialog() { return *showcase->dialogNotification; }
  void Open(bool withCaption) {
    Dialog().Load().SetTitle("Out of hints").SetBody("None left.");
    // Without this call the button keeps its template's caption, which the caption tests rely on.
    if (withCaption) Dialog().SetButton("Got it");
    Dialog().OnAfterClose([this](DialogNotification&) { ++closes; });
    Dialog().Open(0);
    Settle();
  }
  Engine::UI::Label* Caption() { return Dialog().DialogView()->Button(); }
  // The view hands out the caption's label, not the button, so the button is looked up on the
  // label's parent. A further object between the two in the prefab would make this return null.
  UI::UIButton* CaptionButton() {
    Engine::SceneObject* labelObject = Caption()->Owner();
    return labelObject->Parent()->GetComponent<UI::UIButton>();
  }
  int closes = 0;
};

TEST_F(Notification, ItsOneButtonClosesItWithoutAnyWiring) {
  Open(false);
  ASSERT_EQ(StackSize(), 1u);
  EXPECT_EQ(Texts(Dialog().DialogView()->TitleGroup()), (std::vector<std::string>{"Out of hints"}));
  EXPECT_EQ(Dialog().DialogView()->Body()->GetText(), "None left.");
  // Nothing here subscribes to the click; the dialog has to close by its own handler.
  Press(CaptionButton());
  Settle();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(StackSize(), 0u);
}

// The run-long watcher of the write queue over this screen's notification.
class SaveFailed : public Notification {
 protected:
  void SetUp() override {
    Notification::SetUp();
    if (HasFatalFailure()) return;
    // Lives only until SetUp returns, so the watcher must take the queue out of it during Inject.
    // FromInstance is given the runtime's own queue, the same one the tests write to.
    Engine::Di::Container services;
    services.Bind<Engine::FileWriteQueue>().FromInstance(&Writes());
    watcher = Engine::SceneObject::Create("SaveFailedNotice")->AddComponent<UI::SaveFailedNotice>();
    watcher->dialogNotification = &Dialog();
    watcher->Inject(services);
    stepper.Frames(1);
  }
  static Engine::FileWriteQueue& Writes() { return Engine::Runtime::Current().System<Engine::FileWriteQueue>(); }
  // A path whose parent folders are not created here, so a write to it is expected to fail.
  static std::filesystem::path Nowhere() {
    return std::filesystem::path(::testing::TempDir()) / "seekscape-no-such-folder" / "profile";
  }
  // Writes `file` (through the queue) and lets the result come back.
  void Write(const std::filesystem::path& file) {
    Writes().Write(file, "{}");
    // Waiting for the queue comes before Settle; the other way round, the frames could be over
    // before the write has its result.
    Writes().WaitIdle();
    Settle();
  }
  // The notice is up with the save failure's texts.
  void ExpectTheNotice() {
    ASSERT_EQ(StackSize(), 1u);
    EXPECT_EQ(Texts(Dialog().DialogView()->TitleGroup()), (std::vector<std::string>{Term("SAVE_FAILED_TITLE")}));
    EXPECT_EQ(Dialog().DialogView()->Body()->GetText(), Term("SAVE_FAILED"));
  }
  void CloseTheNotice() {
    Press(CaptionButton());
    Settle();
    ASSERT_EQ(StackSize(), 0u);
  }
  UI::SaveFailedNotice* watcher = nullptr;
};

TEST_F(SaveFailed, TwoFilesFailingTogetherAreOneNotice) {
  // Queued directly instead of through Write, which settles after each file and would let the
  // first failure show its notice before the second happens.
  Writes().Write(Nowhere() / "player_settings.json", "{}");
  Writes().Write(Nowhere() / "player_progress.json", "{}");
  Writes().WaitIdle();
  Settle();
  ExpectTheNotice();
  // Guards the check above: if a term the pack lacks read as its own key, notice and expectation
  // would agree on "SAVE_FAILED" and prove nothing.
  EXPECT_NE(Term("SAVE_FAILED"), "SAVE_FAILED") << "the pack has the term";
  EXPECT_TRUE(watcher->GetIsShowing());
  CloseTheNotice();
  EXPECT_FALSE(watcher->GetIsShowing());
  // A save that works says nothing.
  Write(std::filesystem::path(::testing::TempDir()) / "seekscape-save-ok.json");
  EXPECT_EQ(StackSize(), 0u);
}

TEST_F(SaveFailed, AFileThatKeepsFailingIsToldOnceUntilItWasWrittenAgain) {
  const auto broken = Nowhere() / "player_progress.json";
  Write(broken);
  ExpectTheNotice();
  // Failing again while the notice shows, and after it closed: nothing more.
  Write(broken);
  // The stack alone can't show a second notice that waits behind this one; the check after the
  // close does.
  EXPECT_EQ(StackSize(), 1u);
  CloseTheNotice();
  Write(broken);
  EXPECT_EQ(StackSize(), 0u);
  // Written once more, then failing anew: the player is told again.
  const auto folder = std::filesystem::path(::testing::TempDir()) / "seekscape-save-again";
  std::filesystem::create_directories(folder);
  Write(folder / "player_progress.json");
  EXPECT_EQ(StackSize(), 0u);
  // With its folder gone, the path that was just written can't be written any more, so one file
  // goes from working to failing.
  std::filesystem::remove_all(folder);
  Write(folder / "player_progress.json");
  ExpectTheNotice();
}

TEST_F(SaveFailed, AFailureWhileAnotherMessageShowsWaitsForItsClose) {
  Open(false);
  ASSERT_EQ(StackSize(), 1u);
  Write(Nowhere() / "player_progress.json");
  EXPECT_TRUE(watcher->GetIsPending());
  EXPECT_EQ(Dialog().DialogView()->Body()->GetText(), "None left.") << "the message on screen stays";
  Press(CaptionButton());
  Settle();
  // Only the first message carried the counting continuation. The notice that follows in the same
  // Settle opens in the same dialog and must not inherit it.
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(watcher->GetIsPending());
  ExpectTheNotice();
}

TEST_F(Notification, WithoutACaptionTheTemplatesShows) {
  Open(false);
  EXPECT_EQ(Caption()->GetText(), Term("BTN_OK"));
}

TEST_F(Notification, TheCallersCaptionStaysThroughALanguageChange) {
  Open(true);
  EXPECT_EQ(Caption()->GetText(), "Got it");
  ASSERT_TRUE(localization.SetCurrentLanguageCode("de"));
  // Localised labels take up the new language here, so the caller's caption has to be cut loose
  // from the template's term.
  EXPECT_EQ(Caption()->GetText(), "Got it") << "the template's term took the caption back";
  // The next opening shows the template's caption again.
  Press(CaptionButton());
  Settle();
  Open(false);
  // The language is still German at this point, so the template's caption is expected in German.
  EXPECT_EQ(Caption()->GetText(), Term("BTN_OK"));
}

}  // namespace
}  // namespace MenuTest
