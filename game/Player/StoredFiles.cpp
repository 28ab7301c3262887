#include "game/Player/StoredFiles.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/platform/Files.h"
#include "game/Loomlog/ILog.h"

namespace Player::StoredFiles {

namespace {

std::string General(float value, int precision) {
  char buffer[48];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
  std::string text(buffer, result.ptr);
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

bool ReadsBackAs(const std::string& text, float value) {
  float back = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), back);
  return result.ec == std::errc() && back == value;
}

}  // namespace

std::string FormatFloat(float value) {
  // JSON has no form for these; a file that no reader takes would cost every other value in it.
  if (!std::isfinite(value)) return "0.0";
  std::string text = General(value, 7);
  if (!ReadsBackAs(text, value)) text = General(value, 9);
  if (text.find_first_of(".E") == std::string::npos) text += ".0";
  return text;
}

std::string Quote(std::string_view text) {
  return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonTextWriter::NewLine() {
  if (indent_ <= 0) return;
  text_ += '\n';
  text_.append(levels_.size() * static_cast<std::size_t>(indent_), ' ');
}

void JsonTextWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (levels_.empty()) return;
  Level& level = levels_.back();
  if (!level.isEmpty) text_ += ',';
  level.isEmpty = false;
  NewLine();
}

void JsonTextWriter::Key(std::string_view key) {
  BeforeValue();
  text_ += Quote(key);
  text_ += indent_ > 0 ? ": " : ":";
  afterKey_ = true;
}

void JsonTextWriter::Raw(std::string_view token) {
  BeforeValue();
  text_ += token;
}

void JsonTextWriter::Open(char bracket) {
  BeforeValue();
  text_ += bracket;
  levels_.push_back({});
}

void JsonTextWriter::Close(char bracket) {
  const bool wasEmpty = levels_.back().isEmpty;
  levels_.pop_back();
  if (!wasEmpty) NewLine();
  text_ += bracket;
}

void ReadProblems::Add(std::string where, std::string what) {
  ++count_;
  if (static_cast<int>(first_.size()) < kKept) first_.push_back(where + ": " + what);
}

std::string ReadProblems::Summary() const {
  std::string text;
  for (const auto& line : first_) {
    if (!text.empty()) text += "; ";
    text += line;
  }
  if (count_ > kKept) text += "; and " + std::to_string(count_ - kKept) + " more";
  return text;
}

LoadOutcome LoadFile(const std::filesystem::path& fileName,
                     const std::function<bool(std::string_view text, ReadProblems& problems)>& read, Loomlog::ILog& log) {
  if (!Engine::Files::Exists(fileName)) return LoadOutcome::Missing;
  const auto text = Engine::Files::ReadAllText(fileName, kMaxFileBytes);
  if (!text) {
    log.Warning("unable to read {FileName} {Message}", fileName.string(), text.Error());
    return LoadOutcome::Unreadable;
  }
  ReadProblems problems;
  if (!read(text.Value(), problems)) {
    const auto aside = SetAsideDamagedFile(fileName);
    log.Warning("damaged {FileName} kept as {DamagedFile}; using the values as they were", fileName.string(),
                aside ? aside.Value().string() : aside.Error());
    return LoadOutcome::Damaged;
  }
  if (!problems.empty())
    log.Warning("{FileName}: left out {Count} values: {Problems}", {fileName.string(), problems.Count(), problems.Summary()});
  return LoadOutcome::Loaded;
}

}  // namespace Player::StoredFiles
