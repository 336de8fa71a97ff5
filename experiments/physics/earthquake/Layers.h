#pragma once
// The earth built from the inside out: the layers' data and the crust (`EarthLayerMove`), and the
// moves of the outer core's and the mantle's halves (`OuterCoreMove`, `MantleMove`).
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/earthquake/LabFrame.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace Earthquake {

class EarthLayerMove : public Lab::Thin<EarthLayerMove, engine::Behaviour, "EarthLayerMove"> {
  public:
    engine::Ref<engine::GameObject> outerCoreLeft, outerCoreRight, mantleCoreLeft, mantleCoreRight;
    engine::Ref<engine::GameObject> outerCoreLeftStartPos, outerCoreRightStartPos, mantleCoreLeftPos,
        mantleCoreRightPos;
    engine::Vector3 originPos;
    float coreMoveSpeed = 2.5f;
    engine::Ref<engine::GameObject> outerCoreButton, mantleCoreButton, crustButton;
    engine::Ref<engine::GameObject> layerButtonsContainer;
    engine::Ref<engine::GameObject> innerCoreInfo, outerCoreInfo, mantleCoreInfo, crustInfo;
    engine::Ref<engine::Animator> crustAnim;
    engine::Ref<engine::ParticleSystem> ripplePS;
    engine::Ref<engine::GameObject> landClickB;

    void Start() override;
    void CrustMove();
    void CrustMoved();
    void InnerCore() {}

    // A half's move to `to` over `coreMoveSpeed`, easing out, then `done` on that half.
    void MoveHalf(engine::GameObject* half, engine::Vector3 to, void (*done)(engine::GameObject*)) const;
    // Makes the button an object carries clickable or not; nothing for a missing one.
    static void Clickable(const engine::Ref<engine::GameObject>& holder, bool on);
};

class OuterCoreMove : public Lab::Thin<OuterCoreMove, engine::Behaviour, "OuterCoreMove"> {
  public:
    void OuterCoreMoved();
    void EnableMantleB();
    void BackToOuterCore();
    void EnableOuterCore();
};

class MantleMove : public Lab::Thin<MantleMove, engine::Behaviour, "MantleMove"> {
  public:
    engine::Ref<engine::GameObject> mantleCoreButton;  // the scene's; the layer data's button is the one used

    void MantleCoreMove();
    void EnableCrustB();
    void BackToMantleLayer();
    void EanbleMantleButton();
};

}  // namespace Earthquake
