#pragma once
// The periodic-table jigsaw: element pieces lie in a tray at 40 % of their size, a question names
// one element, and the student drags its piece onto its place in an empty table. The asked piece
// dropped on its own place snaps in at full size and stays; any other drop sends a piece back to
// the tray. When no piece is left, the completion panel shows 5 s later.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "experiments/chemistry/periodic_table/LabFrame.h"

namespace engine {
class Text;
}

namespace PeriodicTable {

// One piece of the jigsaw: its name (also its slot's and its tray marker's), its object and slot,
// and the question asked while it is the one to place.
struct JigsawPiece {
    std::string dragableName;
    engine::Ref<engine::GameObject> dragableObj;
    engine::Ref<engine::GameObject> slotObj;
    std::string Question;
};

class JigsawPeriodicTable : public Lab::Thin<JigsawPeriodicTable, engine::Behaviour, "JigsawPeriodicTable"> {
  public:
    std::vector<JigsawPiece> DragablePieces;
    std::vector<JigsawPiece> tempDragablePieces;
    std::vector<engine::Ref<engine::GameObject>> dragableInitialPositions;
    engine::Ref<engine::GameObject> completeObject;
    engine::Ref<engine::Text> questiontext;
    std::string questionName;

    void Start() override;
    void FetchQuestion(int questionNum);
    void GenerateRandomNumberQuestion();
    void ResetJigsaw();
    // The tray marker named like the piece, or none.
    engine::GameObject* TrayMarker(const std::string& name) const;
    // A piece reached its slot: locked there when it is the asked one.
    void PieceOnSlot(class movepiece& piece, engine::GameObject* slot);
    // Seeds the order of the questions (tests).
    static void Seed(unsigned seed);

  private:
    engine::Routine Waittoload(float f);
};

class movepiece : public Lab::Thin<movepiece, engine::Behaviour, "movepiece">,
                  public engine::IPointerClickHandler,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
  public:
    std::string pieceStatus = "free";
    engine::Vector2 initialPos;
    engine::Vector2 initialSize;

    void Start() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void ReturnToInitialPosition();
    // Back to the tray at its first place and size, free.
    void PutBack();
    void Lock(engine::GameObject* slot);

  private:
    bool started_ = false;
};

}  // namespace PeriodicTable
