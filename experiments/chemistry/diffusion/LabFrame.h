#pragma once
// Diffusion: the module's name, the guidance steps its code reports by their names in the scene,
// the kit's camera and molecule movers under this module's names.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/molecules/MolecularMotion.h"

namespace Diffusion {

inline constexpr char kModule[] = "Diffusion";
using Lab = kit::Module<kModule>;

// The guidance, in the scene's order: the air activity, the ammonium chloride ring, the liquid.
inline const Lab::Step kClickContainer{"ClickContainer"};
inline const Lab::Step kReleaseGas{"ReleaseGas"};
inline const Lab::Step kOpenContainer{"OpenContainer"};
inline const Lab::Step kWatchGasSpread{"WatchGasSpread"};
inline const Lab::Step kResetAirBench{"ResetAirBench"};
inline const Lab::Step kChangeTemperature{"ChangeTemperature"};
inline const Lab::Step kChooseAmmonia{"ChooseAmmonia"};
inline const Lab::Step kOpenBottleOne{"OpenBottleOne"};
inline const Lab::Step kOpenBottleTwo{"OpenBottleTwo"};
inline const Lab::Step kRingForms{"RingForms"};
inline const Lab::Step kWatchRing{"WatchRing"};
inline const Lab::Step kDipCold{"DipCold"};
inline const Lab::Step kWatchColdWater{"WatchColdWater"};
inline const Lab::Step kDipHot{"DipHot"};

// The bench's camera: the kit's orbit camera turned step by step round the target of the activity
// shown, each activity with its own start pose and pitch limit; in the guided mode its zoom and
// its release are the tour's camera lesson.
kit::CameraProfile CameraProfile();
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    engine::Ref<engine::Transform> targetDiffusionInAir, targetAmmoniumChlorideExperiment, targetDiffusionInLiquid;
    engine::Ref<engine::GameObject> camFrontDiffusion, camFrontPosAmmon, camFrontPosLiquid, camFrontPos;
    engine::Ref<engine::GameObject> cameraSliderContainer;
    bool isMouseOrbit = false;

    MouseMovement() { UseProfile(CameraProfile()); }
    void Start() override;
    void CameraSettingsForAir();
    void CameraSettingsForAmoChoExp();
    void CameraSettingsForLiquid();

  protected:
    void ZoomMarked() override;
    void OrbitReleased() override;

  private:
    void SetUpFor(engine::Transform* target, engine::GameObject* pose);
};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};

// The molecules: the air's random pushes (each frame), the released gas drifting out of the
// cylinder's nozzle while the gas button is held, and the gas's own random pushes.
class RandomizeForce : public Lab::Thin<RandomizeForce, kit::RandomizeForce, "RandomizeForce"> {};
class GasMolecularMovement : public Lab::Thin<GasMolecularMovement, kit::GasMolecularMovement, "GasMolecularMovement"> {
  protected:
    bool Drifts() const override;
};
class MoveMeRandomely : public Lab::Thin<MoveMeRandomely, kit::MoveMeRandomely, "MoveMeRandomely"> {};

}  // namespace Diffusion
