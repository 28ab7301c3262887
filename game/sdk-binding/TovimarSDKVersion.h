#pragma once
// The binding's version: the SDK interface it was written against.
namespace tmsdk {

struct TovimarSDKVersion {
  static constexpr int kMajor = 5;
  static constexpr int kMinor = 2;
  static constexpr int kPatch = 0;
  static constexpr int kBuild = 8;
  static constexpr const char* kString = "5.2.0";
  static constexpr const char* kVerboseString = "Tovimar SDK v5.2.0 (build 8)";
};

}  // namespace tmsdk
