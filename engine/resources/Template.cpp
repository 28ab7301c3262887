#include "engine/resources/Template.h"

#include <utility>

namespace Engine {

Template::Template(std::string path, std::shared_ptr<const Authoring::Detail::TreeBlueprint> blueprint)
    : path_(std::move(path)), blueprint_(std::move(blueprint)) {}

Template::~Template() = default;

}  // namespace Engine
