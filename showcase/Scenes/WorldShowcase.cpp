// The world showcase scene: items the pointer picks through the main camera, a found effect run by
// an animation clip, and a lens that shows the world under the pointer magnified. What happens is
// reported one line each on standard output, so automated runs of the binary can check a session.
#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/Physics2D.h"
#include "engine/world/SpriteRenderer.h"

namespace App {

namespace {
void Report(std::string_view line) {
  std::printf("world: %.*s\n", static_cast<int>(line.size()), line.data());
  std::fflush(stdout);
}
std::string NameOf(const Engine::Component& c) { return c.Owner() ? c.Owner()->Name() : std::string("?"); }
}  // namespace

// An object the pointer can pick. Its click does one thing: "found" plays the found clip, whose end
// event stops the sparkles and plays the sound; "aside" moves the object away; "disable" turns its
// collider off and dims it; anything else only reports.
class WorldPickable : public Engine::Component, public Engine::IMouseHandler, public Engine::AnimationEventHandlers {
 public:
  WorldPickable() {
    RegisterAnimationEvent("OnFoundComplete", [this](const Engine::AnimationEvent& e) {
      Report(fmt::format("event {} at {:.2f}", e.functionName, e.time));
      if (auto* fx = sparkles_.Get()) fx->Stop();
      if (auto* source = sound_.Get()) source->Play();
    });
  }

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override {
    ctx.Read(data, "action", action_);
    ctx.Read(data, "clip", clip_);
    ctx.Read(data, "aside", aside_);
    // A pickable may have neither.
    ctx.ReadRef(data, "sparkles", sparkles_, Engine::Authoring::WhenUnset::Fallback);
    ctx.ReadRef(data, "sound", sound_, Engine::Authoring::WhenUnset::Fallback);
  }

  void OnMouseDown() override { Report("down " + NameOf(*this)); }

  void OnMouseUpAsButton() override {
    Report("click " + NameOf(*this));
    if (action_ == "found") {
      if (auto* animator = GetComponent<Engine::Animator>()) {
        Report("play " + clip_);
        animator->Play(clip_);
      }
    } else if (action_ == "aside") {
      Engine::Transform* t = GetTransform();
      t->SetPosition(t->Position() + aside_);
      Report(NameOf(*this) + " moved aside");
    } else if (action_ == "disable") {
      if (auto* collider = GetComponent<Engine::Collider2D>()) collider->SetEnabled(false);
      if (auto* sprite = GetComponent<Engine::SpriteRenderer>()) sprite->SetAlpha(0.55f);
      Report(NameOf(*this) + " collider off");
    }
  }

 protected:
  bool GetWantsUpdate() const override { return false; }

 private:
  std::string action_;
  std::string clip_ = "Found";
  Engine::Vector3 aside_{};
  Engine::Ref<Engine::ParticleSystem> sparkles_;
  Engine::Ref<Engine::AudioSource> sound_;
};

// Watches what runs on its own (the clip, the particles, the sound) and reports its changes.
class WorldLog : public Engine::Component {
 public:
  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override {
    ctx.ReadRef(data, "animator", animator_);
    ctx.ReadRef(data, "sparkles", sparkles_);
    ctx.ReadRef(data, "sound", sound_);
  }

 protected:
  void Start() override {
    if (auto* a = animator_.Get())
      a->clipEnded.Add([](const Engine::AnimationClip& clip) { Report("clip " + clip.Name() + " ended"); });
    if (auto* fx = sparkles_.Get()) {
      emitting_ = fx->GetIsEmitting();
      alive_ = fx->IsAlive();
    }
    Report("ready");
  }

  void Update() override {
    if (auto* fx = sparkles_.Get()) {
      if (emitting_ && !fx->GetIsEmitting()) Report(NameOf(*fx) + " stopped");
      if (alive_ && !fx->IsAlive()) Report(NameOf(*fx) + " faded");
      emitting_ = fx->GetIsEmitting();
      alive_ = fx->IsAlive();
    }
    if (auto* source = sound_.Get()) {
      const bool playing = source->GetIsPlaying();
      const std::string clip = source->Clip() ? source->Clip()->Name() : std::string("none");
      if (playing && !playing_) Report("sound " + clip + " started");
      if (!playing && playing_) Report("sound " + clip + " ended");
      playing_ = playing;
    }
  }

 private:
  Engine::Ref<Engine::Animator> animator_;
  Engine::Ref<Engine::ParticleSystem> sparkles_;
  Engine::Ref<Engine::AudioSource> sound_;
  bool emitting_ = false;
  bool alive_ = false;
  bool playing_ = false;
};

// A magnifier: a UI area that follows the pointer and shows what its camera sees there. The camera
// renders to its target, so it draws here, at the lens's place among the canvas's graphics, into
// the lens's screen rect. The lens takes no pointer hits: the world below it stays clickable.
class WorldLens : public Engine::UI::Graphic {
 public:
  WorldLens() { raycastTarget_ = false; }

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override {
    Graphic::Deserialize(data, ctx);
    ctx.ReadRef(data, "camera", camera_);
  }

  void Draw(Engine::UI::DrawContext& ctx, const Engine::UI::Detail::WalkNode& /*node*/) override {
    Engine::Camera* lens = camera_.Get();
    const Engine::LayoutRect* rect = GetLayoutRect();
    if (!lens || !rect) return;
    lens->SetTargetRect(rect->WorldRect());
    lens->DrawTarget(ctx.list);
  }

 protected:
  void Update() override {
    Engine::Camera* lens = camera_.Get();
    Engine::Camera* main = Engine::Camera::Main();
    Engine::LayoutRect* rect = GetLayoutRect();
    if (!lens || !main || !rect) return;
    // The UI's world is the screen, so the lens sits at the pointer itself.
    const Engine::Vector2 pointer = Engine::Input::MousePosition();
    const Engine::Vector3 at = rect->Position();
    rect->SetPosition({pointer.x, pointer.y, at.z});
    Engine::Transform* eye = lens->GetTransform();
    const Engine::Vector3 world = main->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    eye->SetPosition({world.x, world.y, eye->Position().z});

    // What lies in the middle of the lens, as its own camera sees it.
    const Engine::Vector3 centre = lens->ViewportToWorldPoint({0.5f, 0.5f, 0});
    const Engine::Collider2D* under = Engine::Physics2D::OverlapPoint({centre.x, centre.y});
    const std::string name = under ? NameOf(*under) : std::string("nothing");
    if (name != over_) {
      over_ = name;
      Report("lens over " + name);
    }
  }

 private:
  Engine::Ref<Engine::Camera> camera_;
  std::string over_;
};

}  // namespace App

SEEKSCAPE_REGISTER_COMPONENT(App::WorldPickable, "Showcase.WorldPickable");
SEEKSCAPE_REGISTER_COMPONENT(App::WorldLog, "Showcase.WorldLog");
SEEKSCAPE_REGISTER_COMPONENT(App::WorldLens, "Showcase.WorldLens");
