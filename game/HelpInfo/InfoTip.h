#pragma once
// An information tip: an empty data asset that an information-tip button refers to.
#include "engine/resources/DataAsset.h"

namespace HelpInfo {

class InfoTip : public Engine::DataAsset {};

}  // namespace HelpInfo
