/*
 * Shows one entry of the list of things to find in the form its game mode asks for: scrambled,
 * with vowels replaced, sorted by letter or plain. The true text is kept apart from the shown one,
 * so completing an entry can reveal it. Replacing an entry fades the old text out, raises an event
 * in which a listener can set the next text, and fades the label in again. Strokes are laid over
 * the measured lines, so the final text must be shown before they are placed. A countdown runs
 * beside this on its own two tweens.
 */
#include "game/Game/ItemLabel.h"

#include <algorithm>
#include <cmath>

#include "engine/authoring/Instantiate.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Random.h"
#include "engine/text/Unicode.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Tweens.h"
#include "game/Game/GameMode.h"
#include "game/Game/ShowObject.h"
#include "game/Player/PlayerSettings.h"
#include "game/UI/AuthoredValues.h"

SEEKSCAPE_REGISTER_COMPONENT(Game::ItemLabel, "Game.ItemLabel");

namespace Game {

namespace Tw = Engine::Tweening;
namespace Text = Engine::Text;

namespace {

constexpr int ScrambleTries = 10;
constexpr float CountdownDelay = 1;

// Splits at spaces only and drops empty pieces, so leading, trailing and doubled spaces vanish.
// Going byte by byte works for UTF-8, where the space byte never occurs inside a longer character.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    if (c == ' ') {
      if (!word.empty()) words.push_back(std::move(word));
      // A moved-from string has an unspecified value, so it is cleared before it collects the next
      // word.
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// Applies the function to each word and joins the results with single spaces, so letters never
// cross from one word to another.
template <class F>
std::string MapWords(const std::string& text, F&& f) {
  std::string out;
  for (const std::string& word : Words(text)) {
    if (!out.empty()) out += ' ';
    out += f(word);
  }
  return out;
}

std::string Join(const std::vector<std::string>& elements) {
  std::string out;
  for (const std::string& e : elements) out += e;
  return out;
}

SceneMode ModeOf(const GameMode* mode) { return mode ? mode->GetSceneMode() : SceneMode::None; }

}  // namespace

// Built once on first use. The entries are lower case and the keys must match the language code
// exactly: "en-US" is found, "en" is not.
const std::map<std::string, std::vector<std::string>>& ItemLabel::Vowels() {
  static const std::map<std::string, std::vector<std::string>> vowels = [] {
    const std::vector<std::string> english = {"a", "e", "i", "o", "u"};
    const std::vector<std::string> romance = {"a", "e", "i", "o", "u", "y", "â", "ê", "î", "ô", "û"};
    return std::map<std::string, std::vector<std::string>>{
        {"en-US", english},
        {"en-GB", english},
        {"fr", {"a", "e", "i", "o", "u", "y", "â", "ê", "î", "ô", "û", "à", "è", "ù", "é"}},
        {"it", romance},
        {"nl", romance},
        {"pt-BR", romance},
        {"es", {"a", "e", "i", "o", "u", "y", "á", "é", "í", "ó", "ú"}},
        {"de", {"a", "e", "i", "o", "u", "ä", "ö", "ü"}},
    };
  }();
  return vowels;
}

void ItemLabel::Inject(Engine::Di::Container& container) {
  // The settings may be absent; the language code is then empty and matches no vowel list.
  playerSettings_ = container.TryResolve<Player::PlayerSettings>();
}

void ItemLabel::Awake() {
  ShowObject(stroke.Get(), false);
  ShowObject(sequenceTimer.Get(), false);
  if (Engine::UI::Label* l = label.Get()) labelRectTransform_ = l->GetLayoutRect();
}

void ItemLabel::OnDestroy() {
  sequence_.Kill();
  sequenceTweener1_.Kill();
  sequenceTweener2_.Kill();
}

// Ignored outside scramble mode. The new amount shows only at the next SetText, as nothing is
// redrawn here.
void ItemLabel::SetScrambleAmount(float amount) {
  if (ModeOf(gameMode_) == SceneMode::Scramble) scrambleAmount = amount;
}

void ItemLabel::SetText(const std::string& value) {
  text_ = value;
  SetText();
}

void ItemLabel::Show(const std::string& shown) {
  if (Engine::UI::Label* l = label.Get()) l->SetText(shown);
}

// Rebuilds the shown form from the true text. In scramble mode each call draws a new random order.
void ItemLabel::SetText() {
  switch (ModeOf(gameMode_)) {
    case SceneMode::Scramble:
      Show(Scramble(text_, scrambleAmount));
      break;
    case SceneMode::MissingLetters: {
      std::string shown;
      // A language without a vowel list writes nothing, as the display supports only listed ones.
      if (MissingVowels(text_, playerSettings_ ? playerSettings_->LanguageCode() : std::string(), replacement, shown))
        Show(shown);
      break;
    }
    case SceneMode::AlphaSort:
      Show(AlphaSort(text_));
      break;
    default:
      Show(text_);
      break;
  }
}

// How many leading positions are swapped. Words of up to four letters are scrambled whole at any
// amount above zero; longer ones take a share rounded down, so 0.5 of 7 letters gives 3.
int ItemLabel::GetScrambleLength(int length, float amount) {
  if (Engine::Mathf::Approximately(amount, 1)) return length;
  if (Engine::Mathf::Approximately(amount, 0)) return 0;
  if (length <= 4) return length;
  return static_cast<int>(std::floor(amount * static_cast<float>(length)));
}

// Draws without replacement, so the result is a random order of the whole range. An empty range,
// such as 0 to -1 for an empty word, gives an empty list.
std::vector<int> ItemLabel::GetUniqueRandom(int minInclusive, int maxInclusive) {
  std::vector<int> candidates;
  for (int i = minInclusive; i <= maxInclusive; ++i) candidates.push_back(i);
  std::vector<int> order;
  order.reserve(candidates.size());
  while (!candidates.empty()) {
    // The drawn number is used as an index, so this relies on the upper bound being exclusive.
    const auto at = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())));
    order.push_back(candidates[at]);
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return order;
}

