/*
 * Works out a level's expected score in three independent steps: authored values are read from the
 * pack into a rules struct, target names are classed as kinds of move, and a list of timed moves
 * is replayed against those rules. The replay makes one pass that carries the running score, the
 * speed-bonus chain and the combo meter, then adds the end bonuses. It expects the moves in time
 * order, since both the chain and the meter measure from the find before.
 */
#include "tests/e2e/LevelScore.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace E2e {

using Json = nlohmann::json;

namespace {

Json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  // Checked here so that the error names the file; parsing an unopened stream would only report a
  // syntax error.
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return Json::parse(in);
}

// The combo meter: the step on and when it started draining from full.
class Combo {
 public:
  explicit Combo(const std::vector<ScoreRules::ComboStep>& steps) : steps_(steps) {}

  // The multiplier a find at `at` scores with; the find then raises the meter.
  int Find(float at) {
    DrainUntil(at);
    const int multiplier = index_ < 0 ? 1 : steps_[static_cast<std::size_t>(index_)].multiplier;
    // Capped at the top step. With no steps the cap is -1, so the index stays there and the
    // multiplier stays 1.
    index_ = std::min(index_ + 1, static_cast<int>(steps_.size()) - 1);
    since_ = at;
    return multiplier;
  }
  void Clear() { index_ = -1; }

 private:
  // A step that runs dry gives way to the one below, which drains from full in its turn.
  void DrainUntil(float at) {
    // With durations 5 and 3 and the upper step reached at 1, a find at 5 sees that step run dry
    // at 4 and scores with the lower one, which lasts until 9. A find exactly when a step runs out
    // still gets it.
    while (index_ >= 0 && since_ + steps_[static_cast<std::size_t>(index_)].duration < at) {
      since_ += steps_[static_cast<std::size_t>(index_)].duration;
      --index_;
    }
  }

  // Held by reference: the rules must outlive the meter.
  const std::vector<ScoreRules::ComboStep>& steps_;
  // -1 is the empty meter.
  int index_ = -1;
  float since_ = 0;
};

}  // namespace

Move MoveOf(const std::string& target) {
  // The shield and robot marks count anywhere in the id and are tested first; a character also
  // needs the "sc_" prefix.
  if (target.find("_specialitem") != std::string::npos) return Move::Shield;
  if (target.find("_bonusitem") != std::string::npos) return Move::Robot;
  for (const char* character : {"_ninja", "_bear", "_zubbo"})
    if (target.rfind("sc_", 0) == 0 && target.find(character) != std::string::npos) return Move::Character;
  return Move::Item;
}

ScoreRules ReadScoreRules(const std::filesystem::path& content, const std::string& location) {
  ScoreRules rules;
  const Json scene = ReadJson(content / "Scenes" / (location + ".json"));
  for (const Json& object : scene.at("objects"))
    for (const Json& component : object.value("components", Json::array()))
      if (component.value("type", "") == "Controllers.Scene") {
        // A missing key throws, while a scene without this controller leaves these values at 0.
        rules.itemScore = component.at("itemScore");
        rules.specialItemScore = component.at("specialItemScore");
        rules.bonusItemScore = component.at("bonusItemScore");
        rules.hiddenItemScore = component.at("hiddenItemScore");
        rules.hintBonusScore = component.at("hintBonusScore");
        rules.timeBonusScore = component.at("timeBonusScore");
        rules.accuracyBonusScore = component.at("accuracyBonusScore");
        rules.missClickPenalty = component.at("missClickPenalty");
        rules.speedBonusTime = component.at("speedBonusTime");
        rules.speedBonusInc = component.at("speedBonusInc");
        rules.speedBonusMax = component.at("speedBonusMax");
      }
  // The steps in the order the meter lists them.
  const Json hud = ReadJson(content / "Resources" / "UI" / "Hud" / "HudSceneMobile.json");
  std::vector<std::string> order;
  std::vector<std::pair<std::string, ScoreRules::ComboStep>> steps;
  // Paths are built without the root's name, as "A/B", to compare with the panel's references.
  std::function<void(const Json&, const std::string&)> walk = [&](const Json& node, const std::string& path) {
    for (const Json& component : node.value("components", Json::array())) {
      const std::string type = component.value("type", "");
      if (type == "Game.PanelCombo")
        for (const Json& ref : component.at("multipliers")) order.push_back(ref.at("$ref"));
      if (type == "Game.PanelComboMultiplier")
        steps.emplace_back(path, ScoreRules::ComboStep{component.at("multiplier"), component.at("duration")});
    }
    for (const Json& child : node.value("children", Json::array()))
      walk(child, (path.empty() ? "" : path + "/") + child.value("name", ""));
  };
  walk(hud.at("$template"), "");
  // Joined after the walk because a step's node may come before or after the panel that orders it.
  for (const std::string& path : order)
    for (const auto& [at, step] : steps)
      if (at == path) rules.combo.push_back(step);
  return rules;
}

int ExpectedScore(const ScoreRules& rules, const std::vector<PlayedMove>& moves, const LevelConditions& level) {
  int score = 0, finds = 0, misses = 0, speedBonus = 0;
  float lastFind = -1;
  bool hinted = false, helped = false;
  Combo combo(rules.combo);
  for (const PlayedMove& m : moves) {
    switch (m.move) {
      case Move::Item:
        ++finds;
        // On touch the speed-bonus chain is never started.
        if (level.touch) {
          score += combo.Find(m.at) * rules.itemScore;
          break;
        }
        score += rules.itemScore;
        if (hinted) break;
        // With a step of 10 and a most of 30, quick finds after the first add 10, 20, 30, 30; a
        // late one adds nothing but starts a new chain.
        if (lastFind >= 0 && m.at - lastFind <= rules.speedBonusTime) {
          speedBonus = std::min(speedBonus + rules.speedBonusInc, rules.speedBonusMax);
          score += speedBonus;
        } else if (lastFind >= 0) {
          speedBonus = 0;
        }
        lastFind = m.at;
        break;
      case Move::Shield: ++finds, score += rules.specialItemScore; break;
      case Move::Robot: ++finds, score += rules.bonusItemScore; break;
      case Move::Character: ++finds, score += rules.hiddenItemScore; break;
      case Move::Miss:
        ++misses;
        // Floored at each miss, so a later find builds on 0 and not on a debt.
        score = std::max(0, score - rules.missClickPenalty);
        speedBonus = 0;
        lastFind = -1;
        break;
      case Move::Hint:
        hinted = helped = true;
        combo.Clear();
        break;
      // Costs the hint and accuracy bonuses, but the chain and the meter go on.
      case Move::SuperHint: helped = true; break;
    }
  }
  if (!level.completed) return score;
  if (level.hintsOn && !helped && level.listedSets > 0) {
    // Clamped because shields, robots and characters count as finds too and can take the total
    // past the listed sets.
    const float share = std::clamp(static_cast<float>(finds) / static_cast<float>(level.listedSets), 0.0f, 1.0f);
    score += static_cast<int>(std::ceil(share * static_cast<float>(rules.hintBonusScore)));
  }
  if (level.timed) score += rules.timeBonusScore * static_cast<int>(std::max(0.0f, level.timeLeft));
  if (!helped && finds > 0) {
    const float accuracy = std::clamp(static_cast<float>(finds) / static_cast<float>(finds + misses), 0.0f, 1.0f);
    // Rounded down, unlike the hint bonus: 5 finds and 3 misses of 100 points give 62.
    score += static_cast<int>(accuracy * static_cast<float>(rules.accuracyBonusScore));
  }
  return score;
}

}  // namespace E2e
