/*
 * Drives a jigsaw level: it builds board and pieces, deals them into trays, and turns presses,
 * drags, releases, turns and hints into calls on rules_. The rules hold where the pieces are; this
 * class asks them for a change and then redraws what is concerned through ShowPiece, ShowBoard and
 * ShowTray. A piece's number is its index in both table and rules_, so the two must stay in step.
 * held_, overTray_ and virtualIndex_ describe the drag in progress: held_ is -1 when nothing is
 * held, and a release resets both it and overTray_.
 */
#include "game/Controllers/Jigsaw.h"

#include <algorithm>

#include "engine/async/Cancellation.h"
#include "engine/async/Waits.h"
#include "engine/authoring/Instantiate.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "game/Game/GameManager.h"
#include "game/Game/GameMode.h"
#include "game/Loomlog/LogManager.h"
#include "game/MiniGames/Jigsaw/JigsawLayout.h"
#include "game/MiniGames/Jigsaw/JigsawPiece.h"
#include "game/MiniGames/Jigsaw/JigsawPieces.h"
#include "game/MiniGames/Jigsaw/JigsawTray.h"
#include "game/Views/Jigsaw.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::Jigsaw, "Controllers.Jigsaw");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> Jigsaw::log = Loomlog::LogManager::GetLogger("Jigsaw");

using MiniGames::Jigsaw::JigsawPiece;
using MiniGames::Jigsaw::JigsawTray;
using MiniGames::Jigsaw::PieceState;

Jigsaw::Jigsaw() : MiniGameBase(HelpId) {}
Jigsaw::~Jigsaw() = default;

void Jigsaw::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  MiniGameBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "jigsawView", jigsawView);
  ctx.ReadAsset(data, "jigsawPieces", jigsawPieces);
  ctx.ReadAsset(data, "jigsawPiecePrefab", jigsawPiecePrefab);
  ctx.ReadAsset(data, "defaultPicture", defaultPicture);
  ctx.Read(data, "attachDistance", attachDistance);
  ctx.Read(data, "overTrayTolerance", overTrayTolerance);
  ctx.Read(data, "boundsTolerance", boundsTolerance);
  ctx.Read(data, "lockDuration", lockDuration);
  ctx.Read(data, "fadeInDuration", fadeInDuration);
  ctx.Read(data, "fadeOutDuration", fadeOutDuration);
  ctx.Read(data, "groupScore", groupScore);
  ctx.Read(data, "shufflePieces", shufflePieces);
  // Both tolerances are kept as fractions, so an authored 1.4 is taken as 1 and a negative value
  // as 0.
  overTrayTolerance = std::clamp(overTrayTolerance, 0.0f, 1.0f);
  boundsTolerance = std::clamp(boundsTolerance, 0.0f, 1.0f);
}

void Jigsaw::Start() { StartFlow().Forget(); }

Engine::Task<void> Jigsaw::StartFlow() {
  {
    Engine::Task<void> services = AwaitServices();
    co_await services;
  }
  Views::Jigsaw* view = jigsawView.Get();
  jigsawPieces = ChooseLevel(jigsawPieces, [](const MiniGames::Jigsaw::JigsawPieces& level) { return level.GetProblem(); });
  Engine::Sprite* picture = gameManager ? gameManager->CurrentStateInfo().MiniGameBackground() : nullptr;
  if (!picture) picture = defaultPicture;
  // BuildPieces stands last because it uses the level, the template and the view without testing
  // them first. It also creates rules_, which the lines below need.
  if (!view || !jigsawPieces || !jigsawPiecePrefab || !view->Behind() || !BuildPieces(picture)) {
    RefuseLevel(view, *log, "its view, its level, its piece template or its board");
    co_return;
  }
  PopulateTrays();
  if (UI::UIButton* hint = view->HintButton()) {
    hint->onClick.ReplaceListeners([this] { OnHintButtonClicked(); });
  }
  view->ShowScore(0, false);
  view->ShowPiecesRemain(rules_->Remaining(), false);
  view->RemoveHandle();
  if (MiniGames::Jigsaw::JigsawPieceHandle* handle = view->Handle()) {
    handle->rotationStep = jigsawPieces->RotationStep();
    handle->onRotate = [this](int piece, int steps) { OnRotate(piece, steps); };
  }
  Setup(*view, [this](bool isInteractable) { OnPause(isInteractable); });
}

