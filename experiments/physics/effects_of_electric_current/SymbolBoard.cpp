/*
 * Handles two boards worked by tapping: one where components are moved onto places and compared
 * with an expected list, and one where symbols are drawn on places and checked for repeats.
 * BoardPiece receives the tap, climbs to the nearest controller and calls oneClick to choose
 * something or leftImage to put the choice on a place. Both controllers hold the choice in
 * currentButton and keep one entry per place, empty while nothing is there. Submitting colours the
 * marks of the places from those entries.
 */
#include "experiments/physics/effects_of_electric_current/SymbolBoard.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/effects_of_electric_current/ExperimentObject.h"

namespace effects_of_electric_current {

namespace {
// kEmpty and kFilled are the same white and differ only in alpha, 0.5 against 1.
const engine::Color kEmpty{1, 1, 1, 0.5f}, kFilled{1, 1, 1, 1}, kRight{0.2f, 0.75f, 0.3f, 1},
    kWrong{0.85f, 0.15f, 0.12f, 1};
}  // namespace

// Gives one answer for each expected name, and anything placed beyond that is ignored. An empty
// place is never right, even if the expected name is empty too. With {"Cell", "", "Bulb"} placed
// and {"Cell", "Key", "Key"} expected the result is true, false, false.
std::vector<bool> MatchPlaces(const std::vector<std::string>& placed, const std::vector<std::string>& expected) {
    std::vector<bool> out(expected.size(), false);
    for (size_t i = 0; i < expected.size(); ++i)
        out[i] = i < placed.size() && !placed[i].empty() && placed[i] == expected[i];
    return out;
}

engine::GameObject* TouchReplace::Bench() const { return BenchOf(this); }

void TouchReplace::OnEnable() {
    currentButton.clear();
    placed_.assign(places.size(), "");
    marks_.clear();
    // The home positions belong to the bench copy in use, so they are dropped here and read again
    // at the first tap.
    homes_.clear();
    fresh_ = true;
    kit::Show(panel, true);
    if (SubmitButton) SubmitButton->interactable = true;
}

void TouchReplace::OnDisable() { kit::Show(panel, false); }

// Outlines the piece and raises it, or undoes both. The height is worked out from the stored home
// and not from the present position, so lifting twice does not raise it twice: a home y of 1 with
// a lift of 0.2 gives 1.2 both times.
void TouchReplace::Lifted(const std::string& piece, bool on) {
    engine::GameObject* bench = Bench();
    engine::GameObject* go = bench ? kit::BelowIfAny(bench, piece) : nullptr;
    if (!go) return;
    kit::SetOutlineOrFirstChild(go, on);
    auto it = std::find(pieces.begin(), pieces.end(), piece);
    // A piece that stands on a place changes its outline only; moving it to its home would take it
    // off the place.
    const bool onPalette = std::find(placed_.begin(), placed_.end(), piece) == placed_.end();
    if (it == pieces.end() || !onPalette) return;
    engine::Vector3 p = homes_[it - pieces.begin()];
    if (on) p.y += lift;
    go->transform()->localPosition = p;
}

// Puts a piece back on the palette even while placed_ still lists it, which Lifted would refuse to
// do. placed_ is not changed here, so the caller has to clear or overwrite the entry itself.
void TouchReplace::Home(const std::string& piece) {
    engine::GameObject* bench = Bench();
    auto it = std::find(pieces.begin(), pieces.end(), piece);
    engine::GameObject* go = bench ? kit::BelowIfAny(bench, piece) : nullptr;
    if (!go || it == pieces.end()) return;
    go->transform()->localPosition = homes_[it - pieces.begin()];
    kit::SetOutlineOrFirstChild(go, false);
}

// The index is not checked here, so callers must pass one that lies within `places`. The object
// coloured is the place's name with "Mark" added, "P1Mark" for "P1".
void TouchReplace::Mark(int place, engine::Color c) {
    engine::GameObject* bench = Bench();
    engine::GameObject* go = bench ? kit::BelowIfAny(bench, places[place] + "Mark") : nullptr;
    if (auto* r = go ? go->GetComponent<engine::MeshRenderer>() : nullptr) r->material()->set_color(c);
}

void TouchReplace::oneClick(const std::string& piece) {
    engine::GameObject* bench = Bench();
    if (!bench) return;
    if (fresh_) {
        // The palette's places, read once the bench copy is up.
        fresh_ = false;
        for (const std::string& p : pieces) {
            engine::GameObject* go = kit::BelowIfAny(bench, p);
            // A piece that is not found still gets an entry, because homes_ is read with the
            // piece's index in `pieces` and a gap would shift all that follow.
            homes_.push_back(go ? go->transform()->localPosition : engine::Vector3{});
        }
    }
    if (std::find(pieces.begin(), pieces.end(), piece) == pieces.end()) return;
    // A component already on a place is taken off it, back to the palette, and chosen.
    if (auto at = std::find(placed_.begin(), placed_.end(), piece); at != placed_.end()) {
        at->clear();
        Mark(static_cast<int>(at - placed_.begin()), kEmpty);
        Home(piece);
    }
    if (!currentButton.empty()) Lifted(currentButton, false);
    // Choosing the same piece again puts it down. Tapping A and then B lowers A and raises B;
    // tapping A twice leaves nothing chosen.
    if (currentButton == piece) {
        currentButton.clear();
        return;
    }
    currentButton = piece;
    Lifted(piece, true);
}

// Puts the chosen piece on a place and ends the choice. Without a chosen piece, or with an index
// outside `places`, nothing happens.
void TouchReplace::leftImage(int place) {
    engine::GameObject* bench = Bench();
    if (!bench || currentButton.empty() || place < 0 || place >= static_cast<int>(places.size())) return;
    // The component there goes back to the palette.
    if (!placed_[place].empty()) Home(placed_[place]);
    const std::string piece = currentButton;
    // Lowered while placed_ does not list it yet; once listed, Lifted would leave its position
    // alone.
    Lifted(piece, false);
    placed_[place] = piece;
    if (engine::GameObject* go = kit::BelowIfAny(bench, piece))
        if (engine::GameObject* spot = kit::BelowIfAny(bench, places[place])) {
            go->transform()->SetPosition(spot->transform()->position());
            kit::SetOutlineOrFirstChild(go, false);
        }
    Mark(place, kFilled);
    currentButton.clear();
}

// Right pieces stay where they are and wrong ones go home, so the student only has to refill the
// wrong places. Those keep the wrong colour until a piece is put there or the board is reset. The
// loop uses the same index for marks_, placed_ and `places`, so `rightimage` must not be longer
// than `places`.
void TouchReplace::submit() {
    marks_ = MatchPlaces(placed_, rightimage);
    const bool all = std::all_of(marks_.begin(), marks_.end(), [](bool b) { return b; });
    if (all) engine::Log::Info("true");
    for (size_t i = 0; i < marks_.size(); ++i) {
        Mark(static_cast<int>(i), marks_[i] ? kRight : kWrong);
        if (marks_[i]) continue;
        engine::Log::Info(std::to_string(i));
        // A wrong component goes back to the palette; an empty place is wrong and gives nothing.
        if (!placed_[i].empty()) {
            Home(placed_[i]);
            placed_[i].clear();
        }
    }
    if (!currentButton.empty()) Lifted(currentButton, false);
    currentButton.clear();
    // The tour hears of the board only when no place is wrong.
    if (all)
        if (auto* seq = gameObject()->GetComponent<ExperimentObject>()) seq->TourPoint("AllRight");
}

void TouchReplace::Reset() {
    for (size_t i = 0; i < placed_.size(); ++i) {
        // Home needs the name, so it runs before the entry is cleared.
        if (!placed_[i].empty()) Home(placed_[i]);
        placed_[i].clear();
        Mark(static_cast<int>(i), kEmpty);
    }
    marks_.clear();
    if (!currentButton.empty()) Lifted(currentButton, false);
    currentButton.clear();
}

// The chosen component, lifted, is drawn over part of the place behind it: a tap there is meant
// for the place, which the student saw before the component rose into it.
int BoardPiece::PlaceBehind() const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return -1;
    const engine::Ray ray = cam->ScreenPointToRay(engine::Input::mousePosition);
    // Hits on pieces, whose `place` is negative, are passed over, the lifted piece itself among
    // them. With no place under the pointer the answer is -1.
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray))
        if (auto* other = hit.collider ? hit.collider->gameObject()->GetComponent<BoardPiece>() : nullptr)
            if (other->place >= 0) return other->place;
    return -1;
}

