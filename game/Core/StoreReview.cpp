#include "game/Core/StoreReview.h"

#include "game/Loomlog/LogManager.h"

namespace Core {

namespace {

// The desktop (and every headless run) has no store to ask.
class NoStoreReview final : public StoreReview {
 public:
  Engine::Task<RequestResult> RequestReviewFlow() override {
    log->Information("no store is present: there is no review flow");
    return Engine::Tasks::FromResult(RequestResult{ErrorCode::NoStorePresent, std::nullopt});
  }
  Engine::Task<ErrorCode> LaunchReviewFlow(ReviewInfo /*info*/) override {
    log->Information("no store is present: there is no review flow to launch");
    return Engine::Tasks::FromResult(ErrorCode::NoStorePresent);
  }

 private:
  static inline const std::shared_ptr<Loomlog::ILog> log = Loomlog::LogManager::GetLogger("StoreReview");
};

}  // namespace

std::unique_ptr<StoreReview> StoreReview::Create() { return std::make_unique<NoStoreReview>(); }

std::string_view ToString(StoreReview::ErrorCode value) {
  switch (value) {
    case StoreReview::ErrorCode::NoError: return "NoError";
    case StoreReview::ErrorCode::NoStorePresent: return "NoStorePresent";
    case StoreReview::ErrorCode::ServiceUnavailable: return "ServiceUnavailable";
    case StoreReview::ErrorCode::Internal: return "Internal";
  }
  return "Unknown";
}

}  // namespace Core
