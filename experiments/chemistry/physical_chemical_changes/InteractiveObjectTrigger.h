#pragma once
// A clickable part of an apparatus: the kit's part (up to six steps, each raising its animation
// name as "triggerEvent", then "instructionNext" for the tour's bubble and, on the tour's last
// part, "instructionEnd") on this module's bus, with this bench's own rules: a click counts only
// while the part's capsule collider is on, the burner's click is noted for the flame slider, a
// four-step part puts its outline out on its last step, and three parts never end the tour's
// experiment themselves. The animation clips of the parts call the hooks below.
#include <string>

#include "engine/routines/Routine.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"
#include "experiments/kit/parts/InteractiveObjectTrigger.h"

namespace PhysicalAndChemicalChanges {

class InteractiveObjectTrigger
    : public Lab::Thin<InteractiveObjectTrigger, kit::InteractiveObjectTrigger, "InteractiveObjectTrigger"> {
  public:
    void Start() override;
    void OnMouseDown() override;

    // Animation-event hooks.
    void brokegg();
    void plate2eggvisible();
    void dancingeggoff();
    void startclock();
    void stoptclock();
    void Crystalon();
    void waterbowloff();
    void waterleveldownballallcom();
    void waterbowlon();
    engine::Routine waterleveldownballall();

  protected:
    void Interacting() override;
    void Interacted(int state) override;
    bool ReportsTourEnd() const override;
};

}  // namespace PhysicalAndChemicalChanges
