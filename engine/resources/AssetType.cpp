#include "engine/resources/AssetType.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Engine {

std::string ReadableTypeName(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : type.name();
  std::free(name);
  return out;
}

}  // namespace Engine
