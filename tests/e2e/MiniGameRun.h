#pragma once
// What the mini-games' runs through the binary check alike: a screenshot of the run's size (kept
// in SEEKSCAPE_SHOTS_DIR/<area>/ when that is set), and how often a line came (the stored total
// score is RunBinary.h's).
#include <cstddef>
#include <filesystem>
#include <string>

#include "RunBinary.h"

namespace E2e {

void ExpectAPicture(const std::filesystem::path& shot, int width, int height, const std::string& area);
std::size_t CountOf(const std::string& text, const std::string& fragment);

}  // namespace E2e
