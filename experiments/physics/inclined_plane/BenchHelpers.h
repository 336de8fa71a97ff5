#pragma once
// The inclined plane benches' small scene components: a collider refitted to a stretched plank or
// wedge, the end trigger that stops the moving box or wedge (and its marker), the force slider's
// press and release, a two-picture image, an arrow kept square to a tilted object, a part a click
// makes see-through, and the sound button.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "experiments/kit/common/SoundToggle.h"
#include "experiments/physics/inclined_plane/LabFrame.h"

namespace engine {
class BoxCollider;
class Button;
class Material;
class Renderer;
class Sprite;
}  // namespace engine

namespace InclinedPlane {

// A bench's own camera: the view switch takes its four view poses, the orbit camera its target with
// the yaw kept to the bench's front half, and (with `placeCamera`) the main camera stands at its front
// pose. Each bench hands them over as its experiment opens.
struct BenchCamera {
    engine::GameObject *target = nullptr, *front = nullptr, *left = nullptr, *right = nullptr, *top = nullptr;
    bool placeCamera = false;
};
void HandBenchCamera(const BenchCamera& c);
// The lab's own views and orbit back, as they were before a bench handed its own (a bench closing
// leaves no views of its own behind it for the tour's camera lesson or the next bench).
void RestoreLabCamera();

// Moves `t` towards `to` (local coordinates) by `step`; true while it still has a way to go, false
// once it is there.
bool StepTowards(engine::Transform* t, engine::Vector3 to, float step);

// The plank's or the wedge's collider made again to the shape the bench stretched it to (the box
// collider of the board, fitted to its mesh); also at a press of the space key.
class ApplyColliderToMesh : public Lab::Thin<ApplyColliderToMesh, engine::Behaviour, "ApplyColliderToMesh"> {
  public:
    engine::Ref<engine::BoxCollider> collider;
    int rebuilds = 0;
    void Start() override;
    void Update() override;
    void UpdateCollider();
};

class StopBoxObjectScript : public Lab::Thin<StopBoxObjectScript, engine::Behaviour, "StopBoxObjectScript"> {
};

// At the end of the travel: a collider carrying the marker stops the concept bench's box (its
// component pictures hidden) or the playground's wedge.
class DetectEndForBox : public Lab::Thin<DetectEndForBox, engine::Behaviour, "DetectEndForBox"> {
  public:
    engine::Ref<engine::GameObject> Controller;
    void OnTriggerEnter(engine::Collider* other) override;
};

// On the force slider: a press shows the force pop-up and the arrow; a release of an unlocked slider
// hands its value to the bench's AddForce and hides the arrow. The pop-up stays, so the student still
// reads the force let go; `Need` says what force the load needs, and after a push that fell short,
// that it was too little.
class SliderDragDetection : public Lab::Thin<SliderDragDetection, engine::Behaviour, "SliderDragDetection">,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler {
  public:
    engine::Ref<engine::GameObject> ForceDisplayObj, Arrow, Controller;
    engine::Ref<engine::Component> Force, Need;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    // The bench's threshold force (0 without a bench).
    float Threshold() const;

  private:
    bool fellShort_ = false;
};

class OnClickImageChange : public Lab::Thin<OnClickImageChange, engine::Behaviour, "OnClickImageChange"> {
  public:
    bool toggle = false;
    std::shared_ptr<engine::Sprite> Image1, Image2;
    void ChangeImage();
};

class PerpendicularArrow : public Lab::Thin<PerpendicularArrow, engine::Behaviour, "PerpendicularArrow"> {
  public:
    engine::Ref<engine::GameObject> TargetObj;
    float TotalRot = 0, finalAngle = 0;
    void Update() override;
};

// A click on the part (not through a screen control) swaps material slot 1 of `Target` between
// `Normal` and `Transparent`, through the "ChangeMaterial" event with the part's name.
class MakeTransparent : public Lab::Thin<MakeTransparent, engine::Behaviour, "MakeTransparent"> {
  public:
    std::shared_ptr<engine::Material> Normal, Transparent;
    bool toggleState = false, change = false;
    engine::Ref<engine::Renderer> Target;
    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void ChangeMaterial(const std::string& name);
};

// The sound button: while on, only the scene's exempt source plays; off, every source plays.
class AudioMAnager : public Lab::Thin<AudioMAnager, kit::SoundToggle, "AudioMAnager"> {
  public:
    AudioMAnager() { exemptSource = "BackgroundMusic"; }
};

}  // namespace InclinedPlane
