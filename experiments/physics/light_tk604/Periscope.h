#pragma once
// The periscope: a submarine under the sea and a ship on its surface. The student builds the
// periscope with its two plane mirrors or without them, goes under water, raises the submarine with
// the depth slider until the tube's top is above the surface, goes inside through the hatch and
// lowers the eyepiece: with the mirrors the ship is seen, without them only the dark inside of the
// tube. The ray diagram then shows the ray through the tube beside the periscope's view.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/light_tk604/LabFrame.h"

namespace engine {
class Button;
class RectTransform;
class Slider;
}  // namespace engine

namespace Light_TK604 {

class Periscopecontroller : public Lab::Thin<Periscopecontroller, engine::Behaviour, "Periscopecontroller"> {
  public:
    // Each button's child 0 is the mark of the design chosen, child 1 its tour hint.
    engine::Ref<engine::Button> RayDiagramBtn, Underwater, WithMirrorBtn, WithoutMirrorBtn;
    engine::Ref<engine::Slider> DepthSlider;  // its value is the submarine's height
    engine::Ref<engine::GameObject> Room;      // inside the submarine: the eyepiece the student lowers
    engine::Ref<engine::GameObject> sliderContainer;  // child 1 the slider's hint
    engine::Ref<engine::GameObject> Submarine, Pipe, Mirror, Mirror1, sea;
    engine::Ref<engine::GameObject> MirrorRayDiagram;  // the ray through the tube: children 1, 2, 4, 5 with the mirrors, 3 without
    engine::Ref<engine::GameObject> RenderImage;       // the periscope's view; child 1 the dark tube without mirrors
    // The panel of the buttons and the depth slider: it fits what it shows (its controls come one by
    // one), its foot `controlsFoot` under the lowest shown. None: left as laid out.
    engine::Ref<engine::RectTransform> controlsPanel;
    float controlsFoot = 14;
    // Where the camera is held at each place of the run: over the sea, under water, inside the
    // submarine, at the ray diagram.
    engine::Vector3 surfacePosition{0, 0.45f, -1.1f}, surfaceEuler{8, 0, 0};
    engine::Vector3 underwaterPosition{0.1f, 0.17f, -0.95f}, underwaterEuler{0, 0, 0};
    engine::Vector3 roomPosition{0, 0.33f, -0.85f}, roomEuler{-6, 0, 0};
    engine::Vector3 diagramPosition{0.15f, 0.44f, -0.85f}, diagramEuler{0, 0, 0};
    // The camera's field of view through the run (the tour's lesson leaves its own).
    float fieldOfView = 60;
    // Seconds after the design until the student may go under water (the tube and mirrors go in).
    float underwaterAfterSeconds = 11;
    // How far the run has gone: 1 once the submarine has reached periscope depth, 2 after the ray
    // diagram.
    int count = 0;
    bool withMirrors = false;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    // The camera's field of view as the run found it comes back as the run goes.
    void OnDestroy() override;
    void MakeWithMirror();
    void MakeWithoutMirror();
    void GoInsideWater();
    void ChangeDepth(float);
    void SetUnderwaterInstructioninactive();
    void RayDiagramMakeActive();
    // The hatch is opened: the submarine's inside, where the eyepiece is.
    void RoomActivate();
    // The eyepiece is down: 3.5 s later the periscope's view shows.
    engine::Routine SetImageActive();

    static constexpr char kObjective[] =
        "You are in a submarine and would like to sense the position of an enemy ship sailing on the surface "
        "using a periscope.\nDesign the periscope and place the mirror in such a way that the straight path of "
        "light is enabled and you\u2019re able to see the ship on the surface while being under it in the "
        "submarine.\nStart by selecting one of the options below to design periscope with/without the mirrors";
    static constexpr char kHeading[] = "Path of light";
    static constexpr char kWithMirrors[] =
        "The straight path is enabled with the help of plane mirrors through reflection and objects are now "
        "visible.";
    static constexpr char kWithoutMirrors[] = "Light travels in a straight path and this is not straight anymore.";

  private:
    float fieldOfViewBefore_ = -1;
    // The panel's height: its shown controls' lowest foot below its top, and `controlsFoot` more.
    void FitControls();
    void Design(bool mirrors);
    engine::Routine MakeInstructionActive();
    // In the tour the ray diagram's end leads on to the next experiment a second later.
    engine::Routine HandTourOn();
    ExperimentObject* Run() const;
};

}  // namespace Light_TK604