// Makes the board, then one piece for each entry of the level, and hands their places and sizes to
// the rules. table and specs grow together, so an entry whose template gives no JigsawPiece leaves
// no hole in the numbering; it makes the counts compared at the end differ, and the level is
// refused.
bool Jigsaw::BuildPieces(Engine::Sprite* picture) {
  Views::Jigsaw* view = jigsawView.Get();
  Engine::SceneObject* board = Engine::Instantiate(*jigsawPieces->Layout(), view->Behind()->Owner());
  layout = board ? board->GetComponent<MiniGames::Jigsaw::JigsawLayout>() : nullptr;
  if (!layout || !layout->GroupRect()) return false;
  // The level can be checked only now, since the number of trays is known from the board just
  // made.
  if (auto problem = jigsawPieces->GetProblem(static_cast<int>(layout->Trays().size()))) {
    log->Error(std::invalid_argument(*problem), "the level {LayoutName} cannot be played: {Problem}", jigsawPieces->Name(), *problem);
    return false;
  }
  board->SetAsFirstSibling();
  layout->SetBackground(picture);
  scale_ = view->GetScale();
  log->Information("scale {Scale}", scale_);
  const Engine::Vector2 safe = view->GetSafeAreaOffset();
  const Engine::Vector2 groupOffset = layout->GroupRect()->AnchoredPosition();
  const std::shared_ptr<Engine::SpriteTexture> pixels = picture ? Engine::Resources::System().ReadPixels(*picture) : nullptr;
  std::vector<MiniGames::Jigsaw::PieceSpec> specs;
  const auto& infos = jigsawPieces->JigsawPieceInfos();
  for (std::size_t i = 0; i < infos.size(); ++i) {
    Engine::SceneObject* object = Engine::Instantiate(*jigsawPiecePrefab, view->Placed()->Owner());
    JigsawPiece* piece = object ? object->GetComponent<JigsawPiece>() : nullptr;
    if (!piece) continue;
    std::unique_ptr<Engine::Sprite> cut =
        pixels ? MiniGames::Jigsaw::CutPicture(*pixels, jigsawPieces->BoardSize(), *infos[i].maskSprite, infos[i].position) : nullptr;
    // The piece takes its number from the size of table before it is added, 0 for the first.
    // release gives up the cut sprite here; it is null when there is no picture.
    piece->Init(infos[i], static_cast<int>(table.size()), cut.release());
    piece->onPress = [this](JigsawPiece& p, Engine::Vector2 at) { OnPress(p, at); };
    piece->onDrag = [this](JigsawPiece& p, Engine::Vector2 at) { OnDrag(p, at); };
    piece->onRelease = [this](JigsawPiece& p, Engine::Vector2 at) { OnRelease(p, at); };
    const Engine::Vector2 size = piece->RectTransform()->SizeDelta();
    // With a scale of 0.5, a piece authored at (100, 40) lies (50, 20) away from the group's
    // position, which is itself shifted back by the safe area's offset.
    specs.push_back({groupOffset - safe + infos[i].position * scale_, size * scale_});
    table.push_back(piece);
  }
  layout->SetSize(jigsawPieces->BoardSize(), scale_);
  layout->SetBackgroundOffset(-safe);
  // Centre and half-size: a board of 1000 by 600 at scale 0.5 reaches 250 to either side and 150
  // up and down.
  const Playkit::Bounds groupBounds{{groupOffset.x - safe.x, groupOffset.y - safe.y, 0},
                                    {jigsawPieces->BoardSize().x * scale_ / 2, jigsawPieces->BoardSize().y * scale_ / 2, 0}};
  MiniGames::Jigsaw::Settings settings;
  settings.attachDistance = attachDistance;
  settings.rotationStep = jigsawPieces->RotationStep();
  settings.boundsTolerance = boundsTolerance;
  settings.groupScore = groupScore;
  rules_ = std::make_unique<MiniGames::Jigsaw::Rules>(std::move(specs), settings, groupBounds);
  for (const auto& piece : rules_->Pieces())
    for (int other : piece.adjacent) log->Debug("{Name} adjacent {PieceName}", table[static_cast<std::size_t>(piece.index)]->Owner()->Name(),
                                                table[static_cast<std::size_t>(other)]->Owner()->Name());
  return static_cast<int>(table.size()) == static_cast<int>(infos.size());
}

