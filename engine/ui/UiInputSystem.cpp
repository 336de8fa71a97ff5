/*
 * Turns each frame's pointer, wheel and typed input into UI events. FrameStart hit-tests the
 * pointer with Raycast, then sends enter and exit, press and release, drag, scroll and keyboard
 * events in that order. What must last between frames (the hover chain, the state of three
 * buttons, the selection) sits in one static PointerState reached through P(). Objects are held
 * there as Ref and checked before use, since a handler may destroy them.
 */
#include "engine/ui/UiInputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/HeadlessInput.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/ISelectHandler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

// One mouse button's press, from down to release. `press` is the object that took the press,
// `rawPress` the one actually hit and `drag` the one that will get drag events. `lastPress` and
// `clickTime` outlive the release, so the next press can count as a repeat.
struct ButtonState {
    Ref<GameObject> press, rawPress, drag, lastPress;
    Vector2 pressPosition;
    RaycastResult pressRaycast;
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    float clickTime = -1;
};

// `hovered` holds the entered object and those of its ancestors that were sent enter. `hasLast` is
// false until the first frame has stored a position, and `selecting` is true while select and
// deselect handlers run.
struct PointerState {
    Ref<GameObject> enter;
    std::vector<Ref<GameObject>> hovered;
    Vector2 last;
    bool hasLast = false;
    ButtonState buttons[3];
    Ref<GameObject> selected;
    bool selecting = false;
};

PointerState& P() {
    static PointerState s;
    return s;
}

// A graphic that may be hit. `depth` numbers graphics in the order the hierarchy is walked, so of
// two in equal canvases the later one is in front.
struct Candidate {
    Graphic* graphic;
    bool overlay;
    int order;
    int depth;
};

// The walk starts at the parent, so a mask does not clip the graphic on its own object. Each
// enabled mask above must contain the point.
bool InsideMasks(const Transform* t, Vector2 p) {
    for (const Transform* a = t->parent(); a; a = a->parent()) {
        GameObject* go = a->gameObject();
        auto* m = go->GetComponent<Mask>();
        auto* r = go->GetComponent<RectMask2D>();
        bool clips = (m && m->enabled()) || (r && r->enabled());
        auto* rt = dynamic_cast<const RectTransform*>(a);
        if (clips && rt && !RectTransformUtility::RectangleContainsScreenPoint(rt, p)) return false;
    }
    return true;
}

// Walks parents before children and lists graphics only once a canvas has been met on the way
// down. `depth` is passed by reference and keeps counting across siblings, roots and scenes.
void Collect(GameObject* go, Canvas* root, int order, std::vector<Candidate>& out, int& depth) {
    if (!go->activeInHierarchy()) return;
    if (auto* c = go->GetComponent<Canvas>()) {
        if (!c->enabled()) return;  // a disabled canvas hides everything under it
        auto* gr = go->GetComponent<GraphicRaycaster>();
        // A disabled raycaster takes its whole subtree out of the hit test; a canvas with no
        // raycaster still takes part.
        if (gr && !gr->enabled()) return;
        if (!root) {
            if (c->renderMode == RenderMode::WorldSpace) return;
            root = c;
            order = c->sortingOrder;
        } else if (c->overrideSorting) {
            // A nested canvas changes only the order of its subtree; whether it counts as overlay
            // still comes from the root canvas.
            order = c->sortingOrder;
        }
    }
    if (root)
        for (Graphic* g : go->GetComponents<Graphic>())
            if (g->enabled() && g->raycastTarget)
                out.push_back({g, root->renderMode == RenderMode::ScreenSpaceOverlay, order, depth++});
    for (Transform* child : go->transform()->children())
        Collect(child->gameObject(), root, order, out, depth);
}

