#include "shell/ReorderCanvasBySSOAuthBg.h"

namespace shell {

void ReorderCanvasBySSOAuthBg::OnDisable() { onBackgroundHidden.Invoke(); }

}  // namespace shell
