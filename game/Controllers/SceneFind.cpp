// Finding items and scoring: the tap road of a list item, the score of a find, the miss-tap
// watcher and the developer aids. (Placeholder bodies until the find rules land.)
#include "game/Controllers/Scene.h"
#include "game/Game/Item.h"
#include "game/Game/ItemBase.h"

namespace Controllers {

void Scene::OnItemClicked(Game::Item&, bool) {}
void Scene::OnItemFound(Game::Item&, Engine::Vector3) {}
void Scene::OnItemFoundComplete(Game::ItemBase&) {}
void Scene::IncrementScore(int) {}
void Scene::ShowFoundFx(Engine::Vector3) {}
void Scene::CheckAchievements() {}
void Scene::ShowBadge(Achievements::AchievementsManager::BadgeQueue&) {}
Engine::Routine Scene::CheckMissClicks() { return {}; }
bool Scene::GetIsTouch() { return false; }
bool Scene::GetIsItemTouched() const { return false; }
bool Scene::GetIsInterfaceTouched(Engine::Vector3) const { return false; }
bool Scene::GetIsActive() const { return false; }
void Scene::OnItemFound() {}
Engine::Routine Scene::OnAllItemsFound() { return {}; }
Engine::Routine Scene::OnListItemsFound(std::vector<Game::Item*>, float) { return {}; }
void Scene::ShowDebugItems() {}
void Scene::ShowDebugOutlines() {}
void Scene::ShowOutlineItems() {}
void Scene::SetScore(int value) { score = value; }

}  // namespace Controllers
