#pragma once
// "Floating on water", the concept tab's second activity: a water strider or a paper clip's pin on
// the water of a trough. The student lays the pin on the water (paper clip), looks through the
// magnifying glass, measures the angle of contact with the protractor and touches the water with a
// splinter, after which the pin or the strider sinks. A two-state view switches the tab from the
// film balance to this bench once.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/surface_tension_viscocity/ClickSequence.h"
#include "experiments/physics/surface_tension_viscocity/LabFrame.h"

namespace engine {
class Dropdown;
}

namespace Surface_Tension_Viscocity {

// The objects the floating bench holds, in the order of its choice.
enum class FloatingObject { Water_strider = 0, Paper_clip = 1 };

// The floating bench's panel: the object choice and the tour's hint.
class One_twoCanvasController
    : public Lab::Thin<One_twoCanvasController, engine::Behaviour, "One_twoCanvasController"> {
  public:
    engine::Ref<engine::GameObject> Insect;
    bool isangleofcontact = false;
    engine::Ref<engine::Dropdown> _Dropdown;
    bool drop = false;
    engine::Ref<engine::GameObject> instruction7;
    bool CheckInstDropDown = false;
    engine::Ref<engine::GameObject> MagnifingGlass, Protractor, Stirrer;
    engine::Ref<engine::GameObject> angleOfContact;  // what the angle-of-contact toggle shows
    float bubbleHeight = 0.5f;  // how far above the magnifying glass the tour's bubble points
    FloatingObject objec = FloatingObject::Water_strider;

    void OnEnable() override;
    void ObjectDropdown();
    void Droponoff();
    void Angleofcontact();
};

// The floating bench: the paper clip's parts (`Sequence`) or the strider's (`Sequence_two`).
class one_twoController : public Lab::Thin<one_twoController, ClickSequence, "one_twoController"> {
  public:
    int count_two = 0;
    std::vector<engine::Ref<engine::GameObject>> Sequence_two;
    engine::Ref<engine::GameObject> PinonWater;
    std::vector<engine::Ref<engine::GameObject>> ResetOB;
    std::vector<engine::Ref<engine::GameObject>> twoDSphereandwaterPin, twoDSphereandwaterStider;
    engine::Ref<engine::GameObject> potoractor, potoractorstrider;
    std::vector<engine::Ref<engine::GameObject>> extradiagram;  // 0 the paper clip's, 1 the strider's
    // How far above the protractor and the splinter the tour's bubbles point (the bench's scale).
    float bubbleHeight = 0.5f, stirrerBubbleHeight = 1.0f;

    // The bench back to its start; offers the chosen case's first part (outside the tour, or in it
    // once the object is chosen).
    void resett();
    // Offers the chosen case's part, after taking the other case's offer back.
    void Offer();
    bool PaperClip() const;

  protected:
    std::vector<engine::Ref<engine::GameObject>>& Parts() override { return PaperClip() ? Sequence : Sequence_two; }
    int& Index() override { return PaperClip() ? count : count_two; }
    void OnEntered(engine::GameObject* part, const std::string& eventname) override;
    void OnEnded(engine::GameObject* part, const std::string& eventname) override;
};

// A clickable part of the floating bench: a click (or a tour bubble) plays its state.
class interactionon_two : public Lab::Thin<interactionon_two, engine::Behaviour, "interactionon_two"> {
  public:
    std::string eventname;
    void OnMouseDown() override;
    void Interact(std::string name);
};

// The splinter: touching the water lets the pin or the strider sink.
class SplinterController : public Lab::Thin<SplinterController, engine::Behaviour, "SplinterController"> {
  public:
    engine::Ref<engine::GameObject> pin, pinOnWater, insect;
    void PinDown();

  private:
    engine::Routine EndTourPart();
};

// Shows the first of its two objects, and the second once `Changeto` has switched it.
class SurfacetensionController
    : public Lab::Thin<SurfacetensionController, engine::Behaviour, "SurfacetensionController"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> pref;
    int g_o = 0;  // 0 shows pref 0, 1 shows pref 1
    void Update() override;
    void Changeto();
};

}  // namespace Surface_Tension_Viscocity
