#pragma once
// What the scripted runs of the mini-games share: their screenshots checked and kept, the total
// score the run stored, and the language a profile plays in.
#include <filesystem>
#include <string>

namespace E2e {

// The picture is a PNG of that size; SEEKSCAPE_SHOTS_DIR=DIR keeps a copy in DIR/minigames/.
void ExpectAMiniGamePicture(const std::filesystem::path& shot, int width, int height);
// The total score in the data folder's profile, -1 without one.
int StoredTotalScore(const std::filesystem::path& data);
// Sets the language of the data folder's profile (a run made it before).
void SetProfileLanguage(const std::filesystem::path& data, const std::string& code);

}  // namespace E2e
