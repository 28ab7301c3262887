#include "engine/backend/Backend.h"

#include "engine/core/Runtime.h"

namespace Engine {

void AttachBackend(Runtime& rt, IBackend& backend) {
  rt.SetBackend(&backend);
  rt.frameStarted.Add([&rt, &backend] { backend.PumpEvents(rt); });
  rt.AddPhaseHandler(FramePhase::Render, [&rt, &backend] { backend.Render(rt); });
}

}  // namespace Engine
