#include "game/Loomlog/Logger.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

namespace Loomlog {

namespace {

constexpr std::array<std::string_view, 6> kLevelNames = {"Verbose", "Debug", "Information", "Warning", "Error", "Fatal"};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

Engine::Log::ExceptionInfo ExceptionArgument::ToInfo() const {
  if (info_ != nullptr) return *info_;
  if (exception_ != nullptr) return Engine::Log::ExceptionInfo::From(*exception_);
  return Engine::Log::ExceptionInfo::From(pointer_);
}

Logger::Logger(std::string module) : system_(LogSystem::Global().shared_from_this()), name_(std::move(module)) {}

Logger::Logger(std::shared_ptr<LogSystem> system, std::string module, std::optional<std::string> memberName)
    : system_(std::move(system)), name_(std::move(module)), memberName_(std::move(memberName)) {}

std::shared_ptr<ILog> Logger::ForMethodContext(std::string_view memberName) const {
  return std::make_shared<Logger>(system_, name_, std::string(memberName) + " ");
}

void Logger::LogException(const ExceptionArgument& exception) {
  if (!GetIsEnabled(LogSeverity::Error)) return;
  const Engine::Log::ExceptionInfo info = exception.ToInfo();
  const std::array<LogValue, 1> values{LogValue(info.message)};
  Write(LogSeverity::Error, &info, "{Message}", values, std::nullopt);
}

void Logger::LogIssue(Engine::LogType logType, std::string_view condition, std::string_view stackTrace) {
  switch (logType) {
    case Engine::LogType::Error:
    case Engine::LogType::Assert:
    case Engine::LogType::Exception: {
      const bool isException = logType == Engine::LogType::Exception;
      const LogSeverity level = isException ? LogSeverity::Error : LogSeverity::Fatal;
      if (!GetIsEnabled(level)) return;
      const std::array<LogValue, 1> values{LogValue(condition)};
      std::array<Engine::Log::LogProperty, 3> context{
          Engine::Log::LogProperty{"SourceContext", name_},
          Engine::Log::LogProperty{"StackTrace", std::string(stackTrace)},
          {},
      };
      std::size_t count = 2;
      if (memberName_) context[count++] = {"CallerMemberName", *memberName_};
      system_->BaseLogger().Write(level, isException ? "{Exception}" : "{Condition}", values, nullptr,
                                  std::span(context.data(), count));
      return;
    }
    case Engine::LogType::Warning:
    case Engine::LogType::Log:
      return;
  }
  throw std::out_of_range("logType");
}

void Logger::Close() { system_->Flush(); }

bool Logger::GetIsEnabled(LogSeverity level) const { return system_->BaseLogger().GetIsEnabled(level); }

void Logger::Write(LogSeverity level, const Engine::Log::ExceptionInfo* exception, std::string_view messageTemplate,
                   std::span<const LogValue> values, std::optional<std::string_view> memberName) {
  std::array<Engine::Log::LogProperty, 2> context{Engine::Log::LogProperty{"SourceContext", name_}, {}};
  std::size_t count = 1;
  if (memberName) {
    context[1] = {"CallerMemberName", std::string(*memberName) + " "};
    count = 2;
  } else if (memberName_) {
    context[1] = {"CallerMemberName", *memberName_};
    count = 2;
  }
  system_->BaseLogger().Write(level, messageTemplate, values, exception, std::span(context.data(), count));
}

std::string Logger::GetOutputTemplate() { return LogSystem::Global().OutputTemplate(); }

std::string Logger::GetOutputTemplate(const LogOptions& options) {
  if (options.isEditor)
    return "[{Level:u3}] <color=#0099bc><b>{SourceContext} \u25BA </b></color>{CallerMemberName}{Message:lj}{NewLine}{Exception}";
  if (options.isMobile) return "[{Level:u3}] {SourceContext} \u25BA {CallerMemberName}{Message:lj}{NewLine}{Exception}";
  return "{Timestamp:HH:mm:ss} [{Level:u3}] {SourceContext} \u25BA {CallerMemberName}{Message:lj}{NewLine}{Exception}";
}

LogSeverity Logger::GetMinimumLogLevel() { return LogSystem::Global().MinimumLevel(); }

LogSeverity Logger::GetMinimumLogLevel(const LogOptions& options) {
  if (options.isEditor) return LogSeverity::Verbose;
  return GetGivenMinimumLogLevel(options.commandLine);
}

LogSeverity Logger::GetGivenMinimumLogLevel(const std::vector<std::string>& commandLine) {
  LogSeverity level = LogSeverity::Verbose;
  if (TryGetMinimumLogLevelFromCommandLine(commandLine, level)) return level;
  return LogSeverity::Verbose;
}

bool Logger::TryGetMinimumLogLevelFromCommandLine(const std::vector<std::string>& commandLine, LogSeverity& level) {
  level = LogSeverity::Verbose;
  const auto it = std::find(commandLine.begin(), commandLine.end(), "--log-level");
  if (it == commandLine.end() || it == commandLine.begin()) return false;
  if (it + 1 == commandLine.end()) return false;
  return TryGetLogLevel(*(it + 1), level);
}

bool Logger::TryGetLogLevel(std::string_view input, LogSeverity& level) {
  level = LogSeverity::Verbose;
  for (std::size_t i = 0; i < kLevelNames.size(); ++i) {
    if (EqualsIgnoringCase(input, kLevelNames[i])) {
      level = static_cast<LogSeverity>(i);
      return true;
    }
  }
  if (input.size() == 1 && input[0] >= '0' && input[0] <= '5') {
    level = static_cast<LogSeverity>(input[0] - '0');
    return true;
  }
  return false;
}

std::string Logger::SimpleTypeName(std::string_view qualifiedName) {
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < qualifiedName.size(); ++i) {
    const char c = qualifiedName[i];
    if (c == '<' || c == '(') ++depth;
    if (c == '>' || c == ')') --depth;
    if (depth == 0 && c == ':' && i + 1 < qualifiedName.size() && qualifiedName[i + 1] == ':') start = i + 2;
  }
  return std::string(qualifiedName.substr(start));
}

std::string Logger::TypeName(const std::type_info& type) {
  return SimpleTypeName(Engine::Log::Demangle(type.name()));
}

}  // namespace Loomlog
