/*
 * Declares the bench, its control panel and the small scene behaviours around them. The panel owns
 * the choices and the running state; the molecule displays and the particles read them and decide
 * nothing of their own. Most behaviours hold references to one another, and several fill an empty
 * one from the class's instance at run time, so they have to cope with a reference that is still
 * null. Actions that both the student and the tour can start come in pairs, one that moves the
 * tour on and one that does not.
 */
#pragma once
// The catalytic converter bench: the student picks the engine's temperature, the converter's
// structure and whether it carries a catalyst, starts the car, and watches the efficiency count up
// while the car drives and its smoke thins; an inside view of the converter with labels, its two
// compartments explained, the surface close-up; the molecule displays show which pollutants break
// down. With its scene helpers (the exhaust particles, the surface close-up, the water bath).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/ck/LabFrame.h"

namespace engine {
// Names are enough here, because the classes below hold these types only through Ref, shared_ptr
// or plain pointers. Code that uses their members includes the full headers.
class Animator;
class Button;
class Collider;
class Dropdown;
class Material;
class MeshOutline;
class MeshRenderer;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace framework {
class InstructionsManager;
}

namespace CK {

class Experiment1_4UIController;
class InteractiononConverter;
class Interactiononsurfacearea;
class OthercameraMovement;
class Settext;

// The efficiency of the converter for the three choices ("96%" ...); empty outside the choices.
std::string findEfficientno(int temperature, int surface, int catalyst);
// The efficiency shown at an odometer reading: from 5 % at the start to the converter's own at 4 km
// (low temperature) or 8 km (high), and that value from there on.
int EfficiencyShown(int temperature, int efficiency, float kilometer);

// Holds the scene's objects and the state of the view. It decides little itself: the panel writes
// StateVise and state, and Update shows the matching objects and formats the odometer.
class Experiment1_4Controller
    : public Lab::Thin<Experiment1_4Controller, engine::Behaviour, "Experiment1_4Controller"> {
  public:
    // first is the outside view and secon the inside view of the converter.
    enum statevise { first, secon };

    engine::Ref<engine::Animator> Car;
    bool carmove = false;
    // Name of the car animation that was started: "car" for the high temperature, "car_2" for the
    // low one.
    std::string state;
    engine::Ref<engine::MeshRenderer> surfacearea, syrfaceareaa;
    std::shared_ptr<engine::Material> honeycom, cyli;
    int StateVise = first;
    // Shown while StateVise is first or secon respectively; Update sets both lists every frame.
    std::vector<engine::Ref<engine::GameObject>> first_, second;
    engine::Ref<engine::GameObject> blackboard;
    std::vector<engine::Ref<engine::GameObject>> Cir, honey;
    engine::Ref<OthercameraMovement> othercameraMovement;
    engine::Ref<Experiment1_4UIController> experiment1_4UIController;
    engine::Ref<Settext> settext;
    // The odometer text with one decimal, or empty when there is no settext.
    std::string tt;
    engine::Ref<engine::ParticleSystem> particleSystemm;
    // By position: the tour uses entry 0 for the first compartment and entry 1 for the second.
    std::vector<engine::Ref<InteractiononConverter>> comp;
    engine::Ref<Interactiononsurfacearea> interactiononsurfacearea;
    std::vector<engine::Ref<engine::GameObject>> H_cover;
    // Switched off at the start of the tour; ActOnCard enables entries 0 and 1 by index, so their
    // order matters.
    std::vector<engine::Ref<engine::Collider>> all;

    void Awake() override;
    void Start() override;
    void Update() override;
    void Left();
    void Right();
    engine::Ref<engine::GameObject> left, right;
};

// Keeps the three choices and turns them into what the student sees. The public pairs, such as
// next and nextInstruction, lead to one private method that does the work.
class Experiment1_4UIController
    : public Lab::Thin<Experiment1_4UIController, engine::Behaviour, "Experiment1_4UIController"> {
  public:
    // The order of the values in these three enums is part of the data: they index the table in
    // findEfficientno, and value 0 goes with the first entry of each dropdown. Swapping High and
    // Low would swap the results.
    enum tempeature { High, Low };
    enum surfacearea { Honeycomb, Cylinrical };
    enum catalyst { Yes, No };

    int Tempeature = High, Surfacearea = Honeycomb, Catalyst = Yes;
    engine::Ref<Experiment1_4Controller> experiment1_4Controller;
    engine::Ref<engine::GameObject> h1, h2, panel;
    engine::Ref<engine::Button> submit;
    std::vector<engine::Ref<engine::Dropdown>> tMP_Dropdowns;
    engine::Ref<engine::Component> efficientno, nexttext, km, surfac;
    engine::Ref<engine::GameObject> label_highlet;
    // Set when the car starts. Until then Update leaves the efficiency and the smoke alone, and
    // OnclickonSlincer ignores clicks.
    bool carrun = false;
    // True while the surface close-up is open and waits for the click that closes it.
    bool surfaceareaclick = false;
    // Controls the tour locks at its start and frees by index, card by card; the order must match
    // ActOnCard.
    std::vector<engine::Ref<engine::GameObject>> alldefault;
    // Distance read back from the km text, so it has that text's precision of one decimal.
    float Kilometer = 0;
    std::vector<engine::Ref<engine::GameObject>> secondstageactiveob;
    engine::Ref<engine::GameObject> label, labels;

    void Start() override;
    void Update() override;
    void TempatureChange(engine::Dropdown* d);
    void Surfaceareachange(engine::Dropdown* d);
    void Cataalyst(engine::Dropdown* d);
    void Startcar();
    void StartcarInstruction();
    void next();
    void nextInstruction();
    void Setlabels();
    void SetlabelsInstruction();
    void Speedup();
    void textchange(const std::string& a);
    // Worked out anew from the current choices at each call, so there is no stored copy to keep up
    // to date.
    std::string Efficiency() const { return findEfficientno(Tempeature, Surfacearea, Catalyst); }

  private:
    void Start_();
    void View(bool tour);
    void Labels(bool tour);
    void Smoke(float size);
    engine::Routine CountUp(int to);
};

// Shows one of two object lists by a condition on the panel's choices. Subclasses change the
// condition through Breaks and inherit the switching.
class ChckCOBreaks : public Lab::Thin<ChckCOBreaks, engine::Behaviour, "ChckCOBreaks"> {
  public:
    engine::Ref<Experiment1_4UIController> experiment1_4UIController;
    std::vector<engine::Ref<engine::GameObject>> no, other;
    void Update() override;

