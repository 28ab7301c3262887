#pragma once
// What the mini-games' runs through the binary check alike: a screenshot of the run's size (kept
// in SEEKSCAPE_SHOTS_DIR/<area>/ when that is set), the total score the run stored, and how often
// a line came.
#include <cstddef>
#include <filesystem>
#include <string>

namespace E2e {

void ExpectAPicture(const std::filesystem::path& shot, int width, int height, const std::string& area);
// The profile's stored total score; -1 when no progress was stored.
int StoredTotalScore(const std::filesystem::path& dataDir);
std::size_t CountOf(const std::string& text, const std::string& fragment);

}  // namespace E2e