// Copies the button's state into the event as it is now. The event does not follow later changes,
// so callers fill it again after changing the button and before the next handler.
void Fill(PointerEventData& e, const ButtonState& b, int button, Vector2 pos, Vector2 delta,
          const RaycastResult& current) {
    auto& s = P();
    e.position = pos;
    e.delta = delta;
    e.pressPosition = b.pressPosition;
    e.button = static_cast<PointerEventData::InputButton>(button);
    e.pointerId = -1;
    e.clickCount = b.clickCount;
    e.clickTime = b.clickTime;
    e.dragging = b.dragging;
    e.eligibleForClick = b.eligibleForClick;
    e.pointerEnter = s.enter.get();
    e.pointerPress = b.press.get();
    e.rawPointerPress = b.rawPress.get();
    e.pointerDrag = b.drag.get();
    e.pointerCurrentRaycast = current;
    e.pointerPressRaycast = b.pressRaycast;
}

void Exit(GameObject* go, PointerEventData& e) {
    ExecuteEvents::Execute<IPointerExitHandler>(go, e, &IPointerExitHandler::OnPointerExit, "OnPointerExit");
}
void Enter(GameObject* go, PointerEventData& e) {
    ExecuteEvents::Execute<IPointerEnterHandler>(go, e, &IPointerEnterHandler::OnPointerEnter,
                                                 "OnPointerEnter");
}

// Sends exit to the objects the pointer left and enter to those it came over, keeping the
// common ancestors hovered.
void HandleEnterExit(GameObject* newEnter, PointerEventData& e) {
    auto& s = P();
    GameObject* old = s.enter.get();
    std::erase_if(s.hovered, [](const Ref<GameObject>& r) { return !r; });
    if (!newEnter || !old) {
        // The handlers run over a copy, with the stored hover state already empty.
        auto hovered = s.hovered;
        s.hovered.clear();
        s.enter.reset();
        for (auto& h : hovered)
            if (GameObject* g = h.get()) Exit(g, e);
        if (!newEnter) return;
    } else if (old == newEnter) {
        return;
    }
    // The nearest object that holds both the old and the new target. Moving from one button to
    // another in the same panel sends exit to the first and enter to the second, while the panel
    // gets neither. Moving from a child to its own parent sends only the child's exit.
    Transform* common = nullptr;
    if (GameObject* o = s.enter.get())
        for (Transform* t = o->transform(); t && !common; t = t->parent())
            if (newEnter->transform() == t || newEnter->transform()->IsChildOf(t)) common = t;
    if (GameObject* o = s.enter.get())
        for (Transform* t = o->transform(); t && t != common; t = t->parent()) {
            GameObject* g = t->gameObject();
            std::erase_if(s.hovered, [&](const Ref<GameObject>& r) { return r.get() == g; });
            Exit(g, e);
        }
    s.enter = Ref<GameObject>(newEnter);
    e.pointerEnter = newEnter;
    // Enter goes from the innermost object outward and stops below the common ancestor, which is
    // still hovered.
    for (Transform* t = newEnter->transform(); t && t != common; t = t->parent()) {
        s.hovered.emplace_back(t->gameObject());
        Enter(t->gameObject(), e);
    }
}

