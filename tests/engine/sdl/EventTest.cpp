/*
 * Checks that SDL events become the engine's input, focus, pause and quit state, and that window
 * settings reach the preferences. Tests push hand-made events into SDL's queue, step the runtime
 * once so that it takes them in, and then read the engine's side. The window is 64 x 48, which the
 * expected positions depend on, since SDL counts y from the top and the engine from the bottom.
 * Attach must come first in each fixture test, because it makes both the backend and the runtime.
 */
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"

using Engine::InputSystem;
using Engine::KeyCode;
using SdlTest::Offscreen;

namespace {

// An offscreen backend attached to a fresh runtime, with SDL's queue emptied first.
class SdlEvents : public ::testing::Test {
 protected:
  void Attach(bool mobile = false) {
    // The old runtime is attached to the old backend, so it has to go before the backend is
    // replaced. TearDown keeps the same order.
    rt_.reset();
    offscreen_ = std::make_unique<Offscreen>(64, 48, mobile);
    // Flushing after the backend is made also removes events that its creation may have queued.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    rt_ = std::make_unique<Engine::Runtime>();
    Engine::AttachBackend(*rt_, offscreen_->Backend());
    rt_->System<InputSystem>().SetTouchSupported(mobile);
  }
  void TearDown() override {
    rt_.reset();
    offscreen_.reset();
  }
  // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
  // number on failure. SDL copies the event, so the local may go afterwards.
  void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  void Frame() { rt_->Step(1.0f / 60); }
  InputSystem& Input() { return rt_->System<InputSystem>(); }

  static SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
  }
  static SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  // Finger positions are fractions of the window from 0 to 1, not pixels as for the mouse.
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }

  std::unique_ptr<Offscreen> offscreen_;
  std::unique_ptr<Engine::Runtime> rt_;
};

}  // namespace

TEST(SdlKeys, SdlKeysMapToTheEnginesKeyCodes) {
  struct Case {
    SDL_Keycode sdl;
    KeyCode key;
  };
  // Several SDL keys can share one engine key: the Back key of a phone acts as Escape, and the
  // keypad's Enter as Return. Keys the engine doesn't know, such as F13, give None.
  for (const Case& c : {Case{SDLK_a, KeyCode::A}, Case{SDLK_z, KeyCode::Z}, Case{SDLK_0, KeyCode::Alpha0},
                        Case{SDLK_9, KeyCode::Alpha9}, Case{SDLK_F1, KeyCode::F1}, Case{SDLK_F12, KeyCode::F12},
                        Case{SDLK_ESCAPE, KeyCode::Escape}, Case{SDLK_AC_BACK, KeyCode::Escape},
                        Case{SDLK_RETURN, KeyCode::Return}, Case{SDLK_KP_ENTER, KeyCode::Return},
                        Case{SDLK_BACKSPACE, KeyCode::Backspace}, Case{SDLK_LEFT, KeyCode::LeftArrow},
                        Case{SDLK_PAGEDOWN, KeyCode::PageDown}, Case{SDLK_RSHIFT, KeyCode::RightShift},
                        Case{SDLK_LCTRL, KeyCode::LeftControl}, Case{SDLK_F13, KeyCode::None},
                        Case{SDLK_CAPSLOCK, KeyCode::None}})
    EXPECT_EQ(Engine::KeyCodeFromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
}

TEST_F(SdlEvents, KeysArePressedForOneFrameHeldUntilReleasedAndRepeatsAreNoPresses) {
  Attach();
  Push(Key(SDL_KEYDOWN, SDLK_SPACE));
  Frame();
  EXPECT_TRUE(Input().GetKeyDown(KeyCode::Space));
  // The last argument marks the event as a repeat from holding the key down, so it must not count
  // as a new press.
  Push(Key(SDL_KEYDOWN, SDLK_SPACE, 1));
  Frame();
  EXPECT_FALSE(Input().GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input().GetKey(KeyCode::Space));
  Push(Key(SDL_KEYUP, SDLK_SPACE));
  Frame();
  EXPECT_TRUE(Input().GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input().GetKey(KeyCode::Space));
}

TEST_F(SdlEvents, MousePositionsAreFlippedToTheBottomLeftAndButtonsMapped) {
  Attach();
  Push(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 8));
  Frame();
  // y is turned over with the window's height: 48 - 8 = 40. No motion event was sent, so the
  // button event alone has to bring the position along.
  EXPECT_EQ(Input().MousePosition(), (Engine::Vector2{10, 40}));
  // The numbering differs from SDL's: right is 3 in SDL and 1 here, while middle is 2 in both.
  EXPECT_TRUE(Input().GetMouseButtonDown(1));
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 63;
  move.motion.y = 0;
  Push(move);
  Push(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 63, 0));
  Push(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 63, 0));
  Frame();
  EXPECT_EQ(Input().MousePosition(), (Engine::Vector2{63, 48}));
  EXPECT_TRUE(Input().GetMouseButtonUp(1));
  EXPECT_TRUE(Input().GetMouseButtonDown(2));
}

