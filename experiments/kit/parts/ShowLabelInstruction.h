#pragma once
// The tour's last hint now lives with the tour; this name stays until the labs that include it move.
#include "experiments/kit/tour/ShowLabelInstruction.h"
