#pragma once
// Tells the player that a stored file could not be written. Saves go through the run's write
// queue, which reports a failed write a frame or more after the save was asked for, when the
// screen that asked may already be gone: this run-long component hears of it and opens the
// notification (SAVE_FAILED_TITLE, SAVE_FAILED) over whichever screen shows then.
//
// Once per trouble, not once per save: a file that keeps failing is told about the first time
// only, and again only after it has been written once more and then fails anew. Files failing
// while the notice shows add nothing to it. A failure that comes while no screen can show the
// notice (a screen change, or the notification busy with another message) waits for a frame that
// can; it never opens in the frame the failure came in.
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/Loomlog/ILogFwd.h"

namespace Engine {
class FileWriteQueue;
}

namespace Controllers {
class DialogNotification;
}

namespace UI {

class UICanvasGroup;

class SaveFailedNotice : public Engine::Component {
 public:
  void Inject(Engine::Di::Container& container) override;

  // Authored: the notification it opens (the one every screen's dialog stack gets).
  Controllers::DialogNotification* dialogNotification = nullptr;

  // A failure waits for a screen that can show the notice.
  bool GetIsPending() const { return isPending_; }
  // The notice this opened is up (its view is there and has not closed).
  bool GetIsShowing() const;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnWriteFailed(const std::filesystem::path& file, const std::string& error);
  void OnWriteSucceeded(const std::filesystem::path& file);
  // Opens the notice when a screen can show it now; true when it opened.
  bool TryShow();
  // The notification is in another message's hands (opening, open or still closing).
  bool GetIsBusy(const Controllers::DialogNotification& notice);

  // Seconds a close whose view is gone may take to finish before its state counts as left over.
  static constexpr double kClosingAtMost = 3.0;

  static const std::shared_ptr<Loomlog::ILog> log;
  Engine::FileWriteQueue* writes_ = nullptr;
  std::set<std::filesystem::path> failing_;
  bool isPending_ = false;
  int pendingSince_ = 0;  // the frame the failure came in
  // The view this opened; none once it closed or went with its screen.
  Engine::Ref<UICanvasGroup> shownView_;
  std::optional<double> closingSince_;  // unscaled time a view-less close was first seen
};

}  // namespace UI
