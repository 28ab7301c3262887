#include "Probes.h"

#include <stdexcept>

#include "engine/authoring/Registry.h"

namespace AuthoringTest {

std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

void Probe::Deserialize(const nlohmann::json& d, Engine::Authoring::ReadContext& ctx) {
  ctx.Read(d, "label", label);
  ctx.Read(d, "speed", speed);
  ctx.Read(d, "count", count);
  ctx.Read(d, "flag", flag);
  ctx.Read(d, "size", size);
  ctx.Read(d, "tint", tint);
  ctx.Read(d, "tags", tags);
  ctx.ReadRef(d, "target", target);
  ctx.ReadRef(d, "peer", peer);
  ctx.ReadRef(d, "place", place);
  ctx.ReadRefList(d, "list", list);
  ctx.ReadAsset(d, "text", text);
}

void Probe::Awake() {
  Events().push_back("Awake " + Owner()->Name() + (injected ? " injected" : ""));
}
void Probe::OnEnable() { Events().push_back("OnEnable " + Owner()->Name()); }
void Probe::Start() { Events().push_back("Start " + Owner()->Name()); }

void Label::Deserialize(const nlohmann::json& d, Engine::Authoring::ReadContext& ctx) {
  ctx.Read(d, "text", text);
  ctx.ReadRef(d, "owner", owner);
}

void Label::Awake() { Events().push_back("Awake " + Owner()->Name() + " label"); }

void Thrower::Deserialize(const nlohmann::json&, Engine::Authoring::ReadContext&) {
  throw std::runtime_error("boom");
}

SEEKSCAPE_REGISTER_COMPONENT(Probe, "Test.Probe");
SEEKSCAPE_REGISTER_COMPONENT(Label, "Test.Label");
SEEKSCAPE_REGISTER_COMPONENT(Thrower, "Test.Thrower");

}  // namespace AuthoringTest
