#pragma once
// Runs the real seekscape binary with a fresh data folder and captures what it prints.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace E2e {

// A window's size in pixels, as the runs ask for it (`-screen-width`, `-screen-height`).
struct ScreenSize {
  int width;
  int height;
  std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
  // Pixels per unit of the 2560 x 1600 canvas, which matches the window's height.
  float Scale() const { return static_cast<float>(height) / 1600.0f; }
};

struct RunOptions {
  std::vector<std::string> args;
  // The persistent-data folder; empty: a fresh one is made. Not passed when args name one.
  std::filesystem::path dataDir;
  // Non-empty: written to a file in the data folder and passed as --input-script.
  std::string inputScript;
  // Environment changes for the run: a value sets the variable, none removes it.
  std::vector<std::pair<std::string, std::optional<std::string>>> env;
  // The binary to run; empty: the build's (SEEKSCAPE_BINARY).
  std::filesystem::path program;
  // A program to run the binary under (e.g. {"xvfb-run", "-a"}).
  std::vector<std::string> wrapper;
  // The run is killed past this, and reported as timed out.
  double timeoutSeconds = 120;
  // A signal sent to the binary once its output holds `fragment` (0: none).
  struct SignalOnOutput {
    std::string fragment;
    int signal = 0;
  } signalOnOutput;
};

struct RunResult {
  int exitCode = -1;
  bool timedOut = false;
  std::string output;  // stdout and stderr as they came, together
  std::string out;     // stdout alone
  std::string err;     // stderr alone
  std::filesystem::path dataDir;
  double seconds = 0;  // wall-clock time of the run

  bool GetHasOutput(const std::string& fragment) const { return output.find(fragment) != std::string::npos; }
  // A file the run left in its data folder ("" when missing).
  std::string DataFile(const std::filesystem::path& relative) const;
};

// Runs SEEKSCAPE_BINARY: the build's content pack unless args name one, a data folder unless
// args name one, then args.
RunResult Run(const RunOptions& options);
RunResult RunSeekscape(const std::vector<std::string>& args);

// A new empty folder under the test temp folder.
std::filesystem::path FreshFolder(const std::string& name);

// The run's screenshot, kept for a person to look at in <SEEKSCAPE_SHOTS_DIR>/<area>/ when the
// variable names a folder.
void KeepShot(const std::filesystem::path& shot, const std::string& area);

// The folder of the first player in `data` (the one holding its settings); empty without one.
std::filesystem::path PlayerFolder(const std::filesystem::path& data);

// A fresh data folder whose player a first run of the main menu made (the privacy notice counted
// as accepted, the simulated publisher, a window of 1280 x 800), so later runs open on the
// screens themselves.
std::filesystem::path MadePlayer(const std::string& name);

// A pack like the built one with one file given anew: `relative` (e.g. "Resources/ProjectContext.json")
// holds `text`, everything else is a link to the built pack's own.
std::filesystem::path PackWithFile(const std::string& name, const std::filesystem::path& relative,
                                   const std::string& text);

// How often `fragment` appears in `text`.
int Count(const std::string& text, const std::string& fragment);

// "totalScore" of the first player's progress file in `data`; -1 without one.
int StoredTotalScore(const std::filesystem::path& data);
// How often the first player in `data` was shown `dialog` ("openedDialogs"); -1 without a file.
int StoredDialogCount(const std::filesystem::path& data, const std::string& dialog);

// Sets the language of the players in the settings files a first run left in `data`; a gtest
// failure when a settings file holds no English language code.
void UseLanguage(const std::filesystem::path& data, const std::string& code);

// The full path of a program on PATH; empty when there is none.
std::filesystem::path FindProgram(const std::string& name);

// Each fragment appears in `output` after the one before it.
::testing::AssertionResult InOrder(const std::string& output, const std::vector<std::string>& fragments);

}  // namespace E2e