void Jigsaw::PopulateTrays() {
  // Width and height are taken separately: pieces of 80 by 120 and 100 by 90 give 100 by 120, room
  // for either. The trays get this size before any piece is laid out in them.
  Engine::Vector2 maxSize;
  for (JigsawPiece* piece : table) {
    const Engine::Vector2 size = piece->RectTransform()->SizeDelta();
    maxSize = {std::max(maxSize.x, size.x), std::max(maxSize.y, size.y)};
  }
  const std::vector<JigsawTray*> trays = layout->Trays();
  for (JigsawTray* tray : trays) tray->SetScale(maxSize);
  rules_->Deal(static_cast<int>(trays.size()), shufflePieces, jigsawPieces->RotationWeight(), random, [] { return Engine::Random::Value(); });
  for (int t = 0; t < rules_->TrayCount(); ++t) {
    for (int piece : rules_->Tray(t)) {
      // One line per piece, so a scripted run can follow the deal its seed made.
      log->Debug("deal {PieceName} tray {Tray} steps {Steps}", table[static_cast<std::size_t>(piece)]->Owner()->Name(), t,
                 rules_->GetPiece(piece).steps);
      table[static_cast<std::size_t>(piece)]->RectTransform()->SetLocalEulerZ(rules_->AngleOf(piece));
    }
    ShowTray(t);
  }
}

void Jigsaw::OnFadeInComplete() {
  // The first-run help waits until the board has faded in; without a layout it is shown at once.
  if (layout) layout->FadeIn([this] { ShowFirstRunHelp(); });
  else ShowFirstRunHelp();
}

void Jigsaw::OnPause(bool isInteractable) {
  // A dialog over the game ends a drag where the piece is.
  if (!isInteractable && held_ >= 0) Release();
}

// The rules work in the local units of the Placed layer, so places in the world come through here
// first. The pointer's screen position is passed in as such a point.
Engine::Vector2 Jigsaw::ToLayer(Engine::Vector3 world) const {
  const Engine::Vector3 local = jigsawView->Placed()->InverseTransformPoint(world);
  return {local.x, local.y};
}

// Both corners are converted because the layer may be scaled: corners landing at (10, 20) and
// (110, 60) give the centre (60, 40) and half-sizes of 50 and 20. abs keeps the half-sizes
// positive whichever corner comes out larger.
Playkit::Bounds Jigsaw::ToLayer(const Engine::Rect& worldRect) const {
  const Engine::Vector2 a = ToLayer({worldRect.x, worldRect.y, 0});
  const Engine::Vector2 b = ToLayer({worldRect.x + worldRect.width, worldRect.y + worldRect.height, 0});
  return {{(a.x + b.x) / 2, (a.y + b.y) / 2, 0}, {std::abs(b.x - a.x) / 2, std::abs(b.y - a.y) / 2, 0}};
}

// Empty when nothing is held, the whole group when the held piece has joined one, otherwise that
// piece alone.
std::vector<int> Jigsaw::HeldPieces() const {
  if (held_ < 0) return {};
  if (const auto* group = rules_->GroupOf(held_)) return group->pieces;
  return {held_};
}

