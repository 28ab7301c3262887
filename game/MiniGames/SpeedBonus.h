#pragma once
// The speed bonus that Memory, Match-One and Mahjong share: two scoring actions close together
// earn it, the first one of a level never does, and once a hint has been used no action earns it
// (nor moves its clock) for the rest of the level.
namespace MiniGames {

class SpeedBonus {
 public:
  SpeedBonus(float maxGap, int points) : maxGap_(maxGap), points_(points) {}

  // A scoring action at `now` (game seconds since the start): the points it earns.
  int OnScored(float now, bool isHintUsed);

 private:
  float maxGap_;
  int points_;
  float lastTime_ = 0;
  bool hasScored_ = false;
};

}  // namespace MiniGames
