/*
 * Runs the jigsaw as a loop of question, drag and lock. A random pick among the pieces still
 * unplaced sets `questionName`; dragging moves a piece with the pointer and tests it against its
 * own slot; a match locks it, takes it off `DragablePieces` and picks the next question.
 * `tempDragablePieces` keeps the full list for the slot test and for a reset, so `Start` must have
 * copied it before a piece can lock or the game can begin again.
 */
#include "experiments/chemistry/periodic_table/JigsawPeriodicTable.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/periodic_table/UIManager.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace PeriodicTable {

namespace {

// One engine is shared by all questions and kept between calls, so `Seed` fixes the whole sequence
// of picks that follows it.
std::mt19937& QuestionRandom() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}

// Pieces, slots and tray markers lie on one board, anchored at its centre: a piece's place is its
// anchored position there.
engine::RectTransform* Rect(engine::GameObject* go) {
    return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}

}  // namespace

void JigsawPeriodicTable::Seed(unsigned seed) { QuestionRandom().seed(seed); }

void JigsawPeriodicTable::Start() {
    engine::Log::Info("instruction mode off ");
    GenerateRandomNumberQuestion();
    // The full set is copied before a piece can be erased; the call above only reads the list.
    tempDragablePieces = DragablePieces;
}

void JigsawPeriodicTable::FetchQuestion(int questionNum) {
    if (questionNum < 0 || questionNum >= static_cast<int>(DragablePieces.size())) return;
    const JigsawPiece& p = DragablePieces[static_cast<size_t>(questionNum)];
    kit::SetText(questiontext.get(), p.Question);
    questionName = p.dragableName;
}

void JigsawPeriodicTable::GenerateRandomNumberQuestion() {
    // With no piece left there is nothing to draw: the cleared name matches no named piece, and
    // the return keeps the pick below from a range of 0 to -1, which the distribution does not
    // allow.
    if (DragablePieces.empty()) {
        questionName.clear();
        kit::SetText(questiontext.get(), "");
        StartCoroutine(Waittoload(5));
        return;
    }
    // Both ends are inclusive, so 10 pieces give indexes 0 to 9.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(DragablePieces.size()) - 1);
    FetchQuestion(pick(QuestionRandom()));
}

engine::Routine JigsawPeriodicTable::Waittoload(float f) {
    co_await engine::WaitForSeconds(f);
    kit::Show(completeObject.get(), true);
}

void JigsawPeriodicTable::ResetJigsaw() {
    DragablePieces.clear();
    // Placed pieces are gone from `DragablePieces`, so the walk goes over the full copy to bring
    // them back too.
    for (const JigsawPiece& p : tempDragablePieces)
        if (p.dragableObj)
            if (auto* piece = p.dragableObj->GetComponent<movepiece>()) piece->PutBack();
    DragablePieces = tempDragablePieces;
    kit::Show(completeObject.get(), false);
    GenerateRandomNumberQuestion();
}

engine::GameObject* JigsawPeriodicTable::TrayMarker(const std::string& name) const {
    for (const auto& m : dragableInitialPositions)
        if (m && m->name == name) return m.get();
    return nullptr;
}

void JigsawPeriodicTable::PieceOnSlot(movepiece& piece, engine::GameObject* slot) {
    const std::string& name = piece.gameObject()->name;
    // Piece, slot and question must all carry the same name, and a locked piece is not counted a
    // second time.
    if (!slot || slot->name != name || questionName != name || piece.pieceStatus == "locked") return;
    piece.Lock(slot);
    auto it = std::find_if(DragablePieces.begin(), DragablePieces.end(),
                           [&](const JigsawPiece& p) { return p.dragableName == slot->name; });
    if (it != DragablePieces.end()) DragablePieces.erase(it);
    // Runs after the erase, so the piece just placed is not asked again and placing the last one
    // takes the empty branch.
    GenerateRandomNumberQuestion();
    UIManager::CardDone(kPieceCard);
}

void movepiece::Start() {
    // `PutBack` calls this too, and a second pass would take the shrunken scale for the full one:
    // 1 becomes 0.4, then 0.16.
    if (started_) return;
    started_ = true;
    auto* rt = Rect(gameObject());
    if (!rt) return;
    initialPos = rt->anchoredPosition;
    initialSize = {rt->localScale.x, rt->localScale.y};
    rt->localScale = {initialSize.x / 2.5f, initialSize.y / 2.5f, 0};
}

void movepiece::OnPointerClick(engine::PointerEventData&) {
    engine::Log::Info(gameObject()->name + " Game Object Clicked!");
}

void movepiece::OnBeginDrag(engine::PointerEventData&) {}

void movepiece::OnDrag(engine::PointerEventData& eventData) {
    if (pieceStatus == "locked") return;
    auto* rt = Rect(gameObject());
    auto* board = rt ? rt->parent() : nullptr;
    engine::Vector2 local;
    if (!board || !engine::RectTransformUtility::ScreenToLocal(board, eventData.position, local)) return;
    rt->anchoredPosition = local;
    // Reaching its own place is what the slot's trigger reports: the piece's centre inside it.
    auto* jigsaw = JigsawPeriodicTable::instance.get();
    if (!jigsaw) return;
    for (const JigsawPiece& p : jigsaw->tempDragablePieces) {
        auto* slot = Rect(p.slotObj.get());
        if (!slot || p.slotObj->name != gameObject()->name) continue;
        // Half the slot's size after scaling: a width of 100 at scale 0.5 accepts the pointer up
        // to 25 either side of the slot's anchored position, edges included. A hit locks the piece
        // mid-drag, without waiting for the release.
        const engine::Vector2 half{slot->sizeDelta.x * slot->localScale.x / 2, slot->sizeDelta.y * slot->localScale.y / 2};
        if (std::abs(local.x - slot->anchoredPosition.x) <= half.x && std::abs(local.y - slot->anchoredPosition.y) <= half.y)
            jigsaw->PieceOnSlot(*this, p.slotObj.get());
        break;
    }
}

void movepiece::OnEndDrag(engine::PointerEventData&) { ReturnToInitialPosition(); }

void movepiece::ReturnToInitialPosition() {
    // A piece locked during the drag stays on its slot when the release arrives.
    if (pieceStatus == "locked") return;
    auto* jigsaw = JigsawPeriodicTable::instance.get();
    auto* marker = Rect(jigsaw ? jigsaw->TrayMarker(gameObject()->name) : nullptr);
    if (auto* rt = Rect(gameObject()); rt && marker) rt->anchoredPosition = marker->anchoredPosition;
}

void movepiece::PutBack() {
    // A piece not yet started has no saved place or size to go back to, so they are taken first;
    // for a started one this does nothing.
    Start();
    auto* rt = Rect(gameObject());
    if (!rt) return;
    rt->anchoredPosition = initialPos;
    rt->localScale = {initialSize.x / 2.5f, initialSize.y / 2.5f, 0};
    pieceStatus = "free";
}

void movepiece::Lock(engine::GameObject* slot) {
    auto* rt = Rect(gameObject());
    auto* s = Rect(slot);
    if (!rt || !s) return;
    rt->anchoredPosition = s->anchoredPosition;
    pieceStatus = "locked";
    rt->localScale = {initialSize.x, initialSize.y, 0};
}

}  // namespace PeriodicTable
