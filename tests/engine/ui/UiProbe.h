/*
 * Declares two behaviours that turn pointer callbacks into lines of text in one shared list, so a
 * test can compare the whole sequence at once. UiProbe writes its label in front of the event
 * name, which tells several probes in a scene apart. DragPiece writes fixed "piece." entries and
 * also moves its object.
 */
#pragma once
// A test behaviour that records the calls and pointer events it receives.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace uitest {

// Everything heard, in order, by every probe of the test.
std::vector<std::string>& Heard();

// Has no drag interface on purpose of its tests: a press that moves within the probe and is
// released there still ends as a click.
class UiProbe : public engine::Behaviour,
                public engine::IPointerClickHandler,
                public engine::IPointerDownHandler,
                public engine::IPointerUpHandler,
                public engine::IPointerEnterHandler,
                public engine::IPointerExitHandler,
                public engine::IDropHandler {
  public:
    // Set from the scene. Two probes with the same label cannot be told apart in the list.
    std::string label;
    // Records the bare argument without the label, unlike the other Hear methods, so a button's
    // entry is exactly the text bound in the scene.
    void Hear(std::string s) { Heard().push_back(s); }
    void HearNumber(int n) { Heard().push_back(label + ":" + std::to_string(n)); }
    // std::to_string prints six decimals, so 0.5 with the label "s" is recorded as "s:0.500000".
    void HearFloat(float f) { Heard().push_back(label + ":" + std::to_string(f)); }
    void HearBool(bool b) { Heard().push_back(label + (b ? ":on" : ":off")); }
    void HearText(std::string s) { Heard().push_back(label + ":" + s); }
    void OnPointerClick(engine::PointerEventData&) override { Heard().push_back(label + ".click"); }
    void OnPointerDown(engine::PointerEventData&) override { Heard().push_back(label + ".down"); }
    void OnPointerUp(engine::PointerEventData&) override { Heard().push_back(label + ".up"); }
    void OnPointerEnter(engine::PointerEventData&) override { Heard().push_back(label + ".enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Heard().push_back(label + ".exit"); }
    // Called on the element that something is dropped on, not on the dragged one.
    void OnDrop(engine::PointerEventData&) override { Heard().push_back(label + ".drop"); }
};

// A draggable piece of a drag-and-drop board: lets ray casts through while dragged.
class DragPiece : public engine::Behaviour,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler,
                  public engine::IPointerDownHandler {
  public:
    // Bound in the scene to the canvas that holds the piece. OnDrag reads its scaleFactor, so it
    // must be set before a drag starts.
    engine::Ref<engine::Canvas> canvas;
    void OnBeginDrag(engine::PointerEventData&) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData&) override;
    // There is no matching up or click entry, because the piece implements neither of those
    // handlers.
    void OnPointerDown(engine::PointerEventData&) override { Heard().push_back("piece.down"); }
};

}  // namespace uitest
