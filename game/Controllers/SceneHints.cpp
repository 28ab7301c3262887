// Hints and the super hint. (Placeholder bodies until the hint rules land.)
#include "game/Controllers/Scene.h"
#include "game/Game/Item.h"

namespace Controllers {

void Scene::SetupHints() {}
void Scene::ShuffleHints() {}
bool Scene::GetCanUseHint() const { return false; }
int Scene::GetHintCountForLevel() const { return 0; }
void Scene::OnHintButtonClicked() {}
void Scene::OnSuperHintButtonClicked() {}
void Scene::ShowHint(Game::Item&) {}
void Scene::ShowSuperHint(Game::Item&) {}
bool Scene::ShowOutOfHints() { return false; }
void Scene::UpdateSuperHint() {}
void Scene::CheckSuperHint() {}
void Scene::InstantiateHintEffect(Game::Item&, const Engine::Template*) {}
void Scene::ClearHintEffect(const std::string&) {}

}  // namespace Controllers