std::string ItemLabel::ScrambleWord(const std::string& word, float amount) {
  // Works on text elements rather than bytes, so an accented letter moves as one piece.
  std::vector<std::string> letters = Text::ToTextElements(word);
  const int length = static_cast<int>(letters.size());
  const int n = GetScrambleLength(length, amount);
  std::string result = word;
  // Tries again while the word comes out unchanged, each time going on from the last arrangement.
  // A word such as "aa" can't change and is returned as it was after the tenth try.
  for (int attempt = 0; attempt < ScrambleTries; ++attempt) {
    const std::vector<int> order = GetUniqueRandom(0, length - 1);
    // Each leading position swaps with its drawn partner, which may lie past the first n letters.
    // For "abcd" with order 2, 0, 3, 1 the steps are "cbad", "bcad", "bcda" and "badc".
    for (int i = 0; i < n && i < length; ++i)
      std::swap(letters[static_cast<std::size_t>(i)], letters[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])]);
    result = Join(letters);
    if (result != word) break;
  }
  // A fully scrambled word is lowered, as a capital would still give away its first letter.
  if (Engine::Mathf::Approximately(amount, 1)) return Text::ToLowerInvariant(result);
  return result;
}

std::string ItemLabel::Scramble(const std::string& text, float amount) {
  return MapWords(text, [amount](const std::string& word) { return ScrambleWord(word, amount); });
}

// Returns false and leaves the result untouched for a language without a list. The result must not
// be the same string as the text, because it is cleared before the text is read. In French with
// "_" as replacement, "Émile" becomes "_m_l_".
bool ItemLabel::MissingVowels(const std::string& text, const std::string& languageCode, const std::string& replacement,
                              std::string& result) {
  const auto& table = Vowels();
  const auto it = table.find(languageCode);
  if (it == table.end()) return false;
  result.clear();
  for (const std::string& element : Text::ToTextElements(text)) {
    const bool vowel = Text::IsLetter(element) &&
                       std::find(it->second.begin(), it->second.end(), Text::ToLowerInvariant(element)) != it->second.end();
    result += vowel ? replacement : element;
  }
  return true;
}