void ProcessPress(int button, bool pressed, bool released, GameObject* cur, const RaycastResult& hit,
                  Vector2 pos, Vector2 delta) {
    auto& s = P();
    ButtonState& b = s.buttons[button];
    PointerEventData e(EventSystem::current.get());
    // Both flags can be set in one frame; the press is then handled in full before the release, so
    // a quick click is not lost.
    if (pressed) {
        b.eligibleForClick = true;
        b.dragging = false;
        b.pressPosition = pos;
        b.pressRaycast = hit;
        // Pressing somewhere else takes the selection away.
        if (button == 0 && ExecuteEvents::GetEventHandler<ISelectHandler>(cur) != UiInputSystem::Selected())
            UiInputSystem::SetSelected(nullptr);
        Fill(e, b, button, pos, {}, hit);
        GameObject* pressedGo = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            cur, e, &IPointerDownHandler::OnPointerDown, "OnPointerDown");
        // Without a handler for pointer down, the click handler counts as pressed, so the release
        // can still click it.
        if (!pressedGo) pressedGo = ExecuteEvents::GetEventHandler<IPointerClickHandler>(cur);
        float now = Time::unscaledTime;
        // Two presses on the same object 0.2 s apart give a count of 2; at 0.4 s the count starts
        // again at 1. Unscaled time keeps this independent of the game's time scale.
        if (pressedGo && pressedGo == b.lastPress.get() && now - b.clickTime < 0.3f)
            ++b.clickCount;
        else
            b.clickCount = 1;
        b.clickTime = now;
        b.press = Ref<GameObject>(pressedGo);
        b.lastPress = b.press;
        b.rawPress = Ref<GameObject>(cur);
        // Chosen once at the press, so the drag stays with this object when the pointer leaves it.
        b.drag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(cur));
    }
    if (released) {
        Fill(e, b, button, pos, delta, hit);
        if (GameObject* p = b.press.get())
            ExecuteEvents::Execute<IPointerUpHandler>(p, e, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(cur);
        // Read again, because the pointer up handler may have destroyed the object.
        GameObject* p = b.press.get();
        // A click needs the release to find the same click handler that took the press.
        // ProcessDrag clears the press when another object is dragged, so pressing a button inside
        // a scroll view and dragging the view does not click the button.
        if (p && p == clickHandler && b.eligibleForClick) {
            Fill(e, b, button, pos, delta, hit);
            ExecuteEvents::Execute<IPointerClickHandler>(p, e, &IPointerClickHandler::OnPointerClick,
                                                         "OnPointerClick");
        } else if (b.drag && b.dragging) {
            // The drop goes to whatever is under the pointer, before the dragged object gets its
            // end of drag below.
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(cur, e, &IDropHandler::OnDrop, "OnDrop");
        }
        b.eligibleForClick = false;
        b.press.reset();
        b.rawPress.reset();
        // Only a drag that passed the threshold was begun, so only such a drag is ended.
        if (GameObject* d = b.drag.get(); d && b.dragging) {
            Fill(e, b, button, pos, delta, hit);
            ExecuteEvents::Execute<IEndDragHandler>(d, e, &IEndDragHandler::OnEndDrag, "OnEndDrag");
        }
        b.dragging = false;
        b.drag.reset();
    }
}

