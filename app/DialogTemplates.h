#pragma once
// The templates of the tool's dialogs.
#include "DialogTemplate.h"

namespace res {

// 102: the main dialog.
const kvui::DialogTemplate& mainDialogTemplate();
// 134: the multicast search page.
const kvui::DialogTemplate& multicastPageTemplate();
// 135: the range search page.
const kvui::DialogTemplate& rangePageTemplate();
// 136: the credentials prompt.
const kvui::DialogTemplate& userInfoTemplate();

} // namespace res