std::string ItemLabel::AlphaSortWords(const std::string& word) {
  std::vector<std::string> letters = Text::ToTextElements(word);
  // Case is ignored for the order, and the stable sort keeps equal letters as they stood: "Anna"
  // becomes "Aann". The comparison is by bytes, so a composed accented letter comes after z and
  // "étage" becomes "aegté".
  std::stable_sort(letters.begin(), letters.end(), [](const std::string& a, const std::string& b) {
    return Text::ToLowerInvariant(a) < Text::ToLowerInvariant(b);
  });
  return Join(letters);
}

std::string ItemLabel::AlphaSort(const std::string& text) { return MapWords(text, AlphaSortWords); }

// Fades the visible characters one after another. With a duration of 0.3 and a step of 0.05, each
// fade lasts 0.25, so three characters start at 0, 0.05 and 0.1 and the last ends at 0.35. A step
// longer than the duration gives fades of zero length.
void ItemLabel::FadeCharacters(float from, float to, float fadeDuration) {
  Engine::UI::Label* l = label.Get();
  sequence_.Kill();
  if (!l) return;
  // The character count and visibility come from the laid-out mesh, which must match the text just
  // set.
  l->ForceMeshUpdate();
  sequence_ = Tw::NewSequence().SetTarget(this);
  float t = 0;
  const int count = l->CharacterCount();
  for (int i = 0; i < count; ++i) {
    // Spaces and other invisible characters take no step, so the wave doesn't pause at a gap.
    if (!l->GetCharacterInfo(i).isVisible) continue;
    l->SetCharacterAlpha(i, from);
    sequence_.Insert(t, Tw::DoFadeChar(l, i, to, std::max(0.0f, fadeDuration - fadeCharDelayStep)));
    t += fadeCharDelayStep;
  }
}

void ItemLabel::ShowNextItem() {
  Engine::UI::Label* l = label.Get();
  if (!l) return;
  if (replacementMode == ReplacementMode::Move) {
    Engine::LayoutRect* rect = labelRectTransform_.Get();
    const float h = rect ? rect->GetRect().height : 0;
    // The label leaves by its own height, up or down, while it fades; the end of the fade, not of
    // the move, brings the next item.
    if (rect) Tw::DoAnchorPosY(rect, direction == Direction::Up ? h : -h, fadeOut);
    Tw::DoFade(l, 0, fadeOut).SetTarget(this).OnComplete([this] { OnNextItem(); });
    return;
  }
  FadeCharacters(1, 0, fadeOut);
  // Attached after FadeCharacters, because that call replaces the sequence.
  sequence_.OnComplete([this] { OnNextItem(); });
}

void ItemLabel::OnNextItem() {
  // Raised while the old text is faded out, so a listener can call SetText here without a visible
  // jump. The steps below then work on the new text.
  if (NextItemEvent) NextItemEvent(this);
  Engine::UI::Label* l = label.Get();
  if (!l) return;
  if (replacementMode == ReplacementMode::Move) {
    if (Engine::LayoutRect* rect = labelRectTransform_.Get()) {
      const float h = rect->GetRect().height;
      Engine::Vector2 at = rect->AnchoredPosition();
      // The label is placed one height away, on the side it left by, and slides back to zero.
      at.y = direction == Direction::Up ? h : -h;
      rect->SetAnchoredPosition(at);
      Tw::DoAnchorPosY(rect, 0, fadeOut);
    }
    Tw::DoFade(l, 1, fadeIn).SetTarget(this);
    return;
  }
  // The fade-out left the old characters with their own alpha values, which are cleared before the
  // new text starts its fade.
  l->ResetCharacterEffects();
  FadeCharacters(0, 1, fadeIn);
}

