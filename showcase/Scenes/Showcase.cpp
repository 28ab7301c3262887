// The widget showcase scene's reporter: what the widgets did, one line each on standard output
// (whatever the game's log keeps), so automated runs of the binary can check a scripted session.
#include <fmt/format.h>

#include <cmath>
#include <cstdio>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace App {

namespace {
void Report(const std::string& line) {
  std::printf("showcase: %s\n", line.c_str());
  std::fflush(stdout);
}
// Two decimals, with no "-0.00" for a value that rests a hair below zero.
std::string Fixed2(float v) { return fmt::format("{:.2f}", std::fabs(v) < 0.005f ? 0.0f : v); }
}  // namespace

class ShowcaseLog : public Engine::Component {
 public:
  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override {
    ctx.ReadRef(data, "button", button_);
    ctx.ReadRef(data, "toggle", toggle_);
    ctx.ReadRef(data, "slider", slider_);
    ctx.ReadRef(data, "scroll", scroll_);
    ctx.ReadRef(data, "input", input_);
  }

 protected:
  void Start() override {
    if (auto* b = button_.Get()) b->onClick.AddListener([] { Report("button clicked"); });
    if (auto* t = toggle_.Get())
      t->onValueChanged.AddListener([](bool on) { Report(on ? "toggle on" : "toggle off"); });
    if (auto* s = slider_.Get())
      s->onValueChanged.AddListener([this](float v) { sliderValue_ = v; sliderChanged_ = true; });
    if (auto* sc = scroll_.Get())
      sc->onValueChanged.AddListener([this](Engine::Vector2 p) {
        scrollY_ = p.y;
        lastScrollChange_ = Engine::Time::UnscaledTime();
        scrollMoving_ = true;
      });
    if (auto* i = input_.Get())
      i->onEndEdit.AddListener([](const std::string& text) { Report("input '" + text + "'"); });
  }

  void Update() override {
    // Drags and flings change values every frame: report where they came to rest.
    if (sliderChanged_ && !Engine::Input::GetMouseButton(0)) {
      sliderChanged_ = false;
      Report("slider " + Fixed2(sliderValue_));
    }
    if (scrollMoving_ && Engine::Time::UnscaledTime() - lastScrollChange_ > 0.25f) {
      scrollMoving_ = false;
      Report("scroll settled at " + Fixed2(scrollY_));
    }
  }

 private:
  Engine::Ref<Engine::UI::Button> button_;
  Engine::Ref<Engine::UI::Toggle> toggle_;
  Engine::Ref<Engine::UI::Slider> slider_;
  Engine::Ref<Engine::UI::ScrollRect> scroll_;
  Engine::Ref<Engine::UI::InputField> input_;
  float sliderValue_ = 0;
  bool sliderChanged_ = false;
  float scrollY_ = 1;
  float lastScrollChange_ = 0;
  bool scrollMoving_ = false;
};

}  // namespace App

SEEKSCAPE_REGISTER_COMPONENT(App::ShowcaseLog, "Showcase.Log");