void BoardPiece::OnMouseDown() {
    static const std::string kTile = "Tile_";
    for (engine::Transform* t = transform(); t; t = t->parent()) {
        if (auto* board = t->gameObject()->GetComponent<TouchReplace>()) {
            // Only a tap on the piece already chosen looks behind it. If a place is there the
            // piece goes onto it; if not, the tap reaches oneClick, which puts the piece down.
            const int behind = place < 0 && gameObject()->name == board->currentButton ? PlaceBehind() : -1;
            if (place >= 0)
                board->leftImage(place);
            else if (behind >= 0)
                board->leftImage(behind);
            else
                board->oneClick(gameObject()->name);
            return;
        }
        if (auto* layout = t->gameObject()->GetComponent<imageClick>()) {
            // A tile's symbol is its object name without the prefix: "Tile_Cell" chooses "Cell". A
            // piece with neither a place nor that prefix does nothing.
            const std::string& name = gameObject()->name;
            if (place >= 0)
                layout->leftImage(place);
            else if (name.rfind(kTile, 0) == 0)
                layout->oneClick(name.substr(kTile.size()));
            return;
        }
    }
}

}  // namespace effects_of_electric_current

namespace effects_of_electric_current {

// Lists each name that occurs more than once, logs the list and returns its last entry, or an
// empty string if there is none. {"Cell", "Key", "Cell", "Key"} logs "Cell,,Key," and returns
// "Key". Empty places are compared like any other entry, so an empty result does not prove that
// the places are filled; imageClick::submit tests that separately.
std::string RepeatedSymbol(const std::vector<std::string>& drawn) {
    std::vector<std::string> repeated;
    for (size_t i = 0; i < drawn.size(); ++i)
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            if (drawn[i] != drawn[j]) continue;
            // A name drawn three times is met twice by the outer loop but listed once.
            if (std::find(repeated.begin(), repeated.end(), drawn[i]) == repeated.end()) repeated.push_back(drawn[i]);
            break;
        }
    std::string said;
    for (size_t i = 0; i < repeated.size(); ++i) said += repeated[i] + (i + 1 < repeated.size() ? ",," : ",");
    if (!said.empty()) engine::Log::Info(said);
    return repeated.empty() ? "" : repeated.back();
}

