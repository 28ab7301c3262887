/*
 * Converts the binding's C++ values into C records for the library and routes the library's
 * notifications back to C++ targets. Outgoing data is copied into holders that own each text and
 * record, so a holder must outlive the native call that reads its pointers. Notifications enter
 * through the static handlers, which look up a target in one mutex-guarded set of slots and queue
 * its call through Dispatcher. A one-shot request sets its target, then calls AwaitAnswer, then
 * makes the native call; the handler takes the target, queues it and only then resolves the
 * ticket.
 */
#include "game/sdk-binding/LibWrapperHelper.h"

#include <array>
#include <cstring>
#include <mutex>

#include "game/sdk-binding/Dispatcher.h"

namespace tmsdk {

namespace {

// The three ad calls have separate slots because their notifications carry only a state, so a
// shared slot could not tell which call was answered. `answers` is indexed by the Answer value and
// sized by Count, which therefore has to stay the last enumerator.
struct PendingTargets {
  std::mutex mutex;
  OnMessageLogged messageLogged;
  OnConsentFlowFinished consentFlowFinished;
  OnInitialized initialized;
  OnGlobalIdUpdated globalIdUpdated;
  OnPrivacyOptionsFormDismissed privacyOptionsFormDismissed;
  OnAdClosed adClosedShowAd;
  OnAdClosed adClosedShowInterstitialAd;
  OnAdClosed adClosedShowRewardedAd;
  OnPromotionClosed promotionClosed;
  std::array<Engine::AwaitedAnswer, static_cast<std::size_t>(LibWrapperHelper::Answer::Count)> answers;
};

// A function-local static is built on first use, and C++ makes that construction thread-safe, so a
// library thread may be the first to get here.
PendingTargets& Pending() {
  static PendingTargets pending;
  return pending;
}

template <class F>
void Put(F PendingTargets::*slot, F target) {
  PendingTargets& p = Pending();
  std::lock_guard lock(p.mutex);
  p.*slot = std::move(target);
}

// A one-shot slot's target, emptied in the same step: a second notification finds nothing.
template <class F>
F Take(F PendingTargets::*slot) {
  PendingTargets& p = Pending();
  std::lock_guard lock(p.mutex);
  F target = std::move(p.*slot);
  // A moved-from callable may still test as set, so the slot is emptied explicitly.
  p.*slot = nullptr;
  return target;
}

// Returns a copy and leaves the slot filled for the next notification. The copy is called after
// the lock is released, so a target may itself call one of the setters.
template <class F>
F Peek(F PendingTargets::*slot) {
  PendingTargets& p = Pending();
  std::lock_guard lock(p.mutex);
  return p.*slot;
}

// Lets a handler skip queueing when no target is set. The result can be out of date once the
// queued call runs, which is why that call peeks again.
template <class F>
bool Holds(F PendingTargets::*slot) {
  PendingTargets& p = Pending();
  std::lock_guard lock(p.mutex);
  return static_cast<bool>(p.*slot);
}

// The answer came: after its target was queued, so the frame that stops waiting finds it.
void Arrived(LibWrapperHelper::Answer answer) {
  // The ticket is moved out under the lock but resolved after it, so Arrive runs without the mutex
  // held. Emptying the entry keeps a repeated notification from resolving the same ticket twice.
  Engine::AwaitedAnswer ticket;
  {
    PendingTargets& p = Pending();
    std::lock_guard lock(p.mutex);
    ticket = std::move(p.answers[static_cast<std::size_t>(answer)]);
    p.answers[static_cast<std::size_t>(answer)] = {};
  }
  ticket.Arrive();
}

// With no target set nothing is queued, but the answer is still marked as arrived; otherwise a
// frame waiting for it would go on waiting.
void ResultNotification(OnConsentFlowFinished PendingTargets::*slot, LibWrapperHelper::Answer answer,
                        std::uint8_t resultCode) {
  if (OnConsentFlowFinished target = Take(slot)) {
    const auto code = static_cast<ResultCode>(resultCode);
    // The lambda owns the target and the converted code, because the handler may have returned
    // before the main thread runs it.
    Dispatcher::dispatch([target = std::move(target), code] { target(code); });
  }
  Arrived(answer);
}

// The cast is unchecked: a state outside the enum's named values reaches the target as that same
// number.
void AdClosedNotification(OnAdClosed PendingTargets::*slot, LibWrapperHelper::Answer answer, std::uint8_t state) {
  if (OnAdClosed target = Take(slot)) {
    const auto presentation = static_cast<AdPresentationState>(state);
    Dispatcher::dispatch([target = std::move(target), presentation] { target(presentation); });
  }
  Arrived(answer);
}

// The text completes the label built in AwaitAnswer: Initialized gives "the publisher library's
// OnInitialized". The switch has no default, so a compiler's switch warning can point out a new
// kind left out here.
const char* AnswerName(LibWrapperHelper::Answer answer) {
  switch (answer) {
    case LibWrapperHelper::Answer::ConsentFlowFinished: return "OnConsentFlowFinished";
    case LibWrapperHelper::Answer::Initialized: return "OnInitialized";
    case LibWrapperHelper::Answer::PrivacyOptionsFormDismissed: return "OnPrivacyOptionsFormDismissed";
    case LibWrapperHelper::Answer::AdClosedShowAd: return "OnAdClosed of showAd";
    case LibWrapperHelper::Answer::AdClosedShowInterstitialAd: return "OnAdClosed of showInterstitialAd";
    case LibWrapperHelper::Answer::AdClosedShowRewardedAd: return "OnAdClosed of showRewardedAd";
    case LibWrapperHelper::Answer::PromotionClosed: return "OnPromotionClosed";
    case LibWrapperHelper::Answer::Count: break;
  }
  return "a notification";
}

// A std::string must not be built from a null pointer, so a null text becomes an empty one.
std::string CopyOrEmpty(const char* text) { return text ? std::string(text) : std::string(); }

}  // namespace

// The extra byte holds the terminator: "abc" takes 4 bytes, and an empty text still gives a 1-byte
// block rather than null.
LibWrapperHelper::CTextBlock LibWrapperHelper::_toCString(const std::string& text) {
  auto block = std::make_unique<char[]>(text.size() + 1);
  std::memcpy(block.get(), text.c_str(), text.size() + 1);
  return block;
}

// The optional keeps a null answer apart from an empty text.
std::optional<std::string> LibWrapperHelper::_intPtrToString(const char* text) {
  if (!text) return std::nullopt;
  return std::string(text);
}

LibWrapperHelper::CStringArray LibWrapperHelper::_toArrayOfCString(const std::vector<std::string>& list) {
  CStringArray array;
  array.size_ = static_cast<std::uint32_t>(list.size());
  if (list.empty()) return array;
  array.block_ = std::make_unique<Internal::CText[]>(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Each text has its own heap block, so growing `texts_` or moving the whole holder moves only
    // the owners; the pointers already stored in `block_` stay valid.
    array.texts_.push_back(_toCString(list[i]));
    array.block_[i] = array.texts_.back().get();
  }
  return array;
}

LibWrapperHelper::CKeyValueArray LibWrapperHelper::_toArrayOfCKeyValueParam(const KeyValueMap& map) {
  CKeyValueArray array;
  array.size_ = static_cast<std::uint32_t>(map.size());
  if (map.empty()) return array;
  array.block_ = std::make_unique<Internal::CKeyValueParam[]>(map.size());
  std::size_t i = 0;
  // Each entry adds two texts but one record: a map of 2 entries ends with 4 texts, ordered key,
  // value, key, value, and a size of 2.
  for (const auto& [key, value] : map) {
    array.texts_.push_back(_toCString(key));
    array.block_[i].key = array.texts_.back().get();
    array.texts_.push_back(_toCString(value));
    array.block_[i].value = array.texts_.back().get();
    ++i;
  }
  return array;
}

LibWrapperHelper::CAdConfigBlock LibWrapperHelper::_createCAdConfigPtr(const AdConfig& ads) {
  CAdConfigBlock made;
  made.block_ = std::make_unique<Internal::CAdConfig>();
  Internal::CAdConfig& c = *made.block_;
  c.enabled = ads.enabled ? 1 : 0;
  c.interstitialFallbackEnabled = ads.interstitialFallbackEnabled ? 1 : 0;
  c.canPlayWithNoFill = ads.canPlayWithNoFill ? 1 : 0;
  c.canPlayWithCapReached = ads.canPlayWithCapReached ? 1 : 0;
  c.loadRetryIntervalInSeconds = ads.loadRetryIntervalInSeconds;
  c.maxNotLoadedYetErrorsInARow = ads.maxNotLoadedYetErrorsInARow;
  // The order of this list fixes the indices used below: 0 and 1 are the Android interstitial and
  // rewarded units, 2 and 3 the iOS ones. Changing one without the other would put an id in the
  // wrong field.
  for (const std::string* unit :
       {&ads.androidInterstitialAdUnit, &ads.androidRewardedAdUnit, &ads.iosInterstitialAdUnit, &ads.iosRewardedAdUnit})
    made.units_.push_back(_toCString(*unit));
  c.androidInterstitialAdUnit = made.units_[0].get();
  c.androidRewardedAdUnit = made.units_[1].get();
  c.iosInterstitialAdUnit = made.units_[2].get();
  c.iosRewardedAdUnit = made.units_[3].get();
  made.testDevices_ = _toArrayOfCString(ads.testDevicesIdList);
  c.testDevicesIdList = made.testDevices_.data();
  c.testDevicesIdListSize = made.testDevices_.size();
  return made;
}

// The platform and ad records are built first and then linked into the main record. They sit on
// the heap behind the holder's members, so returning or moving the holder leaves the linked
// addresses unchanged.
LibWrapperHelper::CConfigBlock LibWrapperHelper::_createCConfigPtr(const Config& config) {
  CConfigBlock made;
  made.androidText_ = _toCString(config.android.text);
  made.android_ = std::make_unique<Internal::CAndroidConfig>();
  made.android_->text = made.androidText_.get();
  made.iosTexts_ = _toArrayOfCString(config.ios.texts);
  made.ios_ = std::make_unique<Internal::CIOSConfig>();
  made.ios_->first = nullptr;
  made.ios_->texts = made.iosTexts_.data();
  made.ios_->textsSize = made.iosTexts_.size();
  made.ads_ = _createCAdConfigPtr(config.ads);

  made.block_ = std::make_unique<Internal::CConfig>();
  Internal::CConfig& c = *made.block_;
  c.android = made.android_.get();
  c.ios = made.ios_.get();
  c.ads = made.ads_.get();
  c.debugMode = config.debugMode ? 1 : 0;
  c.logLevel = static_cast<Internal::CEnum>(config.logLevel);
  c.crashReporterLogLevel = static_cast<Internal::CEnum>(config.crashReporterLogLevel);
  // Only handler addresses are chosen here. The targets in `config` are not stored in the pending
  // slots; that takes the Set functions.
  c.onMessageLogged = config.onMessageLogged ? &_internalCOnMessageLogged : nullptr;
  c.onConsentFlowFinished = config.onConsentFlowFinished ? &_internalCOnConsentFlowFinished : nullptr;
  c.onInitialized = config.onInitialized ? &_internalCOnInitialized : nullptr;
  c.onGlobalIdUpdated = config.onGlobalIdUpdated ? &_internalCOnGlobalIdUpdated : nullptr;
  c.reserved = nullptr;
  return made;
}

void LibWrapperHelper::SetOnMessageLogged(OnMessageLogged target) { Put(&PendingTargets::messageLogged, std::move(target)); }
void LibWrapperHelper::SetOnConsentFlowFinished(OnConsentFlowFinished target) {
  Put(&PendingTargets::consentFlowFinished, std::move(target));
}
void LibWrapperHelper::SetOnInitialized(OnInitialized target) { Put(&PendingTargets::initialized, std::move(target)); }
void LibWrapperHelper::SetOnGlobalIdUpdated(OnGlobalIdUpdated target) {
  Put(&PendingTargets::globalIdUpdated, std::move(target));
}
void LibWrapperHelper::SetOnPrivacyOptionsFormDismissed(OnPrivacyOptionsFormDismissed target) {
  Put(&PendingTargets::privacyOptionsFormDismissed, std::move(target));
}
void LibWrapperHelper::SetOnAdClosedShowAd(OnAdClosed target) { Put(&PendingTargets::adClosedShowAd, std::move(target)); }
void LibWrapperHelper::SetOnAdClosedShowInterstitialAd(OnAdClosed target) {
  Put(&PendingTargets::adClosedShowInterstitialAd, std::move(target));
}
void LibWrapperHelper::SetOnAdClosedShowRewardedAd(OnAdClosed target) {
  Put(&PendingTargets::adClosedShowRewardedAd, std::move(target));
}
void LibWrapperHelper::SetOnPromotionClosed(OnPromotionClosed target) {
  Put(&PendingTargets::promotionClosed, std::move(target));
}

// The entry and the caller hold copies of one ticket, so either the notification or the caller can
// resolve it, as Promotion::enforce does on a result other than Success. A replaced ticket is
// resolved too, outside the lock, so nothing keeps waiting for the earlier request.
Engine::AwaitedAnswer LibWrapperHelper::AwaitAnswer(Answer answer) {
  Engine::AwaitedAnswer ticket =
      Engine::AwaitedAnswers::ExpectInCurrent(std::string("the publisher library's ") + AnswerName(answer));
  Engine::AwaitedAnswer replaced;
  {
    PendingTargets& p = Pending();
    std::lock_guard lock(p.mutex);
    replaced = std::move(p.answers[static_cast<std::size_t>(answer)]);
    p.answers[static_cast<std::size_t>(answer)] = ticket;
  }
  replaced.Arrive();
  return ticket;
}

void LibWrapperHelper::_internalCOnMessageLogged(std::uint8_t logLevel, const char* tag, const char* message) {
  // The library's texts live only during this call.
  std::string tagCopy = CopyOrEmpty(tag);
  std::string messageCopy = CopyOrEmpty(message);
  if (!Holds(&PendingTargets::messageLogged)) return;
  const auto level = static_cast<LogLevel>(logLevel);
  // The target is looked up again on the main thread, so one replaced or cleared while the message
  // was queued is respected.
  Dispatcher::dispatch([level, tagCopy = std::move(tagCopy), messageCopy = std::move(messageCopy)] {
    if (const OnMessageLogged target = Peek(&PendingTargets::messageLogged)) target(level, tagCopy, messageCopy);
  });
}

void LibWrapperHelper::_internalCOnConsentFlowFinished(std::uint8_t resultCode) {
  ResultNotification(&PendingTargets::consentFlowFinished, Answer::ConsentFlowFinished, resultCode);
}

void LibWrapperHelper::_internalCOnInitialized() {
  // This target takes no arguments, so it is queued directly, without a wrapping lambda.
  if (OnInitialized target = Take(&PendingTargets::initialized)) Dispatcher::dispatch(std::move(target));
  Arrived(Answer::Initialized);
}

// Global-id updates have no Answer kind, so no ticket is resolved here.
void LibWrapperHelper::_internalCOnGlobalIdUpdated(const char* newGlobalId) {
  std::string id = CopyOrEmpty(newGlobalId);
  if (!Holds(&PendingTargets::globalIdUpdated)) return;
  Dispatcher::dispatch([id = std::move(id)] {
    if (const OnGlobalIdUpdated target = Peek(&PendingTargets::globalIdUpdated)) target(id);
  });
}

void LibWrapperHelper::_internalCOnPrivacyOptionsFormDismissed(std::uint8_t resultCode) {
  ResultNotification(&PendingTargets::privacyOptionsFormDismissed, Answer::PrivacyOptionsFormDismissed, resultCode);
}

void LibWrapperHelper::_internalCOnAdClosed_showAd(std::uint8_t state) {
  AdClosedNotification(&PendingTargets::adClosedShowAd, Answer::AdClosedShowAd, state);
}
void LibWrapperHelper::_internalCOnAdClosed_showInterstitialAd(std::uint8_t state) {
  AdClosedNotification(&PendingTargets::adClosedShowInterstitialAd, Answer::AdClosedShowInterstitialAd, state);
}
void LibWrapperHelper::_internalCOnAdClosed_showRewardedAd(std::uint8_t state) {
  AdClosedNotification(&PendingTargets::adClosedShowRewardedAd, Answer::AdClosedShowRewardedAd, state);
}

void LibWrapperHelper::_internalCOnPromotionClosed() {
  if (OnPromotionClosed target = Take(&PendingTargets::promotionClosed)) Dispatcher::dispatch(std::move(target));
  Arrived(Answer::PromotionClosed);
}

}  // namespace tmsdk
