#pragma once
// The rusting of nails: one press puts five nails into their test tubes and corks them; a day
// counter runs to ninety days while the water of the water-and-air and the salt-water tubes turns
// rust-brown and those two iron nails rust. At ninety days the corks come off, the nails come out
// and the board turns from the concept to its three pages of inference.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/materials/LabFrame.h"

namespace engine {
class Animator;
class Material;
class Mesh;
class MeshRenderer;
class Text;
}  // namespace engine

namespace Materials {

class RustingController : public Lab::Thin<RustingController, engine::Behaviour, "RustingController"> {
  public:
    engine::Ref<engine::GameObject> setNailButton, concept_, inferenceC, bulletsOne, bulletsTwo, bulletsThree,
        nextButton, previousButton, ironNailTray, aluminiumNail;
    engine::Ref<engine::Text> dayCountText;
    int bullets = 0;
    bool isPrevious = false;
    engine::Ref<engine::Animator> corkAnim;
    float rustingCount = 0;
    int dayCount = 0;
    bool isRusting = false;
    bool isNailRust = false;
    float nailrust = 0, nailrustSalt = 0;
    engine::Color setNailColor{0.427f, 0.196f, 0.004f, 0}, setNailColorSalt{0.427f, 0.196f, 0.004f, 0};
    engine::Ref<engine::MeshRenderer> testTubeWater, testTubeSaltW;
    std::shared_ptr<engine::Material> waterAirMat;
    engine::Ref<engine::GameObject> nailWaterAir, nailSalt;
    std::shared_ptr<engine::Mesh> nailWaterAirMeshO, nailSaltMeshO, nailWaterAirMeshC, nailSatMeshC;
    std::shared_ptr<engine::Material> nailMat, nailWaterAirWithRustMat, nailSaltWithRustMat;

    void Start() override;
    void FixedUpdate() override;

    void SetNails();
    void BulletsNext();
    void PreviousClick();
    void ResetRusting();
    void SetRustingNail();
    void SetRustionNail();

    // A day of the count every 80 physics steps. The steps themselves follow the time scale, so
    // fast forward (x3) runs the days three times as fast, not nine.
    static constexpr float kDaysPerStep = 1.f / 80.f;
    // The rust's alpha per tick of the colour routine, and how far the salt tube runs ahead.
    static constexpr float kRustPerTick = 1.f / 70.f, kSaltAhead = 1.f / 50.f;
    // "#6D3201", the rust's colour.
    static engine::Color RustColour(float alpha);

  private:
    void CorkSet();
    void ShowDays();
    void SetNailBools(bool intoTube, bool on);
    engine::Routine ChangeNailRusting();
    engine::Routine CorkAfter(float seconds);
    engine::Routine ObserveAfterNinety(float delay);
    float ObserveDelay() const;
    engine::Color water_{0.7f, 0.85f, 1, 0.45f}, saltWater_{0.7f, 0.85f, 1, 0.45f};
};

// The nails' hover targets and labels (the tray of four iron nails, the aluminium nail).
class IronNailController : public Lab::Thin<IronNailController, engine::Behaviour, "IronNailController"> {
  public:
    engine::Ref<engine::GameObject> ironNailPanel;
    std::vector<engine::Ref<engine::GameObject>> textMesh, textMesh_one;
    engine::Ref<engine::Animator> iron_waterAir, iron_boildWaterAir, iron_Chloride, iron_saltMixture;
    void OnMouseOver() override;
    void OnMouseExit() override;
};

class AluminiumNailController
    : public Lab::Thin<AluminiumNailController, engine::Behaviour, "AluminiumNailController"> {
  public:
    engine::Ref<engine::GameObject> nailPanel, textMesh, textMesh_one;
    engine::Ref<engine::Animator> aluminium_nail;
    void OnMouseOver() override;
    void OnMouseExit() override;
};

// The two rusting nails' model swaps, called by their animations.
class NailIronWaterAir : public Lab::Thin<NailIronWaterAir, engine::Behaviour, "NailIronWaterAir"> {
  public:
    void SetRustingNail();
};
class NailSaltMixture : public Lab::Thin<NailSaltMixture, engine::Behaviour, "NailSaltMixture"> {
  public:
    void SetRustionNail();
};

class TestTube : public Lab::Thin<TestTube, engine::Behaviour, "TestTube"> {
  public:
    engine::Ref<engine::GameObject> testTubePanel;
    void OnMouseOver() override;
    void OnMouseExit() override;
};

// The cotton wool that holds the nail above the calcium chloride: its panel says why it is there.
class CottonClick : public Lab::Thin<CottonClick, engine::Behaviour, "CottonClick"> {
  public:
    engine::Ref<engine::GameObject> cottonPanel;
    void OnMouseOver() override;
    void OnMouseExit() override;
};

}  // namespace Materials
