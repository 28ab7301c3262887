#include "game/Player/StoredFiles.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "engine/platform/Files.h"
#include "engine/threading/FileWriteQueue.h"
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

namespace {

// Builds the document as the library's own builder does, with an index of each open object's keys.
class OrderedJsonBuilder final : public nlohmann::json_sax<nlohmann::ordered_json> {
 public:
  using Json = nlohmann::ordered_json;
  explicit OrderedJsonBuilder(Json& root) : root_(root) {}

  bool null() override { return Place(nullptr) != nullptr; }
  bool boolean(bool value) override { return Place(value) != nullptr; }
  bool number_integer(number_integer_t value) override { return Place(value) != nullptr; }
  bool number_unsigned(number_unsigned_t value) override { return Place(value) != nullptr; }
  bool number_float(number_float_t value, const string_t&) override { return Place(value) != nullptr; }
  bool string(string_t& value) override { return Place(std::move(value)) != nullptr; }
  bool binary(binary_t& value) override { return Place(Json::binary(std::move(value))) != nullptr; }

  bool start_object(std::size_t) override {
    open_.push_back({Place(Json::object()), {}});
    return true;
  }
  bool key(string_t& key) override {
    Open& object = open_.back();
    // The members are the vector ordered_map is made of: appending skips its linear key search.
    auto& members = static_cast<std::vector<Json::object_t::value_type>&>(object.value->get_ref<Json::object_t&>());
    const auto [at, isNew] = object.index.try_emplace(key, members.size());
    if (isNew) members.emplace_back(std::move(key), nullptr);
    // Stays valid: this object gets no other member until the value is complete.
    member_ = &members[at->second].second;
    return true;
  }
  bool end_object() override {
    open_.pop_back();
    return true;
  }
  bool start_array(std::size_t) override {
    open_.push_back({Place(Json::array()), {}});
    return true;
  }
  bool end_array() override {
    open_.pop_back();
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  struct Open {
    Json* value;
    std::unordered_map<std::string, std::size_t> index;  // objects only
  };

  Json* Place(Json value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Json& container = *open_.back().value;
    if (container.is_array()) {
      container.get_ref<Json::array_t&>().push_back(std::move(value));
      return &container.get_ref<Json::array_t&>().back();
    }
    *member_ = std::move(value);
    return member_;
  }

  Json& root_;
  std::vector<Open> open_;
  Json* member_ = nullptr;
};

}  // namespace

nlohmann::ordered_json ParseOrderedJson(std::string_view text) {
  nlohmann::ordered_json root;
  OrderedJsonBuilder builder(root);
  if (!nlohmann::ordered_json::sax_parse(text.begin(), text.end(), &builder)) return nlohmann::ordered_json::value_t::discarded;
  return root;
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

bool SaveFile(const std::filesystem::path& file, std::string text, Engine::FileWriteQueue* queue,
              const std::function<void(const std::string& error)>& onFailure) {
  if (queue) {
    queue->Write(file, std::move(text), [onFailure](const Engine::IoResult<void>& written) {
      if (!written && onFailure) onFailure(written.Error());
    });
    return true;
  }
  const auto written = Engine::Files::WriteAllTextAtomic(file, text);
  if (!written && onFailure) onFailure(written.Error());
  return written.GetIsOk();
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
