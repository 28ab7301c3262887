#include "engine/resources/DataAsset.h"

namespace Engine {

void DataAsset::Deserialize(const nlohmann::json&, Authoring::ReadContext&) {}

}  // namespace Engine
