#pragma once
// The text of a .txt file, or of a .json file that is neither a data asset nor a template.
#include <string>

#include "engine/core/Object.h"

namespace Engine {

class TextAsset final : public Object {
 public:
  explicit TextAsset(std::string text) : text_(std::move(text)) {}
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace Engine
