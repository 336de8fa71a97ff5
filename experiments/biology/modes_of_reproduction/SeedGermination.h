#pragma once
// Seed germination: beans, maize, wheat and gram into their bowls of water, then into four pots, the
// pots sprayed twice, three days of roots and shoots growing, and an information card per pot. The
// bench tells its thirteen targets apart by their tags; only the next target's collider is on.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/biology/modes_of_reproduction/Activity.h"
#include "experiments/biology/modes_of_reproduction/LabFrame.h"

namespace engine {
class BoxCollider;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace kit {
class PoseRecorder;
}

namespace Modes_Of_Reproduction {

class SeedDispersal : public Lab::Thin<SeedDispersal, Activity, "SeedDispersal"> {
  public:
    // The tags of the thirteen targets, in the order of `seeds` and `highlights`.
    static const std::vector<const char*>& Tags();

    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::BoxCollider>> seeds;
    std::vector<engine::Ref<engine::MeshOutline>> highlights;
    Objects childTabs;
    engine::Ref<engine::GameObject> title, labelsBtn, bowlInfo, sprayer1, calendar, background;
    Objects labels, labels2, infos, pots, sprayerAndCalender, maizePlant, maizeRoot, wheatRoot, waterSpray;
    std::vector<engine::Ref<engine::Renderer>> bowls;
    std::vector<engine::Ref<engine::ParticleSystem>> spray;
    // The poses of the bench as it first opened, put back on the way back.
    engine::Ref<kit::PoseRecorder> poses;
    int t = 0;

    void Update() override;
    void SceneOn();
    void GoBack();
    void RestartSpeedDispersal();
    void ForInstructions();
    void BowlInfo();
    void SprayerAndCalendar();
    void ActivateSprayer();
    void Day1();
    void Day2();
    void Day3();
    void ActivateSprayAndCalen();
    void PlayWaterSpray(int k);
    void OffWaterSpray(int k);
    void PlayWaterSpray1() { PlayWaterSpray(0); }
    void PlayWaterSpray2() { PlayWaterSpray(1); }
    void PlayWaterSpray3() { PlayWaterSpray(2); }
    void PlayWaterSpray4() { PlayWaterSpray(3); }
    void OffWaterSpray1() { OffWaterSpray(0); }
    void OffWaterSpray2() { OffWaterSpray(1); }
    void OffWaterSpray3() { OffWaterSpray(2); }
    void OffWaterSpray4() { OffWaterSpray(3); }
    void PositionReset();

  private:
    void Target(int k, bool on);
    void Step(int k);
    void PotsSeeThrough(bool on);
};

class WaterShower : public Lab::Thin<WaterShower, engine::Behaviour, "WaterShower"> {
  public:
    engine::Ref<engine::ParticleSystem> water1;
    engine::Ref<engine::GameObject> shower;

    void PlayWaterShower();
    void OffWaterShower();
};

}  // namespace Modes_Of_Reproduction
