#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/async/Cancellation.h"
#include "engine/log/MemorySink.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/text/Localization.h"
#include "game/Core/Config.h"
#include "game/Loomlog/LogManager.h"
#include "tests/engine/authoring/ContentFolder.h"
#include "testkit/Stepper.h"

using Core::Config;
using Engine::RuntimePlatform;

namespace {

// The run's log goes to memory (the console only shows fatal lines) so tests read what was written.
std::shared_ptr<Engine::Log::MemorySink> Memory() {
  static const auto sink = std::make_shared<Engine::Log::MemorySink>();
  return sink;
}

class LogEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    Loomlog::LogOptions options;
    options.commandLine = {"test_game_config", "--log-level", "Fatal"};
    options.engineVersion = "test";
    options.extraSinks.push_back({Memory(), Loomlog::LogSeverity::Verbose});
    Loomlog::LogManager::Initialize(std::move(options));
  }
};
[[maybe_unused]] ::testing::Environment* const kLogEnvironment =
    ::testing::AddGlobalTestEnvironment(new LogEnvironment);

// The configuration's messages from Information up (entry traces left out).
std::vector<std::string> Messages() {
  std::vector<std::string> out;
  for (const auto& e : Memory()->Events()) {
    const auto* source = e.FindProperty("SourceContext");
    if (e.level >= Loomlog::LogSeverity::Information && source && source->GetString() && *source->GetString() == "Config")
      out.push_back(e.RenderMessage());
  }
  return out;
}
bool Logged(const std::string& message) {
  const auto m = Messages();
  return std::find(m.begin(), m.end(), message) != m.end();
}

struct FakeDeviceLocale final : Core::IDeviceLocale {
  std::string identifier;
  std::string language;
  mutable int reads = 0;
  std::string GetLanguageIdentifier() const override {
    ++reads;
    return identifier;
  }
  std::string GetLanguage() const override { return language; }
};

const char* kLanguages = R"json({
  "languages": [
    { "name": "English (United States)", "code": "en-US" },
    { "name": "German", "code": "de" },
    { "name": "Portuguese (Brazil)", "code": "pt-BR" },
    { "name": "French", "code": "fr" }
  ],
  "terms": {}
})json";

// The localization the configuration applies languages to, and the platform it asks.
class ConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    localization.AddSource(Engine::Text::LanguageSource::FromJsonText(kLanguages, "terms.json"));
    Engine::Text::Localization::SetCurrent(&localization);
    Memory()->Clear();
  }
  void TearDown() override { Engine::Text::Localization::SetCurrent(nullptr); }

  void UsePlatform(RuntimePlatform runtimePlatform) {
    auto backendConfig = Engine::HeadlessPlatformBackend::Config::Desktop();
    backendConfig.platform = runtimePlatform;
    platform = std::make_unique<Engine::Platform>(std::make_unique<Engine::HeadlessPlatformBackend>(backendConfig));
    Engine::Platform::SetCurrent(platform.get());
  }

  static std::unique_ptr<Config> Make(std::string defaultCode, std::vector<std::string> supported) {
    auto config = std::make_unique<Config>();
    config->languageCode = std::move(defaultCode);
    config->supportedLanguages = std::move(supported);
    return config;
  }

  Engine::Text::Localization localization;
  std::unique_ptr<Engine::Platform> platform;
};

}  // namespace

