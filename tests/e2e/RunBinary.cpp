#include "RunBinary.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include <nlohmann/json.hpp>

namespace E2e {

namespace {

bool GetHasArg(const std::vector<std::string>& args, const std::string& name) {
  for (const auto& a : args)
    if (a == name) return true;
  return false;
}

}  // namespace

std::string RunResult::DataFile(const std::filesystem::path& relative) const {
  std::ifstream in(dataDir / relative, std::ios::binary);
  if (!in) return {};
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

RunResult Run(const RunOptions& options) {
  RunResult r;
  std::vector<std::string> argv = options.wrapper;
  argv.push_back(options.program.empty() ? std::string(SEEKSCAPE_BINARY) : options.program.string());
  if (!GetHasArg(options.args, "--content")) {
    argv.push_back("--content");
    argv.push_back(SEEKSCAPE_CONTENT_DIR);
  }
  if (GetHasArg(options.args, "--data-dir")) {
    for (std::size_t i = 0; i + 1 < options.args.size(); ++i)
      if (options.args[i] == "--data-dir") r.dataDir = options.args[i + 1];
  } else {
    r.dataDir = options.dataDir.empty() ? FreshFolder("data") : options.dataDir;
    argv.push_back("--data-dir");
    argv.push_back(r.dataDir.string());
  }
  if (!options.inputScript.empty()) {
    std::filesystem::create_directories(r.dataDir);
    const auto script = r.dataDir / "input-script.txt";
    std::ofstream(script) << options.inputScript;
    argv.push_back("--input-script");
    argv.push_back(script.string());
  }
  argv.insert(argv.end(), options.args.begin(), options.args.end());

  int outPipe[2], errPipe[2];
  if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return r;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return r;
  if (pid == 0) {
    // Its own process group, so a time-out also ends what a wrapper started.
    setpgid(0, 0);
    for (const auto& [name, value] : options.env) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
    const int devNull = open("/dev/null", O_RDONLY);
    dup2(devNull, 0);
    dup2(outPipe[1], 1);
    dup2(errPipe[1], 2);
    for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1], devNull})
      if (fd > 2) close(fd);
    std::vector<char*> cargs;
    for (auto& a : argv) cargs.push_back(const_cast<char*>(a.c_str()));
    cargs.push_back(nullptr);
    execvp(cargs[0], cargs.data());
    _exit(127);
  }
  close(outPipe[1]);
  close(errPipe[1]);
  pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
  int openPipes = 2;
  bool isSignalSent = options.signalOnOutput.signal == 0;
  const auto deadline = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                    std::chrono::duration<double>(options.timeoutSeconds));
  while (openPipes > 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      r.timedOut = true;
      kill(-pid, SIGKILL);
      break;
    }
    if (poll(fds, 2, static_cast<int>(std::min<long long>(left.count(), 1000))) < 0) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buf[4096];
      const ssize_t n = read(fds[i].fd, buf, sizeof buf);
      if (n <= 0) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --openPipes;
        continue;
      }
      (i == 0 ? r.out : r.err).append(buf, static_cast<std::size_t>(n));
      r.output.append(buf, static_cast<std::size_t>(n));
      if (!isSignalSent && r.output.find(options.signalOnOutput.fragment) != std::string::npos) {
        isSignalSent = true;
        kill(pid, options.signalOnOutput.signal);
      }
    }
  }
  for (auto& f : fds)
    if (f.fd >= 0) close(f.fd);
  int status = 0;
  waitpid(pid, &status, 0);
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return r;
}

RunResult RunSeekscape(const std::vector<std::string>& args) {
  RunOptions o;
  o.args = args;
  return Run(o);
}

