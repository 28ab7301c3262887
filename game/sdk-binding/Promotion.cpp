/*
 * Copies a promotion event into the library's C record, stores the close target and asks the
 * library to act on the event. The close is reported separately through the PromotionClosed slot
 * and ticket, so both are set up before the native call.
 */
#include "game/sdk-binding/Promotion.h"

#include <memory>

#include "game/sdk-binding/LibWrapperHelper.h"
#include "game/sdk-binding/NativeApi.h"

namespace tmsdk {

ResultCode Promotion::enforce(const PromotionEvent& promoEvent, OnPromotionClosed onPromotionClosed) {
  auto block = std::make_unique<Internal::CPromotionEvent>();
  block->type = static_cast<Internal::CEnum>(promoEvent.Type());
  block->status = static_cast<Internal::CEnum>(promoEvent.Status());
  block->level.chapter = promoEvent.GetLevel().Chapter();
  block->level.number = promoEvent.GetLevel().Number();
  block->level.type = static_cast<Internal::CEnum>(promoEvent.GetLevel().Type());
  // Stored ahead of the call because the library may notify from another thread before `enforce`
  // returns.
  LibWrapperHelper::SetOnPromotionClosed(std::move(onPromotionClosed));
  const Internal::NativeApi* api = Internal::Api();
  if (!api) return ResultCode::NotInitialized;
  Engine::AwaitedAnswer closed = LibWrapperHelper::AwaitAnswer(LibWrapperHelper::Answer::PromotionClosed);
  const auto code =
      static_cast<ResultCode>(api->promotion.enforce(block.get(), &LibWrapperHelper::_internalCOnPromotionClosed));
  if (code != ResultCode::Success) closed.Arrive();  // nothing shown, nothing to close
  return code;
}

}  // namespace tmsdk
