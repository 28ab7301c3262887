#pragma once
// A header-only (HEAD) web request with a time-out, for the connectivity check. It runs on a
// worker thread; the main loop polls GetIsDone once per frame and then reads the result.
// Conservative by design: only http and https, redirects are reported (3xx) and not followed,
// certificates are verified, and no signals are used for the time-out (safe with threads).
// Destroying a request that is still running aborts it and waits for its thread. A request sent is
// an awaited answer: on the virtual clock the next frame waits for its result (up to the
// engine's cap, see engine/core/AwaitedAnswers.h).
#include <atomic>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <string_view>

#include "engine/core/AwaitedAnswers.h"

namespace Engine {

class WorkerThread;

enum class HttpResult {
  InProgress,       // not sent yet, or not done
  Success,          // an answer with a status below 400
  ConnectionError,  // no answer: refused, unreachable, bad address, bad TLS, not http(s)...
  ProtocolError,    // an answer with a status of 400 or more
  Timeout,          // no complete answer within the time-out
  Aborted,          // stopped by Abort or by destroying the request
};
std::string_view ToString(HttpResult result);

class HttpHeadRequest {
 public:
  // A time-out of 0 means none; a negative one is a programming error and throws.
  HttpHeadRequest(std::string url, double timeoutSeconds);
  ~HttpHeadRequest();
  HttpHeadRequest(const HttpHeadRequest&) = delete;
  HttpHeadRequest& operator=(const HttpHeadRequest&) = delete;

  // Starts the request; a second Send is a programming error and throws std::logic_error.
  void Send();
  void Abort();

  bool GetIsDone() const { return done_.load(std::memory_order_acquire); }
  HttpResult Result() const;
  long ResponseCode() const;  // 0 until an answer came
  std::string Error() const;  // what went wrong, for the log; empty on success

  const std::string& Url() const { return url_; }
  double TimeoutSeconds() const { return timeoutSeconds_; }

 private:
  void Run(std::stop_token token);
  void Finish(HttpResult result, long code, std::string error);

  std::string url_;
  double timeoutSeconds_;
  mutable std::mutex mutex_;
  HttpResult result_ = HttpResult::InProgress;
  long responseCode_ = 0;
  std::string error_;
  std::atomic<bool> done_{false};
  AwaitedAnswer answer_;  // taken by Send, resolved once done_ is set
  std::unique_ptr<WorkerThread> worker_;  // last: it stops before the fields it writes go
};

}  // namespace Engine