TEST_F(SdlEvents, WheelIsUpAwayFromThePlayerAndFlippedWheelsAgree) {
  Attach();
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = 1.5f;
  wheel.wheel.preciseX = -1;
  Push(wheel);
  Frame();
  EXPECT_EQ(Input().MouseScrollDelta(), (Engine::Vector2{-1, 1.5f}));
  // The same amounts with the direction flipped must come out with opposite signs. The result also
  // shows that the delta is per frame: added to the first one, it would be zero.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  Push(wheel);
  Frame();
  EXPECT_EQ(Input().MouseScrollDelta(), (Engine::Vector2{1, -1.5f}));
}

TEST_F(SdlEvents, TypedTextArrivesAsTheFramesInputString) {
  Attach();
  EXPECT_TRUE(SDL_IsTextInputActive());
  // The second piece holds two characters of two UTF-8 bytes each. Both events fall in one frame
  // and must be joined in order with no byte lost.
  for (const char* piece : {"Gr", "\xC3\xBC\xC3\x9F"}) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, piece, sizeof(e.text.text));
    Push(e);
  }
  Frame();
  EXPECT_EQ(Input().InputString(), "Gr\xC3\xBC\xC3\x9F");
  // A frame without text events has to clear the string, or the same text would be typed again.
  Frame();
  EXPECT_EQ(Input().InputString(), "");
}

TEST_F(SdlEvents, FingersAreTouchesWithSmallIdsAndTheFirstActsAsTheMouse) {
  Attach(true);
  // SDL's finger ids can be any number; the engine gives out the smallest ones from 0. The
  // position is 0.25 * 64 = 16 and (1 - 0.75) * 48 = 12.
  Push(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.75f));
  Push(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
  Frame();
  ASSERT_EQ(Input().TouchCount(), 2);
  EXPECT_EQ(Input().Touches()[0].fingerId, 0);
  EXPECT_EQ(Input().Touches()[0].position, (Engine::Vector2{16, 12}));
  EXPECT_EQ(Input().Touches()[1].fingerId, 1);
  EXPECT_TRUE(Input().GetMouseButtonDown(0));
  EXPECT_EQ(Input().MousePosition(), (Engine::Vector2{16, 12}));

  Push(Finger(SDL_FINGERMOTION, 77, 1.0f, 0.0f));  // the second finger does not move the mouse
  Push(Finger(SDL_FINGERUP, 9001, 0.25f, 0.75f));
  Frame();
  EXPECT_EQ(Input().Touches()[1].position, (Engine::Vector2{64, 48}));
  // A lifted finger stays in the list for the frame in which it ends, so its end can be seen. That
  // is why the other finger is still at index 1.
  EXPECT_EQ(Input().Touches()[0].phase, Engine::TouchPhase::Ended);
  EXPECT_TRUE(Input().GetMouseButtonUp(0));
  EXPECT_EQ(Input().MousePosition(), (Engine::Vector2{16, 12}));

  // A phone has no mouse: the mouse's own events do nothing with touch input on.
  Push(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1));
  Frame();
  EXPECT_FALSE(Input().GetMouseButtonDown(0));
  EXPECT_EQ(Input().MousePosition(), (Engine::Vector2{16, 12}));

  // The freed id is given to the next finger.
  Push(Finger(SDL_FINGERDOWN, 5, 0, 0));
  Frame();
  ASSERT_EQ(Input().TouchCount(), 2);
  // Finger 77 has moved up to index 0 but keeps id 1, so the new finger stands at index 1 with id
  // 0. Index and id are not interchangeable.
  EXPECT_EQ(Input().Touches()[1].fingerId, 0);
}

