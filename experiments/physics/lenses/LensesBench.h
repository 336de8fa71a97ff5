#pragma once
// The image-formation bench: the laser object (the object of the optics), a convex or a concave
// lens at the bench's 0, and the screen. Where the object stands, the lens formula says where the
// image forms and how large it is; the screen shows it sharp there and blurred elsewhere, and the
// ray diagram draws two rays from the object's tip through the lens.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "experiments/kit/optics/BenchDrag.h"
#include "experiments/physics/lenses/LabFrame.h"

namespace engine {
class Button;
class LineRenderer;
class Renderer;
class Slider;
}  // namespace engine

namespace Lenses {

// What the lens makes of the object: distances in cm from the lens (real positive).
struct LensImage {
    bool atInfinity = false;  // the object at the focus: the rays leave parallel
    float v = 0;              // image distance (when not at infinity)
    float m = 0;              // magnification (negative: inverted)
    bool real() const { return !atInfinity && v > 0; }
};
// The image of an object u cm from a lens of focal length f (negative for concave); an object at
// infinity (u none) forms its image at the focus, a point.
LensImage ImageOf(float f, std::optional<float> u);
// The student's words for an image: "Real, inverted and diminished image" and so on.
std::string Describe(const LensImage& image, bool objectAtInfinity);

class LaserOnOff : public Lab::Thin<LaserOnOff, engine::Behaviour, "LaserOnOff"> {
  public:
    engine::Ref<engine::GameObject> laserGlow;  // the lit object
    bool isLaserON = false;
    void LaserON();
    void LaserOFF();
};

// The lens in use. A lens button makes its lens from small prisms: they fly together (the prism
// group's animator, "ConvexAnim" or "ConcaveAnim"), and at the clip's end (`ConvexLens` or
// `ConcaveLens`, by its event) the finished lens stands there; the stands cannot be dragged until
// it does.
class LensSwitch : public Lab::Thin<LensSwitch, engine::Behaviour, "LensSwitch"> {
  public:
    engine::Ref<engine::GameObject> convexLens, concaveLens, convexSmallPrisms, concaveSmallPrisms;
    bool isConvexLensSelected = false, isConcaveLensSelected = false;
    bool assembling = false;  // the prisms are flying together
    void ClickeConvexLens();
    void ClickConcaveLens();
    void ShowLens(bool convex);
    // The prisms have come together: the finished lens in their place.
    void Assembled(bool convex);

  private:
    void Make(bool convex);
};

// The end-of-clip events of the two prism groups.
class ConvexLens : public Lab::Thin<ConvexLens, engine::Behaviour, "ConvexLens"> {
  public:
    engine::Ref<engine::Button> convexLensB;
    void EnableConvexLens();
};
class ConcaveLens : public Lab::Thin<ConcaveLens, engine::Behaviour, "ConcaveLens"> {
  public:
    engine::Ref<engine::Button> concaveLensB;
    void EnableConcaveLens();
};

// The bench's geometry and the picture on the screen.
class ScreenMovement : public Lab::Thin<ScreenMovement, engine::Behaviour, "ScreenMovement"> {
  public:
    engine::Ref<engine::GameObject> laserObject3d, screenGO, lens, ledBulbsScreen, blurredImage,
        laserInfinityGO;
    engine::Ref<engine::Component> imageInfoText;
    engine::Ref<engine::GameObject> imageInfoPanel;  // shown only while the line says something
    float focalLength = 30;    // cm, of the convex lens (the concave one is -focalLength)
    float sharpWithin = 1.5f;  // cm either side of the image where it is sharp
    bool isLaserAtInfinity = false, isLaserSet = false, isScreenSet = false;
    engine::Vector3 laserStartPos;  // where the laser object stands when the scene starts
    float screenStartX = 0;         // where the screen stands when the scene starts
    void Awake() override;
    void LateUpdate() override;
    // The lens in use: its focal length (cm), none before a lens is made.
    std::optional<float> LensF() const;
    // The object's distance from the lens (cm), none at infinity.
    std::optional<float> ObjectDistance() const;
    LensImage Image() const;
    bool ImageSharpOnScreen() const;
};

class SetScreenAndObject : public Lab::Thin<SetScreenAndObject, engine::Behaviour, "SetScreenAndObject"> {
  public:
    std::vector<float> objectDistances;  // cm, per objective 2 to 6 and 8
    float objectDistanceSet = 0;
    engine::Ref<engine::Button> setObjectButton, setScreenButton;
    void SetObject();
    void SetScreen();
};

// A stand the student drags along the bench with the pointer (a press on one of its parts that is
// not under the overlay), within [minX, maxX]; where it is let go decides what it does.
class BenchDrag : public Lab::Thin<BenchDrag, engine::Behaviour, "BenchDrag"> {
  public:
    float minX = -1, maxX = 1;  // bench x (m)
    bool isDragging() const { return drag_.dragging(); }
    void LateUpdate() override;

