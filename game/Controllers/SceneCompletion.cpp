// Level completion, the end-of-level bonuses, the stored result and the ways back. (Placeholder
// bodies until the completion rules land.)
#include "game/Controllers/Scene.h"

namespace Controllers {

void Scene::CheckIsSceneComplete() {}
void Scene::SceneComplete() {}
void Scene::OnSceneComplete(bool) {}
void Scene::OnOutOfTime() {}
void Scene::ReturnToMap(bool) {}
void Scene::ReturnToMainMenu(bool) {}
void Scene::SendLevelPlayedEvent(bool) {}
void Scene::LoadPostcard() {}
void Scene::ResetPinchZoom() {}

}  // namespace Controllers
