/*
 * Holds the shared record of heard events, the drag behaviour of the test piece, and the
 * registration that lets scene text create both behaviours by name.
 */
#include "UiProbe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"

namespace uitest {

std::vector<std::string>& Heard() {
    // Built on the first call and kept until the program ends, so entries carry over between tests
    // unless cleared.
    static std::vector<std::string> h;
    return h;
}

void DragPiece::OnBeginDrag(engine::PointerEventData&) {
    Heard().push_back("piece.begin");
    auto* g = gameObject()->GetComponent<engine::CanvasGroup>();
    // The piece lies under the pointer during the drag, so unless it lets rays through, no slot
    // below would receive the enter or the drop. This relies on a CanvasGroup on the same object.
    g->blocksRaycasts = false;
    g->alpha = 0.5f;
}

void DragPiece::OnDrag(engine::PointerEventData& e) {
    Heard().push_back("piece.drag");
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    // The pointer delta is in pixels and anchoredPosition in canvas units: 200 pixels at scale 2
    // move the piece by 100.
    rt->anchoredPosition = rt->anchoredPosition + e.delta / canvas->scaleFactor;
}

void DragPiece::OnEndDrag(engine::PointerEventData&) {
    Heard().push_back("piece.end");
    auto* g = gameObject()->GetComponent<engine::CanvasGroup>();
    g->blocksRaycasts = true;
    g->alpha = 1;
}

// Scene files find types, fields and methods by these strings, so a changed name must be changed
// in the scenes too.
QUILLET_REGISTER(UiTestProbes) {
    engine::Class<UiProbe, engine::Behaviour>("UiProbe")
        .Field("label", &UiProbe::label)
        .Method("Hear", &UiProbe::Hear)
        .Method("HearNumber", &UiProbe::HearNumber)
        .Method("HearFloat", &UiProbe::HearFloat)
        .Method("HearBool", &UiProbe::HearBool)
        .Method("HearText", &UiProbe::HearText);
    engine::Class<DragPiece, engine::Behaviour>("DragPiece").Field("canvas", &DragPiece::canvas);
}

}  // namespace uitest
