#include "engine/resources/Template.h"

#include <utility>

namespace Engine {

Template::Template(std::string path, std::shared_ptr<const Authoring::Detail::TreeSpec> spec)
    : path_(std::move(path)), spec_(std::move(spec)) {}

Template::~Template() = default;

}  // namespace Engine
