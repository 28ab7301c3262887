#include "engine/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/threading/WorkerThread.h"

namespace Engine {

std::string_view ToString(HttpResult result) {
  switch (result) {
    case HttpResult::InProgress: return "InProgress";
    case HttpResult::Success: return "Success";
    case HttpResult::ConnectionError: return "ConnectionError";
    case HttpResult::ProtocolError: return "ProtocolError";
    case HttpResult::Timeout: return "Timeout";
    case HttpResult::Aborted: return "Aborted";
  }
  return "Unknown";
}

namespace {

// curl_global_init is not safe to race with other curl calls: do it once, first.
bool GlobalInit() {
  static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ok;
}

struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MultiDeleter {
  void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

}  // namespace

HttpHeadRequest::HttpHeadRequest(std::string url, double timeoutSeconds)
    : url_(std::move(url)), timeoutSeconds_(timeoutSeconds) {
  if (!(timeoutSeconds >= 0) || std::isinf(timeoutSeconds))
    throw std::invalid_argument("HttpHeadRequest: the time-out must be 0 (none) or a positive number of seconds");
}

HttpHeadRequest::~HttpHeadRequest() {
  if (worker_) {
    worker_->Abort();
    worker_->Join();
  }
}

void HttpHeadRequest::Send() {
  if (worker_ || GetIsDone()) throw std::logic_error("HttpHeadRequest::Send called twice");
  GlobalInit();
  answer_ = AwaitedAnswers::ExpectInCurrent("the web request to " + url_);
  worker_ = std::make_unique<WorkerThread>([this](std::stop_token token) { Run(token); });
  worker_->Start();
}

void HttpHeadRequest::Abort() {
  if (worker_) worker_->Abort();
  else if (!GetIsDone()) Finish(HttpResult::Aborted, 0, "aborted before it was sent");
}

HttpResult HttpHeadRequest::Result() const {
  std::lock_guard lock(mutex_);
  return result_;
}

long HttpHeadRequest::ResponseCode() const {
  std::lock_guard lock(mutex_);
  return responseCode_;
}

std::string HttpHeadRequest::Error() const {
  std::lock_guard lock(mutex_);
  return error_;
}

void HttpHeadRequest::Finish(HttpResult result, long code, std::string error) {
  {
    std::lock_guard lock(mutex_);
    result_ = result;
    responseCode_ = code;
    error_ = std::move(error);
  }
  done_.store(true, std::memory_order_release);
  answer_.Arrive();
}

void HttpHeadRequest::Run(std::stop_token token) {
  if (!GlobalInit()) return Finish(HttpResult::ConnectionError, 0, "the HTTP library could not start");
  char errorText[CURL_ERROR_SIZE] = {};  // before the handles: they may write it until cleaned up
  std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
  std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
  if (!easy || !multi) return Finish(HttpResult::ConnectionError, 0, "the HTTP library could not make a request");

  CURL* e = easy.get();
  curl_easy_setopt(e, CURLOPT_URL, url_.c_str());
  curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(e, CURLOPT_USERAGENT, "Seekscape");
  if (timeoutSeconds_ > 0) {
    const long ms = std::max(1L, std::lround(timeoutSeconds_ * 1000.0));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
  }
  if (curl_multi_add_handle(multi.get(), e) != CURLM_OK)
    return Finish(HttpResult::ConnectionError, 0, "the HTTP library could not queue the request");

  // Abort wakes the wait at once instead of after curl's next timer. Declared after `multi`, so
  // it is gone before the handle it wakes.
  CURLM* m = multi.get();
  std::stop_callback wake(token, [m] { curl_multi_wakeup(m); });

  int running = 1;
  bool aborted = false;
  std::string failure;
  while (running > 0) {
    if (token.stop_requested()) {
      aborted = true;
      break;
    }
    if (CURLMcode mc = curl_multi_perform(m, &running); mc != CURLM_OK) {
      failure = curl_multi_strerror(mc);
      break;
    }
    if (running == 0) break;
    // curl shortens this wait to its own next deadline, the time-out included.
    if (CURLMcode mc = curl_multi_poll(m, nullptr, 0, 1000, nullptr); mc != CURLM_OK) {
      failure = curl_multi_strerror(mc);
      break;
    }
  }

  HttpResult result = HttpResult::ConnectionError;
  long code = 0;
  std::string error;
  CURLcode transfer = CURLE_FAILED_INIT;
  bool finished = false;
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(m, &left)) {
    if (msg->msg == CURLMSG_DONE && msg->easy_handle == e) {
      transfer = msg->data.result;
      finished = true;
    }
  }
  curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &code);
  if (aborted && !finished) {
    result = HttpResult::Aborted;
    error = "aborted";
  } else if (!finished) {
    error = failure.empty() ? "the request ended without a result" : failure;
  } else if (transfer == CURLE_OK) {
    result = code >= 400 ? HttpResult::ProtocolError : HttpResult::Success;
    if (code >= 400) error = "HTTP status " + std::to_string(code);
  } else {
    result = transfer == CURLE_OPERATION_TIMEDOUT ? HttpResult::Timeout : HttpResult::ConnectionError;
    error = errorText[0] ? errorText : curl_easy_strerror(transfer);
  }
  curl_multi_remove_handle(m, e);
  Finish(result, code, std::move(error));
}

}  // namespace Engine
