#pragma once
// The V-I graph's window: the kit's point graph (kit/graphs) under the name the scene uses.
#include "experiments/kit/graphs/PointGraph.h"
#include "experiments/physics/current_electricity/LabFrame.h"

namespace CurrentElectricity {

class Window_Graph : public Lab::Thin<Window_Graph, kit::PointGraph, "Window_Graph"> {};

}  // namespace CurrentElectricity
