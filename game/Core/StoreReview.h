#pragma once
// The client of the store's in-app review service: ask for a review flow, then launch it with
// what the request returned. Whether the store then shows its prompt is the store's decision; the
// game is not told. Builds without a store (the desktop) get a client that says so in the log and
// answers NoStorePresent.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"

namespace Core {

class StoreReview {
 public:
  enum class ErrorCode { NoError = 0, NoStorePresent = 1, ServiceUnavailable = 2, Internal = 3 };

  // What the store hands back for one launch of its review flow.
  struct ReviewInfo {
    std::string flowId;
  };
  struct RequestResult {
    ErrorCode error = ErrorCode::NoError;
    std::optional<ReviewInfo> info;  // set when error is NoError
  };

  virtual ~StoreReview() = default;

  virtual Engine::Task<RequestResult> RequestReviewFlow() = 0;
  virtual Engine::Task<ErrorCode> LaunchReviewFlow(ReviewInfo info) = 0;

  // The client of the store this build runs on.
  static std::unique_ptr<StoreReview> Create();
};

std::string_view ToString(StoreReview::ErrorCode value);

}  // namespace Core
