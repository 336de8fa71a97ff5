#pragma once
// The definition-and-causes topic: a forest landscape in three phases. Forestation on entry; 5 s
// later deforestation, with eight causes to click (each flies the camera to its place and plays
// its clip, and 4 s later the camera comes back); once all eight have played, reforestation, with
// four places to click. The title names the phase; the labels button shows the phase's labels.
#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/routines/Routine.h"
#include "experiments/biology/cons_plants_animals/LabFrame.h"
#include "experiments/kit/browser/EventTopic.h"

namespace engine {
class Button;
}

namespace ConsPlantsAnimals {

class ConservationUIStateBridge;

class DefinationCausesTopic
    : public Lab::Thin<DefinationCausesTopic, kit::EventTopic, "DefinationCausesTopic"> {
  public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;
    using Controller = engine::Ref<engine::Animator>;

    engine::Ref<ConservationUIStateBridge> uiConnect;
    std::shared_ptr<engine::Material> M_skyBox;
    Objects forestationHotspots, deforeHotspots, reforeHotspots;
    engine::Ref<engine::GameObject> _camTarget, forestrationObj;
    Objects deforeTressList, reforeObjList;
    Controller deforeRoadController, deforeCityController, deforeEnergyProdController, deforeFarmController,
        deforeIndustrialController, deforeNuclearController, deforeWaterTreatController, deforeForestFireController;
    engine::Ref<engine::GameObject> defaultLocation, roadLocation, cityLocation, energyProdLocation, farmLocation,
        industrialLocation, nuclearLocation, waterTreatmentLocation, forestFireLocation;
    Controller reforeFarmController, reforeForestFireController, reforeIndustrialController, reforeNuclearController,
        reforeWaterTreatController, reforeCityController;
    engine::Ref<engine::GameObject> reIndustrialLocation, reFarmLocation, reWaterTreatLocation, reForestFireLocation;
    bool isDeforestationRunning = false;
    bool isReforestationRunning = false;
    std::string currExampleName;
    std::array<bool, 8> isDeforeAnimationsDone{};
    std::string ANIM_TRIGGER = "isTrigger";

    using kit::EventTopic::enableExample;
    using kit::EventTopic::onEnter;
    using kit::EventTopic::onExit;
    void onEnter(const std::string& eventName) override;
    void onExit(const std::string& eventName) override;
    void enableExample(const std::string& exampleName) override;
    void resetState(bool isFromUIReset) override;

    void OnDeforeHSClick(int index);
    void OnReforeHSClick(int index);
    void OnAnimationCompleted() {}
    engine::Routine ActivateLbls(bool isActive);
    engine::Routine CheckDeforAnimCompleted();
    engine::Routine ResetCamLocation();
    int CausesShown() const;
    // The button of a deforestation hotspot (its first child's first child), null when the scene
    // has none there (said once).
    engine::Button* HotspotButtonOf(int position);

  private:
    void Enter(bool fromReset);
    void SetPhaseTitle(const std::string& title);
    void TriggerAll(bool on);
    std::vector<Controller*> Controllers();
    void ShowHotspots(bool forestation, bool defore, bool refore);
    engine::Coroutine animCoroutine_, phase_;
    int flight_ = 0;  // bumped by leaving and by a reset: a flight still on its way then plays nothing
};

}  // namespace ConsPlantsAnimals