void ItemLabel::ShowSetComplete() {
  // Shows the true text whatever the mode, so a scrambled or sorted entry is revealed. This has to
  // come before the strokes, which are measured from the shown text.
  Show(text_);
  if (Engine::UI::Label* l = label.Get()) {
    // A character fade still running would work against the fade of the whole label.
    sequence_.Kill();
    l->ResetCharacterEffects();
    Tw::DoFade(l, strokeAlpha, strokeOut).SetTarget(this);
  }
  StrikeThrough();
}

// Measures the left and right edge of each line's visible characters, in the label's local units.
// Lines without any are dropped, so an index in the result need not be the line number.
std::vector<ItemLabel::LineSpan> ItemLabel::LineSpans(Engine::UI::Label& text) {
  text.ForceMeshUpdate();
  std::vector<LineSpan> lines;
  for (int i = 0; i < text.CharacterCount(); ++i) {
    const Engine::UI::Label::CharacterInfo c = text.GetCharacterInfo(i);
    if (!c.isVisible || c.line < 0) continue;
    // A new line starts with left far above right, which marks it as empty until a character is
    // added.
    if (static_cast<int>(lines.size()) <= c.line) lines.resize(static_cast<std::size_t>(c.line) + 1, LineSpan{1e30f, -1e30f, 0});
    LineSpan& line = lines[static_cast<std::size_t>(c.line)];
    // Only a line's first visible character sets the height, a share of the way from baseline to
    // its top. With a baseline of 10, a top of 30 and a StrikeHeight of 0.5 the stroke would lie
    // at 20.
    if (line.left > line.right) line.y = c.baseline + (c.topRight.y - c.baseline) * StrikeHeight;
    line.left = std::min(line.left, c.bottomLeft.x);
    line.right = std::max(line.right, c.topRight.x);
  }
  std::erase_if(lines, [](const LineSpan& l) { return l.left > l.right; });
  return lines;
}

// Draws one stroke for each measured line, all growing at the same time. The authored stroke takes
// the first line and copies of it take the others.
void ItemLabel::StrikeThrough() {
  Engine::UI::Image* first = stroke.Get();
  Engine::UI::Label* text = label.Get();
  if (!first) return;
  Engine::LayoutRect* strokeRect = first->GetLayoutRect();
  Engine::SceneObject* parent = first->Owner()->Parent();
  const Engine::LayoutRect* textRect = text ? text->GetLayoutRect() : nullptr;
  std::vector<LineSpan> lines = text && textRect && strokeRect && parent ? LineSpans(*text) : std::vector<LineSpan>{};
  // Without a text to measure, the authored stroke as it stands.
  if (lines.empty()) {
    ClearStrokes();
    ShowObject(first, true);
    Tw::DoFillAmount(first, 1, strokeOut);
    return;
  }
  const float thickness = strokeRect->SizeDelta().y;
  // Copies are kept from call to call and only the lacking ones are made: three lines need two
  // copies.
  while (lineStrokes_.size() + 1 < lines.size()) {
    Engine::UI::Image* copy = Engine::Instantiate(*first, parent);
    if (!copy) break;
    lineStrokes_.emplace_back(copy);
  }
  // Empties every stroke and hides all copies, so those left from a longer text don't show and
  // each fill starts from 0.
  ClearStrokes();
  const Engine::LayoutRect* parentRect = parent->GetLayoutRect();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Engine::UI::Image* line = i == 0 ? first : lineStrokes_[i - 1].Get();
    Engine::LayoutRect* rect = line ? line->GetLayoutRect() : nullptr;
    if (!rect) continue;
    // From the text's local units to the stroke's parent's, through the world.
    const auto toParent = [&](float x, float y) {
      const Engine::Vector3 world = textRect->TransformPoint({x, y, 0});
      return parentRect ? parentRect->InverseTransformPoint(world) : world;
    };
    const Engine::Vector3 left = toParent(lines[i].left, lines[i].y), right = toParent(lines[i].right, lines[i].y);
    rect->SetLocalPosition({(left.x + right.x) * 0.5f, left.y, 0});
    // The stroke reaches past the text at both ends. For edges at 10 and 110 and an overhang of 4,
    // it is 108 wide and placed at 60.
    rect->SetSizeDelta({right.x - left.x + 2 * StrikeOverhang, thickness});
    ShowObject(line, true);
    Tw::DoFillAmount(line, 1, strokeOut);
  }
}

