#pragma once
// The test tab: a sorting quiz of thirteen cards of everyday situations and two areas, contact and
// non-contact forces. The student drags each card into a slot of the area it belongs to and presses
// Submit; a dialog says whether every placed card is in its right area, and a wrong answer can be
// followed by the answer panel. The bench's reset throws the board away; a fresh one comes on the
// next frame.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "experiments/physics/forces/LabFrame.h"

namespace engine {
class Text;
}

namespace forces {

class SceneHandler;

// Keeps a board under the quiz holder: a fresh copy of the template whenever the holder is empty.
class QuizController : public Lab::Thin<QuizController, engine::Behaviour, "QuizController"> {
  public:
    engine::Ref<SceneHandler> sceneHandler;
    engine::Ref<engine::GameObject> gameObject_1;  // the board's pose
    void Update() override;
};

// The answer of a placed set: every placed card in its right area (and at least one placed).
enum class QuizVerdict { NothingPlaced, AllRight, SomeWrong };
QuizVerdict Score(const std::vector<std::string>& contact, const std::vector<std::string>& noncontact);

class Inventory : public Lab::Thin<Inventory, engine::Behaviour, "Inventory"> {
  public:
    static inline const std::vector<std::string> kContact{
        "Throw a ball", "kick a ball", "Man walking a dog", "Tug of war", "Punching bag", "3 boys playing football",
        "Swing"};
    static inline const std::vector<std::string> kNonContact{
        "Water drops from a tap", "Leaf falling from tree", "Pole Vault", "High jamp", "Comb attracting pieces of paper",
        "Maglev train"};
    std::vector<std::string> contactforce, noncontactforce;
    engine::Ref<engine::GameObject> slots, slots_noncontact;
    std::vector<std::string> contactforcearrayList, noncontactforcearrayList1;
    int contactforce_c = 0, contactforce_s = 0, noncontactforce_c1 = 0, noncontactforce_s1 = 0;
    std::string item_1;
    engine::Ref<engine::GameObject> Dialogbox, DialogboxCorrect, DialogboxCorrect1, Dialogboxanswer;
    engine::Ref<engine::Text> buttontext;

    void Awake() override;
    void Start() override;
    // Collects the cards in the two areas' slots.
    void HasChanged();
    void Button_submit();
    void Button_viewanswer();
    void Button_cancel();
    void Button_Close();
    void OnRestart_Click() {}
    void Button_String(const std::string& msg);
    // A card not placed yet put into the first free slot of its right area (the tour's Show me);
    // false when every card is placed or its area is full.
    bool PlaceOneRight();
};

// A drop target for one card.
class Slot : public Lab::Thin<Slot, engine::Behaviour, "Slot">, public engine::IDropHandler {
  public:
    engine::GameObject* item() const;
    void OnDrop(engine::PointerEventData& eventData) override;
    // Takes the card when the slot is empty: centred in it, and the areas collected again.
    bool Take(engine::GameObject* card);
};

// A card the student drags: it travels on the drag layer, a slot may take it; else it goes back.
class DragHandeler1 : public Lab::Thin<DragHandeler1, engine::Behaviour, "DragHandeler1">,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler {
  public:
    static inline engine::Ref<engine::GameObject> itemBeingDragged;
    engine::Vector3 startPosition;
    engine::Ref<engine::Transform> startParent;
    engine::Ref<engine::GameObject> _test_gameObject;  // the drag layer (the board's area)
    engine::Ref<engine::GameObject> myCanvas;
    engine::Vector3 vector3;
    engine::Ref<engine::GameObject> DisplayMesssage;
    engine::Ref<engine::Text> DisplayMesssageTitle;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
};

}  // namespace forces
