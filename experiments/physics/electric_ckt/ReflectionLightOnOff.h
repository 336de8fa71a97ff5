#pragma once
// The reflection light of the classroom: its animation and the bloom of the scene's post-processing
// as the scene starts and whenever its object is switched off.
#include "engine/core/GameObject.h"
#include "experiments/physics/electric_ckt/LabFrame.h"

namespace engine {
class PostProcessVolume;
struct Bloom;
}  // namespace engine

namespace electricCkt {

class ReflectionLightOnOff : public Lab::Thin<ReflectionLightOnOff, engine::Behaviour, "ReflectionLightOnOff"> {
  public:
    engine::Ref<engine::GameObject> reflectionAnimation;
    engine::Ref<engine::PostProcessVolume> postProcessing;
    engine::Bloom* bEffect = nullptr;

    void Start() override;
    void OnDisable() override;

  private:
    void LightOn();
};

}  // namespace electricCkt