  protected:
    virtual bool Allowed() const = 0;
    virtual void MoveTo(float x);
    virtual void Dropped() = 0;

  private:
    kit::BenchDrag drag_;
};

// The laser object's stand: only while a lens stands on the bench, the object is not far away and
// the screen is not set. Let go in the objective's zone it takes the objective's place; elsewhere it
// goes back to its start.
class DragLaserStand : public Lab::Thin<DragLaserStand, BenchDrag, "DragLaserStand"> {
  protected:
    bool Allowed() const override;
    void Dropped() override;
};

// The screen: only while the object is set (or far away) and the image forms on a screen. Let go
// where the image is sharp it is set there; elsewhere it stays where it is, not set.
class DragScreen : public Lab::Thin<DragScreen, BenchDrag, "DragScreen"> {
  public:
    float catchWithin = 3;  // cm from the image within which a drop sets the screen
  protected:
    bool Allowed() const override;
    void MoveTo(float x) override;
    void Dropped() override;
};

// The laser object's stand: it glows while the object stands set in its objective's zone, so the
// student sees the object has taken its place, and takes its own colour again when it leaves.
class LaserMovement : public Lab::Thin<LaserMovement, engine::Behaviour, "LaserMovement"> {
  public:
    std::vector<engine::Ref<engine::Renderer>> laserStand;  // the stand's parts
    engine::Color laserStandNormalMat{0.62f, 0.64f, 0.68f, 1},
        laserStandHighlightedMat{0.3f, 0.85f, 0.45f, 1};
    bool highlighted = false;
    void LateUpdate() override;
    void LaserStandChangedMaterial();
    // The stand's own colour, and the laser object back at its start.
    void LaserStandOriginalMatPos();

  private:
    void Paint(engine::Color c);
};

// The object-at-infinity button's hover hint: while no lens is made the button cannot send the
// object away, and pointing at it (or pressing it) says what comes first.
class ObjectAtInfinityMouseHover
    : public Lab::Thin<ObjectAtInfinityMouseHover, engine::Behaviour, "ObjectAtInfinityMouseHover">,
      public engine::IPointerEnterHandler,
      public engine::IPointerExitHandler {
  public:
    engine::Ref<engine::GameObject> laserOnMessage;
    void OnPointerEnter(engine::PointerEventData&) override;
    void OnPointerExit(engine::PointerEventData&) override;
    // Shows the hint when the button can do nothing yet; true when it did.
    bool SayWhatComesFirst();
};

// A check of the bench's tweens: on its first frame its object glides to `pos` over 5 s.
class StartMoveProbe : public Lab::Thin<StartMoveProbe, engine::Behaviour, "StartMoveProbe"> {
  public:
    engine::Vector3 pos;
    void Start() override;
};

class RayDiagramLineRenderer
    : public Lab::Thin<RayDiagramLineRenderer, engine::Behaviour, "RayDiagramLineRenderer"> {
  public:
    engine::Ref<engine::LineRenderer> lrAxis, lrUP, lrDown;
    bool isRayDigramEnable = false;
    float objectHeight = 0.08f;  // m: the tip of the laser object above the axis
    float axisY = 0.2f;
    void LateUpdate() override;
    void Show(bool on);
};

}  // namespace Lenses
