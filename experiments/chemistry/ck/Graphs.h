#pragma once
// The kinetics lab's two line graphs (the kit's line graph): `Window_Graph`, the reference values
// with ticks and labels, and `Window`, the student's readings lettered by flask; and the button
// that shows or hides a graph panel.
#include <string>
#include <vector>

#include "experiments/chemistry/ck/LabFrame.h"
#include "experiments/kit/graphs/LineGraph.h"

namespace CK {

class Window_Graph : public Lab::Thin<Window_Graph, kit::LineGraph, "Window_Graph"> {};
class Window : public Lab::Thin<Window, kit::LineGraph, "Window"> {
  public:
    Window() { readings = true; }
};

class HideandShowGraph : public Lab::Thin<HideandShowGraph, engine::Behaviour, "HideandShowGraph"> {
  public:
    engine::Ref<engine::GameObject> graph;
    std::vector<engine::Ref<engine::GameObject>> all;
    // The caption text of the button it is bound to.
    engine::Ref<engine::Component> caption;
    void ButtonClick();
};

}  // namespace CK
