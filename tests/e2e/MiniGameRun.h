#pragma once
// What the mini-games' runs through the binary check alike: a screenshot of the run's size (kept
// in SEEKSCAPE_SHOTS_DIR/<area>/ when that is set), how often a line came, and a screen's
// authored values (the stored total score is RunBinary.h's).
#include <cstddef>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "RunBinary.h"

namespace E2e {

void ExpectAPicture(const std::filesystem::path& shot, int width, int height, const std::string& area);
std::size_t CountOf(const std::string& text, const std::string& fragment);
// The authored fields of the first component of `type` in the pack's scene `Scenes/<scene>.json`
// (a screen's scores and timings, as the binary reads them); null when there is none.
nlohmann::json SceneComponent(const std::string& scene, const std::string& type);

}  // namespace E2e