void ProcessDrag(int button, const RaycastResult& hit, Vector2 pos, Vector2 delta) {
    ButtonState& b = P().buttons[button];
    GameObject* d = b.drag.get();
    // A held but resting pointer sends no drag events, even in the middle of a drag.
    if (!d || (delta.x == 0 && delta.y == 0)) return;
    PointerEventData e(EventSystem::current.get());
    if (!b.dragging) {
        Vector2 moved = pos - b.pressPosition;
        float threshold = static_cast<float>(UiInputSystem::DragThreshold());
        // Squares are compared, which saves a root. With a threshold of 10, a move of (6, 8) gives
        // 100 against 100 and starts the drag. The distance is taken from the press position, so
        // slow movement adds up over frames.
        if (moved.x * moved.x + moved.y * moved.y < threshold * threshold) return;
        Fill(e, b, button, pos, delta, hit);
        ExecuteEvents::Execute<IBeginDragHandler>(d, e, &IBeginDragHandler::OnBeginDrag, "OnBeginDrag");
        // Set after the begin event, which therefore still reports dragging as false; the OnDrag
        // sent in the same frame reports true.
        b.dragging = true;
    }
    // A drag takes the press away from a control that is not the one dragged.
    if (GameObject* p = b.press.get(); p && p != b.drag.get()) {
        // The control gets its pointer up now so that it does not stay pressed; with `press`
        // cleared, the real release sends it neither up nor click.
        Fill(e, b, button, pos, delta, hit);
        ExecuteEvents::Execute<IPointerUpHandler>(p, e, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
        b.eligibleForClick = false;
        b.press.reset();
        b.rawPress.reset();
    }
    // Read again, because the handlers above may have destroyed the dragged object.
    if (GameObject* dd = b.drag.get()) {
        Fill(e, b, button, pos, delta, hit);
        ExecuteEvents::Execute<IDragHandler>(dd, e, &IDragHandler::OnDrag, "OnDrag");
    }
}

void ProcessKeyboard() {
    GameObject* sel = UiInputSystem::Selected();
    InputField* field = sel ? sel->GetComponent<InputField>() : nullptr;
    // Typed text goes only to an input field that is both selected and focused.
    if (!field || !field->isFocused()) return;
    std::string chars = Input::inputString;
    // A key press may come without its character in inputString. The character is added only when
    // missing, so one press is not handled twice.
    if (Input::GetKeyDown(KeyCode::Backspace) && chars.find('\b') == std::string::npos) chars += '\b';
    if ((Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) &&
        chars.find('\n') == std::string::npos && chars.find('\r') == std::string::npos)
        chars += '\n';
    // Handling a character may destroy the field, so the reference is checked before each one.
    Ref<InputField> keep(field);
    for (char c : chars) {
        if (!keep) break;
        World::Guard(field, "input field", [&] { field->ProcessTypedChar(c); });
    }
}

void ApplyScalers() {
    auto scalers = CanvasScaler::Enabled();  // a scaler may switch itself off while handling
    for (CanvasScaler* s : scalers) s->Handle();
}

}  // namespace

// The state is static and outlives an instance; without this reset a new system would start with
// the hover and selection of the one before.
UiInputSystem::UiInputSystem() { P() = PointerState(); }
UiInputSystem::~UiInputSystem() {
    P() = PointerState();
    EventSystem::current.reset();
}

// A negative setting counts as 0, where any movement starts a drag.
int UiInputSystem::DragThreshold() {
    EventSystem* es = EventSystem::current.get();
    return es ? std::max(0, es->pixelDragThreshold) : 10;
}

// Fills `results` with the front graphic first, and leaves it empty when there is no world. The
// persistent scene is collected last, so its graphics have the highest depths and win when overlay
// and order are equal.
void UiInputSystem::Raycast(Vector2 p, std::vector<RaycastResult>& results) {
    results.clear();
    World* w = World::CurrentOrNull();
    if (!w) return;
    std::vector<Candidate> all;
    int depth = 0;
    auto visit = [&](const Scene& s) {
        for (GameObject* root : s.roots) Collect(root, nullptr, 0, all, depth);
    };
    for (auto& s : w->Scenes()) visit(*s);
    visit(w->PersistentScene());
    std::vector<Candidate> hits;
    for (auto& c : all) {
        RectTransform* rt = c.graphic->rectTransform();
        if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(rt, p)) continue;
        if (!InsideMasks(rt, p) || !CanvasGroup::AllowsRaycasts(rt)) continue;
        hits.push_back(c);
    }
    // Overlay canvases come first whatever their order: an overlay at order 0 beats another canvas
    // at order 5. After that the higher sorting order wins, then the graphic met later in the
    // walk.
    std::stable_sort(hits.begin(), hits.end(), [](const Candidate& a, const Candidate& b) {
        if (a.overlay != b.overlay) return a.overlay;
        if (a.order != b.order) return a.order > b.order;
        return a.depth > b.depth;
    });
    for (size_t i = 0; i < hits.size(); ++i) {
        RaycastResult r;
        r.gameObject = hits[i].graphic->gameObject();
        r.index = static_cast<int>(i);
        r.depth = hits[i].depth;
        r.sortingOrder = hits[i].order;
        r.screenPosition = p;
        results.push_back(r);
    }
}

void UiInputSystem::AfterLateUpdate() { HorizontalOrVerticalLayoutGroup::ApplyAll(); }

