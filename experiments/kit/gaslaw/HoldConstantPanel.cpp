/*
 * On each fixed step repaints every backdrop image from color, with alpha 1 or 0.42; the first
 * image's raycastTarget decides for them all.
 */
#include "experiments/kit/gaslaw/HoldConstantPanel.h"

#include "engine/ui/Image.h"
#include "experiments/kit/gaslaw/IdealGasPanel.h"

namespace kit::gaslaw {

void HoldConstantPanel::FixedUpdate() {
    IdealGasPanel* panel = IdealGasPanel::Of(bus);
    bool usable =
        !Backaround.empty() && Backaround[0] && Backaround[0]->raycastTarget && panel && panel->HasGas();
    for (auto& i : Backaround)
        if (i) i->color = engine::Color(color.r, color.g, color.b, usable ? 1.f : 0.42f);
}

}  // namespace kit::gaslaw
