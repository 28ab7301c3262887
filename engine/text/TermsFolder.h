#pragma once
// The content pack's terms: every "*.json" of one folder is a language source (the shape in
// LanguageSource.h), added in file-name order, so each area of the game keeps its terms in a file
// of its own. A file that is unreadable or malformed is reported and left out; the rest load.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/text/Localization.h"

namespace Engine::Text {

// Returns the number of files added. A missing folder adds nothing and reports nothing.
int LoadTermsFolder(Localization& localization, const std::filesystem::path& folder,
                    const std::function<void(const std::string&)>& warn);

}  // namespace Engine::Text