engine::GameObject* imageClick::Bench() const { return BenchOf(this); }

void imageClick::OnEnable() {
    currentButton.clear();
    drawn_.assign(places.size(), "");
    doonce = false;
    kit::Show(panel, false);
    if (designButton) {
        kit::Show(designButton->gameObject(), true);
        // The button is visible but locked until CircuitClosed opens it.
        designButton->interactable = false;
    }
    if (NextButton) kit::Show(NextButton->gameObject(), false);
}

void imageClick::OnDisable() {
    kit::Show(panel, false);
    if (designButton) kit::Show(designButton->gameObject(), false);
}

void imageClick::CircuitClosed() {
    if (designButton) designButton->interactable = true;
}

void imageClick::onGameObjects() {
    engine::GameObject* bench = Bench();
    if (!bench) return;
    engine::GameObject* board = kit::BelowIfAny(bench, boardName);
    // Without the board the method stops before anything is put away, so the bench stays as it
    // was.
    if (!board) return;
    // The board takes the bench's place: the closed circuit on it is put away.
    if (engine::Transform* setUp = board->transform()->parent())
        for (int i = 0; i < setUp->childCount(); ++i) {
            engine::GameObject* go = setUp->GetChild(i)->gameObject();
            if (go != board && go->name != keepName) go->SetActive(false);
        }
    kit::Show(board, true);
    kit::Show(panel, true);
    if (designButton) designButton->interactable = false;
}