TEST_F(ConfigTest, StartUpLanguageFollowsTheDeviceOnPhonesTabletsAndMacs) {
  const struct {
    const char* what;
    std::optional<RuntimePlatform> platform;  // none: no platform installed
    std::string identifier, language;
    std::string defaultCode;
    std::vector<std::string> supported;
    std::string expected;
    bool deviceRead;
  } cases[] = {
      {"exact code with region", RuntimePlatform::Android, "pt_BR", "pt", "en-US", {"en-US", "de", "pt-BR"}, "pt-BR", true},
      {"exact code without region", RuntimePlatform::Android, "de", "de", "en-US", {"en-US", "de"}, "de", true},
      {"region unknown, language by prefix", RuntimePlatform::Android, "en_GB", "en", "de", {"de", "en-US"}, "en-US", true},
      {"prefix takes the first in list order", RuntimePlatform::Android, "en_AU", "en", "de", {"de", "en-US", "en-GB"},
       "en-US", true},
      {"nothing matches: the default stays", RuntimePlatform::Android, "ja_JP", "ja", "de", {"en-US", "de"}, "de", true},
      {"no identifier: the default stays", RuntimePlatform::Android, "", "", "de", {"en-US", "de"}, "de", true},
      {"iPhone reads the device", RuntimePlatform::IPhonePlayer, "de_AT", "de", "en-US", {"en-US", "de"}, "de", true},
      {"macOS reads the device", RuntimePlatform::OSXPlayer, "de_DE", "de", "en-US", {"en-US", "de"}, "de", true},
      {"Windows keeps the default", RuntimePlatform::WindowsPlayer, "de_DE", "de", "en-US", {"en-US", "de"}, "en-US",
       false},
      {"Linux keeps the default", RuntimePlatform::LinuxPlayer, "de_DE", "de", "en-US", {"en-US", "de"}, "en-US", false},
      {"no platform keeps the default", std::nullopt, "de_DE", "de", "en-US", {"en-US", "de"}, "en-US", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.platform) UsePlatform(*c.platform);
    else platform.reset();
    localization.SetCurrentLanguageCode("fr");  // something no case chooses
    FakeDeviceLocale device;
    device.identifier = c.identifier;
    device.language = c.language;
    auto config = Make(c.defaultCode, c.supported);
    config->SetDeviceLocale(&device);

    config->SetDefaultLanguage();
    EXPECT_EQ(config->LanguageCode(), c.expected);
    EXPECT_EQ(localization.CurrentLanguageCode(), c.expected);  // and it is applied
    EXPECT_EQ(device.reads, c.deviceRead ? 1 : 0);
  }
}

TEST_F(ConfigTest, StartUpLanguageWritesWhatItTried) {
  UsePlatform(RuntimePlatform::Android);
  FakeDeviceLocale device;
  device.identifier = "ja_JP";
  device.language = "ja";
  auto config = Make("de", {"en-US", "de"});
  config->SetDeviceLocale(&device);
  config->SetDefaultLanguage();
  // "found" is written also when nothing was found.
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "device languageId ja_JP",
                            "languageId ja-JP",
                            "no matching supported language... trying with ja",
                            "found null",
                            "region '' regionCode '' languageCode 'de' suggested languageCode 'de'",
                        }));
  bool foundWithNone = false;
  for (const auto& e : Memory()->Events())
    if (const auto* v = e.FindProperty("SupportedLanguage")) foundWithNone = v->GetIsNull();
  EXPECT_TRUE(foundWithNone);
}

TEST_F(ConfigTest, DefaultLanguageFromACodeOrALanguageName) {
  const struct {
    std::string given;
    std::vector<std::string> supported;
    std::string expected;
  } cases[] = {
      {"de", {"en-US", "de"}, "de"},
      {"german", {"en-US", "de"}, "de"},
      {"english", {"de"}, "en-US"},
      {"brazilian", {"en-US", "pt-BR"}, "pt-BR"},
      // A name in the table counts even when its code is not supported.
      {"french", {"en-US", "de"}, "fr"},
      // Names are looked up as they are given.
      {"German", {"en-US", "de"}, "en-US"},
      {"klingon", {"en-US", "de"}, "en-US"},
      {"", {"en-US", "de"}, "en-US"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    localization.SetCurrentLanguageCode("pt-BR");
    auto config = Make("en-US", c.supported);
    config->SetDefaultLanguage(c.given);
    EXPECT_EQ(config->LanguageCode(), c.expected);
    EXPECT_EQ(localization.CurrentLanguageCode(), c.expected);
  }
}

TEST_F(ConfigTest, SetLanguageAppliesWithoutChangingTheDefault) {
  auto config = Make("en-US", {"en-US", "de"});
  std::vector<std::pair<std::string, std::string>> metadata;
  config->SetCrashMetadataSetter([&](std::string_view key, std::string_view value) {
    metadata.emplace_back(std::string(key), std::string(value));
  });

  config->SetLanguage("pt-BR");
  EXPECT_EQ(localization.CurrentLanguageCode(), "pt-BR");
  EXPECT_EQ(config->LanguageCode(), "en-US");
  EXPECT_EQ(metadata, (std::vector<std::pair<std::string, std::string>>{{"current_language_code", "pt-BR"}}));
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "region 'Brazil' regionCode 'BR' languageCode 'pt-BR' suggested languageCode 'pt-BR'"}));
  // A suggestion the localization resolves to another code: the applied one is what is reported.
  Memory()->Clear();
  config->SetLanguage("de-DE");
  EXPECT_EQ(localization.CurrentLanguageCode(), "de");
  EXPECT_EQ(metadata.back(), (std::pair<std::string, std::string>{"current_language_code", "de"}));
  EXPECT_EQ(Messages(), (std::vector<std::string>{"region '' regionCode '' languageCode 'de' suggested languageCode 'de-DE'"}));

  // An empty code is ignored, silently.
  Memory()->Clear();
  config->SetLanguage("");
  EXPECT_EQ(localization.CurrentLanguageCode(), "de");
  EXPECT_EQ(metadata.size(), 2u);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ConfigTest, NumberFormatFollowsTheCurrentLanguageAtOnce) {
  auto german = Make("de", {"en-US", "de"});
  german->SetLanguage("de");
  EXPECT_EQ(Engine::Text::Format(german->NumberFormatInfo(), "{0:N0}", 1234567), "1.234.567");
  german->SetDefaultLanguage("english");
  ASSERT_EQ(german->LanguageCode(), "en-US");
  EXPECT_EQ(Engine::Text::Format(german->NumberFormatInfo(), "{0:N0}", 1234567), "1,234,567");
  // The language dialog changes the current language alone: the configured code stays.
  localization.SetCurrentLanguageCode("de");
  EXPECT_EQ(german->LanguageCode(), "en-US");
  EXPECT_EQ(Engine::Text::Format(german->NumberFormatInfo(), "{0:N0}", 1234567), "1.234.567");
  localization.SetCurrentLanguageCode("en-US");

  auto english = Make("en-US", {"en-US", "de"});
  EXPECT_EQ(Engine::Text::Format(english->NumberFormatInfo(), "{0:N0}", 1234567), "1,234,567");
  // The authored separator alone changes nothing: only the file loader applies it.
  auto authored = Make("en-US", {"en-US"});
  authored->numberGroupSeparator = " ";
  EXPECT_EQ(Engine::Text::Format(authored->NumberFormatInfo(), "{0:N0}", 1234), "1,234");
}

