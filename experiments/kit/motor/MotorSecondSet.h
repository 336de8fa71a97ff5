#pragma once
// The motor bench's second, simpler set: an object turns while an assembled motor (four colliders
// touching it) has exactly one magnet in each pole zone; the motor can be turned on the table by a
// drag, and the south magnet moved out and back by a press. The counts stay within what can be
// touching, and the pole zones' collision setting is the scene's only: it is put back when they go.
// The set in one include, one header per class.
#include "experiments/kit/motor/AssembledMotor.h"
#include "experiments/kit/motor/DragToTurn.h"
#include "experiments/kit/motor/PoleZone.h"
#include "experiments/kit/motor/SouthMagnetToggle.h"
#include "experiments/kit/motor/TurnWhileAssembled.h"
