#pragma once
// How the core reports its own warnings and errors (missing resources, failed loads, exceptions
// escaping components); forwarded to the engine's log-message event.
#include <exception>
#include <string>
#include <string_view>

namespace Engine::Report {

void Warning(const std::string& message);
void Error(const std::string& message);
// An exception that escaped `where` (a component hook, a task, a callback).
void Exception(std::exception_ptr e, std::string_view where);

}  // namespace Engine::Report
