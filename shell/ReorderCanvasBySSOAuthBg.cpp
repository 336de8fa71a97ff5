#include "shell/ReorderCanvasBySSOAuthBg.h"

#include "framework/guidance/ContextualHelpSystem.h"

namespace shell {

void ReorderCanvasBySSOAuthBg::OnDisable() {
    if (auto* help = framework::ContextualHelpSystem::instance.get()) help->ReorderToBringCanvasToFront();
}

}  // namespace shell
