#include "engine/log/OutputTemplate.h"

#include <nlohmann/json.hpp>

#include "engine/log/ValueFormat.h"

namespace Engine::Log {

namespace {

void Pad(std::string& out, std::size_t start, int alignment) {
  if (alignment == 0) return;
  const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
  std::size_t written = 0;
  for (std::size_t k = start; k < out.size(); ++k)
    if ((static_cast<unsigned char>(out[k]) & 0xC0) != 0x80) ++written;
  if (written >= width) return;
  if (alignment > 0)
    out.insert(start, width - written, ' ');
  else
    out.append(width - written, ' ');
}

}  // namespace

OutputTemplate::OutputTemplate(std::string text) : parsed_(std::move(text)) {}

void OutputTemplate::Render(const LogEvent& event, std::string& out) const {
  for (const auto& token : parsed_.Tokens()) {
    if (!token.isProperty) {
      out += token.text;
      continue;
    }
    const std::size_t start = out.size();
    const std::string& name = token.name;
    if (name == "Timestamp") {
      Format::AppendTimestamp(event.timestamp, token.format, out);
    } else if (name == "Level") {
      out += FormatLevel(event.level, token.format);
    } else if (name == "Message") {
      if (event.messageTemplate)
        event.messageTemplate->Render(event.properties, token.format.find('l') != std::string::npos, out);
    } else if (name == "NewLine") {
      out += '\n';
    } else if (name == "Exception") {
      if (event.exception) {
        out += event.exception->ToString();
        out += '\n';
      }
    } else if (name == "Properties") {
      AppendProperties(event, out);
    } else if (const LogValue* value = event.FindProperty(name)) {
      TemplateToken plain = token;
      plain.alignment = 0;
      AppendPropertyValue(plain, *value, true, out);
    }
    Pad(out, start, token.alignment);
  }
}

std::string OutputTemplate::Render(const LogEvent& event) const {
  std::string out;
  Render(event, out);
  return out;
}

void OutputTemplate::AppendProperties(const LogEvent& event, std::string& out) const {
  const auto shownElsewhere = [&](const std::string& name) {
    for (const auto& token : parsed_.Tokens())
      if (token.isProperty && token.name == name) return true;
    if (event.messageTemplate)
      for (const auto& token : event.messageTemplate->Tokens())
        if (token.isProperty && token.name == name) return true;
    return false;
  };
  // Built by hand to keep the events' property order.
  const auto dump = [](const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); };
  out += '{';
  bool first = true;
  for (const auto& p : event.properties) {
    if (shownElsewhere(p.name)) continue;
    if (!first) out += ',';
    first = false;
    out += dump(nlohmann::json(p.name));
    out += ':';
    out += dump(p.value.ToJson());
  }
  out += '}';
}

}  // namespace Engine::Log
