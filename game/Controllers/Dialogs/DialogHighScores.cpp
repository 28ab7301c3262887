/*
 * Builds the high score list from the rows of an authored table and one row per player profile.
 * Setup saves the current progress, gathers the rows, sorts them by score, creates a view row for
 * each, sizes the content and scrolls to the current player. The current player's numbers come
 * from the progress in memory, the other profiles' from their data paths. Sorting must precede
 * creation, because the rows are added to the content in that order and the scroll position is an
 * index into the sorted list.
 */
#include "game/Controllers/Dialogs/DialogHighScores.h"

#include <algorithm>
#include <cmath>

#include "engine/authoring/Instantiate.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/text/Format.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "game/Core/Config.h"
#include "game/Game/GameManager.h"
#include "game/Loomlog/LogManager.h"
#include "game/Player/PlayerHighScoresTable.h"
#include "game/Player/PlayerProfile.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/StoredFiles.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::DialogHighScores, "Controllers.DialogHighScores");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> DialogHighScores::log = Loomlog::LogManager::GetLogger("DialogHighScores");

namespace {

void SetText(Engine::UI::Label* label, std::string text) {
  if (label) label->SetText(std::move(text));
}

}  // namespace

void DialogHighScores::Inject(Engine::Di::Container& container) {
  DialogBase::Inject(container);
  // Both lookups are optional: without the game manager the totals show as 0, and without the
  // config the score uses default number formatting.
  gameManager_ = container.TryResolve<Game::GameManager>();
  config_ = container.TryResolve<Core::Config>();
}

// Fractions are dropped, and zero, negative or NaN input gives "00:00:00". For 3725.9 the whole
// seconds are 3725: 1 hour, 125 / 60 = 2 minutes, 5 seconds, so "01:02:05". Hours don't wrap into
// days; 100 hours take three digits.
std::string DialogHighScores::FormatTime(float seconds) {
  const long long whole = seconds > 0 ? static_cast<long long>(std::floor(seconds)) : 0;
  return Engine::Text::Format(Engine::Text::Culture::Invariant(), "{0:D2}:{1:D2}:{2:D2}", whole / 3600,
                              whole % 3600 / 60, whole % 3600 % 60);
}

// Integer division, so a remainder is dropped: 10 items at 3 per scene give 3. The test avoids
// dividing by zero.
int DialogHighScores::HiddenCharacterLocations(int maxTotalHiddenItems, int maxHiddenItemsInScene) {
  return maxHiddenItemsInScene > 0 ? maxTotalHiddenItems / maxHiddenItemsInScene : 0;
}

std::vector<Player::PlayerHighScoreInfo> DialogHighScores::SortByScore(std::vector<Player::PlayerHighScoreInfo> rows) {
  // A stable sort keeps equal scores in the order they were gathered, table rows ahead of
  // profiles, so ties don't change places between openings.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.Score() > b.Score(); });
  return rows;
}

std::string DialogHighScores::CurrentPlayerId() const {
  const Player::PlayerProfiles* profiles = GetPlayerProfiles();
  return profiles && profiles->Current() ? profiles->Current()->Id() : std::string();
}

Player::PlayerHighScoreInfo DialogHighScores::LoadPlayerInfo(const Player::PlayerProfile& profile) const {
  log->Method("LoadPlayerInfo");
  return Player::PlayerHighScoreInfo::FromProfile(profile, Player::PlayerProfiles::GetPlayerProfileDataPath(profile));
}

// Writes the live progress to JSON and loads it into a fresh object, so the row holds what a save
// and reload would give. playerProgress must not be null; Setup checks it before calling.
Player::PlayerHighScoreInfo DialogHighScores::SavedPlayerInfo(const Player::PlayerProfile& profile) const {
  log->Method("SavedPlayerInfo");
  Player::PlayerProgress saved;
  Player::StoredFiles::ReadProblems problems;
  saved.LoadFromJsonText(playerProgress->ToJson(), problems);
  return Player::PlayerHighScoreInfo::FromProgress(profile, saved);
}

void DialogHighScores::Setup() {
  log->Method("Setup");
  playerCells_.clear();
  std::vector<Player::PlayerHighScoreInfo> rows;
  if (playerHighScoresTable) rows = playerHighScoresTable->PlayerHighScoreInfos();
  Player::PlayerProfiles* profiles = GetPlayerProfiles();
  if (profiles) {
    if (playerProgress) {
      const auto folder = profiles->GetPlayerProfileDataPath();
      // An empty folder means there is no place to save to, so the save is skipped while the rows
      // are still built.
      if (!folder.empty()) playerProgress->Save(folder);
    }
    const std::string currentId = CurrentPlayerId();
    for (const auto& profile : profiles->Profiles()) {
      if (!profile) continue;
      // The save above is queued: the file may still hold the numbers from before it, so the
      // current player's row is read from what the save writes.
      if (playerProgress && !currentId.empty() && profile->Id() == currentId) {
        rows.push_back(SavedPlayerInfo(*profile));
      } else {
        rows.push_back(LoadPlayerInfo(*profile));
      }
    }
  }
  rows = SortByScore(std::move(rows));
  for (const auto& row : rows) CreatePlayerHighScore(row);
  UpdateContent();

  const std::string currentId = CurrentPlayerId();
  // The list opens at the top unless the current player's row is found, for instance when there is
  // no current profile.
  int index = 0;
  if (!currentId.empty()) {
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.Id() == currentId; });
    if (found != rows.end()) index = static_cast<int>(found - rows.begin());
  }
  if (Views::DialogHighScores* view = DialogView()) view->GotoPosition(index);
}

