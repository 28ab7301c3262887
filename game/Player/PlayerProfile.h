#pragma once
// One player on this device: a name, an avatar and the id that names the player's data folder.
#include <optional>
#include <string>
#include <string_view>

namespace Player {

class PlayerProfile {
 public:
  // A fresh id; name and avatar none (the reader fills them in).
  PlayerProfile();
  PlayerProfile(std::string playerName, std::string avatar);

  const std::string& Id() const { return id_; }
  // Empty when none.
  const std::string& Name() const { return name_ ? *name_ : Empty(); }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Avatar() const { return avatar_ ? *avatar_ : Empty(); }
  void SetAvatar(std::string avatar) { avatar_ = std::move(avatar); }

  // The stored forms, where none (null in the file) is kept apart from an empty text.
  const std::optional<std::string>& StoredName() const { return name_; }
  const std::optional<std::string>& StoredAvatar() const { return avatar_; }
  void SetStoredName(std::optional<std::string> name) { name_ = std::move(name); }
  void SetStoredAvatar(std::optional<std::string> avatar) { avatar_ = std::move(avatar); }
  // For the reader only: the id must have the form GetIsValidId accepts.
  void SetIdFromFile(std::string id) { id_ = std::move(id); }

  // "name '" + Name + "' id " + Id, for log entries.
  std::string ToString() const;

  // A new random id: 36 characters, lower-case hex digits in groups of 8-4-4-4-12 joined by hyphens.
  static std::string NewId();
  // Whether `id` has that form (either case of hex digits). An id names a folder that is deleted
  // with everything in it, so nothing else (no "..", no separators) may become one.
  static bool GetIsValidId(std::string_view id);

 private:
  static const std::string& Empty();

  std::string id_;
  std::optional<std::string> name_;
  std::optional<std::string> avatar_;
};

}  // namespace Player
