// The experiments' tour bubbles, on the sequencer's bubble template and holder.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "experiments/physics/archimedes/ConceptController.h"
#include "experiments/physics/archimedes/LabFrame.h"
#include "experiments/physics/archimedes/PlaygroundController.h"
#include "experiments/physics/archimedes/TourCards.h"

namespace Archimedes {

using engine::GameObject;

namespace {
// A missing holder counts as not empty, so no bubble is opened when there is nowhere to put it.
bool HolderEmpty(const engine::Ref<GameObject>& holder) {
    return holder && holder->transform()->childCount() == 0;
}
}  // namespace

void ExperimentObject::ConceptobjectInstruction() {
    ConceptController* c = ConceptController::instance.get();
    // The bubble is placed at the first object, so an empty list or an unset first entry has to
    // end the call before the position is read.
    if (!TourOn() || !HolderEmpty(experimentInstructionUIParent) || !c || c->Objects.empty() ||
        !c->Objects[0])
        return;
    engine::Log::Info("in1");
    engine::Button* b = nullptr;
    GameObject* bubble = OpenBubble("Click here to select and place it on the spring balance",
                                    c->Objects[0]->transform()->position(), &b);
    if (!bubble || !b) return;
    // The click comes later, when the bubble or the bench may already be gone. The handler
    // therefore keeps Refs and tests them instead of holding the raw pointers.
    engine::Ref<GameObject> self(bubble);
    engine::Ref<ConceptController> bench(c);
    // Copied by value so that the handler need not look into Objects again when the click comes.
    const std::string ball = c->Objects[0]->name;
    b->onClick.AddListener([self, bench, ball] {
        if (bench) bench->Interact(ball);
        if (auto* cards = Instructioncontroller1::instance.get()) {
            cards->Countplies();
            cards->Callwithdelay(4);
            cards->ironcollideroff();
        }
        // The bubble goes last, after the pick and the tour's cards have been dealt with. While it
        // is in the holder, HolderEmpty keeps the ball's and the ship's bubbles from opening.
        if (self) engine::Destroy(self.get());
    });
}

void ExperimentObject::PlayGroundobjectInstructionShip() {
    PlaygroundController* p = PlaygroundController::instance.get();
    if (!TourOn() || !HolderEmpty(experimentInstructionUIParent) || !p || !p->HookkShip) return;
    engine::Log::Info("in1");
    engine::Button* b = nullptr;
    GameObject* bubble =
        OpenBubble("Click here to lower it on the water", p->HookkShip->transform()->position(), &b);
    if (!bubble || !b) return;
    engine::Ref<GameObject> self(bubble);
    engine::Ref<PlaygroundController> ground(p);
    b->onClick.AddListener([self, ground] {
        if (ground) ground->LowerShip();
        if (self) engine::Destroy(self.get());
    });
}

void ExperimentObject::PlayGroundobjectInstructionCargo() {
    PlaygroundController* p = PlaygroundController::instance.get();
    // The holder is not tested here, so this bubble can open while an earlier one is still in it.
    if (!TourOn() || !p || !p->transformContrainer) return;
    engine::Log::Info("in1");
    engine::Button* b = nullptr;
    GameObject* bubble = OpenBubble("Click here to place the cargos on the boat",
                                    p->transformContrainer->transform()->position(), &b);
    if (!bubble || !b) return;
    engine::Ref<GameObject> self(bubble);
    engine::Ref<PlaygroundController> ground(p);
    b->onClick.AddListener([self, ground] {
        // Load does nothing until the ship has been lowered, yet the bubble is removed either way.
        if (ground) ground->Load(0);
        if (self) engine::Destroy(self.get());
    });
}

}  // namespace Archimedes
