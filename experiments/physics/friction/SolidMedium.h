#pragma once
// The solid medium: three boxes of 10, 50 and 100 kg that the student puts on the desk one at a
// time, five desk surfaces, five push strengths, the hand's push with its push and friction arrows,
// slow motion, putting the pushed box back, and the medium's reset. The push is a start speed along
// world x; the box slows by its body's damping (chosen per surface and box) and the desk's friction.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "experiments/physics/friction/LabFrame.h"

namespace engine {
class Animator;
class Button;
class Collider;
class Material;
class Mesh;
class PhysicMaterial;
class Renderer;
class Rigidbody;
class Slider;
class Text;
class TextMesh;
}  // namespace engine

namespace Friction {

// The force slider and its caption.
class SolidMediumController
    : public Lab::Thin<SolidMediumController, engine::Behaviour, "SolidMediumController"> {
  public:
    bool isForceSet = false;
    bool isForceInstr = false;
    engine::Ref<engine::Slider> forceSlider;
    engine::Ref<engine::Button> forceIncreaseButton, forceDecreaseButton;
    engine::Ref<engine::GameObject> forceSetMessage, boxSetMessage;
    engine::Ref<engine::Text> forceValue;

    // The slider's value (the argument is the scene's binding and is not read) picks the strength.
    void ChangeForceSlider(int value);
    int SliderValue() const;
    // The + and - buttons beside the slider: one strength up or down.
    void IncreaseForce();
    void DecreaseForce();
};

// The three boxes share one behaviour; each box is its own class, as the scene names them.
enum class BoxKind { Ten, Fifty, Hundred };

// The three boxes' behaviour; each box is a class of its own, as the scene names them, differing
// by the kind its constructor gives.
class BoxMove : public Lab::Thin<BoxMove, engine::Behaviour, "BoxMove"> {
  public:
    engine::Ref<engine::GameObject> boxMouseOverMessg;
    engine::Ref<engine::GameObject> boxObject;  // the box: its box collider makes it clickable
    engine::Ref<engine::GameObject> boxStartPos;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Animator> boxAnim;
    bool isBoxOtherDesk = false;
    bool isBoxInitialPos = false;
    engine::Ref<engine::GameObject> redArrowFriction, blueArrowPushForce;

    BoxKind Kind() const { return kind_; }
    // The box clicked: onto the desk, off it, or back to its start place after it was pushed.
    void BoxClick();
    void OnMouseDown() override { BoxClick(); }
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void EnableAnimator();

    void SetColliderOn(bool on) const;
    // The box's animator bools: onto the desk (true) or back to its start place.
    void Carry(bool ontoDesk) const;
    void ShowArrows(bool push, bool friction) const;
    void FreezeRotation(bool frozen) const;

    static BoxMove* Of(BoxKind kind);
    // The boxes in the push order (100 kg, 50 kg, 10 kg), those the scene has.
    static std::vector<BoxMove*> All();
    static bool AnyOnDesk();

  protected:
    BoxKind kind_ = BoxKind::Ten;

  private:
    bool stepReported_ = false;  // the 10 kg box's step, once per scene load
    // The other boxes, in the order this box checks them when it goes onto the desk.
    std::vector<BoxKind> Others() const;
    void OnPlaced();
    void SendBack();
};

class TenKGBoxMove : public Lab::Thin<TenKGBoxMove, BoxMove, "TenKGBoxMove"> {
  public:
    TenKGBoxMove() { kind_ = BoxKind::Ten; }
};
class FiftyKGBOxMove : public Lab::Thin<FiftyKGBOxMove, BoxMove, "FiftyKGBOxMove"> {
  public:
    FiftyKGBOxMove() { kind_ = BoxKind::Fifty; }
};
class HundredKGBoxMove : public Lab::Thin<HundredKGBoxMove, BoxMove, "HundredKGBoxMove"> {
  public:
    HundredKGBoxMove() { kind_ = BoxKind::Hundred; }
};

// The hand that pushes the boxes on the desk.
class HandMove : public Lab::Thin<HandMove, engine::Behaviour, "HandMove"> {
  public:
    engine::Ref<engine::GameObject> handObject;
    engine::Ref<engine::Animator> handAnim;
    float boxMoveSpeed = 25;
    float hundredDrag = 2.5f, fiftyDrag = 1.25f, tenDrag = 0.25f;
    engine::Ref<engine::GameObject> handMouseHoverInfo;
    engine::Ref<engine::GameObject> resetBoxButton;
    bool isDoubleClick = false;

