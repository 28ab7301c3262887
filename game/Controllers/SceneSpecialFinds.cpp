// Shield, robot and hidden character finds, their first-find dialogs and the notices that a placed
// one is still hidden. (Placeholder bodies until the find rules land.)
#include "game/Controllers/Scene.h"
#include "game/Game/Item.h"
#include "game/Game/ItemBase.h"
#include "game/Game/SpecialItem.h"

namespace Controllers {

void Scene::OnSpecialItemFound(Game::Item&, Engine::Vector3) {}
void Scene::OnSpecialItemFoundComplete(Game::ItemBase&) {}
void Scene::ShowFirstTimeSpecialItemFoundDialog(Game::SpecialItem&) {}
void Scene::ShowFirstTimeSpecialItemFoundDialog(Game::ItemBase&, const std::string&) {}
void Scene::OnShowSpecialItemEvent(Game::SpecialItem&) {}
void Scene::OnBonusItemFound(Game::Item&, Engine::Vector3) {}
void Scene::ShowFirstTimeBonusItemFoundDialog(Game::ItemBase&, const std::string&) {}
void Scene::OnBonusItemFoundComplete(Game::ItemBase&) {}
void Scene::OnHiddenItemFound(Game::Item&, Engine::Vector3) {}
void Scene::ShowFirstTimeHiddenItemFoundDialog(Game::ItemBase&, const std::string&) {}
void Scene::OnHiddenItemFoundComplete(Game::ItemBase&) {}
bool Scene::GetCanShowFirstTimeSpecialItemFoundDialog() const { return false; }
bool Scene::GetCanShowFirstTimeBonusItemFoundDialog() const { return false; }
bool Scene::GetCanShowFirstTimeHiddenItemFoundDialog(const std::string&) const { return false; }
bool Scene::GetCanShowSpecialItemAvailableDialog() const { return false; }
bool Scene::GetCanShowBonusItemAvailableDialog() const { return false; }
bool Scene::GetIsSpecialItemAvailable() const { return false; }
bool Scene::GetIsBonusItemAvailable() const { return false; }
void Scene::CheckFirstTimeFoundDialogs() {}
Engine::Task<void> Scene::ShowSpecialItemAvailable() { return Engine::Tasks::CompletedTask(); }
Engine::Task<void> Scene::ShowBonusItemAvailable() { return Engine::Tasks::CompletedTask(); }
Engine::Task<void> Scene::ShowSpecialItemAvailableDialog() { return Engine::Tasks::CompletedTask(); }
Engine::Task<void> Scene::ShowBonusItemAvailableDialog() { return Engine::Tasks::CompletedTask(); }
Engine::Task<void> Scene::ShowSpecialOrBonusItemAvailableDialog(std::string, std::string) { return Engine::Tasks::CompletedTask(); }

}  // namespace Controllers
