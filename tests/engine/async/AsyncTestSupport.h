#pragma once
// Shared bits of the async tests: a capture of unobserved faults, a plain component to own
// routines and tokens, and a guard that counts how many coroutine locals were destroyed.
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"

namespace AsyncTest {

class UnobservedCapture {
 public:
  UnobservedCapture()
      : previous_(Engine::Tasks::SetUnobservedHandler([this](std::exception_ptr e) { errors.push_back(Message(e)); })) {}
  ~UnobservedCapture() { Engine::Tasks::SetUnobservedHandler(std::move(previous_)); }
  UnobservedCapture(const UnobservedCapture&) = delete;
  UnobservedCapture& operator=(const UnobservedCapture&) = delete;

  static std::string Message(std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      return ex.what();
    } catch (...) {
      return "?";
    }
  }

  std::vector<std::string> errors;

 private:
  Engine::Tasks::UnobservedHandler previous_;
};

struct Probe : Engine::Component {};

// Counts its destruction: shows a coroutine frame was torn down (its locals ran their destructors).
struct DestroyCounter {
  explicit DestroyCounter(int& n) : count(&n) {}
  DestroyCounter(const DestroyCounter&) = delete;
  DestroyCounter& operator=(const DestroyCounter&) = delete;
  ~DestroyCounter() { ++*count; }
  int* count;
};

}  // namespace AsyncTest
