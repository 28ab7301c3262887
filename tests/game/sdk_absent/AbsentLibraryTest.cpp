// Without the publisher SDK's library beside the program the facade says so once and the game
// runs on: nothing starts, nothing waits, and the answers are the local ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/platform/Paths.h"
#include "game/Monetization/Impl/Tovimar/RemoteConfig.h"
#include "game/Monetization/Impl/Tovimar/Runtime/TmSdkManager.h"
#include "game/sdk-binding/AdManager.h"
#include "game/sdk-binding/TovimarSDK.h"
#include "tests/game/core/GlobalLogCapture.h"
#include "tests/testkit/Stepper.h"

using Monetization::Impl::Tovimar::RemoteConfig;
using Monetization::Impl::Tovimar::RemoteConfigValue;
using Monetization::Impl::Tovimar::TmSdkManager;

namespace {

// The stream is a temporary, closed at the end of its statement, so the content is on disk before
// the path is returned.
std::filesystem::path TempFile(const std::string& name, const std::string& content) {
  const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / name;
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

}  // namespace

TEST(AbsentSdk, OnlyAnAbsolutePathToARealLibraryWithEveryEntryLoads) {
  // With the real library in place the refusals below would prove nothing, so the test ends here
  // in that case.
  ASSERT_FALSE(std::filesystem::exists(Engine::Paths::ApplicationFolder() / tmsdk::TovimarSDK::kLibraryFileName))
      << "this suite runs without the library beside it";
  std::string error;
  EXPECT_FALSE(tmsdk::TovimarSDK::Load(tmsdk::TovimarSDK::kLibraryFileName, &error)) << "never by bare name";
  EXPECT_NE(error.find("not an absolute path"), std::string::npos) << error;
  // The name and the absolute path are right this time, so the refusal has to come from the
  // content of the file.
  EXPECT_FALSE(tmsdk::TovimarSDK::Load(TempFile("libtovimarsdk.so", "not a library"), &error));
  EXPECT_FALSE(error.empty());
  // A real library that lacks the SDK's entry points takes the check one step further than the
  // text file does. It is skipped where that library has not been built.
  const std::filesystem::path runtime = std::filesystem::path(SEEKSCAPE_BINARY).parent_path() / "libseekscape_runtime.so";
  if (std::filesystem::exists(runtime)) {
    EXPECT_FALSE(tmsdk::TovimarSDK::Load(runtime, &error)) << "a library without the SDK's entry points";
    EXPECT_NE(error.find("no entry point TovimarSDK_initialize"), std::string::npos) << error;
  }
  EXPECT_FALSE(tmsdk::TovimarSDK::GetIsLoaded());
}

TEST(AbsentSdk, TheFacadeSaysSoOnceAndAnswersAtOnceWithoutTheLibrary) {
  // The capture is shared by the whole process, so warnings from earlier tests would otherwise be
  // counted here.
  GlobalLogCapture::Clear();
  Testkit::Stepper stepper;
  RemoteConfig remote;
  remote.remoteConfigParams = {{"game_rateus_start_level", "5", "long"}};
  auto* sdk = Engine::SceneObject::Create("Facade")->AddComponent<TmSdkManager>();
  // The local parameters are given before the first frame, so the facade has them when it finds
  // the library missing.
  sdk->SetRemoteConfig(&remote);
  stepper.Frames(1);

  int warnings = 0;
  for (const auto& e : GlobalLogCapture::Entries("TmSdkManager"))
    if (e.level == Loomlog::LogSeverity::Warning) {
      ++warnings;
      EXPECT_NE(e.message.find("The publisher SDK is not available, the game runs without it"), std::string::npos);
      EXPECT_NE(e.message.find(tmsdk::TovimarSDK::kLibraryFileName), std::string::npos) << "it names the file it looked for";
    }
  EXPECT_EQ(warnings, 1);
  EXPECT_FALSE(sdk->GetIsSdkAvailable());

  Engine::Task<bool> started = sdk->Initialize();
  // Completion is asserted before the result is read, since the value of an unfinished start would
  // mean nothing.
  ASSERT_TRUE(started.GetIsCompleted()) << "a start that can't come is not waited for";
  EXPECT_FALSE(started.Result());
  EXPECT_FALSE(sdk->GetIsPrivacyOptionsFormRequired().Result());
  EXPECT_TRUE(sdk->ShowPrivacyOptionsForm().GetIsCompleted());
  Engine::Task<bool> ad = sdk->ShowAd(true, {}, {}, {});
  EXPECT_FALSE(ad.Result());
  sdk->SendEvent("hint_used", Monetization::EventParams{});
  // The parameter's text "5" with the type "long" comes back as a 64-bit integer 5, so local
  // values are converted and not handed out as text.
  EXPECT_EQ(sdk->GetRemoteConfigValue("game_rateus_start_level"), RemoteConfigValue(std::int64_t{5}));
  // A call that goes past the facade to the binding must also return a result code instead of
  // reaching for a function that was never loaded.
  EXPECT_EQ(tmsdk::AdManager::showRewardedAd("rewarded_default", {}, {}), tmsdk::ResultCode::NotInitialized);
  stepper.Frames(2);

  warnings = 0;
  // This counts the whole capture again, the first warning included, so a total of 1 means that
  // none of the calls above and neither of the two frames added another.
  for (const auto& e : GlobalLogCapture::Entries("TmSdkManager")) warnings += e.level == Loomlog::LogSeverity::Warning;
  EXPECT_EQ(warnings, 1) << "said once";
}
