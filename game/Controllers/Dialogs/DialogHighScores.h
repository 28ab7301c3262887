#pragma once
// The high-score list of the main menu: the authored preset rows and one row per profile on the
// device, best total score first (equal scores keep presets before profiles, each in their own
// order). The current player's row is marked and scrolled into view. Filled on every open; the
// current player's progress is saved first, and its row shows the numbers that save writes (the
// save is queued, so its file may not hold them yet).
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Template.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/Player/PlayerHighScoreInfo.h"
#include "game/UI/DialogBase.h"
#include "game/Views/Dialogs/DialogHighScores.h"
#include "game/Views/PlayerHighScoresRow.h"

namespace Core {
class Config;
}
namespace Game {
class GameManager;
}
namespace Player {
class PlayerHighScoresTable;
class PlayerProfile;
}  // namespace Player

namespace Controllers {

class DialogHighScores : public UI::DialogBase<DialogHighScores, Views::DialogHighScores> {
 public:
  const Engine::Template* playerHighScoresRowTemplate = nullptr;
  Player::PlayerHighScoresTable* playerHighScoresTable = nullptr;

  void Inject(Engine::Di::Container& container) override;

  // The rows made by the last open, top to bottom.
  const std::vector<Views::PlayerHighScoresRow*>& PlayerCells() const { return playerCells_; }

  Player::PlayerHighScoreInfo LoadPlayerInfo(const Player::PlayerProfile& profile) const;
  // The current player's row from the progress in memory, as its save writes it.
  Player::PlayerHighScoreInfo SavedPlayerInfo(const Player::PlayerProfile& profile) const;
  void CreatePlayerHighScore(const Player::PlayerHighScoreInfo& info);
  void UpdateContent();
  void UpdateContentSize();

  // "hh:mm:ss" of whole seconds; hours go past 99 as they come.
  static std::string FormatTime(float seconds);
  // Locations that hide a character: the game's total over the per-location count, 0 without any.
  static int HiddenCharacterLocations(int maxTotalHiddenItems, int maxHiddenItemsInScene);
  // The rows sorted best first, stable.
  static std::vector<Player::PlayerHighScoreInfo> SortByScore(std::vector<Player::PlayerHighScoreInfo> rows);

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Setup() override;

 private:
  std::string CurrentPlayerId() const;

  static const std::shared_ptr<Loomlog::ILog> log;
  std::vector<Views::PlayerHighScoresRow*> playerCells_;
  Game::GameManager* gameManager_ = nullptr;
  Core::Config* config_ = nullptr;
};

}  // namespace Controllers
