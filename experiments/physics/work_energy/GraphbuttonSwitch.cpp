#include "experiments/physics/work_energy/GraphbuttonSwitch.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "experiments/kit/tour/GuidedTour.h"
#include "experiments/physics/work_energy/EventManager.h"
#include "experiments/physics/work_energy/HighwayController.h"
#include "experiments/physics/work_energy/instructionControllerHighway.h"

namespace Work_Power_And_Energy {

void GraphbuttonSwitch::Awake() { instance = this; }

void GraphbuttonSwitch::buttonpress(int a) {
    HighwayController* h = HighwayController::instance.get();
    if (!h) return;
    if (!kit::GuidedTour::IsOn(EventManager::kChannel)) {
        HighwayController::ReportStep(5);
    } else if (auto* t = instructionControllerHighway::instance.get()) {
        t->AllbutonandSlideroff();
        t->count = 4;
        t->Eventoccurs();
        t->InstructionoffNO(3);
    }
    if (h->GraphDropDown) h->GraphDropDown->set_value(a);
    h->HideandshowGraph();
}

void GraphbuttonSwitch::buttoncolor(engine::Image* image) {
    for (auto& i : image1)
        if (i) i->color = engine::Color(217, 111, 111, 1);
    if (image) image->color = engine::Color::green();
}

}  // namespace Work_Power_And_Energy
