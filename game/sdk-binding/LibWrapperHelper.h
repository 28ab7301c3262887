#pragma once
// The binding's marshalling (native copies of what a call passes, owned and freed with their
// holder, also when the call fails) and its side of the library's notifications: one pending
// target per kind of notification, and the C handlers whose addresses the library is given.
//
// The library's notification pointers carry no context, so the pending targets are the
// binding's state for the run: a handler can reach nothing else.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AwaitedAnswers.h"
#include "game/sdk-binding/TovimarSDK.h"
#include "game/sdk-binding/TovimarSDKInternal.h"
#include "game/sdk-binding/Types.h"

namespace tmsdk {

class LibWrapperHelper {
 public:
  using CTextBlock = std::unique_ptr<char[]>;

  // A NUL-terminated copy of the text.
  static CTextBlock _toCString(const std::string& text);
  // A copy of a native text; null gives none.
  static std::optional<std::string> _intPtrToString(const char* text);

  // Copies of a list of texts as an array of text pointers; an empty list is a null array.
  class CStringArray {
   public:
    Internal::CText* data() const { return block_.get(); }
    std::uint32_t size() const { return size_; }

   private:
    friend class LibWrapperHelper;
    std::vector<CTextBlock> texts_;
    std::unique_ptr<Internal::CText[]> block_;
    std::uint32_t size_ = 0;
  };
  static CStringArray _toArrayOfCString(const std::vector<std::string>& list);

  // A parameter map as an array of key-value records in the map's order; an empty map is a null
  // array with count 0.
  class CKeyValueArray {
   public:
    const Internal::CKeyValueParam* data() const { return block_.get(); }
    std::uint32_t size() const { return size_; }

   private:
    friend class LibWrapperHelper;
    std::vector<CTextBlock> texts_;
    std::unique_ptr<Internal::CKeyValueParam[]> block_;
    std::uint32_t size_ = 0;
  };
  static CKeyValueArray _toArrayOfCKeyValueParam(const KeyValueMap& map);

  class CAdConfigBlock {
   public:
    Internal::CAdConfig* get() const { return block_.get(); }

   private:
    friend class LibWrapperHelper;
    std::unique_ptr<Internal::CAdConfig> block_;
    std::vector<CTextBlock> units_;
    CStringArray testDevices_;
  };
  static CAdConfigBlock _createCAdConfigPtr(const AdConfig& ads);

  // The start-up record with its platform and ad records. The notification pointers are the
  // handlers of the targets `config` gives (null where it gives none).
  class CConfigBlock {
   public:
    const Internal::CConfig* get() const { return block_.get(); }

   private:
    friend class LibWrapperHelper;
    std::unique_ptr<Internal::CConfig> block_;
    std::unique_ptr<Internal::CAndroidConfig> android_;
    CTextBlock androidText_;
    std::unique_ptr<Internal::CIOSConfig> ios_;
    CStringArray iosTexts_;
    CAdConfigBlock ads_;
  };
  static CConfigBlock _createCConfigPtr(const Config& config);

  // Pending targets. Each setter replaces its slot (an empty target empties it), right before
  // the native call that may answer it; any thread may take a slot meanwhile, under one lock.
  static void SetOnMessageLogged(OnMessageLogged target);
  static void SetOnConsentFlowFinished(OnConsentFlowFinished target);
  static void SetOnInitialized(OnInitialized target);
  static void SetOnGlobalIdUpdated(OnGlobalIdUpdated target);
  static void SetOnPrivacyOptionsFormDismissed(OnPrivacyOptionsFormDismissed target);
  static void SetOnAdClosedShowAd(OnAdClosed target);
  static void SetOnAdClosedShowInterstitialAd(OnAdClosed target);
  static void SetOnAdClosedShowRewardedAd(OnAdClosed target);
  static void SetOnPromotionClosed(OnPromotionClosed target);

  // The one-shot notifications a native call asks for. The call awaits its answer (AwaitAnswer
  // right before the call): on the virtual clock the next frame starts only once the library has
  // sent it, so it is seen in the frame after the request however slow the library's thread is
  // (see engine/core/AwaitedAnswers.h). A call whose result means that no notification follows
  // resolves the ticket it was given; a second request of the same kind replaces the first's.
  enum class Answer {
    ConsentFlowFinished,
    Initialized,
    PrivacyOptionsFormDismissed,
    AdClosedShowAd,
    AdClosedShowInterstitialAd,
    AdClosedShowRewardedAd,
    PromotionClosed,
    Count
  };
  static Engine::AwaitedAnswer AwaitAnswer(Answer answer);

  // The handlers the library calls, on any thread: they copy their arguments and queue the
  // target's call for the main thread, then resolve the awaited answer. One-shot slots are taken
  // and emptied in one step; the message and global-id targets stay.
  static void _internalCOnMessageLogged(std::uint8_t logLevel, const char* tag, const char* message);
  static void _internalCOnConsentFlowFinished(std::uint8_t resultCode);
  static void _internalCOnInitialized();
  static void _internalCOnGlobalIdUpdated(const char* newGlobalId);
  static void _internalCOnPrivacyOptionsFormDismissed(std::uint8_t resultCode);
  static void _internalCOnAdClosed_showAd(std::uint8_t state);
  static void _internalCOnAdClosed_showInterstitialAd(std::uint8_t state);
  static void _internalCOnAdClosed_showRewardedAd(std::uint8_t state);
  static void _internalCOnPromotionClosed();
};

}  // namespace tmsdk
