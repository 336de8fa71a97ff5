#pragma once
// The "Playground" experiment: a cargo ship in a tank of fresh, sea or dead-sea water. The student
// clicks the crane's hook to lower the ship onto the water, answers four questions on how much water
// the ship pushes aside, and each right (or revealed) answer frees a cargo container (L, M, S) that a
// click puts on the ship. Each load adds its mass; the ship's displacement (mass / the water's
// density) picks from the displacement table the density the floating ship is given, so it rides
// deeper with every load and sinks when overloaded. After the fourth answer a conclusion says
// whether the loaded ship floats in that water.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/archimedes/Buoyancy.h"
#include "experiments/physics/archimedes/LabFrame.h"

namespace engine {
class Button;
class Collider;
class Text;
}  // namespace engine

namespace Archimedes {

class PlaygroundController
    : public Lab::Thin<PlaygroundController, engine::Behaviour, "PlaygroundController"> {
  public:
    // ---- set on the scene ----
    engine::Ref<engine::GameObject> ship;       // the floating ship, hanging from the hook until lowered
    engine::Ref<engine::GameObject> HookShip;   // the crane's hook that carries it down
    engine::Ref<engine::GameObject> HookkShip;  // where the ship's tour bubble points
    engine::Ref<engine::GameObject> transformContrainer;    // where the cargo's tour bubble points
    std::vector<engine::Ref<engine::Collider>> containers;  // L, M, S
    std::vector<engine::Ref<engine::Transform>> slots;      // their places on the ship's deck
    std::vector<engine::Ref<engine::Button>> buttons;       // fresh, sea, dead-sea water
    engine::Ref<engine::GameObject> Q_one, Q_two, Q3, Q4;   // the question panels
    engine::Ref<engine::GameObject> guidence;
    engine::Ref<engine::Text> massText, displacementText;  // the ship's readouts
    engine::Ref<engine::Transform> cable;                  // from the jib down to the hook
    engine::Ref<engine::Transform> crane;    // turns on its tower to bring the jib over the hook
    engine::Ref<engine::Transform> trolley;  // runs along the jib, above the hook
    float lowerBy = 1.f;                     // how far the hook lowers the ship
    float lowerSeconds = 2.5f;               // ... and how long it takes
    float carrySeconds = 7.f;  // the crane's round: to the container, up, over, down on the deck, back

    // ---- state ----
    float DensityofLiquid = 1;
    float Massoftheboat = 1000;  // grams, with its loads
    float Displacement = 0, PrevDisplacement = 0;
    float b = 0, c = 0;    // the last displacement key looked up and the density found
    bool lowered = false;  // the ship is on the water

    void Awake() override;
    void Start() override;
    void Update() override;

    void Setdensityofliquid(float a);
    void addmassofboat(float a) { Massoftheboat += a; }
    void removemassofboat(float a) { Massoftheboat -= a; }
    void resetmassofboat(float a) { Massoftheboat = a; }
    void cleanWater();
    void seanWater();
    void deadWater();
    void Resetanimation();
    void Onthreebutton();
    void OncolliderofHookship();
    void Questionsubmit(engine::GameObject* field) { Submit(Question::One, field); }
    void Question2submit(engine::GameObject* field) { Submit(Question::Two, field); }
    void Question3submit(engine::GameObject* field) { Submit(Question::Three, field); }
    void Question4submit(engine::GameObject* field) { Submit(Question::Four, field); }
    void HintQuestionsubmit(engine::GameObject* field) { Reveal(Question::One, field); }
    void HintQuestion2submit(engine::GameObject* field) { Reveal(Question::Two, field); }
    void HintQuestion3submit(engine::GameObject* field) { Reveal(Question::Three, field); }
    void HintQuestion4submit(engine::GameObject* field) { Reveal(Question::Four, field); }
    void Conclution();
    void Conclution1();
    void guidencetext();

    // The hook was clicked: the ship goes down onto the water.
    void LowerShip();
    // A container was clicked: it rides onto the ship's deck and its mass is added.
    void Load(int index);
    engine::GameObject* Panel(Question q) const;
    float ShipDensity() const;

  private:
    void Submit(Question q, engine::GameObject* field);
    void Reveal(Question q, engine::GameObject* field);
    void WaterReset(int water);
    void SetButtons(bool fresh, bool sea, bool dead);
    void SlideIn(engine::GameObject* panel);
    engine::Routine Question1(int run);
    engine::Routine Lowering(int run);
    engine::Routine Carry(int index, int run);
    // Turns the crane and runs its trolley so that the jib stands over the hook wherever it hangs.
    void AimCrane();
    engine::Routine DelyQusestionoff(engine::Ref<engine::GameObject> panel, int k, int run);
    engine::Routine MoveShip(float displacement, int run);

    engine::Vector3 shipStart_, hookStart_, trolleyStart_;
    engine::Quaternion craneStart_;
    int carry_ = 0;  // the latest carry; an older one's hook stops going home when a newer starts
    float cableTop_ = 0;
    engine::Ref<engine::Transform> shipParent_;
    std::vector<engine::Vector3> containerStart_;
    std::vector<engine::Ref<engine::Transform>> containerParent_;
    int run_ = 0;
};

// On the crane's hook: a press lowers the ship.
class InteractiononShip : public Lab::Thin<InteractiononShip, engine::Behaviour, "InteractiononShip"> {
  public:
    void OnMouseDown() override { Interact(gameObject()->name); }
    void Interact(const std::string& name);
};

// On each cargo container: a press puts it on the ship.
class interactionhookwire : public Lab::Thin<interactionhookwire, engine::Behaviour, "interactionhookwire"> {
  public:
    int index = 0;  // L 0, M 1, S 2
    void OnMouseDown() override { Interact(gameObject()->name); }
    void Interact(const std::string& name);
};

}  // namespace Archimedes