TEST(ConfigColors, HexColorConverter) {
  EXPECT_EQ(Config::HexColorConverter::Read("#FF000080"), (Engine::Color{1, 0, 0, 128.0f / 255}));
  EXPECT_EQ(Config::HexColorConverter::Read("#00ff00"), (Engine::Color{0, 1, 0, 1}));
  for (const nlohmann::json& bad : {nlohmann::json("#12"), nlohmann::json("FF0000"), nlohmann::json(42),
                                    nlohmann::json(nullptr), nlohmann::json::array({1, 0, 0})})
    EXPECT_EQ(Config::HexColorConverter::Read(bad), Engine::Color::Black()) << bad.dump();
  EXPECT_THROW(Config::HexColorConverter::Write(Engine::Color::White()), std::logic_error);
  EXPECT_TRUE(Config::HexColorConverter::CanConvert(typeid(Engine::Color)));
  EXPECT_FALSE(Config::HexColorConverter::CanConvert(typeid(std::string)));
}

namespace {

// A configuration file in a fresh folder, loaded over a configuration on the frame loop.
class ConfigFileTest : public ConfigTest {
 protected:
  std::filesystem::path Write(const std::string& text) {
    const auto file = folder.Root() / "config.json";
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  static std::unique_ptr<Config> Authored() {
    auto config = Make("en-US", {"en-US", "de"});
    config->splashScreens.push_back({Engine::Color::White(), "Splash/old", 1});
    config->numberGroupSeparator = ",";
    config->safeAreaMode = Core::SafeAreaMode::OnlyVertical;
    config->debugCheats = true;
    return config;
  }

  AuthoringTest::ContentFolder folder;
  Testkit::Stepper stepper;
};

}  // namespace

TEST_F(ConfigFileTest, AFileOverridesTheFieldsItGives) {
  auto config = Authored();
  const auto file = Write(R"({
    "defaultLanguageCode": "de",
    "supportedLanguageCodes": ["de", "fr"],
    "splashScreens": [{"backgroundColor": "#0000FF", "imagePath": "Splash/logo", "duration": 3.5},
                      {"backgroundColor": 7, "imagePath": "Splash/second"}],
    "numberGroupSeparator": " ",
    "safeAreaMode": 3,
    "debugCheats": true,
    "unknown": 1
  })");
  Engine::Task<> load = config->LoadFromJsonAsync(file);
  EXPECT_FALSE(load.GetIsCompleted());  // it waits one frame after reading
  EXPECT_EQ(config->LanguageCode(), "de");
  stepper.Frames(2);
  ASSERT_TRUE(load.GetIsCompletedSuccessfully());
  EXPECT_EQ(config->SupportedLanguages(), (std::vector<std::string>{"de", "fr"}));
  ASSERT_EQ(config->SplashInfos().size(), 2u);
  EXPECT_EQ(config->SplashInfos()[0].backgroundColor, (Engine::Color{0, 0, 1, 1}));
  EXPECT_EQ(config->SplashInfos()[0].imagePath, "Splash/logo");
  EXPECT_FLOAT_EQ(config->SplashInfos()[0].duration, 3.5f);
  EXPECT_EQ(config->SplashInfos()[1].backgroundColor, Engine::Color::Black());
  EXPECT_EQ(config->NumberGroupSeparator(), " ");
  EXPECT_EQ(config->SafeAreaMode(), Core::SafeAreaMode::OnlyHorizontal);
  EXPECT_TRUE(config->DebugCheats());
  // The file's separator goes into the number format of the language read from it.
  EXPECT_EQ(Engine::Text::Format(config->NumberFormatInfo(), "{0:N0}", 1234567), "1 234 567");
  EXPECT_TRUE(Logged("configFileName " + file.string() + " exists True"));
}

