#pragma once
// The lime water test: a boy breathes out into one tube of lime water, a bulb syringe pumps air
// into the other once a straw links it; each tube turns milky while one shared clock runs (the
// breath test ends at 450 steps, the syringe test at 800), then the two end times and the
// conclusion are shown.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "experiments/biology/life_processes/LabFrame.h"

namespace engine {
class Animator;
class Collider;
class Material;
class Text;
}  // namespace engine

namespace LifeProcesses {

// "07 : 30" for a count of 450.
std::string LimeWaterClock(float count);

class LimeWaterC : public Lab::Thin<LimeWaterC, engine::Behaviour, "LimeWaterC"> {
  public:
    static constexpr float kBreathEnd = 450, kSyringeEnd = 800;

    engine::Ref<engine::Text> timerText;
    float timerCount = 0;
    std::string minutes = "00", secounds = "00";
    bool isStopTimer = false;
    engine::Ref<engine::GameObject> bulbSyTimeP, blowAirTimeP;
    engine::Ref<engine::Text> leftSideText, rightSideText;
    engine::Ref<engine::GameObject> leftSidePS, rightSidePS;
    engine::Ref<engine::RectTransform> limeWaterConclusion;
    std::shared_ptr<engine::Material> milkyLimeMatBulbSyrienge, milkyLimeMatBoy;
    // The lime water the student sees in each tube: clear before its test, milky as its time runs,
    // and milky it stays until the bench is reset (the end of a test keeps what it showed).
    engine::Ref<engine::Renderer> syringeLimeWater, boyLimeWater;
    engine::Color clearLimeWater{0.85f, 0.93f, 0.95f, 0.45f}, milkyLimeWater{0.96f, 0.96f, 0.93f, 0.95f};

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void TimerReset();
    void ObserveBLimeWaterColorI() { timerCount = kBreathEnd; }
    void ObserveSLImeWaterColorI() { timerCount = kSyringeEnd; }
    void ResetLimeWater();

  private:
    bool conclusionIn_ = false;
    void ShowClock();
    void Milkiness(const std::shared_ptr<engine::Material>& m, const engine::Ref<engine::Renderer>& seen,
                   float v);
};

class StrawClick : public Lab::Thin<StrawClick, engine::Behaviour, "StrawClick"> {
  public:
    engine::Ref<engine::Collider> strawCol;
    engine::Ref<engine::Animator> strawAnim, bulbStrawAnim;
    bool isBulbStrawConnected = false;

    void OnMouseDown() override;
    void EnableStrawBulbMovement();
};

class PressBulbSyrienge : public Lab::Thin<PressBulbSyrienge, engine::Behaviour, "PressBulbSyrienge"> {
  public:
    engine::Ref<engine::Animator> bulSyriengeAnim;
    bool isBulbPress = false;

    void OnMouseDown() override;
};

class BoyClickBLowAir : public Lab::Thin<BoyClickBLowAir, engine::Behaviour, "BoyClickBLowAir"> {
  public:
    engine::Ref<engine::Collider> boyCol;
    engine::Ref<engine::Animator> boyBlowAirAnim;
    bool isBoyAirBLowS = false;

    void OnMouseDown() override;
    void EnableBoyAirBlowStart();
};

}  // namespace LifeProcesses
