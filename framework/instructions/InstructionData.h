#pragma once
// The records of instruction cards: where a card is shown, its placement, its text and what its
// Next button does.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"

namespace engine {
class Button;
}

namespace framework {

enum class InstructionType { WORLD = 0, UI = 1 };

// A member held by reference: a copied card uses the same placement record, button list and event
// list as the card it was copied from, so an edit made through either is seen by both.
template <class T>
class Shared {
  public:
    Shared() : p_(std::make_shared<T>()) {}
    T& operator*() const { return *p_; }
    T* operator->() const { return p_.get(); }
    bool SharesWith(const Shared& other) const { return p_ == other.p_; }

  private:
    std::shared_ptr<T> p_;
};

// Rectangle placement of a displayer, its hand and its enlarged copy.
struct UI_DisplayerData {
    engine::Vector2 displayerAnchorMin, displayerAnchorMax, displayerMinOffset, displayerMaxOffset;
    engine::Vector2 handAnchorMin, handAnchorMax, handMinOffset, handMaxOffset;
    engine::Vector2 enlargedDisplayerAnchorMin, enlargedDisplayerAnchorMax, enlargedDisplayerMinOffset,
        enlargedDisplayerMaxOffset;
};

struct InstructionData {
    std::string name;
    std::string instruction;
    InstructionType instructionType = InstructionType::WORLD;
    engine::Vector3 displayerPosition;
    Shared<UI_DisplayerData> uiData;
    engine::Vector3 handPosition;
    engine::Quaternion handRotation{0, 0, 0, 0};
    engine::Vector3 largeInstPosition;
    float waitDuration = 2;
    engine::Ref<engine::Button> goToNextInstruction_Button;
    Shared<std::vector<engine::Ref<engine::Button>>> onClickFromButtons;
    Shared<engine::Event<>> onClickNextBtn_Events;
};

// Next-button actions queued at run time for one card.
struct NextButtonOnClickHolder {
    int index_ = 0;
    std::vector<std::function<void()>> nextBtnActionsList;
};

}  // namespace framework
