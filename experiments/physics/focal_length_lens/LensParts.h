#pragma once
// The lens bench's clickable and draggable parts: the application devices, the convex lens, the
// bench objects a student drags, and the picture the lens throws on the screen.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/kit/optics/BenchDrag.h"
#include "experiments/physics/focal_length_lens/LabFrame.h"
#include "experiments/physics/focal_length_lens/ParallaxTables.h"

namespace focalLengthLens {

// A piece lifted, carried over the bench's rail and set down at `to` (world), in kCarrySeconds; a
// later move of the piece's transform replaces the leg running.
inline constexpr float kCarrySeconds = 1.1f;
engine::Routine Carry(engine::Ref<engine::GameObject> what, engine::Vector3 to);

// A device holding the lens ("Camera", "Telescope", "MagnifyingGlass", "Study_Glasses" by its
// object's name): a press draws its lens's focal length and dresses the bench for it, and the lens
// comes out of the device onto the table beside it.
class ApplicationSelect : public Lab::Thin<ApplicationSelect, engine::Behaviour, "ApplicationSelect"> {
  public:
    engine::Ref<engine::GameObject> lensCol;     // the lens, clickable once a device is chosen
    engine::Ref<engine::GameObject> deviceLens;  // the device's own lens, gone while its lens is out
    engine::Ref<engine::GameObject> lensOutPos;  // where the lens comes to rest beside the device
    float lensOutSeconds = 1;
    void OnMouseDown() override { ApplicationClickInstruction(gameObject()->name); }
    void ApplicationClickInstruction(const std::string& device);

  private:
    void TakeLensOut();
};

class ConvexLensClick : public Lab::Thin<ConvexLensClick, engine::Behaviour, "ConvexLensClick"> {
  public:
    engine::Ref<engine::GameObject> opticalBenchSetup, lensApplication, convexLens, convexlensSetPos,
        convexLensResetPos, convexLensPop_up;
    void OnMouseDown() override { LensClickInstruction(); }
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void LensClickInstruction();
    void ConvexLensResetPos();

  private:
    // Lifted off the table, over the bench's rail and set down at the pose (a later glide replaces it).
    void CarryTo(engine::GameObject* pose);
    void GlideLensTo(engine::GameObject* pose);
    engine::Coroutine carry_;
};

// Drags its own "Clickable" object under the pointer along its axis: the screen along the bench before
// the rough focal length is accepted, the image needle along the bench after.
class DragableObject : public Lab::Thin<DragableObject, engine::Behaviour, "DragableObject"> {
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
class ImageBlurController : public Lab::Thin<ImageBlurController, engine::Behaviour, "ImageBlurController"> {
  public:
    engine::Ref<engine::GameObject> bottleImage, screenObj, lens;
    float blurValue = 1;
    float blurRange = 0.04f;  // metres off the focus at which the picture is fully blurred
    void LateUpdate() override;

  private:
    // The blurred picture's size as the scene draws it: the spread scales that, not a unit sphere.
    std::optional<engine::Vector3> blurredSize_;
};

// The needle view: the tip of the image needle and the inverted image of the object needle, seen
// along the bench. Moving the eye sideways (`eye`, -1..1) shifts the two against each other in
// proportion to how far the image needle stands from the image; where it stands at the image they
// move together (no parallax). The image fades as the needle leaves the image.
//
// The image is a picture drawn over the view; the needle is the bench's own, seen by the inset
// camera from beyond the bench's end with the eye, turned on the needle's tip. The image's tip hangs
// below the lens's axis by the object needle's tip height times the magnification, so for each row
// (and with the concave lens in place) the inset and the image needle's tip take that height
// (`camYPosSet`): tip to tip, as a student sets the needle in a real bench.
class NeedleImageController
    : public Lab::Thin<NeedleImageController, engine::Behaviour, "NeedleImageController"> {
  public:
    engine::Ref<engine::GameObject> needleStand, needleTip, needleInverseImage, needleSpriteParent;
    // The inset camera, the needle of the image stand (raised or lowered to the image's tip), and
    // the drawn background that shows while the camera does not draw.
    engine::Ref<engine::GameObject> cameraRightView_Insect, imageNeedle, insetFallback;
    float eye = 0;
    float pixelsPerMetre = 3000;  // the shift for one metre off the image at the eye's full swing
    float resultShift = 0;        // the image's shift against the tip now (pixels)
    // The bench's optics (m, world): the lens's axis height, how high the object needle's tip
    // stands above it, and the image needle's half length.
    float axisY = 0.25f, objectTipAbove = 0.03f, needleHalfLength = 0.06f;
    // The inset's eye: where it stands along the bench, how far it moves sideways at the slider's
    // ends, and half the height it frames round the tip.
    float insetX = 0.95f, eyeTravel = 0.08f, insetHalfSpan = 0.03f;
    float camYPosSet = 0.25f;  // the height of the image's tip for the row now (world y)
    void LateUpdate() override;
    void EyeSliderMoved(float value);
    // How far the picture may travel for the device, row and concave lens now.
    ShiftRange Range() const;
    // Where the image of the selected row forms (bench x), if a row is selected.
    std::optional<float> ImageX() const;
    // How many times the object needle's size the image of the row is now (inverted), if a row
    // is selected.
    std::optional<float> Magnification() const;

  private:
    void PlaceInset(float tipY);
};

}  // namespace focalLengthLens
