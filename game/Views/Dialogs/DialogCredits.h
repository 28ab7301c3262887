#pragma once
// The credits: their content and closing button are authored in the template.
#include "game/UI/Dialog.h"

namespace Views {

class DialogCredits : public Dialog {};

}  // namespace Views