    // The push: each box on the desk starts along world x at the chosen strength's speed.
    void HandPush();
    void SlowMotionPlay();
    void PauseClick();
    // The pushed box carried back to the start of the desk.
    void ResetBoxPo();
    void EnableFrictionArrow();
    void DisablePushArrow();
    void DisableFrictionArrow();

    void OnMouseDown() override { HandPush(); }
    void OnMouseEnter() override;
    void OnMouseExit() override;

  private:
    bool isHidden_100Kg_ForcePlayPauseContextualHelp = false;
};

// The desk and its five surfaces.
class FrictionHandler : public Lab::Thin<FrictionHandler, engine::Behaviour, "FrictionHandler"> {
  public:
    engine::Ref<engine::GameObject> Desk;
    engine::Ref<engine::Text> SurfaceName;
    std::vector<std::shared_ptr<engine::Material>> materials;
    std::vector<std::shared_ptr<engine::PhysicMaterial>> pMaterials;
    engine::Ref<engine::Renderer> _renderer;
    engine::Ref<engine::GameObject> ArrowC, Surfaces;
    std::vector<engine::Ref<engine::Button>> surfaceButton;
    std::shared_ptr<engine::Mesh> smoothMesh, slightlyRoughMesh, veryRoughMesh;
    engine::Ref<engine::Button> dropArrowButton;
    float hGreesDrag = 0.625f, fGreesDrag = 0.3f, tGreesDrag = 0.025f;
    float hOilyDrag = 1.25f, fOilyDrag = 0.625f, tOilyDrag = 0.05f;
    float hSmoothDrag = 2.5f, fSmoothDrag = 1.25f, tSmoothDrag = 0.25f;
    float hSlightlyRoughDrag = 5, fSlightlyRoughDrag = 2.5f, tSlightlyRoughDrag = 0.5f;
    float hVeryRoughDrag = 10, fVeryRoughDrag = 5, tVeryRoughDrag = 1;

    void GreasySelected();
    void OilySelected();
    void SmothSelected();
    void SlightlyRoughSelected();
    void VeryRoughSelected();
    // The frame's reset of the solid medium.
    void ResetSolid();

    // The surface of that row of the surface table (0 Greasy ... 4 Very Rough).
    void SelectSurface(int row);

  private:
    void Dampings(int row, float& h, float& f, float& t) const;
};

// The surface list's opener and the force slider's readout.
class GetValues : public Lab::Thin<GetValues, engine::Behaviour, "GetValues"> {
  public:
    engine::Ref<engine::Text> forceValue;
    engine::Ref<engine::Slider> sliderForApplyForce;
    engine::Ref<engine::GameObject> Surfaces;
    bool isSelectSurfaceDown = false;
    engine::Ref<engine::Button> ArrowC, Arrow;

    void Start() override;
    void Update() override;
    void SelectSUrfaces();
    void goneSerface();

  private:
    bool isHiddenForceSliderContextualHelp = false;
};

// The push control's hover: what is missing before a push, or the hint that it can push.
class UIMouseHover : public Lab::Thin<UIMouseHover, engine::Behaviour, "UIMouseHover">,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler {
  public:
    engine::Ref<engine::GameObject> hoverInfo;
    void OnPointerEnter(engine::PointerEventData&) override;
    void OnPointerExit(engine::PointerEventData&) override;
};

}  // namespace Friction
