#include "engine/text/TermsFolder.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "engine/platform/Files.h"

namespace Engine::Text {

int LoadTermsFolder(Localization& localization, const std::filesystem::path& folder,
                    const std::function<void(const std::string&)>& warn) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return 0;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Directory order differs between file systems; lookups go source by source, so fix the order.
  std::sort(files.begin(), files.end());
  int added = 0;
  for (const auto& file : files) {
    const auto text = Files::ReadAllText(file, Files::kMaxContentTextBytes);
    if (!text) {
      if (warn) warn("terms file left out: " + text.Error());
      continue;
    }
    try {
      localization.AddSource(LanguageSource::FromJsonText(text.Value(), file.filename().string()));
      ++added;
    } catch (const std::exception& e) {
      if (warn) warn(std::string("terms file left out: ") + e.what());
    }
  }
  return added;
}

}  // namespace Engine::Text
