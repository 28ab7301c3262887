#include "engine/log/Pipeline.h"

#include <algorithm>

namespace Engine::Log {

Pipeline::Pipeline(PipelineOptions options) : options_(std::move(options)) {
  if (!options_.clock) options_.clock = [] { return std::chrono::system_clock::now(); };
  // Above Fatal when there is no sink: nothing is enabled.
  auto lowestSink = static_cast<LogLevel>(static_cast<int>(LogLevel::Fatal) + 1);
  for (const auto& entry : options_.sinks)
    if (entry.sink) lowestSink = std::min(lowestSink, entry.minimumLevel);
  effectiveMinimum_ = std::max(options_.minimumLevel, lowestSink);
}

void Pipeline::Write(LogLevel level, std::string_view messageTemplate, std::span<const LogValue> values,
                     const ExceptionInfo* exception, std::span<const LogProperty> context) const noexcept {
  if (!GetIsEnabled(level)) return;
  try {
    LogEvent event;
    event.timestamp = options_.clock();
    event.level = level;
    event.messageTemplate = MessageTemplate::Parse(messageTemplate);
    event.properties = event.messageTemplate->Bind(values);
    if (exception != nullptr) event.exception = *exception;
    for (const auto& p : context) event.AddPropertyIfAbsent(p.name, p.value);
    Dispatch(event);
  } catch (...) {
    // Out of memory while building the event: drop it rather than fail the caller.
  }
}

void Pipeline::Dispatch(LogEvent& event) const noexcept {
  for (const auto& enrich : options_.enrichers) {
    try {
      enrich(event);
    } catch (...) {
    }
  }
  for (const auto& entry : options_.sinks) {
    if (!entry.sink || event.level < entry.minimumLevel) continue;
    try {
      entry.sink->Emit(event);
    } catch (...) {
      // One failing sink must not keep the event from the others.
    }
  }
}

void Pipeline::Flush() const noexcept {
  for (const auto& entry : options_.sinks) {
    if (!entry.sink) continue;
    try {
      entry.sink->Flush();
    } catch (...) {
    }
  }
}

void PropertyBag::Set(std::string name, LogValue value) {
  std::lock_guard lock(mutex_);
  for (auto& p : properties_) {
    if (p.name == name) {
      p.value = std::move(value);
      return;
    }
  }
  properties_.push_back({std::move(name), std::move(value)});
}

void PropertyBag::Remove(std::string_view name) {
  std::lock_guard lock(mutex_);
  std::erase_if(properties_, [&](const LogProperty& p) { return p.name == name; });
}

void PropertyBag::Clear() {
  std::lock_guard lock(mutex_);
  properties_.clear();
}

std::vector<LogProperty> PropertyBag::Snapshot() const {
  std::lock_guard lock(mutex_);
  return properties_;
}

void PropertyBag::EnrichIfAbsent(LogEvent& event) const {
  std::lock_guard lock(mutex_);
  for (const auto& p : properties_) event.AddPropertyIfAbsent(p.name, p.value);
}

namespace Enrichers {

Enricher WithProperty(std::string name, LogValue value) {
  return [name = std::move(name), value = std::move(value)](LogEvent& event) { event.AddPropertyIfAbsent(name, value); };
}

Enricher FromBag(std::shared_ptr<const PropertyBag> bag) {
  return [bag = std::move(bag)](LogEvent& event) {
    if (bag) bag->EnrichIfAbsent(event);
  };
}

}  // namespace Enrichers

Logger Logger::ForContext(std::string name, LogValue value) const {
  auto properties = context_ ? std::make_shared<std::vector<LogProperty>>(*context_)
                             : std::make_shared<std::vector<LogProperty>>();
  bool replaced = false;
  for (auto& p : *properties) {
    if (p.name == name) {
      p.value = value;
      replaced = true;
    }
  }
  if (!replaced) properties->push_back({std::move(name), std::move(value)});
  Logger child(pipeline_);
  child.context_ = std::move(properties);
  return child;
}

void Logger::Write(LogLevel level, std::string_view messageTemplate, std::span<const LogValue> values,
                   const ExceptionInfo* exception) const {
  if (!pipeline_) return;
  if (context_)
    pipeline_->Write(level, messageTemplate, values, exception, *context_);
  else
    pipeline_->Write(level, messageTemplate, values, exception);
}

void Logger::Flush() const {
  if (pipeline_) pipeline_->Flush();
}

}  // namespace Engine::Log
