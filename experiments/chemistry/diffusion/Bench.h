#pragma once
// The diffusion bench: diffusion in air (a gas let into a glass container, its lid opened, three
// temperatures), the ammonium chloride ring (two bottles opened over the ends of a glass tube, the
// ring where their gases meet) and diffusion in liquid (a bag dipped into cold and hot water, each
// dip deepening the water's tint). The bottles' and the bags' animations call the receiver's
// hooks by name.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/chemistry/diffusion/LabFrame.h"

namespace engine {
class Animator;
class BoxCollider;
class Collider;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace Diffusion {

enum class ActiveScene { DiffusionInAir = 0, AmmoniumChlorideExperiment = 1, DiffusionInLiquid = 2 };
// The key-value store's name of an activity ("activeEnvPref" holds it).
const char* ActivityName(ActiveScene a);

// The tint the first dip gives a beaker's water, and each dip's rise of its opacity.
inline constexpr char kDyeColour[] = "#430D0D";
inline constexpr float kFirstDipAlpha = 0.005f;
struct DipFade {
    float rise, seconds;
};
inline constexpr DipFade kColdDip{0.2f, 1}, kHotDip{0.4f, 2};
// The opacity `elapsed` seconds into a dip's fade that started at `from`.
float FadeAlpha(float from, const DipFade& dip, float elapsed);
// The speed the temperature buttons give the molecules (50, 15 and 1: 50, 10 and 1); none for
// another value.
std::optional<float> MoleculeSpeedFor(float temperature);

// A beaker's dip count as its panel shows it ("Dips : 2").
std::string DipsText(float count);

// A water's tint: its "_Tint", which the window also draws as the water's colour.
engine::Color TintOf(const engine::MeshRenderer* water);
void SetTint(engine::MeshRenderer* water, engine::Color c);

class AppManager : public Lab::Thin<AppManager, engine::Behaviour, "AppManager"> {
  public:
    engine::Ref<engine::GameObject> worldCanvasForBottle1, worldCanvasForBottle2, worldCanvasForRing;
    engine::Ref<engine::Animator> ammoniumChlorideAnimator, animationColdWater, animationHotWater;
    engine::Ref<engine::ParticleSystem> bottle1Gas, bottle2Gas, smokeInLeft, smokeInRight, smokeRing;
    engine::Ref<engine::Collider> bottleColOne, bottleColTwo;
    engine::Ref<engine::GameObject> triggerForGas, leftSideCottonGO, rightSideCottonGO;
    ActiveScene activeEnvironment = ActiveScene::DiffusionInAir;
    engine::Ref<engine::ParticleSystem> gasParticleSystem;
    engine::Ref<engine::GameObject> m_moleculeToInstantiate, airMoleculeParent, airMoleculesInContainerParent,
        gasMoleculesParent, openGlassContainer, closedGlassContainer;
    engine::Ref<engine::GameObject> airMoleculeObjects, liquidMoleculeObjects, ammoniumChlorideObjects;
    engine::Ref<engine::Collider> topCollider;
    engine::Ref<engine::ParticleSystem> coldWaterParticleSystem, hotWaterParticleSystem;
    engine::Ref<engine::MeshRenderer> coldWaterMat, hotWaterMat;
    bool moveItRandom = true;
    bool timerStarts = false;
    float timerText = 0;
    bool isMoleculeVisible = false;
    float dipInColdWaterCounts = 0, dipInHotWaterCounts = 0;
    bool ableToSetColorInCold = false, ableToSetColorInHot = false;
    engine::Coroutine ienumeratorStorageObj;

    void Update() override;

    // The air activity.
    void ShowMolecules();
    void ReleaseGas();
    void DontReleaseGas();
    void OpenContainer(bool open);
    // The liquid activity: the bag into a beaker, and out again at the end of its clip.
    void DipBagInColdWater();
    void DipBagInHotWater();
    void DippedOut(bool hot);
    // The liquid activity entered again: its timer starts again at 0.00, and so do its dips (the
    // counts, the waters' tints, a fade under way), so that the time and the dips it shows agree.
    void StartLiquidAfresh();
    // The air activity entered again: as its timer starts again at 0.00, so does the gas (none let
    // in, the stream stopped) and the lid (closed), so that the time tells of the gas it shows.
    void StartAirAfresh();
    // The ammonium chloride ring: once both ends are filled; the tube's molecular view.
    void ShowRingWithGas();
    void GlassPipeSelected();
    void EnableRingCanvas();
    void ShowResetExperiment(engine::GameObject* button);
    void HideResetExperiment(engine::GameObject* button);
    void ResetDiffusionInAir();
    void ResetDiffusionInLiquid();
    void ResetAmmoniumExperiment();
    void StopParticleSystem1();
    void StopParticleSystem2();
    // The running dip fades (a test reads them).
    int RunningFades() const { return fades_; }

  private:
    engine::Routine Release();
    engine::Routine Fade(engine::Ref<engine::MeshRenderer> water, DipFade dip);
    void SetMoleculeRenderers(engine::GameObject* holder, bool on);
    void SetMovers(engine::GameObject* holder, bool on);
    int fades_ = 0;
    // Bumped by StartLiquidAfresh: a fade of an earlier visit stops at its next frame.
    int liquidVisit_ = 0;
    // The waters' tints as the scene gave them, kept before the first dip tints them.
    std::optional<engine::Color> coldStartTint_, hotStartTint_;
    void KeepStartTints();
};

// Clicks on the bench's objects tagged "Clickable": a press on one, then its release on it (not on
// a screen control), is a click, handled by the activity shown.
class SelectionManager : public Lab::Thin<SelectionManager, engine::Behaviour, "SelectionManager"> {
  public:
    bool isClicked = false;
    bool glassPipeSelected = false;
    engine::Ref<engine::Collider> glassPipeCol;
    static inline bool isShowing = false;  // the ring has formed

    // The ring's state and the receiver's flags start afresh with each load of the scene.
    void Awake() override;
    void Update() override;
    void ObserveRingCHelp();
    void HandleClick(engine::GameObject* hit);
};

// The hooks the bottles' and the bags' clips call, and the ring's state between them: cleared as
// the scene loads (by the selection, which is there from the first frame). Not as a receiver
// starts: the receivers start with their activity's first showing, which would keep the last
// load's ring until then and wipe this load's ring at the first visit of the liquid.
class AnimationEventReceiver : public Lab::Thin<AnimationEventReceiver, engine::Behaviour, "AnimationEventReceiver"> {
  public:
    static inline bool leftSideIsFilled = false, rightSideIsFilled = false;
    static inline bool amoChloExpStarted = false, liquidExpStarted = false;

    static void ForgetTheRing();
    void Bottle1Opened();
    void Bottle1Event();
    void Bottle2Opened();
    void Bottle2Event();
    void DippingOutFromColdWater();
    void DippingOutFromHotWater();
};

// The pointer over a bottle outlines it and shows its label; over a cotton plug, its gas's name.
class OnMouseOverScript : public Lab::Thin<OnMouseOverScript, engine::Behaviour, "OnMouseOverScript"> {
  public:
    void OnMouseEnter() override { Hover(true); }
    void OnMouseExit() override { Hover(false); }
    void Hover(bool over);
};

}  // namespace Diffusion
