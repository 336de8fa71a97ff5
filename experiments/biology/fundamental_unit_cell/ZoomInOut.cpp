/*
 * Steps the Slider found on its own object by a signed amount; a failed lookup is reported once in
 * Start, and later presses then do nothing.
 */
#include "experiments/biology/fundamental_unit_cell/ZoomInOut.h"

#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"

namespace FundamentalUnitCell {

void ZoomInOut::Start() {
    zoom = GetComponent<engine::Slider>();
    if (!zoom) kit::ReportMissing("a Slider on " + gameObject()->name, this);
}

void ZoomInOut::Move(float by) {
    if (engine::Slider* s = zoom.get()) s->set_value(s->value() + by);
}

void ZoomInOut::zoomIn() { Move(-2); }
void ZoomInOut::zoomOut() { Move(2); }

}  // namespace FundamentalUnitCell