  protected:
    virtual bool Breaks(const Experiment1_4UIController& u) const;
};

// Same switching as its base, with a condition that leaves out the temperature.
class ChckNoBreaks : public Lab::Thin<ChckNoBreaks, ChckCOBreaks, "ChckNoBreaks"> {
  protected:
    bool Breaks(const Experiment1_4UIController& u) const override;
};

// A clickable compartment of the converter. OnMouseDown is the student's click and OnMouseDownn
// the tour's call, which leaves the card unchanged.
class InteractiononConverter
    : public Lab::Thin<InteractiononConverter, engine::Behaviour, "InteractiononConverter"> {
  public:
    engine::Ref<Experiment1_4UIController> experiment1_4UIController;
    // 1 for the compartment explained by h1; any other value stands for the one explained by h2.
    int i = 1;
    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseDownn();

  private:
    void Explain(bool tour);
};

// Connects the tour's cards to the bench: it enables the controls for each card and carries out a
// step on the student's behalf.
class Instruction_onExp4 : public Lab::Thin<Instruction_onExp4, engine::Behaviour, "Instruction_onExp4"> {
  public:
    engine::Ref<framework::InstructionsManager> instructionsManager;
    engine::Ref<Experiment1_4Controller> experiment1_4Controller;
    engine::Ref<Experiment1_4UIController> experiment1_4UIController;

    void OnEnable() override;
    void Startcar();
    void Next();
    void Labels();
    void firstcomp();
    void Secondcomp();
    void Resett();
    void ActOnCard(int card);

  private:
    engine::Routine Makedelayonenable();
};

// Shows a number on its own text component; the bench reads the same i as its odometer.
class Settext : public Lab::Thin<Settext, engine::Behaviour, "Settext"> {
  public:
    float i = 0;
    void Update() override;
};

// Toggles the body between two pairs of materials, one click at a time.
class Onmouseown : public Lab::Thin<Onmouseown, engine::Behaviour, "Onmouseown"> {
  public:
    bool clicked = false;
    std::shared_ptr<engine::Material> material, material1, materialold, materialold1;
    engine::Ref<engine::Renderer> carbody;
    engine::Ref<engine::MeshOutline> outline;
    void OnMouseDown() override;
};

// A click here changes the view through the panel once the car is running, then turns to the right
// side.
class OnclickonSlincer : public Lab::Thin<OnclickonSlincer, engine::Behaviour, "OnclickonSlincer"> {
  public:
    engine::Ref<Experiment1_4Controller> experiment1_4Controller;
    void OnMouseDown() override;
};

// Shows the exhaust particles that fit the temperature and the catalyst, set again every frame.
class ParticulesController
    : public Lab::Thin<ParticulesController, engine::Behaviour, "ParticulesController"> {
  public:
    // The position decides the role: 0, 1, 2 and 4 are always shown, while 3 and 5 depend on the
    // choices.
    std::vector<engine::Ref<engine::GameObject>> Particuls;
    engine::Ref<engine::GameObject> Addictional_CO, Additional_NO;
    engine::Ref<Experiment1_4UIController> experiment1_4UIController;
    void Update() override;
};

// Opens the surface close-up; the closing half is in the panel's Update, with surfaceareaclick as
// the link between them.
class Interactiononsurfacearea
    : public Lab::Thin<Interactiononsurfacearea, engine::Behaviour, "Interactiononsurfacearea"> {
  public:
    engine::Ref<Experiment1_4UIController> experiment1_4UIController;
    engine::Ref<engine::Animator> Small_plane, Big_Plane, Camera;
    void OnMouseDown() override;
    // Called by name from OnMouseDown after the delay.
    void surfaceareaclicktrue();
};

class interactionwaterbath
    : public Lab::Thin<interactionwaterbath, engine::Behaviour, "interactionwaterbath"> {
  public:
    // True while neww is on the renderer; flipped by each click, even when there is no renderer.
    bool doonce = false;
    std::shared_ptr<engine::Material> old, neww;
    engine::Ref<engine::Renderer> meshRenderer;
    void OnMouseDown() override;
};

}  // namespace CK