std::filesystem::path FreshFolder(const std::string& name) {
  static std::atomic<int> counter{0};
  auto dir = std::filesystem::path(::testing::TempDir()) /
             ("seekscape-" + name + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

void KeepShot(const std::filesystem::path& shot, const std::string& area) {
  const char* dir = std::getenv("SEEKSCAPE_SHOTS_DIR");
  if (!dir || !*dir || !std::filesystem::exists(shot)) return;
  const std::filesystem::path out = std::filesystem::path(dir) / area;
  std::filesystem::create_directories(out);
  std::filesystem::copy_file(shot, out / shot.filename(), std::filesystem::copy_options::overwrite_existing);
}

std::filesystem::path PlayerFolder(const std::filesystem::path& data) {
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(data))
    if (entry.is_directory() && std::filesystem::exists(entry.path() / "player_settings.json")) return entry.path();
  return {};
}

std::filesystem::path MadePlayer(const std::string& name) {
  const std::filesystem::path data = FreshFolder(name);
  std::ofstream(data / "prefs.json") << R"({"gdpr": 1})";
  RunOptions o;
  o.dataDir = data;
  // Its window's size is kept for the runs after it.
  o.args = {"--offscreen", "--scene", "mainMenu", "--seconds", "3", "--tmsdk", "simulator", "-screen-width", "1280",
            "-screen-height", "800"};
  const RunResult first = Run(o);
  EXPECT_EQ(first.exitCode, 0) << first.output;
  EXPECT_FALSE(PlayerFolder(data).empty()) << first.output;
  return data;
}

std::filesystem::path PackWithFile(const std::string& name, const std::filesystem::path& relative,
                                   const std::string& text) {
  namespace fs = std::filesystem;
  const fs::path out = FreshFolder("pack-" + name);
  fs::path from(SEEKSCAPE_CONTENT_DIR), to = out;
  // Down the folders of `relative`: each entry beside the way is linked, the way itself made.
  for (auto part = relative.begin(); part != relative.end(); ++part) {
    const bool last = std::next(part) == relative.end();
    for (const fs::directory_entry& entry : fs::directory_iterator(from))
      if (entry.path().filename() != *part) fs::create_symlink(entry.path(), to / entry.path().filename());
    from /= *part;
    to /= *part;
    if (!last) fs::create_directory(to);
  }
  std::ofstream(to, std::ios::binary) << text;
  return out;
}

int Count(const std::string& text, const std::string& fragment) {
  int n = 0;
  for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
  return n;
}

namespace {
// The first player's progress file in `data`; null without one.
nlohmann::json StoredProgress(const std::filesystem::path& data) {
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(data)) {
    const std::filesystem::path progress = entry.path() / "player_progress.json";
    if (!entry.is_directory() || !std::filesystem::exists(progress)) continue;
    std::ifstream in(progress);
    return nlohmann::json::parse(in);
  }
  return nullptr;
}
}  // namespace

int StoredTotalScore(const std::filesystem::path& data) {
  const nlohmann::json progress = StoredProgress(data);
  return progress.is_object() ? progress.value("totalScore", -1) : -1;
}

int StoredDialogCount(const std::filesystem::path& data, const std::string& dialog) {
  const nlohmann::json progress = StoredProgress(data);
  if (!progress.is_object() || !progress.contains("openedDialogs")) return -1;
  return progress["openedDialogs"].value(dialog, 0);
}

void UseLanguage(const std::filesystem::path& data, const std::string& code) {
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(data)) {
    const std::filesystem::path settings = entry.path() / "player_settings.json";
    if (!entry.is_directory() || !std::filesystem::exists(settings)) continue;
    std::ifstream in(settings);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string from = "\"languageCode\": \"en-US\"";
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, from.size(), "\"languageCode\": \"" + code + "\"");
    std::ofstream(settings) << text;
  }
}

std::filesystem::path FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':'))
    if (!dir.empty() && access((std::filesystem::path(dir) / name).c_str(), X_OK) == 0)
      return std::filesystem::path(dir) / name;
  return {};
}

::testing::AssertionResult InOrder(const std::string& output, const std::vector<std::string>& fragments) {
  std::size_t at = 0;
  for (const std::string& fragment : fragments) {
    const std::size_t found = output.find(fragment, at);
    if (found == std::string::npos)
      return ::testing::AssertionFailure() << "missing, or out of order: \"" << fragment << "\"\n" << output;
    at = found + fragment.size();
  }
  return ::testing::AssertionSuccess();
}

}  // namespace E2e
