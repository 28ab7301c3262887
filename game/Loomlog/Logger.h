#pragma once
// The only ILog: writes through the shared base logger of its log system, tagging each event with
// its source (`SourceContext`) and, for entry traces and method contexts, `CallerMemberName`.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/log/LogEvent.h"
#include "game/Loomlog/ILog.h"
#include "game/Loomlog/LogSystem.h"

namespace Loomlog {

class Logger final : public ILog {
 public:
  // A logger named after a module ("App", "WordSearch.GridTile") on the run's log system.
  explicit Logger(std::string module);
  Logger(std::shared_ptr<LogSystem> system, std::string module, std::optional<std::string> memberName = {});
  // A logger named after a type: its simple name, without namespaces.
  template <class T>
  static Logger ForType() {
    return Logger(TypeName(typeid(T)));
  }

  const std::string& Name() const { return name_; }

  std::shared_ptr<ILog> ForMethodContext(std::string_view memberName) const override;
  void LogException(const ExceptionArgument& exception) override;
  void LogIssue(Engine::LogType logType, std::string_view condition, std::string_view stackTrace) override;
  void Close() override;
  bool GetIsEnabled(LogSeverity level) const override;
  void Write(LogSeverity level, const Engine::Log::ExceptionInfo* exception, std::string_view messageTemplate,
             std::span<const LogValue> values, std::optional<std::string_view> memberName) override;

  // The line form of the run: the editor's, Android's (no time stamp) or the desktop's.
  static std::string GetOutputTemplate();
  static std::string GetOutputTemplate(const LogOptions& options);
  // Verbose inside the editor; otherwise the level the command line gives.
  static LogSeverity GetMinimumLogLevel();
  static LogSeverity GetMinimumLogLevel(const LogOptions& options);
  // The level after "--log-level" on the command line; Verbose when there is none or it is bad.
  static LogSeverity GetGivenMinimumLogLevel(const std::vector<std::string>& commandLine);
  // Finds the first "--log-level" (exactly; not the program itself) and parses the argument after
  // it. `level` is Verbose unless that succeeds.
  static bool TryGetMinimumLogLevelFromCommandLine(const std::vector<std::string>& commandLine, LogSeverity& level);
  // A level name in any case ("warning") or its number 0 to 5; `level` stays Verbose otherwise.
  static bool TryGetLogLevel(std::string_view input, LogSeverity& level);

  // "Controllers::DialogMenu" -> "DialogMenu"; template arguments keep their qualification.
  static std::string SimpleTypeName(std::string_view qualifiedName);
  static std::string TypeName(const std::type_info& type);

 private:
  std::shared_ptr<LogSystem> system_;
  std::string name_;
  std::optional<std::string> memberName_;  // with its trailing blank
};

}  // namespace Loomlog