// The authored stroke is only emptied, while the copies are also switched off.
void ItemLabel::ClearStrokes() {
  if (Engine::UI::Image* s = stroke.Get()) s->SetFillAmount(0);
  for (const auto& copy : lineStrokes_) {
    if (Engine::UI::Image* s = copy.Get()) {
      s->SetFillAmount(0);
      ShowObject(s, false);
    }
  }
}

// Shows a full timer without starting it. StartSequence doesn't make the timer visible, so after
// Awake or StopSequence this must be called as well.
void ItemLabel::ShowSequence() {
  if (Engine::UI::Image* timer = sequenceTimer.Get()) {
    ShowObject(timer, true);
    timer->SetFillAmount(1);
  }
  ClearStrokes();
}

// Judged by the fill tween alone, since that is the one that raises the time-out.
bool ItemLabel::GetIsSequenceRunning() const {
  return sequenceTweener1_.GetIsActive() && !sequenceTweener1_.GetIsComplete();
}

void ItemLabel::StartSequence() {
  Engine::UI::Image* timer = sequenceTimer.Get();
  // A restart drops the old tweens first, so an earlier countdown can't raise its time-out during
  // the new one.
  sequenceTweener1_.Kill();
  sequenceTweener2_.Kill();
  if (!timer) return;
  timer->SetFillAmount(1);
  // The fill holds for the delay and then runs down evenly: with a duration of 10 the time-out
  // comes 11 after the start.
  sequenceTweener1_ = Tw::DoFillAmount(timer, 0, sequenceDuration_)
                          .SetEase(Tw::Ease::Linear)
                          .SetDelay(CountdownDelay)
                          .OnComplete([this] {
                            if (OnTimeOut) OnTimeOut(this);
                          });
  timer->SetColor(sequenceTimerStartColor);
  // Same length, ease and delay as the fill, so the end colour is reached just as the timer runs
  // empty.
  sequenceTweener2_ =
      Tw::DoColor(timer, sequenceTimerEndColor, sequenceDuration_).SetEase(Tw::Ease::Linear).SetDelay(CountdownDelay);
}

void ItemLabel::PauseSequence(bool isPaused) {
  for (Tw::Tween* tween : {&sequenceTweener1_, &sequenceTweener2_}) {
    // Tweens that were never started, were stopped or have finished are skipped, so resuming acts
    // only on a countdown still under way.
    if (!tween->GetIsActive() || tween->GetIsComplete()) continue;
    if (isPaused) {
      tween->Pause();
    } else {
      tween->Play();
    }
  }
}

void ItemLabel::StopSequence() {
  sequenceTweener1_.Kill();
  sequenceTweener2_.Kill();
  ShowObject(sequenceTimer.Get(), false);
}

void ItemLabel::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Component::Deserialize(data, ctx);
  ctx.ReadRef(data, "label", label);
  ctx.ReadRef(data, "stroke", stroke);
  ctx.ReadRef(data, "sequenceTimer", sequenceTimer);
  ctx.Read(data, "sequenceTimerStartColor", sequenceTimerStartColor);
  ctx.Read(data, "sequenceTimerEndColor", sequenceTimerEndColor);
  ctx.Read(data, "fadeIn", fadeIn);
  ctx.Read(data, "fadeOut", fadeOut);
  ctx.Read(data, "fadeCharDelayStep", fadeCharDelayStep);
  ctx.Read(data, "strokeOut", strokeOut);
  ctx.Read(data, "strokeAlpha", strokeAlpha);
  ctx.Read(data, "scrambleAmount", scrambleAmount);
  static const char* const modes[] = {"FadeCharacters", "Move"};
  static const char* const directions[] = {"Up", "Down"};
  UI::ReadEnum(ctx, data, "replacementMode", replacementMode, modes);
  UI::ReadEnum(ctx, data, "direction", direction, directions);
  ctx.Read(data, "replacement", replacement);
}

}  // namespace Game
