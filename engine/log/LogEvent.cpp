#include "engine/log/LogEvent.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace Engine::Log {

std::string Demangle(const char* mangled) {
  if (mangled == nullptr) return {};
  int status = 0;
  char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  if (status != 0 || readable == nullptr) return mangled;
  std::string result(readable);
  std::free(readable);  // NOLINT: the demangler hands out malloc'ed memory
  return result;
}

ExceptionInfo ExceptionInfo::From(const std::exception& exception) {
  return {Demangle(typeid(exception).name()), exception.what(), {}};
}

ExceptionInfo ExceptionInfo::From(std::exception_ptr exception) {
  if (!exception) return {};
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    return From(e);
  } catch (...) {
    const std::type_info* type = abi::__cxa_current_exception_type();
    return {type != nullptr ? Demangle(type->name()) : std::string("unknown exception"), {}, {}};
  }
}

std::string ExceptionInfo::ToString() const {
  std::string text = typeName;
  if (!message.empty()) {
    text += ": ";
    text += message;
  }
  if (!stackTrace.empty()) {
    text += '\n';
    text += stackTrace;
    if (text.back() == '\n') text.pop_back();
  }
  return text;
}

const LogValue* LogEvent::FindProperty(std::string_view name) const {
  const LogProperty* p = Log::FindProperty(properties, name);
  return p != nullptr ? &p->value : nullptr;
}

void LogEvent::AddPropertyIfAbsent(std::string name, LogValue value) {
  if (FindProperty(name) == nullptr) properties.push_back({std::move(name), std::move(value)});
}

void LogEvent::AddOrUpdateProperty(std::string name, LogValue value) {
  for (auto& p : properties) {
    if (p.name == name) {
      p.value = std::move(value);
      return;
    }
  }
  properties.push_back({std::move(name), std::move(value)});
}

std::string LogEvent::RenderMessage(bool literal) const {
  if (!messageTemplate) return {};
  return messageTemplate->Render(properties, literal);
}

}  // namespace Engine::Log
