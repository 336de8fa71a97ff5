#pragma once
// The AC and DC generators: a coil ABCD on an axle between the poles of a bar magnet, set turning
// by a button. As its sides AB and DC pass the marks of the bench the galvanometer swings: on the
// AC bench to alternate sides, on the DC bench always to the same side and back to zero at the
// vertical mark. The two benches are one implementation; each class keeps the scene names of its
// copy.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/emi_and_generators/LabFrame.h"

namespace engine {
class Animator;
class BoxCollider;
class Button;
class Collider;
class Component;
class Material;
}  // namespace engine

namespace emiAndgenerators {

// What a generator shows after a side's crossing.
struct GeneratorDisplay {
    const char* current;  // "ABCD" or "DCBA"
    const char* side;     // "AB" or "DC"
    bool coilClockwise;   // the clockwise coil arrow (else the anticlockwise one)
    bool galClockwise;    // the clockwise galvanometer arrow
};
GeneratorDisplay GeneratorDisplayFor(bool dcBench, bool magnetReversed, bool sideAB);

class GeneratorNeedle;

// The bench: axle button, turning, texts and arrows, colour mode, reset.
class GeneratorBench : public Lab::Thin<GeneratorBench, engine::Behaviour, "GeneratorBench"> {
  public:
    engine::Ref<engine::GameObject> roateAxel;
    engine::Ref<engine::GameObject> turningCaption;  // in the axle button's place while it is hidden
    engine::Ref<engine::Component> colorModeText;
    engine::Ref<engine::Button> increaseMagnetB, rotMagnetB;  // AC only (the tour's)
    engine::Ref<engine::GameObject> coilObject, coilStart, coilAxelObject, coilAxelParent,
        coilAxelObjectSetPos, coilAxelObjectResetPos;
    engine::Ref<engine::GameObject> fluxLinesSmall, fluxLinesLarge;
    engine::Ref<engine::BoxCollider> acHorizontalCol;  // AC only
    float coilRotSpeed = 90, coilLowSpeed = 0, coilHighSpeed = 0;
    bool isAxelRot = false, isCoilClockWise = false, isAB = false, ixx = false, isMagnetSize = false,
         isColorMode = false;
    engine::Ref<engine::Animator> rightHandAnim;
    std::shared_ptr<engine::Material> silverMat, copperMat, purpleMat, lightPurpleMat;

    void FixedUpdate() override;
    void RotateAxel();
    void ColorMode();
    void Reset();
    bool dc() const { return dc_; }
    GeneratorNeedle* Needle() const;
    // The axle leaves the coil (re-parented, keeping its pose) and glides to its detached pose.
    void DetachAxle();

  protected:
    bool dc_ = false;  // the DC bench (set by its class)

  private:
    void ShowDisplay();
    void ShowAxleButton(bool on);
};

// The needle, its arrows and texts.
class GeneratorNeedle : public Lab::Thin<GeneratorNeedle, engine::Behaviour, "GeneratorNeedle"> {
  public:
    std::vector<float> clockValue, antiClockValue;  // element 0 small magnet, 1 large
    engine::Vector3 needleRot{0, 0, 90};
    engine::Ref<engine::GameObject> needleObject;
    engine::Ref<engine::GameObject> arrowParent, arrowClockWise, arrowAntiClockWise;
    engine::Ref<engine::GameObject> arrowParentGal, arrowClockWiseGal, arrowAntiClockWiseGal;
    engine::Ref<engine::GameObject> motionArrowP;
    engine::Ref<engine::Component> currentText, fieldText;
    float needleRotSpeed = 4.5f;

    void NeedleClockWise();
    void NeedleAntiClockWise();
    void NeedleZero();
    void TextsOn(bool on);
    GeneratorBench* Bench() const;

  protected:
    bool dc_ = false;  // the DC bench's needle (set by its class)

  private:
    void Swing(bool clockwise);
};

class ACGenerator : public Lab::Thin<ACGenerator, GeneratorBench, "ACGenerator"> {
  public:
    void Awake() override;
    void OnDestroy() override;
    void ResetACGenerator() { Reset(); }
};

class DCGenerator : public Lab::Thin<DCGenerator, GeneratorBench, "DCGenerator"> {
  public:
    DCGenerator() { dc_ = true; }
    void OnDestroy() override;
    void RotateAxelDC() { RotateAxel(); }
    void ResetDCGenerator() { Reset(); }
};

class ACNeedleRoationData : public Lab::Thin<ACNeedleRoationData, GeneratorNeedle, "ACNeedleRoationData"> {
  public:
    void OnDestroy() override;
};

class DCNeedleRotationData : public Lab::Thin<DCNeedleRotationData, GeneratorNeedle, "DCNeedleRotationData"> {
  public:
    DCNeedleRotationData() {
        dc_ = true;
        needleRotSpeed = 3;
    }
    void OnDestroy() override;
};

// A coil side meeting the bench's marks (by the mark's object name).
class CoilSideCrossing : public Lab::Thin<CoilSideCrossing, engine::Behaviour, "CoilSideCrossing"> {
  public:
    void OnTriggerEnter(engine::Collider* other) override;

  protected:
    bool sideAB_ = true;  // side AB's crossing (else DC's), set by its class
};

class CoilABCollisionCheck
    : public Lab::Thin<CoilABCollisionCheck, CoilSideCrossing, "CoilABCollisionCheck"> {
  public:
};

class CoilDCCollisionCheck
    : public Lab::Thin<CoilDCCollisionCheck, CoilSideCrossing, "CoilDCCollisionCheck"> {
  public:
    CoilDCCollisionCheck() { sideAB_ = false; }
};

}  // namespace emiAndgenerators
