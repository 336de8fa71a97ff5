#pragma once
// Layer numbers by name. The built-in layers are known ("Default" 0, "TransparentFX" 1,
// "Ignore Raycast" 2, "Water" 4, "UI" 5); an app or module names its own layers (8 to 31) with
// Define before its scenes load.
#include <string>

namespace framework {

class LayerNames {
  public:
    // The layer's number, or -1 for a name no layer has.
    static int NameToLayer(const std::string& name);
    // The name of a layer, or "" when it has none.
    static std::string LayerToName(int layer);
    // Names layer `layer` (0..31); false, with nothing changed, for a number outside that range,
    // an empty name or a name another layer has.
    static bool Define(const std::string& name, int layer);
    // Back to the built-in names only (tests).
    static void Reset();
};

}  // namespace framework
