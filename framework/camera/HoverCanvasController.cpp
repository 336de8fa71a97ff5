/*
 * Leaving hides the canvas whatever isSolutionDrop says, so setting the flag during a hover cannot
 * keep it open.
 */
#include "framework/camera/HoverCanvasController.h"

#include "engine/core/Transform.h"

namespace framework {

void HoverCanvasController::OnMouseOver() {
    if (auto* c = hoverCanvas.get(); c && !isSolutionDrop) c->SetActive(true);
}

void HoverCanvasController::OnMouseExit() {
    if (auto* c = hoverCanvas.get()) c->SetActive(false);
}

}  // namespace framework
