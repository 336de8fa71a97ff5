#pragma once
// The film balance of "Surface tension : Concept": a weight is placed on the balance's pan, the
// liquid and the wire frame's length are chosen, and the weight slider, whose range is worked out
// from the liquid's surface tension and the frame, raises the weight until the film holds it; the
// balance and the film follow the slider. A question then asks for the surface tension.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/surface_tension_viscocity/ClickSequence.h"
#include "experiments/physics/surface_tension_viscocity/LabFrame.h"
#include "experiments/physics/surface_tension_viscocity/SurfaceMath.h"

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

// The film balance's screen panel: liquid, frame length, weight slider and the tour's hints.
class One_OneCanvasController
    : public Lab::Thin<One_OneCanvasController, engine::Behaviour, "One_OneCanvasController"> {
  public:
    std::vector<engine::Ref<engine::Text>> text;  // 0 the weight, 1 the frame length
    int weight = 100;
    int lenght = 5;
    bool isangleofcontact = false;
    float addLenght = 1;
    engine::Ref<engine::GameObject> increaseObjectLenght;
    engine::Ref<engine::Renderer> frameFoot;  // the frame's lowest wire, from which the film hangs
    engine::Ref<engine::SkinnedMeshRenderer> Boxwater;
    float surfacetension = 0;
    int weightmin = 0, weightmax = 0, massofsurfacetension = 0;
    engine::Ref<engine::Slider> slider;
    float norm = 0;
    engine::Ref<engine::Renderer> Beakerliquid;
    std::vector<engine::Color> liqmats;  // the liquids' colours, by `liquid`
    engine::Ref<engine::GameObject> Waterimage;
    std::vector<engine::Ref<engine::GameObject>> Liquidimages;
    std::string eventt = "10cm";
    engine::Ref<engine::Dropdown> dropdown1;
    engine::Ref<engine::GameObject> WeightObj;
    engine::Ref<engine::Button> question;
    float ConstantVal = 0;
    engine::Ref<engine::GameObject> Instruction2, Instruction3, Instruction4, Instruction5, Instruction6;
    engine::Ref<engine::Button> NextExp;
    engine::Ref<engine::GameObject> angleOfContact;  // what the angle-of-contact toggle shows
    bool contextualQuestion = false;
    Liquid liquid = Liquid::Water;
    float bubbleHeight = 0.5f;  // how far above the weight the tour's bubble points

    void Start() override;
    void Update() override;

    void LiquidDropdown();
    void Dropdownliquid(int i);
    // "Up" steps up, any other direction down (the buttons' own names).
    void Lenghtup(std::string direction);
    void Weightup(std::string direction);
    void Weightsliderup();
    void Weightsliderdown();
    void Slidermove();
    void ResetSettings();
    void Angleofcontact();

  private:
    void HintsAfterWeightStep();
    // Stands the film (`Boxwater`) between the frame's lowest wire (`frameFoot`) and the liquid's
    // surface, as wide as that wire, so it stretches as the frame rises with the slider.
    void StretchFilm();
    engine::Routine TourStart();
};

// The film balance's bench: the weight the student clicks first, then the controls unlock.
class one_oneController : public Lab::Thin<one_oneController, ClickSequence, "one_oneController"> {
  public:
    engine::Ref<engine::Button> W_Up, W_Down, L_Up, L_Down;
    engine::Ref<engine::Dropdown> SelectLiquid;
    engine::Ref<engine::GameObject> Weight;
    engine::Ref<engine::GameObject> weightStand;

    void Start() override;
    void ActivateAllButtons();
    void DeactivateAllButtons();

  protected:
    void OnClicked(engine::GameObject* part, const std::string& eventname) override;
    void OnEnded(engine::GameObject* part, const std::string& eventname) override;
};

// The film balance's clickable weight: a click (or the tour's bubble) plays its state on the bench.
class InteractionScript : public Lab::Thin<InteractionScript, engine::Behaviour, "InteractionScript"> {
  public:
    std::string eventname;
    void OnMouseDown() override;
    void Interact(std::string name);
};

// The film balance's question: the surface tension in mN/m, right within 2 %.
class QuestionSurfacetension
    : public Lab::Thin<QuestionSurfacetension, engine::Behaviour, "QuestionSurfacetension"> {
  public:
    engine::Ref<engine::InputField> _InputField;
    engine::Ref<engine::Button> Submit;
    float a = 0;
    engine::Ref<engine::GameObject> red, green, tick, untick;
    void Submitpress();
    void Hint();
};

// Each question panel, when shown: a clean white field and no marks; then what the experiment it
// belongs to does when its question opens.
class Questionenable : public Lab::Thin<Questionenable, engine::Behaviour, "Questionenable"> {
  public:
    engine::Ref<engine::InputField> _InputField;
    engine::Ref<engine::GameObject> red, green, tick, untick;
    void OnEnable() override;
};

// Locks or unlocks a dropdown and the option buttons under it.
void LockChoice(engine::Dropdown* dropdown, bool on);

}  // namespace Surface_Tension_Viscocity