void Jigsaw::OnPress(JigsawPiece& piece, Engine::Vector2 screen) {
  if (!rules_ || held_ >= 0 || !GetIsPlaying()) return;
  const int index = piece.Index();
  log->Information("OnPointerDown {Name} state {CurrentState}", piece.Owner()->Name(), static_cast<int>(rules_->GetPiece(index).state));
  ClearHint();
  if (jigsawPieces->HasRotation()) jigsawView->RemoveHandle();
  held_ = index;
  const MiniGames::Jigsaw::Rules::Piece& p = rules_->GetPiece(index);
  if (p.tray >= 0) {
    PlaySfx("jigsaw_click");
    // Noted before the lift, so that the tray the piece came from is the one redrawn. The lift is
    // given the piece's present place on the layer.
    const int tray = p.tray;
    rules_->LiftFromTray(index, ToLayer(piece.RectTransform()->Position()));
    ShowTray(tray);
  }
  lastPointer_ = screen;
  // Keeps the piece from jumping under the pointer: a centre at (100, 50) pressed at (90, 45)
  // gives (10, 5), and a pointer moved to (190, 45) then asks for (200, 50). It is taken after the
  // lift, so it starts from the piece's place on the layer.
  grabOffset_ = rules_->GetPiece(index).position - ToLayer({screen.x, screen.y, 0});
  // The held piece or group is drawn above everything, its shadows beneath it.
  for (int member : HeldPieces()) {
    JigsawPiece* view = table[static_cast<std::size_t>(member)];
    if (Engine::SceneObject* shadow = view->ShadowObject()) {
      shadow->SetParent(jigsawView->Free()->Owner(), true);
      shadow->SetAsFirstSibling();
    }
    view->ShowShadow(true);
  }
  // The shadows have to be on the Free layer by now, since ShowPiece moves a shadow only when it
  // finds it there.
  for (int member : HeldPieces()) ShowPiece(member, jigsawView->Free());
}

void Jigsaw::OnDrag(JigsawPiece& piece, Engine::Vector2 screen) {
  if (!rules_ || held_ != piece.Index()) return;
  lastPointer_ = screen;
  const Engine::Vector2 target = ToLayer({screen.x, screen.y, 0}) + grabOffset_;
  if (rules_->GroupOf(held_)) {
    // The group stops at the board's edge until the pointer comes back.
    if (!rules_->MoveGroup(held_, target)) return;
  } else {
    rules_->MovePiece(held_, target);
    // Only a single piece is tested against the trays; a dragged group never opens a gap in one.
    TestOverTray(held_);
  }
  for (int member : HeldPieces()) ShowPiece(member, jigsawView->Free());
}

// Finds the tray under a dragged piece and the place in it where the piece would go. The first
// tray whose overlap is greater than overTrayTolerance wins; an overlap of exactly that share does
// not count.
void Jigsaw::TestOverTray(int piece) {
  const int before = overTray_;
  overTray_ = -1;
  const Playkit::Bounds box = rules_->BoxOf(piece);
  const std::vector<JigsawTray*> trays = layout->Trays();
  for (std::size_t t = 0; t < trays.size(); ++t) {
    const float p = Playkit::BoundsUtility::GetIntersectionPercentage(box, ToLayer(trays[t]->ViewportWorldRect()));
    if (p <= overTrayTolerance) continue;
    overTray_ = static_cast<int>(t);
    // Before the first piece it can be seen to overlap; at the end without one.
    virtualIndex_ = -1;
    const std::vector<int>& held = rules_->Tray(overTray_);
    for (std::size_t i = 0; i < held.size(); ++i) {
      JigsawPiece* other = table[static_cast<std::size_t>(held[i])];
      if (!trays[t]->GetIsVisible(*other)) continue;
      const Playkit::Bounds otherBox = ToLayer(other->RectTransform()->WorldRect());
      // Takes the first visible piece that the dragged one is adjacent to or level with: with a
      // half-height of 40, centres at y 100 and 130 are 30 apart and so count as level.
      if (!MiniGames::Jigsaw::Rules::GetIsNotAdjacent(box, otherBox) || std::abs(box.center.y - otherBox.center.y) < otherBox.extents.y) {
        virtualIndex_ = static_cast<int>(i);
        break;
      }
    }
    break;
  }
  rules_->SetOverTray(piece, overTray_ >= 0);
  // The tray just left closes its gap and the one entered opens it. ShowTray reads overTray_, so
  // both are drawn after it has changed.
  if (before >= 0 && before != overTray_) ShowTray(before);
  if (overTray_ >= 0) ShowTray(overTray_);
}

void Jigsaw::OnRelease(JigsawPiece& piece, Engine::Vector2 screen) {
  if (!rules_ || held_ != piece.Index()) return;
  OnDrag(piece, screen);
  Release();
}

