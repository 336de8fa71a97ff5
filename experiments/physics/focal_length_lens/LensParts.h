#pragma once
// The lens bench's clickable and draggable parts: the application devices, the convex lens, the
// bench objects a student drags, and the picture the lens throws on the screen.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/optics/BenchDrag.h"
#include "experiments/physics/focal_length_lens/ParallaxTables.h"

namespace focalLengthLens {

// A device holding the lens ("Camera", "Telescope", "MagnifyingGlass", "Study_Glasses" by its
// object's name): a press draws its lens's focal length and dresses the bench for it.
class ApplicationSelect : public engine::Behaviour {
  public:
    static inline engine::Ref<ApplicationSelect> instance;
    engine::Ref<engine::GameObject> lensCol;  // the lens, clickable once a device is chosen
    void Awake() override { instance = this; }
    void OnMouseDown() override { ApplicationClickInstruction(gameObject()->name); }
    void ApplicationClickInstruction(const std::string& device);
};

class ConvexLensClick : public engine::Behaviour {
  public:
    static inline engine::Ref<ConvexLensClick> instance;
    engine::Ref<engine::GameObject> opticalBenchSetup, lensApplication, convexLens, convexlensSetPos,
        convexLensResetPos, convexLensPop_up;
    void Awake() override { instance = this; }
    void OnMouseDown() override { LensClickInstruction(); }
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void LensClickInstruction();
    void ConvexLensResetPos();
};

// Drags its own "Clickable" object under the pointer along its axis: the screen along the bench before
// the rough focal length is accepted, the image needle along the bench after.
class DragableObject : public engine::Behaviour {
  public:
    enum class DragAxix { NONE, X, Y, Z, XY, YZ, XZ, AllAxis };
    DragAxix dragAxis = DragAxix::X;
    bool isMouseDragging = false;
    float temp = 0;
    // The x range of a drag before and after the rough focal length is accepted.
    float roughMinX = -0.8f, roughMaxX = 2, benchMinX = 0.4f, benchMaxX = 2.7f;
    void LateUpdate() override;
    // Places a dragged object at bench x as a drag to there would (clamped, with its reports).
    void DragTo(engine::GameObject* object, float x);
    // The same for the object this component is on.
    void DragSelfTo(float x) { DragTo(gameObject(), x); }

  private:
    float Clamp(float x);
    kit::BenchDrag drag_;
};

// The image of the distant object on the screen: sharp where the screen stands a focal length
// behind the lens, spreading and fading away from there.
class ImageBlurController : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> bottleImage, screenObj, lens;
    float blurValue = 1;
    float blurRange = 0.04f;  // metres off the focus at which the picture is fully blurred
    void LateUpdate() override;
};

// The needle view: the tip of the image needle and the inverted image of the object needle, seen
// along the bench. Moving the eye sideways (`eye`, -1..1) shifts the two against each other in
// proportion to how far the image needle stands from the image; where it stands at the image they
// move together (no parallax). The image fades as the needle leaves the image.
class NeedleImageController : public engine::Behaviour {
  public:
    static inline engine::Ref<NeedleImageController> instance;
    engine::Ref<engine::GameObject> needleStand, needleTip, needleInverseImage, needleSpriteParent;
    float eye = 0;
    float pixelsPerMetre = 3000;  // the shift for one metre off the image at the eye's full swing
    float resultShift = 0;        // the image's shift against the tip now (pixels)
    bool isImageSet = false;      // the image needle stands at the image (within kInPlace)
    static constexpr float kInPlace = 0.003f;
    void Awake() override { instance = this; }
    void LateUpdate() override;
    void EyeSliderMoved(float value);
    // How far the picture may travel for the device, row and concave lens now.
    ShiftRange Range() const;
    // Where the image of the selected row forms (bench x), if a row is selected.
    std::optional<float> ImageX() const;
};

}  // namespace focalLengthLens
