#pragma once
// The layout of one log line, e.g.
// "{Timestamp:HH:mm:ss} [{Level:u3}] {SourceContext} ► {CallerMemberName}{Message:lj}{NewLine}{Exception}".
// Tokens: Timestamp (a date-time format), Level (u3, w3, t3...), Message (l: text unquoted, j:
// structured as JSON, which it always is here), NewLine, Exception (its text and a line break, or
// nothing), Properties (the properties no other token shows, as a JSON object), and any event
// property by name (text unquoted; nothing when the event lacks it).
#include <string>
#include <string_view>

#include "engine/log/LogEvent.h"
#include "engine/log/MessageTemplate.h"

namespace Engine::Log {

class OutputTemplate {
 public:
  explicit OutputTemplate(std::string text);

  const std::string& Text() const { return parsed_.Text(); }
  void Render(const LogEvent& event, std::string& out) const;
  std::string Render(const LogEvent& event) const;

 private:
  void AppendProperties(const LogEvent& event, std::string& out) const;

  MessageTemplate parsed_;
};

}  // namespace Engine::Log
