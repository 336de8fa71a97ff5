#pragma once
// The heated can: the bottle that pours water into it, the can itself (see-through at a press, its
// pipe to the U-tube, the lift into the bowl and the crush), and the burner whose boil pushes the
// mercury tick by tick.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/manometer/LabFrame.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Image;
class Material;
class ParticleSystem;
class Renderer;
class Sprite;
class Text;
}  // namespace engine

namespace manometer {

// The bottle: lifted, tilted over the can and poured, then put back.
class WaterBottlesNormalCold : public Lab::Thin<WaterBottlesNormalCold, engine::Behaviour, "WaterBottlesNormalCold"> {
  public:
    engine::Ref<engine::Button> liftBottleButton_Normal;
    engine::Ref<engine::GameObject> bottle, bottlePourPos;  // the bottle and its pose over the can
    engine::Ref<engine::GameObject> fluidFallBattle;       // the falling water
    engine::Ref<engine::GameObject> bottleWater;           // the water in the bottle, gone as it pours
    float pourSeconds = 6;                                 // from the first drop to the last
    bool iswaterInCan = false;
    bool isPouring = false;

    void Start() override;
    void LiftBottelAndRotateNormal();
    void WaterFallTriggerONNormal();
    void WaterFallTriggerOFFNormal();
    static WaterBottlesNormalCold* Get() { return instance.get(); }

  private:
    engine::Vector3 restPos_, restEuler_;
    engine::Routine Pour();
};

class CanObject : public Lab::Thin<CanObject, engine::Behaviour, "CanObject"> {
  public:
    engine::Ref<engine::GameObject> can, canCrushMesh;
    engine::Ref<engine::Renderer> canRedn;
    std::shared_ptr<engine::Material> canMaterial, canMaterialTransperant;
    bool isCanTransparent = false;
    engine::Ref<engine::GameObject> rubberPipeConnectB;  // the button's object
    engine::Ref<engine::GameObject> pipeLoose, pipeJoined;  // the pipe hanging free, and on the can
    engine::Ref<engine::GameObject> pipeToBowl;             // on the can's cap again, the can in the bowl
    engine::Ref<engine::GameObject> canLiftB;
    engine::Ref<engine::GameObject> canBody;        // what lifts: the can with its water and cap
    engine::Ref<engine::GameObject> canInBowlPos;   // its pose in the bowl
    engine::Ref<engine::GameObject> bowlGO, bowlLiftPos;
    float bowlMoveSpeed = 1;
    engine::Ref<engine::GameObject> canWater, canWaterLevel;
    engine::Ref<engine::AudioSource> canAudio;
    std::shared_ptr<engine::AudioClip> waterFallBottle, boilingWaterClip, canCrushClip;
    bool isPipeJoined = false, isLifted = false, isCrushed = false;

    void OnMouseDown() override;
    void RubberPipeConnect();
    void LiftCanPlaceInBowl();
    void LiftBowl();
    void ResetUTubeScaleZ();
    void CanCrush();
    // The press on the can: opaque and see-through in turn.
    void ToggleTransparent();
    static CanObject* Get() { return instance.get(); }
};

class BurnerSwitchOnOff : public Lab::Thin<BurnerSwitchOnOff, engine::Behaviour, "BurnerSwitchOnOff"> {
  public:
    float atmosphericPressure = gauge::kAtmospheric, mercuryDensity = gauge::kMercuryDensity, gravity = gauge::kGravity;
    float changeInHeight = 0, mercuryPressure = 0;
    engine::Ref<engine::Text> pressureValue;
    bool isBurnerOn = false;
    engine::Ref<engine::GameObject> burnerOnButton;  // the switch-on knob (its collider)
    engine::Ref<engine::GameObject> burnerFlame;     // the flame ring, lit while on
    engine::Ref<engine::Renderer> burnerOnLamp, burnerOffLamp;
    engine::Color lampLit{0.2f, 0.9f, 0.3f, 1}, lampOffLit{0.95f, 0.25f, 0.2f, 1}, lampDark{0.25f, 0.25f, 0.27f, 1};
    engine::Ref<engine::Image> signComparision;
    engine::Ref<engine::Text> signCaption;  // the comparison in words
    std::shared_ptr<engine::Sprite> equalSign, greaterSign, veryGreaterSign, lessthanSign;
    int value = 60;
    float delay = 10, waterBoilDelayValue = 60;
    float tubeDecreaseValue_A = gauge::kLevel, tubeDecreaseValue_B = gauge::kLevel;
    float aMoleculesSpeed = 1, aMoleculesSpeedFactor = 0.25f;
    std::vector<engine::Ref<engine::GameObject>> airMoleculesMove;
    int count = 0;
    engine::Ref<engine::ParticleSystem> whiteSmoke;
    engine::Ref<engine::GameObject> canCapObject, canCapRot;
    bool hasBeenLit = false;

    void Start() override;
    void Update() override;
    void SwitchOnBurner();
    void SwitchOffBurner();
    void WaterBoilStop();
    void PlayWaterBoilingSound();
    void LiftCanAutomatic();
    // The burner has pushed the columns since the load.
    bool HasDrivenTheGauge() const { return hasBeenLit; }
    // The columns where the boil has left them, and the can's reading.
    void ShowCanColumns();
    void ShowSign(const std::shared_ptr<engine::Sprite>& s);
    // The comparison of the can's air with the air outside, in its picture and in words.
    enum class Sign { Equal, Greater, MuchGreater, Less };
    void Compare(Sign s);
    static BurnerSwitchOnOff* Get() { return instance.get(); }

  private:
    engine::Routine BoilTimer();
    engine::Routine Molecules();
    engine::Coroutine timer_, molecules_;
    float wobble_ = 0;
    std::vector<engine::Vector3> moleculeHome_;
};

class BurnerONButtonclicked : public Lab::Thin<BurnerONButtonclicked, engine::Behaviour, "BurnerONButtonclicked"> {
  public:
    void OnMouseDown() override;
};
class BurnerOFFButtonclicked : public Lab::Thin<BurnerOFFButtonclicked, engine::Behaviour, "BurnerOFFButtonclicked"> {
  public:
    void OnMouseDown() override;
};

}  // namespace manometer
