/*
 * Moves the student between the kitchen and close views of three food examples. The topic's own
 * event name shows its objects, and any other name takes them down once it has been entered.
 * Picking an example closes the last one, holds the camera, opens the doors or the fridge and
 * flies to the new view, while `currExample_` keeps the name of what must later be undone. Leaving
 * the topic and the reset button share one way home, LeaveCloseView. Both that and a new example
 * raise `flight_`, so a tween that ends late can tell its view is gone.
 */
#include "experiments/biology/mo3/SPTopic.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "experiments/biology/mo3/InstructionDataScript.h"
#include "experiments/biology/mo3/MO3UIStateBridge.h"
#include "experiments/kit/common/Children.h"

namespace MO3 {

using engine::Log;

namespace {

void Orbit(bool on) {
    if (MouseMovement::instance) MouseMovement::instance->set_enabled(on);
}

}  // namespace

void SPTopic::onEnter(const std::string& eventName) {
    // `isOnEnter` makes entry and exit happen once per visit: the topic's own name coming again
    // does nothing, and another name matters only after an entry.
    if (eventName == topicName && !isOnEnter) {
        Log::Info("onEnter : " + gameObject()->name);
        ShowOwn(true);
        isOnEnter = true;
        if (uiConnect) uiConnect->currentTopic = this;
        if (auto* views = kit::ViewSwitch::Of(bus)) views->FrontView();
    } else if (eventName != topicName && isOnEnter) {
        onExit(eventName);
        isOnEnter = false;
    }
}

void SPTopic::TurnDoor(const engine::Ref<engine::GameObject>& door, float yaw, std::function<void()> done) {
    // `yaw` is the final local angle, not a step, so 0 shuts a door from wherever it stands.
    // Without a door `done` is never called.
    if (!door) return;
    auto t = engine::DOLocalRotate(door->transform(), {0, yaw, 0}, 1);
    if (done) t.OnComplete(std::move(done));
}

// Shuts just what the named example opened; an empty or unknown name moves nothing. The names must
// match, spelling included, those in ExampleNamed and enableExample.
void SPTopic::CloseDoors(const std::string& example) {
    if (example == "Packaged Foods") {
        TurnDoor(pkgFoodDoor1, 0);
        TurnDoor(pkgFoodDoor2, 0);
    } else if (example == "Vacumsealed Foods") {
        if (kitchenController) kitchenController->SetBool("isBopen", false);
    } else if (example == "Stored Foods") {
        TurnDoor(storedFoodDoor1, 0);
        TurnDoor(storedFoodDoor2, 0);
    }
}

void SPTopic::onExit(const std::string& eventName) {
    Log::Info("onExit " + eventName);
    // The close view first: its example, leaving, shows the topic's sign again, which goes with the rest.
    LeaveCloseView();
    ShowOwn(false);
    isOnEnter = false;
    if (InstructionDataScript::Running()) Orbit(false);
}

void SPTopic::LeaveCloseView() {
    // Raised here so that a hint still waiting on a door or on the camera finds its number out of
    // date.
    ++flight_;
    if (auto* views = kit::ViewSwitch::Of(bus)) views->FrontView();
    if (uiConnect) uiConnect->showUIControls(nullptr);
    if (auto* cam = MouseMovement::instance.get()) {
        cam->canCamMove = true;
        cam->isCameraPan = false;
    }
    // The doors and the fridge are shut whichever example was open, so this also works with none
    // open: ExampleNamed gives null for the empty name and OnExit is skipped.
    for (auto& d : {pkgFoodDoor1, pkgFoodDoor2, storedFoodDoor1, storedFoodDoor2}) TurnDoor(d, 0);
    if (kitchenController) kitchenController->SetBool("isBopen", false);
    if (Example* e = ExampleNamed(currExample_)) e->OnExit();
    currExample_.clear();
}

Example* SPTopic::ExampleNamed(const std::string& name) const {
    if (name == "Packaged Foods") return examplePF.get();
    if (name == "Vacumsealed Foods") return exampleVSF.get();
    if (name == "Stored Foods") return exampleSF.get();
    return nullptr;
}

void SPTopic::enableExample(const std::string& exampleName) {
    if (!Lists(exampleName)) return;
    Log::Info("enableExample " + exampleName);
    // The example on show leaves before the next one enters. On a first pick `currExample_` is
    // empty and there is nothing to close.
    if (Example* e = ExampleNamed(currExample_)) {
        e->OnExit();
        CloseDoors(currExample_);
    }
    if (uiConnect) uiConnect->hideUIControls(nullptr);
    auto* cam = MouseMovement::instance.get();
    if (cam) {
        // This pair of flags swaps orbiting for panning; LeaveCloseView sets both back.
        cam->canCamMove = false;
        cam->isCameraPan = true;
    }
    Example* example = ExampleNamed(exampleName);
    engine::GameObject* pose = exampleName == "Packaged Foods"      ? packagedFoodCamLocation.get()
                               : exampleName == "Vacumsealed Foods" ? vacuumSealedFoodLocation.get()
                                                                    : storedFoodLocation.get();
    if (!example) return;
    currExample_ = exampleName;
    example->OnEnter();
    // Each view keeps its own number. If Packaged Foods got 1 and Stored Foods is picked half a
    // second later, `flight_` is 2, and the first door's callback, still holding 1, shows no hint.
    int flight = ++flight_;
    auto* tour = InstructionDataScript::Running();
    // In the tour the close view's hint comes once the door is open (or the camera has arrived).
    auto arrived = [this, flight](engine::Ref<engine::GameObject> InstructionDataScript::*hint) {
        return [this, flight, hint] {
            // The tour is looked up again because it may have ended during the tween; the hint is
            // a member pointer, so it is read from the tour found now.
            auto* t = InstructionDataScript::Running();
            if (flight != flight_ || !t) return;
            Orbit(true);
            t->ShowOnly(t->*hint);
        };
    };
    if (exampleName == "Packaged Foods") {
        // The two doors turn opposite ways, 90 and -90. Just one carries the callback, so the hint
        // comes once, after one second, while the camera's two-second flight goes on.
        TurnDoor(pkgFoodDoor1, 90,
                 tour ? arrived(&InstructionDataScript::pfClickDragI) : std::function<void()>{});
        TurnDoor(pkgFoodDoor2, -90);
    } else if (exampleName == "Stored Foods") {
        TurnDoor(storedFoodDoor1, 90,
                 tour ? arrived(&InstructionDataScript::sfClickDragI) : std::function<void()>{});
        TurnDoor(storedFoodDoor2, -90);
    } else if (kitchenController) {
        // The animator gets a flag and reports no end here, which is why this example's hint hangs
        // on the camera's move below.
        kitchenController->SetBool("isBopen", true);
    }
    if (cam && pose) {
        // Local values are copied to local values, so the view is right only if the camera's
        // parent and the pose's parent share the same frame.
        auto move = engine::DOLocalMove(cam->transform(), pose->transform()->localPosition, 2);
        if (tour && exampleName == "Vacumsealed Foods")
            move.OnComplete(arrived(&InstructionDataScript::vfClickDragI));
        engine::DOLocalRotate(cam->transform(), pose->transform()->localEulerAngles(), 2);
    }
    if (tour) {
        // Old hints go now; the close view's own hint comes later, from `arrived`, and is not
        // taken down by this call.
        tour->TakeDownHints();
        // The next example's button opens with this one, so the tour leads on through the three.
        if (uiConnect) {
            if (exampleName == "Packaged Foods" && uiConnect->vacuumSealedFoodBtn) {
                uiConnect->vacuumSealedFoodBtn->interactable = true;
            } else if (exampleName == "Vacumsealed Foods" && uiConnect->storedFoodBtn) {
                uiConnect->storedFoodBtn->interactable = true;
            } else if (exampleName == "Stored Foods" && uiConnect->nitrogenBtn) {
                uiConnect->nitrogenBtn->interactable = true;
                tour->ShowOnly(tour->nitrogenCycleClickI);
            }
        }
    }
}

void SPTopic::resetState(bool isFromUIReset) {
    EventTopic::resetState(isFromUIReset);
    // The reset button in a close view brings the kitchen back: the doors shut, the camera home and
    // the controls the view hid, rather than leaving the student in a view that cannot turn.
    if (isFromUIReset) LeaveCloseView();
}

}  // namespace MO3
