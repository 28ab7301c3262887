#pragma once
// One word slot of the item list: a set's text as the play mode shows it (plain, scrambled, with
// missing vowels, or letters sorted), its change animation, the stroke of a done set and, in
// sequence mode, its countdown.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Player {
class PlayerSettings;
}

namespace Game {

class GameMode;
class Set;

class ItemLabel : public Engine::Component {
 public:
  enum class ReplacementMode { FadeCharacters = 0, Move = 1 };
  enum class Direction { Up = 0, Down = 1 };

  void Inject(Engine::Di::Container& container) override;

  const std::string& Text() const { return text_; }
  // Stores the text and shows it in the mode's form.
  void SetText(const std::string& value);
  void SetText();

  void ShowNextItem();
  void ShowSetComplete();
  void ShowSequence();
  void StartSequence();
  void StopSequence();
  void PauseSequence(bool isPaused);
  // Kept only in scramble mode.
  void SetScrambleAmount(float amount);
  float ScrambleAmount() const { return scrambleAmount; }

  Engine::UI::Label* Label() const { return label.Get(); }
  Engine::UI::Image* Stroke() const { return stroke.Get(); }
  std::function<void(ItemLabel*)> NextItemEvent;
  std::function<void(ItemLabel*)> OnTimeOut;
  Set* GetSet() const { return set_; }
  void SetSet(Set* set) { set_ = set; }
  const GameMode* GetGameMode() const { return gameMode_; }
  void SetGameMode(const GameMode* mode) { gameMode_ = mode; }
  float SequenceDuration() const { return sequenceDuration_; }
  void SetSequenceDuration(float seconds) { sequenceDuration_ = seconds; }
  bool GetIsSequenceRunning() const;

  // The display forms; random draws come from the engine's random source.
  static std::string Scramble(const std::string& text, float scrambleAmount);
  static std::string ScrambleWord(const std::string& word, float scrambleAmount);
  static int GetScrambleLength(int length, float scrambleAmount);
  // The numbers minInclusive..maxInclusive, each once, in random order.
  static std::vector<int> GetUniqueRandom(int minInclusive, int maxInclusive);
  // False (and the text unchanged) when the language has no vowel list.
  static bool MissingVowels(const std::string& text, const std::string& languageCode, const std::string& replacement,
                            std::string& result);
  static std::string AlphaSort(const std::string& text);
  static std::string AlphaSortWords(const std::string& word);
  static const std::map<std::string, std::vector<std::string>>& Vowels();

  // One line of a laid-out text: where its ink starts and ends and the height a stroke crosses it
  // at, in the text's local units; top line first.
  struct LineSpan {
    float left = 0;
    float right = 0;
    float y = 0;
  };
  static std::vector<LineSpan> LineSpans(Engine::UI::Label& text);
  // A stroke crosses a line at this share of the letters' height above the baseline, and reaches
  // this far past the ink on either side (canvas units).
  static constexpr float StrikeHeight = 0.35f;
  static constexpr float StrikeOverhang = 8;

  Engine::Ref<Engine::UI::Label> label;
  Engine::Ref<Engine::UI::Image> stroke;
  Engine::Ref<Engine::UI::Image> sequenceTimer;
  Engine::Color sequenceTimerStartColor{0.3f, 0.8f, 0.3f, 1};
  Engine::Color sequenceTimerEndColor{0.9f, 0.2f, 0.2f, 1};
  float fadeIn = 0.3f;
  float fadeOut = 0.3f;
  float fadeCharDelayStep = 0.03f;
  float strokeOut = 0.3f;
  float strokeAlpha = 0.5f;
  float scrambleAmount = 0.5f;
  ReplacementMode replacementMode = ReplacementMode::FadeCharacters;
  Direction direction = Direction::Up;
  std::string replacement = "_";

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  void OnNextItem();
  void Show(const std::string& shown);
  void FadeCharacters(float from, float to, float fadeDuration);
  // The done set's stroke across each line of its text (a wrapped entry has several), filled over
  // strokeOut; the authored stroke is the first line's, copies of it the others'.
  void StrikeThrough();
  // Strokes empty, the copies hidden.
  void ClearStrokes();

  std::string text_;
  Engine::Tweening::Tween sequenceTweener1_;
  Engine::Tweening::Tween sequenceTweener2_;
  Engine::Tweening::Sequence sequence_;
  Engine::Ref<Engine::LayoutRect> labelRectTransform_;
  std::vector<Engine::Ref<Engine::UI::Image>> lineStrokes_;
  Player::PlayerSettings* playerSettings_ = nullptr;
  Set* set_ = nullptr;
  const GameMode* gameMode_ = nullptr;
  float sequenceDuration_ = 0;
};

}  // namespace Game