GameObject* UiInputSystem::Selected() { return P().selected.get(); }
bool UiInputSystem::Selecting() { return P().selecting; }

void UiInputSystem::SetSelected(GameObject* go) {
    auto& s = P();
    if (s.selecting) return;  // a select handler selecting again would loop
    GameObject* old = s.selected.get();
    if (old == go) return;
    s.selecting = true;
    PointerEventData e(EventSystem::current.get());
    // Stored before the handlers run, so both OnDeselect and OnSelect already find the new object
    // through Selected().
    s.selected = Ref<GameObject>(go);
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, e, &IDeselectHandler::OnDeselect, "OnDeselect");
    if (go) ExecuteEvents::Execute<ISelectHandler>(go, e, &ISelectHandler::OnSelect, "OnSelect");
    s.selecting = false;
}

void UiInputSystem::FrameStart() {
    HeadlessInput::BeginFrame(Time::frameCount, Time::unscaledDeltaTime);
    ApplyScalers();
    auto& s = P();
    Vector2 pos{Input::mousePosition.x, Input::mousePosition.y};
    // The first frame has no earlier position, so its delta is zero and the pointer's starting
    // place does not count as a move.
    Vector2 delta = s.hasLast ? pos - s.last : Vector2{};
    bool first = !s.hasLast;
    s.last = pos;
    s.hasLast = true;

    // A resting pointer with no button, wheel or touch needs no new hit test; scenes with many
    // objects would pay for one every frame otherwise.
    bool buttonsBusy = false;
    for (int b = 0; b < 3; ++b)
        buttonsBusy = buttonsBusy || Input::GetMouseButton(b) || Input::GetMouseButtonDown(b) ||
                      Input::GetMouseButtonUp(b);
    bool scrolled = Input::mouseScrollDelta.x != 0 || Input::mouseScrollDelta.y != 0;
    // The first frame is tested even with a resting pointer, so an element already under it gets
    // its enter event. Typing needs no hit test and is handled on either path.
    if (!first && delta == Vector2{} && !buttonsBusy && !scrolled && Input::touchCount == 0) {
        ProcessKeyboard();
        return;
    }

    // Code run between frames may have changed a group; hit what the frame will show.
    HorizontalOrVerticalLayoutGroup::ApplyAll();
    std::vector<RaycastResult> hits;
    Raycast(pos, hits);
    RaycastResult hit = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* cur = hit.gameObject;
    // Handlers called below may destroy the object that was hit; the later steps then get null and
    // not a stale pointer.
    Ref<GameObject> curRef(cur);

    // Enter before press, so a pointer that jumps onto an element is over it when it presses.
    PointerEventData e(EventSystem::current.get());
    Fill(e, s.buttons[0], 0, pos, delta, hit);
    HandleEnterExit(curRef.get(), e);
    for (int b = 0; b < 3; ++b) {
        bool down = Input::GetMouseButtonDown(b), up = Input::GetMouseButtonUp(b);
        if (down || up) ProcessPress(b, down, up, curRef.get(), hit, pos, delta);
    }
    // Runs after the presses, so a button pressed in this frame is measured from its new press
    // position: the distance is zero, and a jump onto an element does not start a drag while the
    // threshold is above 0.
    for (int b = 0; b < 3; ++b)
        if (Input::GetMouseButton(b)) ProcessDrag(b, hit, pos, delta);
    if (Input::mouseScrollDelta.x != 0 || Input::mouseScrollDelta.y != 0) {
        PointerEventData se(EventSystem::current.get());
        Fill(se, s.buttons[0], 0, pos, delta, hit);
        se.scrollDelta = Input::mouseScrollDelta;
        // The event climbs from the hit object to a scroll handler, so the wheel over a button
        // inside a scroll view still scrolls the view.
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(curRef.get(), se, &IScrollHandler::OnScroll,
                                                        "OnScroll");
    }
    ProcessKeyboard();
}

}  // namespace engine