void DialogHighScores::CreatePlayerHighScore(const Player::PlayerHighScoreInfo& info) {
  log->Method("CreatePlayerHighScore");
  Views::DialogHighScores* view = DialogView();
  Engine::LayoutRect* content = view ? view->Content() : nullptr;
  // Without a content area or a row template no row is made, and Setup carries on with the rest.
  if (!content || !content->Owner() || !playerHighScoresRowTemplate) return;
  Engine::SceneObject* object = Engine::Instantiate(*playerHighScoresRowTemplate, content->Owner());
  auto* row = object ? object->GetComponent<Views::PlayerHighScoresRow>() : nullptr;
  if (!row) return;
  object->SetName(info.Name());

  const int maxSpecial = gameManager_ ? gameManager_->MaxTotalSpecialItems() : 0;
  const int maxBonus = gameManager_ ? gameManager_->MaxTotalBonusItems() : 0;
  // One figure serves as the maximum for all three hidden characters below.
  const int locations = gameManager_ ? HiddenCharacterLocations(gameManager_->MaxTotalHiddenItems(),
                                                                gameManager_->MaxHiddenItemsInScene())
                                     : 0;
  if (Engine::UI::Image* avatar = row->Avatar()) avatar->SetSprite(view->GetAvatar(info.Avatar()));
  // The name as typed: rich-text tags in it are shown, not interpreted.
  if (Engine::UI::Label* name = row->NameLabel()) {
    name->SetRichText(false);
    name->SetText(info.Name());
  }
  // "N0" groups thousands and shows no decimals; the config, when present, decides the separators.
  const Engine::Text::FormatArg score(info.Score());
  SetText(row->ScoreLabel(), config_ ? Engine::Text::ToString(score, "N0", config_->NumberFormatInfo())
                                     : Engine::Text::ToString(score, "N0"));
  const std::string time = FormatTime(info.Time());
  const std::string shields = Engine::Text::Format("{0:N0} / {1:N0}", info.SpecialItemCount(), maxSpecial);
  const std::string robots = Engine::Text::Format("{0} / {1}", info.BonusItemCount(), maxBonus);
  const std::string zubbo = Engine::Text::Format("{0} / {1}", info.ZubboCount(), locations);
  const std::string bear = Engine::Text::Format("{0} / {1}", info.BearCount(), locations);
  const std::string ninja = Engine::Text::Format("{0} / {1}", info.NinjaCount(), locations);
  SetText(row->TimeLabel(), time);
  SetText(row->SpecialItemsLabel(), shields);
  SetText(row->BonusItemsLabel(), robots);
  SetText(row->ZubboLabel(), zubbo);
  SetText(row->BearLabel(), bear);
  SetText(row->NinjaLabel(), ninja);
  log->Information("row {Name} score {Score} time {Time} shields {Shields} robots {Robots} cat {Zubbo} bear {Bear} ninja {Ninja}",
                   {info.Name(), info.Score(), time, shields, robots, zubbo, bear, ninja});
  const std::string currentId = CurrentPlayerId();
  // The empty test matters when there is no current player: CurrentPlayerId() is then empty too,
  // and a row without an id would otherwise be marked as the current one.
  row->SetIsCurrentPlayer(!info.Id().empty() && info.Id() == currentId);
  playerCells_.push_back(row);
}

void DialogHighScores::UpdateContent() {
  log->Method("UpdateContent");
  UpdateContentSize();
  // Runs after the resize and its forced layout pass, so the view works with rows that are already
  // laid out.
  if (Views::DialogHighScores* view = DialogView()) view->SetPositions();
}

// Sets the content height by hand from the number of children, taking the first child's height for
// all of them. It changes nothing when there are no children.
void DialogHighScores::UpdateContentSize() {
  log->Method("UpdateContentSize");
  Views::DialogHighScores* view = DialogView();
  Engine::LayoutRect* content = view ? view->Content() : nullptr;
  if (!content || !content->Owner() || content->Owner()->ChildCount() == 0) return;
  const int n = content->Owner()->ChildCount();
  const Engine::LayoutRect* first = content->Owner()->GetChild(0)->GetLayoutRect();
  const float r = first ? first->Size().y : 0;
  float padding = 0;
  float spacing = 0;
  if (const auto* group = content->Owner()->GetComponent<Engine::UI::VerticalLayoutGroup>()) {
    padding = group->Padding().Vertical();
    spacing = group->Spacing();
  }
  // There is one gap fewer than there are rows: three rows of 100 with padding 20 and spacing 10
  // give 300 + 20 + 20 = 340.
  content->SetSizeWithCurrentAnchors(Engine::LayoutRect::Axis::Vertical,
                                     r * static_cast<float>(n) + padding + spacing * static_cast<float>(n - 1));
  // Rebuilt at once rather than on a later layout pass, because Setup scrolls to a row straight
  // afterwards.
  Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
}

void DialogHighScores::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DialogBase::Deserialize(data, ctx);
  ctx.ReadAsset(data, "playerHighScoresRowTemplate", playerHighScoresRowTemplate);
  ctx.ReadAsset(data, "playerHighScoresTable", playerHighScoresTable);
}

}  // namespace Controllers