void Jigsaw::Release() {
  const int index = held_;
  // Listed before held_ is cleared, because HeldPieces returns nothing afterwards.
  const std::vector<int> held = HeldPieces();
  held_ = -1;
  log->Information("OnPointerUp {Name} state {CurrentState}", table[static_cast<std::size_t>(index)]->Owner()->Name(),
                   static_cast<int>(rules_->GetPiece(index).state));
  for (int member : held) {
    JigsawPiece* view = table[static_cast<std::size_t>(member)];
    view->ShowShadow(false);
    if (Engine::SceneObject* shadow = view->ShadowObject()) shadow->SetParent(jigsawView->Shadows()->Owner(), true);
  }
  if (overTray_ >= 0 && rules_->GetPiece(index).state == PieceState::OverTray) {
    const int tray = overTray_;
    PlaySfx("jigsaw_click");
    // A virtualIndex_ of -1 stands for the end of the tray. held_ is cleared by now, so the tray
    // is redrawn without a gap.
    rules_->InsertIntoTray(index, tray, virtualIndex_);
    overTray_ = -1;
    ShowTray(tray);
    return;
  }
  overTray_ = -1;
  const auto joins = rules_->Drop(index);
  // The pieces still lie where they were dropped: each join floats where its piece was let go.
  for (const auto& join : joins) {
    PlaySfx("jigsaw_group");
    ShowScoreFloat(join.points, table[static_cast<std::size_t>(join.piece1)]->Owner()->GetTransform()->Position());
  }
  if (!joins.empty()) {
    score = rules_->Score();
    log->Information("joined {Count} score {Score}", static_cast<int>(joins.size()), score);
    if (viewBase) viewBase->ShowScore(score, true);
  }
  ShowBoard();
  log->Debug("dropped {PieceName} at {X}, {Y} turned {Angle}", {table[static_cast<std::size_t>(index)]->Owner()->Name(),
             rules_->GetPiece(index).position.x, rules_->GetPiece(index).position.y, table[static_cast<std::size_t>(index)]->RectTransform()->LocalEulerZ()});
  jigsawView->ShowPiecesRemain(rules_->Remaining(), false);
  // Only a piece outside any group gets the handle. The last argument is half the longer side plus
  // 20: a piece of 120 by 80 gives 80.
  if (jigsawPieces->HasRotation() && !rules_->GroupOf(index))
    jigsawView->AttachHandle(index, rules_->GetPiece(index).position, rules_->AngleOf(index),
                             std::max(rules_->GetPiece(index).size.x, rules_->GetPiece(index).size.y) / 2 + 20);
  if (rules_->GetIsCompleted()) OnComplete();
}

void Jigsaw::OnRotate(int piece, int steps) {
  if (!rules_ || !GetIsPlaying() || rules_->GroupOf(piece) || rules_->GetPiece(piece).tray >= 0) return;
  rules_->Rotate(piece, steps);
  table[static_cast<std::size_t>(piece)]->RectTransform()->SetLocalEulerZ(rules_->AngleOf(piece));
}

void Jigsaw::ShowPiece(int piece, Engine::LayoutRect* layerRect) {
  JigsawPiece* view = table[static_cast<std::size_t>(piece)];
  Engine::LayoutRect* rect = view->RectTransform();
  if (view->Owner()->Parent() != layerRect->Owner()) view->Owner()->SetParent(layerRect->Owner(), false);
  // Anchors and pivot are put in the middle before the position is set, so that it runs from the
  // layer's centre to the piece's centre, whatever the piece's former parent used.
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  const auto& p = rules_->GetPiece(piece);
  rect->SetAnchoredPosition(p.position);
  rect->SetLocalEulerZ(rules_->AngleOf(piece));
  rect->SetLocalScale({scale_, scale_, 1});
  // Release hangs the shadow on the Shadows layer, and from then on this branch leaves it alone.
  if (Engine::SceneObject* shadow = view->ShadowObject(); shadow && shadow->Parent() == jigsawView->Free()->Owner()) {
    if (Engine::LayoutRect* s = shadow->GetLayoutRect()) {
      s->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
      // The shadow keeps its place against the piece, wherever the piece lies.
      s->SetAnchoredPosition(p.position + view->ShadowOffset() * scale_);
      s->SetLocalEulerZ(rules_->AngleOf(piece));
      shadow->GetTransform()->SetLocalScale({scale_, scale_, 1});
    }
  }
}

