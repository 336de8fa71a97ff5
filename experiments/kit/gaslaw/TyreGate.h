/*
 * Hands CardGate a table of actions that open and shut controls for each card, and offers methods
 * that carry out a card's action directly.
 */
#pragma once
// The tyre cards' gate (a lab's Enable_RunSomeMethodIn_Gas): cards 35 to 40.
#include <vector>

#include "experiments/kit/gaslaw/CardGate.h"

namespace engine {
class Button;
}

namespace kit::gaslaw {

class TyreGate : public CardGate {
  public:
    engine::Ref<engine::Button> ConceptTab, BoylesTab, GasTab;
    engine::Ref<engine::GameObject> ConceptChild;
    std::vector<engine::Ref<engine::GameObject>> experiment, experimentui;

    void gaslawtabClick();
    void temp_Gauge_Move();
    void AirpumpClick();
    void ClickonSession();
    void ClickonSpeedup();

  protected:
    // The rows' lambdas capture this gate's pointer, so they are valid only while it lives.
    Rows Freeing() override;
    Rows Locking() override;

  private:
    void Tabs(bool conceptTab, bool boyles, bool gas);
    void Pump(bool on);
    void Weathers(bool on);
    void Entry4(bool on);
    void Camera5(bool on);
    void Slider(bool on);
};

}  // namespace kit::gaslaw
