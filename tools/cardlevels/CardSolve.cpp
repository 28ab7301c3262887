// cardsolve: gives each card level file a seed whose deal can be cleared. A solitaire level gets
// the solver's best solution of it as its stored steps (its own seed first, then further seeds
// of a fixed sequence); a pair level the first seed from its own upward whose deal can be cleared.
#include <fstream>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/MiniGames/SeededRandom.h"
#include "game/MiniGames/Solitaire/Solver/Solver.h"
#include "game/MiniGames/SolitaireBase/LevelJson.h"
#include "game/MiniGames/SolitaireMatch/Solver/Solver.h"

namespace {

using Json = nlohmann::ordered_json;
namespace SB = MiniGames::SolitaireBase;

int Solve(const std::string& path) {
  std::ifstream in(path);
  Json file = Json::parse(in);
  const std::string type = file.value("$type", "");
  if (type == "MiniGames.SolitaireLayout") {
    MiniGames::Solitaire::Level level = SB::ReadSolitaireLevel(nlohmann::json::parse(file.dump()));
    level.steps.clear();
    // Further deals come from a fixed sequence, so a second run keeps what the first found.
    MiniGames::SeededRandom seeds(1);
    const auto solution = MiniGames::Solitaire::Solver::GetSolution(level, SB::StandardSuits(), 8, 25,
                                                                    [&seeds] { return seeds.Next(1, 2147483647); });
    if (!solution) {
      std::cerr << path << ": no deal found that can be cleared\n";
      return 1;
    }
    file["seed"] = solution->seed;
    Json steps = Json::array();
    for (const auto& step : solution->steps) steps.push_back({{"index", step.index}, {"isTableau", step.isTableau}});
    file["steps"] = steps;
    std::cout << path << ": seed " << solution->seed << ", " << solution->steps.size() << " steps, score " << solution->score << "\n";
  } else if (type == "MiniGames.SolitaireMatchLayout") {
    MiniGames::SolitaireMatch::Level level = SB::ReadSolitaireMatchLevel(nlohmann::json::parse(file.dump()));
    int seed = level.seed;
    for (;; ++seed) {
      level.seed = seed;
      if (MiniGames::SolitaireMatch::Solver::FindClearingOrder(level)) break;
    }
    file["seed"] = seed;
    std::cout << path << ": seed " << seed << "\n";
  } else {
    std::cerr << path << ": not a card level\n";
    return 1;
  }
  std::ofstream out(path);
  out << file.dump(1) << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: cardsolve LEVEL.json...\n";
    return 2;
  }
  int failed = 0;
  for (int i = 1; i < argc; ++i) failed += Solve(argv[i]);
  return failed ? 1 : 0;
}