TEST_F(ConfigFileTest, NullsAndDefaultValuesLeaveFieldsAsTheyWere) {
  auto config = Authored();
  const auto file = Write(R"({"defaultLanguageCode": "", "supportedLanguageCodes": null, "splashScreens": null,
    "numberGroupSeparator": null, "safeAreaMode": 0, "debugCheats": false})");
  Engine::Task<> load = config->LoadFromJsonAsync(file);
  stepper.Frames(2);
  ASSERT_TRUE(load.GetIsCompletedSuccessfully());
  EXPECT_EQ(config->LanguageCode(), "en-US");
  EXPECT_EQ(config->NumberGroupSeparator(), ",");
  EXPECT_EQ(config->SafeAreaMode(), Core::SafeAreaMode::OnlyVertical);
  EXPECT_TRUE(config->DebugCheats());
  // The two lists are emptied before the file is read, given or not.
  EXPECT_TRUE(config->SupportedLanguages().empty());
  EXPECT_TRUE(config->SplashInfos().empty());
  // The old separator still goes into the number format.
  EXPECT_EQ(Engine::Text::Format(config->NumberFormatInfo(), "{0:N0}", 1234), "1,234");
}

TEST_F(ConfigFileTest, SafeAreaModeByName) {
  auto config = Authored();
  Engine::Task<> load = config->LoadFromJsonAsync(Write(R"({"safeAreaMode": "BothVerticalAndHorizontal"})"));
  stepper.Frames(2);
  ASSERT_TRUE(load.GetIsCompletedSuccessfully());
  EXPECT_EQ(config->SafeAreaMode(), Core::SafeAreaMode::BothVerticalAndHorizontal);
}

TEST_F(ConfigFileTest, NoFileChangesNothingAndEndsAtOnce) {
  auto config = Authored();
  Engine::Task<> load = config->LoadFromJsonAsync(folder.Root() / "config.json");
  EXPECT_TRUE(load.GetIsCompletedSuccessfully());
  EXPECT_EQ(config->SupportedLanguages(), (std::vector<std::string>{"en-US", "de"}));
  EXPECT_EQ(config->SplashInfos().size(), 1u);
  EXPECT_TRUE(Logged("configFileName " + (folder.Root() / "config.json").string() + " exists False"));
}

