#pragma once
// Offers skip, restart or back to the map when a card deal ends without a win. The caller reads
// Result in its after-close callback. Each opening starts at Abort, which callers ignore, so a
// dialog closed by Escape never repeats the choice of an earlier opening.
#include <memory>
#include <string>
#include <string_view>

#include "game/Loomlog/ILogFwd.h"
#include "game/UI/DialogBase.h"
#include "game/Views/Dialogs/DialogRestartOrMap.h"

namespace Controllers {

class DialogRestartOrMap : public UI::DialogBase<DialogRestartOrMap, Views::DialogRestartOrMap> {
 public:
  enum class DialogResult { Skip = 0, Map = 1, Restart = 2, Abort = 3 };

  // Into the view of the last Load; texts come translated.
  DialogRestartOrMap& SetTitle(const std::string& title);
  DialogRestartOrMap& SetBody(const std::string& body);

  DialogResult Result() const { return result_; }
  void SetResult(DialogResult result) { result_ = result; }

 protected:
  void Setup() override;

 private:
  void OnSkipClicked();
  void OnMapClicked();
  void OnRestartClicked();

  static const std::shared_ptr<Loomlog::ILog> log;
  DialogResult result_ = DialogResult::Abort;
};

std::string_view ToString(DialogRestartOrMap::DialogResult result);

}  // namespace Controllers
