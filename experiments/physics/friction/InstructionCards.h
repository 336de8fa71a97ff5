#pragma once
// The older way through the lab: seventeen instruction cards, each with a button that does one step
// of the click-to-push bench or of the air medium and shows the next card, while the free controls
// are switched off.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/friction/LabFrame.h"

namespace engine {
class Button;
class Collider;
}  // namespace engine

namespace Friction {

class AppConfig;
class GravitationalHandler;
class MoveObject;
class SliderValueIcnDec;
class UIManager;
class FrictionHandler;

// What a card's button does before the next card shows.
enum class CardAction {
    None,
    ShowSurfaces,
    ClickObject,
    StrengthTwo,
    ReadyAgain,
    SlowPush,
    ResetBench,
    ShowAir,
    AirToHalf,
    End
};
struct CardStep {
    int card;  // 1 to 17
    CardAction action;
    int next;  // 0: none
};
// The cards in the order their buttons are recognised: the tenth leads to the seventeenth, which
// leads to the eleventh.
const std::vector<CardStep>& CardSteps();

class InstructionsController
    : public Lab::Thin<InstructionsController, engine::Behaviour, "InstructionsController"> {
  public:
    engine::Ref<AppConfig> appConfig;
    engine::Ref<UIManager> uIManager;
    engine::Ref<MoveObject> moveObject;
    engine::Ref<GravitationalHandler> gravitationalHandler;
    engine::Ref<SliderValueIcnDec> sliderValueIcnDec;
    engine::Ref<engine::Button> air, solid, btnPlus, BtnMinus, AireBarIncrease, AireBarDecrease;
    engine::Ref<engine::Collider> TenKg1, FiftyKg1, HundredKg1;
    engine::Ref<engine::GameObject> _Instructions, _InstructionsAir;
    // The cards _1 ... _17 and their buttons _1Button ... _17Button, in order.
    std::vector<engine::Ref<engine::GameObject>> cards;
    std::vector<engine::Ref<engine::Button>> cardButtons;
    engine::Ref<FrictionHandler> frictionHandler;

    // A card's button passes itself.
    void OnClick(engine::Button* button);
    void DisableAllUI();
    void EnableAllUI();

  private:
    void Act(CardAction action);
    void Controls(bool on);
};

}  // namespace Friction
