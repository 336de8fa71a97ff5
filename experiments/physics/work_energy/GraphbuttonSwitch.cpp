/*
 * Passes a graph button's press to whichever experiment's controller is alive, reporting a
 * guidance step outside the tour and moving the tour on during it, and then switches the view.
 */
#include "experiments/physics/work_energy/GraphbuttonSwitch.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "experiments/kit/tour/GuidedTour.h"
#include "experiments/physics/work_energy/HighwayController.h"
#include "experiments/physics/work_energy/InstructionControllerWaterpark.h"
#include "experiments/physics/work_energy/LabFrame.h"
#include "experiments/physics/work_energy/LabHelpers.h"
#include "experiments/physics/work_energy/WaterparkController.h"
#include "experiments/physics/work_energy/instructionControllerHighway.h"

namespace Work_Power_And_Energy {

void GraphbuttonSwitch::buttonpress(int a) {
    if (HighwayController* h = HighwayController::instance.get()) {
        if (!kit::GuidedTour::IsOn(EventManager::kChannel)) {
            kit::ReportStep(kSkidGraph);
        } else if (auto* t = instructionControllerHighway::instance.get()) {
            t->AllbutonandSlideroff();
            // The tour's count is assigned, not advanced, so a repeated press starts again from 4
            // instead of running ahead.
            t->count = 4;
            t->Eventoccurs();
            t->InstructionoffNO(3);
        }
        // HideandshowGraph takes no argument, so the choice is placed in the dropdown before the
        // call.
        if (h->GraphDropDown) h->GraphDropDown->set_value(a);
        h->HideandshowGraph();
    }
    if (WaterparkController* w = WaterparkController::instance.get()) {
        if (!kit::GuidedTour::IsOn(EventManager::kChannel)) {
            kit::ReportStep(kParkGraph);
        } else {
            engine::Log::Info("nmnm");
            InstructionControllerWaterpark::Report(13, false, 12);
        }
        // The park's graphs are switched by size, not by active state: 1 gives graph1 545 by 500
        // and shrinks graph2 to nothing, and any other value does the reverse.
        engine::Vector2 big{545, 500}, none{0, 0};
        if (w->graph1) w->graph1->sizeDelta = a == 1 ? big : none;
        if (w->graph2) w->graph2->sizeDelta = a == 1 ? none : big;
    }
}

void GraphbuttonSwitch::buttoncolor(engine::Image* image) {
    // All buttons go back to the base colour first, so only the last one pressed stays green; a
    // null image leaves none marked.
    for (auto& i : image1)
        if (i) i->color = engine::Color(217 / 255.f, 111 / 255.f, 111 / 255.f, 1);
    if (image) image->color = engine::Color::green();
}

}  // namespace Work_Power_And_Energy