// The old outline is cleared before the new one is set, so tapping the chosen tile again leaves it
// chosen, unlike a second tap in TouchReplace. A name that is not in `symbols` is ignored.
void imageClick::oneClick(const std::string& tile) {
    engine::GameObject* bench = Bench();
    if (!bench || std::find(symbols.begin(), symbols.end(), tile) == symbols.end()) return;
    if (!currentButton.empty()) kit::SetOutlineOrFirstChild(kit::BelowIfAny(bench, "Tile_" + currentButton), false);
    currentButton = tile;
    kit::SetOutlineOrFirstChild(kit::BelowIfAny(bench, "Tile_" + tile), true);
}

// Each place holds one object per symbol, named like "P1_Cell", and the matching one alone is
// shown. Passing an empty symbol hides them all, which pressnext uses to wipe a place.
void imageClick::Draw(int place, const std::string& symbol) {
    engine::GameObject* bench = Bench();
    if (!bench) return;
    for (const std::string& s : symbols) kit::Show(kit::BelowIfAny(bench, places[place] + "_" + s), s == symbol);
}

void imageClick::Mark(int place, engine::Color c) {
    engine::GameObject* bench = Bench();
    engine::GameObject* go = bench ? kit::BelowIfAny(bench, places[place] + "Mark") : nullptr;
    if (auto* r = go ? go->GetComponent<engine::MeshRenderer>() : nullptr) r->material()->set_color(c);
}

// Drawing on a filled place replaces its symbol. The tile itself stays on the palette, so the same
// symbol can be drawn on several places, and submit looks for that.
void imageClick::leftImage(int place) {
    if (currentButton.empty() || place < 0 || place >= static_cast<int>(places.size())) return;
    drawn_[place] = currentButton;
    Draw(place, currentButton);
    if (engine::GameObject* bench = Bench())
        kit::SetOutlineOrFirstChild(kit::BelowIfAny(bench, "Tile_" + currentButton), false);
    currentButton.clear();
}

void imageClick::submit() {
    if (designButton) designButton->interactable = false;
    const std::string repeated = RepeatedSymbol(drawn_);
    const bool full = std::none_of(drawn_.begin(), drawn_.end(), [](const std::string& d) { return d.empty(); });
    // What counts is that every place is filled and no symbol occurs twice; which symbol stands on
    // which place is not compared. doonce keeps the next button from being brought up again by
    // later submits.
    if (repeated.empty() && full && !doonce) {
        doonce = true;
        if (NextButton) kit::Show(NextButton->gameObject(), true);
    }
    // For {"Cell", "Key", "Cell"} the first and third places turn red and the second green. With
    // nothing repeated the compared name is empty, and since empty places are skipped, the filled
    // ones all turn green.
    for (size_t i = 0; i < drawn_.size(); ++i)
        if (!drawn_[i].empty()) Mark(static_cast<int>(i), drawn_[i] == repeated ? kWrong : kRight);
}

// Wipes the places for a new drawing: the stored name, the shown symbol and the colour of the mark
// are reset together, so that no mark from the last submit is left on an empty place.
void imageClick::pressnext() {
    for (size_t i = 0; i < drawn_.size(); ++i) {
        drawn_[i].clear();
        Draw(static_cast<int>(i), "");
        Mark(static_cast<int>(i), kFilled);
    }
}

}  // namespace effects_of_electric_current
