#pragma once
namespace UI {

// The screen edge or point a move comes from or goes to.
enum class MoveDirection {
  Left = 0,
  Right = 1,
  Top = 2,
  Bottom = 3,
  TopLeft = 4,
  TopCenter = 5,
  TopRight = 6,
  MiddleLeft = 7,
  MiddleCenter = 8,
  MiddleRight = 9,
  BottomLeft = 10,
  BottomCenter = 11,
  BottomRight = 12,
  CustomPosition = 13,
};

}  // namespace UI
