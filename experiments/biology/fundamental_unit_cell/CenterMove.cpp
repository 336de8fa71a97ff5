/*
 * Both directions share one step, capped at the target.
 */
#include "experiments/biology/fundamental_unit_cell/CenterMove.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace FundamentalUnitCell {

void CenterMove::Toward(engine::Transform* to, float unitsPerSecond) {
    if (!to) return;
    transform()->SetPosition(engine::Vector3::MoveTowards(transform()->position(), to->position(),
                                                          unitsPerSecond * engine::Time::deltaTime));
}

void CenterMove::OnEntry() { Toward(targetEnd.get(), speed); }
// At the default 100000 units a second, a 0.016 second frame allows 1600 units, enough to arrive
// in one call.
void CenterMove::OnExit() { Toward(targetStart.get(), speed1); }

}  // namespace FundamentalUnitCell
