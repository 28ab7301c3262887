/*
 * Ties four keys and buttons to one help dialog and logs each time it closes. Deserialize fills
 * the dialog, menu and button members that the handlers use. Both ways of opening keep one order:
 * refuse while the dialog is opening or open, load it, choose the content, attach the close
 * handler, open. That handler receives the name of the counted help, or an empty string for the
 * whole help, and picks its log line by it.
 */
#include "showcase/Controllers/DialogHelpShowcase.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "game/Controllers/Dialogs/DialogHelp.h"
#include "game/HelpInfo/HelpMenu.h"
#include "game/Player/PlayerProgress.h"
#include "game/UI/UIButton.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::DialogHelpShowcase, "Controllers.DialogHelpShowcase");

namespace Controllers {

DialogHelpShowcase::DialogHelpShowcase() : DialogsShowcaseBase(log, "help showcase ready") {}
DialogHelpShowcase::~DialogHelpShowcase() = default;

void DialogHelpShowcase::InjectMore(Engine::Di::Container& c) { InjectEach(c, {dialogHelp}); }

std::vector<DialogHelpShowcase::Action> DialogHelpShowcase::Actions() {
  using Engine::KeyCode;
  return {{KeyCode::Alpha1, allButton.Get(), [this] { ShowAll(); }},
          {KeyCode::Alpha2, zoomButton.Get(), [this] { ShowZoomHelp(); }},
          {KeyCode::Alpha3, modeButton.Get(), [this] { ShowModeHelp(); }},
          {KeyCode::Alpha4, wordButton.Get(), [this] { ShowWordHelp(); }}};
}

void DialogHelpShowcase::ShowAll() {
  log->Method("ShowAll");
  // A repeated key press while the dialog is opening or open is dropped, so the content on show is
  // not replaced.
  if (!dialogHelp || dialogHelp->State() == UI::DialogBaseCore::States::Opening ||
      dialogHelp->State() == UI::DialogBaseCore::States::Open)
    return;
  dialogHelp->Load();
  dialogHelp->ShowAll();
  dialogHelp->OnAfterClose([this](DialogHelp&) { OnHelpClosed(""); }).Open(0);
}

void DialogHelpShowcase::ShowMenu(HelpInfo::HelpMenu* menu, HelpInfo::HelpMenu* subMenu) {
  log->Method("ShowMenu");
  if (!dialogHelp || !menu || dialogHelp->State() == UI::DialogBaseCore::States::Opening ||
      dialogHelp->State() == UI::DialogBaseCore::States::Open)
    return;
  // The play screen counts the sub-menu it opens on; the other screens count their menu.
  const std::string helpId = subMenu ? subMenu->Name() : menu->Name();
  dialogHelp->Load();
  dialogHelp->Show(menu, subMenu);
  // Counted before opening, so the number logged at closing includes this showing. ShowModeHelp
  // counts under modeMenu's name, ShowZoomHelp under zoomMenu's; ShowAll counts nothing.
  dialogHelp->UpdateOpenedCount(helpId);
  // helpId is captured by value because this function has returned by the time the dialog closes.
  dialogHelp->OnAfterClose([this, helpId](DialogHelp&) { OnHelpClosed(helpId); }).Open(0);
}

void DialogHelpShowcase::OnHelpClosed(const std::string& helpId) {
  log->Method("OnHelpClosed");
  if (helpId.empty()) {
    log->Information("help closed");
    return;
  }
  // Without player progress the log line still appears, with a count of 0.
  const int count = playerProgress ? playerProgress->GetHelpOpenedCount(helpId) : 0;
  log->Information("help closed {HelpId} opened {Count}", helpId, count);
}

void DialogHelpShowcase::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DialogsShowcaseBase::Deserialize(data, ctx);
  ctx.ReadAsset(data, "dialogHelp", dialogHelp);
  ctx.ReadAsset(data, "zoomMenu", zoomMenu);
  ctx.ReadAsset(data, "modesMenu", modesMenu);
  ctx.ReadAsset(data, "modeMenu", modeMenu);
  ctx.ReadAsset(data, "wordMenu", wordMenu);
  ctx.ReadRef(data, "allButton", allButton);
  ctx.ReadRef(data, "zoomButton", zoomButton);
  ctx.ReadRef(data, "modeButton", modeButton);
  ctx.ReadRef(data, "wordButton", wordButton);
}

}  // namespace Controllers
