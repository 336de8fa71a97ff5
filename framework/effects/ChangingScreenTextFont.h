#pragma once
// Gives every signed-distance screen text of the loaded scenes, hidden ones included, the app's
// semi-bold font when the scene starts.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class TMP_FontAsset;
class TextMeshProUGUI;
}  // namespace engine

namespace framework {

class ChangingScreenTextFont : public engine::Behaviour {
  public:
    static constexpr const char* kFontPath = "Fonts/OpenSans-SemiBold SDF 1";
    std::vector<engine::Ref<engine::TextMeshProUGUI>> screenTextComps;
    std::shared_ptr<engine::TMP_FontAsset> openSansFont;

    void Start() override;
};

}  // namespace framework
