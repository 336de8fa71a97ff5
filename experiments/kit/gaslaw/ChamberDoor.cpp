#include "experiments/kit/gaslaw/ChamberDoor.h"

#include "experiments/kit/gaslaw/IdealGasApparatus.h"

namespace kit::gaslaw {

void ChamberDoor::OnMouseDown() {
    if (IdealGasApparatus* bench = IdealGasApparatus::Of(bus)) bench->DoorClicked();
}

}  // namespace kit::gaslaw
