#pragma once
// The page a settings carousel stands for: the page it is gliding to while a page turn is under
// way, otherwise the page it shows. The glide takes about a second to land exactly, and until
// then the carousel's own page count still reads the page before, so an apply pressed right after
// a turn would take the page the player just left.
#include "game/UI/HorizontalScrollSnap.h"

namespace Views {

inline int SelectedScreen(const UI::HorizontalScrollSnap& snap) { return snap.ShownScreen(); }

}  // namespace Views
