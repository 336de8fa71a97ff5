#pragma once
// The optics of the refraction bench: the media and their indices (MediumChange), the angles of
// refraction by Snell's law and the critical-angle view (AngleCalculations), and the laser beam
// traced on every physics step through the chosen medium (BendingOfLight): refracted into the slab
// and out again shifted sideways, or out of the tank into air, or totally reflected back into the
// tank once the angle of incidence reaches the medium's critical angle. The beam's segments end
// where a line cast meets the medium's far face or the target.
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/bending_of_light/LabFrame.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace BendingOfLight {

// An angle mark drawn on the bench: an arc round its own position, from `baseSign` x the bench's
// normal, turning `turnSign` about the up axis through fillAmount of a full turn.
class AngleArc : public Lab::Thin<AngleArc, engine::Behaviour, "AngleArc"> {
  public:
    float fillAmount = 0;
    float radius = 0.12f;
    float baseSign = 1, turnSign = 1;
    int segments = 24;
    engine::Ref<engine::Transform> normal;  // its right axis is the bench's normal
    void SetFill(float f);
    void Start() override { SetFill(fillAmount); }
};

class MediumChange : public Lab::Thin<MediumChange, engine::Behaviour, "MediumChange"> {
  public:
    float refractiveIndex = 1.5f;
    float rIndexAir = 1, rIndexGlass = 1.5f, rIndexWater = 1.33f, rIndexBoilingWater = 1.31f, rIndexCookingOil = 1.5f;
    engine::Ref<engine::Component> textRIndex;
    engine::Ref<engine::GameObject> glass, waterTank, boilingWaterTank;
    engine::Ref<engine::GameObject> glassLarge, waterTankLarge, boilingWaterTankLarge, oilTankLarge;
    engine::Ref<engine::GameObject> singleLaser, normalLine, mediumName, iAndrAngle;
    bool isGlassSelected = false, isWaterSelected = false, isWaterBoiledSelected = false, isNoMediumSelected = false;
    float glassCriticalA = 41.8f, waterCriticalA = 48.7f, bWaterCriticalA = 49.8f;

    void Start() override;
    void GlassSelected();
    void WaterTankSelected();
    void BoilingWaterSelected();
    void WithoutMedium();
    // The current choice again (after a change of setting).
    void MediumSelected();
    // The index of the medium the laser's beam enters (rarer to denser) or leaves (denser to rarer).
    float MediumIndex() const { return refractiveIndex; }

  private:
    enum class Choice { Glass, Water, BoilingWater, None };
    void Choose(Choice c);
};

class AngleCalculations : public Lab::Thin<AngleCalculations, engine::Behaviour, "AngleCalculations"> {
  public:
    float anglerefraction1Case = 0;  // in the medium, rarer to denser
    float anglerefraction2Case = 0;  // in air, denser to rarer (0 while the ray cannot leave)
    bool cannotLeave = false;        // denser to rarer: the ray is totally reflected
    engine::Ref<engine::GameObject> criticalAngle_Oil_Up, criticalAngle_Oil_Down, criticalAngle_water_Up,
        criticalAngle_water_Down, criticalAngle_boildW_Up, criticalAngle_boildW_Down;
    engine::Ref<engine::GameObject> exitCriticalAngleB, laserBeamOriginal;
    engine::Ref<engine::GameObject> oilCriticalAngle_Down, oilCriticalAngle_Up, waterCriticalAngle_Down,
        waterCriticalAngle_Up, boiledWCriticalAngle_Down, boiledWCriticalAngle_Up;
    bool criticalViewOpen = false;

    void RefractiveAngleCalCulation();
    void CriticalAngleCase();
    void ExitCriticalAngle();
    // The six prepared pictures hidden.
    void HideCriticalPictures();
};

class BendingOfLight : public Lab::Thin<BendingOfLight, engine::Behaviour, "BendingOfLight"> {
  public:
    engine::Ref<engine::LineRenderer> lrLeserBeam, lrDotedLeserBeam;
    // The point of incidence: the normal of the medium's face is its right axis.
    engine::Ref<engine::Transform> incidencePoint;
    engine::Ref<engine::Transform> laserNose;  // where the beam leaves the laser
    float reachInMedium = 2.f;                 // the longest refracted or reflected segment
    float reachOut = 3.f;                      // the longest segment in air
    int beamLayers = 1 << 8;                   // what the casts meet: the media's faces, the target
    float criticalAngle = 41.8f;
    engine::Ref<engine::GameObject> hitmessage;
    engine::Ref<engine::GameObject> rAngleImgDown, rAngleImgUp;
    engine::Vector3 rAnglePosUp{0, 0, 0}, rAnglePosDown{0, 0, 0};
    engine::Vector3 rAnglePosUpStarting{0, 0, 0}, rAnglePosDownStarting{0, 0, 0};
    engine::Ref<engine::GameObject> pointLight;  // the glow where the beam ends on an obstacle
    float flareBrightnessV1 = 8, flareBrightnessV2 = 3, flareFadeSpeed1 = 0.5f, flareFadeSpeed2 = 0.25f;
    float flareBrightness = 0, flareFadeSpeed = 0;  // the glow's present settings
    engine::Ref<engine::GameObject> criticalAngleButton;
    engine::Ref<engine::GameObject> sphereTrigger_Two;  // kept where the beam leaves the medium
    bool isProtEnableInst = false;
    bool totalReflection = false;  // the last step reflected the beam back into the tank
    float labelRadius = 0.45f;     // how far from the point of incidence the angles' labels sit
    std::array<engine::Vector3, 4> positions{};

    void Start() override;
    void FixedUpdate() override;
    // One step of the beam, as each physics step draws it.
    void Trace();
    // The guided mode's preset poses, drawn at once.
    void InstructionLaserRare();
    void InstructionLaserDenserMedium();
    // The beam's four points, in world space.
    const std::array<engine::Vector3, 4>& GetLinePointsInWorldSpace();
    // The bench's normal and the direction turned from it by `degrees` about the up axis.
    engine::Vector3 Normal() const;
    engine::Vector3 Turned(float degrees) const;

  private:
    bool Cast(engine::Vector3 from, engine::Vector3& to) const;
    void Flare(bool on, float brightness, float fade);
    void Draw(const std::array<engine::Vector3, 4>& p);
    void Place(engine::GameObject* o, engine::Vector3 local);
    void PlaceLabels(float i);
    bool suppressTour_ = false;  // a preset draw of the guided mode moves no hint
};

// A fixed four-point line (its children "S", "M1", "M2", "E") cut at its first obstacle.
class LineRenderWithCollisionDetection
    : public Lab::Thin<LineRenderWithCollisionDetection, engine::Behaviour, "LineRenderWithCollisionDetection"> {
  public:
    engine::Ref<engine::LineRenderer> lineRenderer;
    std::vector<engine::Vector3> startingLineRendererPoints;
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace BendingOfLight
