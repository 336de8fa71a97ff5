#include "framework/scripts/SetLayerForThisObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/scripts/LayerNames.h"

namespace framework {

void SetLayerForThisObject::Start() {
    int layer = LayerNames::NameToLayer(layerName);
    // An unknown name would be layer -1, which no object can be on: keep the layer it has.
    if (layer < 0) {
        engine::Log::Warning("SetLayerForThisObject on '" + gameObject()->name + "': no layer is named '" +
                             layerName + "'; the object stays on layer " +
                             std::to_string(gameObject()->layer));
        return;
    }
    gameObject()->layer = layer;
}

}  // namespace framework
