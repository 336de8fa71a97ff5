/*
 * Recolours the buttons, turns the axis labels and switches the notes, taking the reading count
 * from the Boyle's law panel on the same bus.
 */
#include "experiments/kit/gaslaw/GraphKindButtons.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "experiments/kit/gaslaw/BoylesLawPanel.h"
#include "experiments/kit/gaslaw/GasLawLinks.h"

namespace kit::gaslaw {

void GraphKindButtons::SetDefault() {
    for (auto& i : allbuttons)
        if (i) i->color = colorred;
}

// SetDefault must come first, since it repaints the chosen button too; a null image leaves them
// all in colorred.
void GraphKindButtons::Button_Click(engine::Image* image) {
    SetDefault();
    if (image) image->color = color;
}

void GraphKindButtons::PV_Click() {
    if (x) x->transform()->SetLocalEulerAngles({0, 0, 0});
    if (y) y->transform()->SetLocalEulerAngles({0, 0, -90});
}

void GraphKindButtons::PoneVClick() {
    if (x) x->transform()->SetLocalEulerAngles({0, 0, 0});
    if (y) y->transform()->SetLocalEulerAngles({0, 0, 90});
}

void GraphKindButtons::Notes(engine::GameObject* a) {
    for (auto& n : notes) Show(n.get(), false);
    BoylesLawPanel* panel = BoylesLawPanel::Of(bus);
    // A count of 2 leaves all the notes hidden; 3 shows the one passed in.
    if (panel && panel->count > 2) Show(a, true);
}

}  // namespace kit::gaslaw
