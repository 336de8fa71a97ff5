#pragma once
// "Capillary Action": a capillary tube dipped into one of five liquids. The student chooses the
// liquid and the tube's radius, places the tube in the liquid, zooms in on the meniscus, produces an
// air bubble at a chosen depth and answers the question of the excess pressure inside it. The
// column in the tube stands at the height the capillary rise gives, looked up in the column table;
// level markers move to the mark named by the rise.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/surface_tension_viscocity/ClickSequence.h"
#include "experiments/physics/surface_tension_viscocity/LabFrame.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
class Renderer;
class SkinnedMeshRenderer;
class Slider;
class Text;
}  // namespace engine

namespace Surface_Tension_Viscocity {

class CapillaryController : public Lab::Thin<CapillaryController, ClickSequence, "CapillaryController"> {
  public:
    float Radiusin_mm = 1;
    float Radius = 0.001f;
    float Surfacetension = 0, Density = 0, Angle = 0;
    engine::Ref<engine::Dropdown> _Dropdown;
    std::vector<engine::Ref<engine::Text>> textes;  // surface tension, density, angle
    float waterrise_m = 0, waterrise_cm = 0, waterrise_mm = 0;
    std::vector<engine::Color> watermat;  // the liquids' colours
    engine::Ref<engine::Renderer> Beakerwater;
    engine::Ref<engine::GameObject> Bubble;
    engine::Ref<engine::GameObject> Bubbleslider;
    engine::Ref<engine::SkinnedMeshRenderer> waterlevel;
    bool drop = false;
    engine::Ref<engine::Slider> slider;  // the bubble's depth, 1 to 8
    engine::Ref<engine::Renderer> up;
    engine::Ref<engine::GameObject> Zoom;
    float rounded = 0;
    float a = 0.66f;
    engine::Ref<engine::GameObject> cameraRe;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::GameObject> waterleveltwo;
    float howdip = 0.08f;
    engine::Ref<engine::GameObject> sliderimage;
    engine::Ref<engine::GameObject> tick, untick, correct, wrong;
    float po = 0, pi = 0, answer = 0;
    std::vector<engine::Ref<engine::GameObject>> scale;
    std::vector<engine::Ref<engine::GameObject>> unchild;
    engine::Ref<engine::GameObject> parent;
    engine::Ref<engine::GameObject> bubblebutton;
    std::vector<engine::Ref<engine::GameObject>> slideroff;  // 0, 1 buttons; 2 the liquid dropdown
    bool bubbleon = false;
    engine::Ref<engine::GameObject> instruction1, instruction2, instruction3, instruction4;
    engine::Ref<engine::Button> LiquidMaterial, RadiusOfball, BubbleBtn, QuestionBtn;
    std::vector<engine::Ref<engine::Button>> Allbuttons;
    engine::Ref<engine::GameObject> radiusslider;
    engine::Ref<engine::GameObject> FirstQuestion;
    engine::Ref<engine::GameObject> pipe;
    std::vector<engine::Ref<engine::GameObject>> beakerliquid;  // 1 mercury's, 0 and 2 the others'
    // Where the bench places things, in its own space: the tube's x and z on the depth slider, the
    // bubble view's camera and how far above the tube the tour's bubbles point.
    float tubeX = 1.265f, tubeZ = 0.729f;
    engine::Vector3 bubbleCameraAt{1.29f, 0, 0.3919f};
    float bubbleCameraSize = 0.21f, bubbleCameraNear = 0.31f, bubbleCameraFov = 57.4f;
    float bubbleHeight = 0.5f;
    // What the student sees of the liquid in the tube, drawn from the rise: the window draws no blend
    // shapes, so `waterlevel` (its shape, place and height scale kept as the liquids' table sets them)
    // is not drawn. `riseBody` is the column above the surface, up to the rise (under the column's
    // holder, whose place in the tube is the surface); `lowerBody` the liquid below the surface (under
    // `waterleveltwo`), ending at the depression when the liquid is pushed down (mercury). A
    // centimetre of rise is `unitsPerCm` in the tube's space.
    engine::Ref<engine::GameObject> riseBody, lowerBody;
    float unitsPerCm = 0.0407f;

    void Start() override;
    void Update() override;

    // A liquid chosen from the list.
    void deropdown();
    // Places the drawn liquid in the tube for the rise now computed.
    void DrawTubeLiquid();
    void dropdownonoff();
    void slidermoveM();
    void producebubble();
    void lockclicked();
    void Submitpress();
    void hint();
    void fgfg() {}

  protected:
    void OnClicked(engine::GameObject* part, const std::string& eventname) override;
    void OnEnded(engine::GameObject* part, const std::string& eventname) override;

  private:
    // The chosen liquid's values, colours and columns.
    void ShowLiquid();
    void Compute();
    engine::Routine TourStart();
    engine::Routine BubbleRises(engine::Vector3 to, int run);
    engine::Routine After(float seconds, std::string method);
};

// The radius slider's panel: the readout and the controller's radius follow the slider.
class SlideronoffCapillary : public Lab::Thin<SlideronoffCapillary, engine::Behaviour, "SlideronoffCapillary"> {
  public:
    engine::Ref<engine::GameObject> slider;
    engine::Ref<engine::Slider> silderre;
    engine::Ref<engine::Text> proUGUI;
    bool on = false;
    float widthOffset = 11.75712f;  // the tube's width scale is the slider's value plus this

    void Update() override;
    void slideroff();
    void slidervaluechange();
};

// A clickable part of the capillary bench.
class interactionCapillary : public Lab::Thin<interactionCapillary, engine::Behaviour, "interactionCapillary"> {
  public:
    std::string eventname;
    void OnMouseDown() override;
    void Interact(std::string name);
};

// The bubble's trigger: a click plays the bubble's state on the capillary bench.
class InteractioninBuble : public Lab::Thin<InteractioninBuble, engine::Behaviour, "InteractioninBuble"> {
  public:
    std::string eventname;
    void OnMouseDown() override;
    void Interact(std::string name);
};

// A level marker: each physics step it moves to the height of the mark named by the rise.
class LevelMarker : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> allpoints;
    float rounded = 0;
    void FixedUpdate() override;
};
class waterlevel : public Lab::Thin<waterlevel, LevelMarker, "waterlevel"> {};
class waterlevel1 : public Lab::Thin<waterlevel1, LevelMarker, "waterlevel1"> {};
class waterlevel2 : public Lab::Thin<waterlevel2, LevelMarker, "waterlevel2"> {};
class waterlevel3 : public Lab::Thin<waterlevel3, LevelMarker, "waterlevel3"> {};

// The rise answer field coloured as the student types: white empty, green within 0.5 mm, else red.
class CheckAnswer : public Lab::Thin<CheckAnswer, engine::Behaviour, "CheckAnswer"> {
  public:
    engine::Ref<engine::InputField> _InputField;
    void Update() override;
};

}  // namespace Surface_Tension_Viscocity