void Jigsaw::ShowBoard() {
  for (int piece : rules_->Placed()) {
    ShowPiece(piece, jigsawView->Placed());
    // Each piece is sent to the end in turn, so the order of siblings follows the rules' list.
    table[static_cast<std::size_t>(piece)]->Owner()->SetAsLastSibling();
  }
}

void Jigsaw::ShowTray(int tray) {
  const std::vector<JigsawTray*> trays = layout->Trays();
  if (tray < 0 || tray >= static_cast<int>(trays.size())) return;
  std::vector<JigsawPiece*> pieces;
  for (int piece : rules_->Tray(tray)) pieces.push_back(table[static_cast<std::size_t>(piece)]);
  std::optional<int> gap;
  Engine::Vector2 gapSize;
  // While a piece is dragged over this tray, a gap of its size is kept open: with 4 pieces and a
  // virtualIndex_ of -1 the gap is at 4, after the last.
  if (held_ >= 0 && overTray_ == tray) {
    gap = virtualIndex_ < 0 ? static_cast<int>(pieces.size()) : virtualIndex_;
    gapSize = table[static_cast<std::size_t>(held_)]->RectTransform()->SizeDelta();
  }
  trays[static_cast<std::size_t>(tray)]->Arrange(pieces, gap, gapSize);
}

bool Jigsaw::GetIsVisibleInTray(int piece) const {
  const int tray = rules_->GetPiece(piece).tray;
  const std::vector<JigsawTray*> trays = layout->Trays();
  return tray >= 0 && tray < static_cast<int>(trays.size()) && trays[static_cast<std::size_t>(tray)]->GetIsVisible(*table[static_cast<std::size_t>(piece)]);
}

bool Jigsaw::GetIsHintAvailable() const {
  return rules_ && !rules_->GetIsCompleted() && rules_->FindHint([this](int piece) { return GetIsVisibleInTray(piece); }).has_value();
}

void Jigsaw::OnHintButtonClicked() {
  PlaySfx("click");
  if (!rules_ || held_ >= 0) return;
  const auto hint = rules_->FindHint([this](int piece) { return GetIsVisibleInTray(piece); });
  // Nothing to show: nothing is counted and the button stays.
  if (!hint || !RequestHint(true)) return;
  ClearHint();
  hinted_ = hint->piece;
  log->Information("hint {PieceName}", table[static_cast<std::size_t>(hint->piece)]->Owner()->Name());
  table[static_cast<std::size_t>(hint->piece)]->ShowHint(jigsawView->Placed()->Owner(), hint->at, scale_);
  // Each hint gets a new number. If hint 1 is still waiting when hint 2 is shown, its wake-up
  // compares 1 with 2 and leaves the newer hint standing.
  ClearHintLater(++hintSerial_).Forget();
}

Engine::Task<void> Jigsaw::ClearHintLater(int serial) {
  co_await Engine::Tasks::Delay(hintTimer, Engine::GetDestroyCancellationToken(*this));
  if (serial == hintSerial_) ClearHint();
}

// May be called with no hint shown, as a press or a timer that wakes late can do.
void Jigsaw::ClearHint() {
  if (!hinted_) return;
  table[static_cast<std::size_t>(*hinted_)]->ClearHint();
  hinted_.reset();
}

void Jigsaw::OnComplete() {
  if (GetIsCompleted()) return;
  log->Information("group count {Count} pieces {TableCount}", static_cast<int>(rules_->Groups().size()), rules_->PieceCount());
  ClearHint();
  jigsawView->RemoveHandle();
  // The pieces fade from the board as the dimmed picture under them turns into the full picture.
  for (int piece : rules_->Placed())
    Engine::Tweening::DoLocalMove(table[static_cast<std::size_t>(piece)]->RectTransform(),
                                  {rules_->GetPiece(piece).lockedPosition.x, rules_->GetPiece(piece).lockedPosition.y, 0}, lockDuration)
        .SetEase(Engine::Tweening::Ease::InCirc)
        .SetTarget(this);
  layout->FadeInBackground(fadeInDuration);
  jigsawView->FadeOutPlaced(fadeOutDuration);
  // Nothing here waits for the moves and fades: they have only been started when the win is
  // reported.
  Win();
}

}  // namespace Controllers
