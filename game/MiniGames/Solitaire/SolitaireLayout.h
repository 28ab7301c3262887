#pragma once
// One solitaire level: the shared card-table fields, the foundation card's slot, the reserve (top
// card first) and a stored solution the hints follow.
#include "game/MiniGames/Solitaire/Rules.h"
#include "game/MiniGames/SolitaireBase/SolitaireBaseLayout.h"

namespace MiniGames::Solitaire {

class SolitaireLayout : public SolitaireBase::SolitaireBaseLayout {
 public:
  CardInfoBase foundation;
  std::vector<CardInfoBase> reserve;
  std::vector<SolutionStep> steps;

  Level GetLevel() const;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace MiniGames::Solitaire