TEST_F(ConfigFileTest, ABrokenFileWarnsOnceAndFailsTheLoad) {
  const struct {
    const char* what;
    const char* text;
    std::string languageAfter;  // fields read before the error keep their new values
  } cases[] = {
      {"not JSON", R"({"defaultLanguageCode": "de", )", "en-US"},
      {"not an object", R"(["de"])", "en-US"},
      {"a list of the wrong kind", R"({"defaultLanguageCode": "de", "supportedLanguageCodes": "de"})", "de"},
      {"a wrong type later on", R"({"defaultLanguageCode": "de", "debugCheats": "yes"})", "de"},
      {"an unknown safe-area name", R"({"defaultLanguageCode": "de", "safeAreaMode": "Everywhere"})", "de"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Memory()->Clear();
    auto config = Authored();
    const auto file = Write(c.text);
    Engine::Task<> load = config->LoadFromJsonAsync(file);
    stepper.Frames(1);
    ASSERT_TRUE(load.GetIsFaulted());
    EXPECT_TRUE(load.Exception());
    EXPECT_EQ(config->LanguageCode(), c.languageAfter);
    int warnings = 0;
    for (const auto& e : Memory()->Events()) {
      if (e.level != Loomlog::LogSeverity::Warning) continue;
      ++warnings;
      EXPECT_EQ(e.RenderMessage().rfind("error serializing " + file.string() + " ", 0), 0u) << e.RenderMessage();
    }
    EXPECT_EQ(warnings, 1);
  }
}

TEST_F(ConfigFileTest, TheFrameWaitCanBeCanceled) {
  auto config = Authored();
  Engine::CancellationTokenSource cancel;
  Engine::Task<> load = config->LoadFromJsonAsync(Write(R"({"defaultLanguageCode": "de"})"), cancel.Token());
  cancel.Cancel();
  stepper.Frames(2);
  EXPECT_TRUE(load.GetIsCanceled());
  EXPECT_EQ(config->LanguageCode(), "de");
}

TEST_F(ConfigFileTest, LoadAsyncReadsConfigJsonInTheDataFolder) {
  const std::filesystem::path saved = Engine::Paths::DataPath();
  Engine::Paths::SetDataPath(folder.Root());
  EXPECT_EQ(Config::GetPath(), folder.Root());
  Write(R"({"defaultLanguageCode": "fr"})");
  auto config = Authored();
  Engine::Task<> load = config->LoadAsync();
  stepper.Frames(2);
  EXPECT_TRUE(load.GetIsCompletedSuccessfully());
  EXPECT_EQ(config->LanguageCode(), "fr");
  Engine::Paths::SetDataPath(saved);
}

TEST(ConfigAsset, TheAuthoredConfigurationOfTheContentPack) {
  AuthoringTest::LogCapture engineLog;
  Testkit::Stepper stepper;
  stepper.Runtime().System<Engine::ResourceSystem>().SetContentRoot(std::filesystem::path(SEEKSCAPE_SOURCE_DIR) / "content");
  auto* config = Engine::Resources::Load<Config>("config");
  ASSERT_TRUE(config);
  EXPECT_STREQ(config->AssetTypeName(), "Core.Config");
  EXPECT_EQ(config->LanguageCode(), "en-US");
  EXPECT_EQ(config->SupportedLanguages(), (std::vector<std::string>{"en-US", "de"}));
  ASSERT_EQ(config->SplashInfos().size(), 1u);
  EXPECT_EQ(config->SplashInfos()[0].backgroundColor, Engine::Color::White());
  EXPECT_EQ(config->SplashInfos()[0].imagePath, "Splash/developer_logo");
  EXPECT_GT(config->SplashInfos()[0].duration, 0.0f);
  EXPECT_EQ(config->SafeAreaMode(), Core::SafeAreaMode::BothVerticalAndHorizontal);
  EXPECT_FALSE(config->DebugCheats());
  EXPECT_TRUE(engineLog.Messages().empty());
  // Both languages print scores in their own way.
  EXPECT_EQ(Engine::Text::Format(config->NumberFormatInfo(), "{0:N0}", 12345), "12,345");
  auto german = Engine::Resources::NewCopy<Config>("config");
  ASSERT_TRUE(german);
  german->SetDefaultLanguage("german");
  EXPECT_EQ(Engine::Text::Format(german->NumberFormatInfo(), "{0:N0}", 12345), "12.345");
}

TEST(ConfigAsset, AuthoredSplashColoursAreHtmlColourTexts) {
  AuthoringTest::ContentFolder content;
  AuthoringTest::LogCapture engineLog;
  Testkit::Stepper stepper;
  stepper.Runtime().System<Engine::ResourceSystem>().SetContentRoot(content.Root());
  content.Write("Resources/config.json", R"({"$type": "Core.Config", "splashScreens": [
    {"backgroundColor": "#10203040", "imagePath": "a", "duration": 1},
    {"backgroundColor": [1, 1, 1, 1], "imagePath": "b"},
    {"imagePath": "c"}], "safeAreaMode": 2, "debugCheats": true})");
  auto* config = Engine::Resources::Load<Config>("config");
  ASSERT_TRUE(config);
  ASSERT_EQ(config->SplashInfos().size(), 3u);
  EXPECT_EQ(config->SplashInfos()[0].backgroundColor, (Engine::Color{16.0f / 255, 32.0f / 255, 48.0f / 255, 64.0f / 255}));
  EXPECT_EQ(config->SplashInfos()[1].backgroundColor, Engine::Color::Black());  // not a colour text
  EXPECT_EQ(config->SplashInfos()[2].backgroundColor, Engine::Color::Clear());  // none given
  EXPECT_EQ(config->SafeAreaMode(), Core::SafeAreaMode::OnlyVertical);
  EXPECT_TRUE(config->DebugCheats());
  EXPECT_TRUE(engineLog.Messages().empty());
}