TEST_F(SdlEvents, WithoutTouchInputFingersAreNotTouches) {
  Attach(false);
  Push(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  Frame();
  EXPECT_EQ(Input().TouchCount(), 0);
  // The finger isn't turned into a mouse press either.
  EXPECT_FALSE(Input().GetMouseButtonDown(0));
}

TEST_F(SdlEvents, FocusAndMinimisingAreTheApplicationsFocusAndPause) {
  Attach();
  Engine::Platform platform(std::move(offscreen_->Made().platform));
  // The current platform is a plain pointer to a local, so it is cleared at the end of the test,
  // before the local goes out of scope.
  Engine::Platform::SetCurrent(&platform);
  std::vector<bool> focusEvents;
  platform.Application().FocusChanged.Add([&](bool f) { focusEvents.push_back(f); });
  Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  Push(Window(SDL_WINDOWEVENT_MINIMIZED));
  Frame();
  EXPECT_FALSE(rt_->GetIsFocused());
  EXPECT_TRUE(rt_->GetIsPaused());
  EXPECT_FALSE(platform.Application().GetIsFocused());
  EXPECT_TRUE(platform.Application().GetIsPaused());
  Push(Window(SDL_WINDOWEVENT_RESTORED));
  Push(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
  Frame();
  EXPECT_TRUE(rt_->GetIsFocused());
  EXPECT_FALSE(rt_->GetIsPaused());
  // Minimising and restoring change the pause state only; they add no focus events of their own.
  EXPECT_EQ(focusEvents, (std::vector<bool>{false, true}));
  EXPECT_FALSE(rt_->GetIsQuitRequested());
  Engine::Platform::SetCurrent(nullptr);
}

TEST_F(SdlEvents, ClosingTheWindowOrQuittingEndsTheRun) {
  for (Uint32 type : {Uint32{SDL_QUIT}, Uint32{SDL_WINDOWEVENT}}) {
    // A fresh runtime for each type, so that the quit request of the first round can't satisfy the
    // second.
    Attach();
    SDL_Event e = Window(SDL_WINDOWEVENT_CLOSE);
    // With SDL_QUIT the window field left in the event has no meaning; with SDL_WINDOWEVENT it is
    // what asks for the close.
    e.type = type;
    Push(e);
    Frame();
    EXPECT_TRUE(rt_->GetIsQuitRequested()) << type;
  }
}

TEST_F(SdlEvents, TheWindowSizeTheModeAndTheFullScreenSizeAreKeptApartInThePreferences) {
  Attach();
  const auto dir = SdlTest::TempFolder("prefs");
  Engine::Preferences prefs(dir);
  Engine::Preferences::SetCurrent(&prefs);
  Engine::Platform platform(std::move(offscreen_->Made().platform));
  Engine::Platform::SetCurrent(&platform);
  // SetResolution only notes the wish; this handler carries it out at the end of the frame. That
  // is why two frames follow each change: the first applies it, and the next one runs with the new
  // size. The handler refers to a local, so no frame may run after the test body.
  rt_->AddPhaseHandler(Engine::FramePhase::Destroy, [&platform] { platform.ApplyPendingChanges(); });
  Frame();
  EXPECT_EQ(prefs.GetInt(Engine::PreferenceKeys::ScreenWidthDefault), 64);
  EXPECT_EQ(prefs.GetInt(Engine::PreferenceKeys::ScreenHeightDefault), 48);
  // The default of -1 keeps a missing key from passing as a stored mode.
  EXPECT_EQ(prefs.GetInt(Engine::PreferenceKeys::FullScreenMode, -1), static_cast<int>(Engine::FullScreenMode::Windowed));
  // No full-screen size is written until the window has been full screen.
  EXPECT_FALSE(prefs.HasKey(Engine::PreferenceKeys::FullScreenWidth));
  platform.Screen().SetResolution(100, 50, Engine::FullScreenMode::Windowed);
  Frame();  // applied between frames
  Frame();
  EXPECT_EQ(prefs.GetInt(Engine::PreferenceKeys::ScreenWidthDefault), 100);
  EXPECT_EQ(prefs.GetInt(Engine::PreferenceKeys::ScreenHeightDefault), 50);
  // A size unlike the window's 100 x 50, so a value stored under the wrong key would show.
  platform.Screen().SetResolution(640, 400, Engine::FullScreenMode::FullScreenWindow);
  Frame();
  Frame();
  EXPECT_EQ(platform.Screen().Width(), 640);
  EXPECT_EQ(prefs.GetInt(Engine::PreferenceKeys::ScreenWidthDefault), 100) << "the window's size stays";
  EXPECT_EQ(prefs.GetInt(Engine::PreferenceKeys::FullScreenMode), static_cast<int>(Engine::FullScreenMode::FullScreenWindow));
  EXPECT_EQ(prefs.GetInt(Engine::PreferenceKeys::FullScreenWidth), 640);
  EXPECT_EQ(prefs.GetInt(Engine::PreferenceKeys::FullScreenHeight), 400);
  platform.Screen().SetResolution(100, 50, Engine::FullScreenMode::Windowed);
  Frame();
  Frame();
  EXPECT_EQ(prefs.GetInt(Engine::PreferenceKeys::FullScreenMode), static_cast<int>(Engine::FullScreenMode::Windowed));
  EXPECT_EQ(prefs.GetInt(Engine::PreferenceKeys::FullScreenWidth), 640) << "the full-screen size stays";
  Engine::Platform::SetCurrent(nullptr);
  Engine::Preferences::SetCurrent(nullptr);
}
