#include "experiments/physics/effects_of_electric_current/SymbolBoard.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/effects_of_electric_current/ExperimentObject.h"

namespace effects_of_electric_current {

namespace {
const engine::Color kEmpty{1, 1, 1, 0.5f}, kFilled{1, 1, 1, 1}, kRight{0.2f, 0.75f, 0.3f, 1},
    kWrong{0.85f, 0.15f, 0.12f, 1};
}  // namespace

std::vector<bool> MatchPlaces(const std::vector<std::string>& placed, const std::vector<std::string>& expected) {
    std::vector<bool> out(expected.size(), false);
    for (size_t i = 0; i < expected.size(); ++i)
        out[i] = i < placed.size() && !placed[i].empty() && placed[i] == expected[i];
    return out;
}

engine::GameObject* TouchReplace::Bench() const {
    auto* seq = gameObject()->GetComponent<ExperimentObject>();
    return seq ? seq->childObject() : nullptr;
}

void TouchReplace::OnEnable() {
    currentButton.clear();
    placed_.assign(places.size(), "");
    marks_.clear();
    homes_.clear();
    fresh_ = true;
    kit::Show(panel, true);
    if (SubmitButton) SubmitButton->interactable = true;
}

void TouchReplace::OnDisable() { kit::Show(panel, false); }

void TouchReplace::Lifted(const std::string& piece, bool on) {
    engine::GameObject* bench = Bench();
    engine::GameObject* go = bench ? kit::BelowIfAny(bench, piece) : nullptr;
    if (!go) return;
    kit::SetOutlineOrFirstChild(go, on);
    auto it = std::find(pieces.begin(), pieces.end(), piece);
    const bool onPalette = std::find(placed_.begin(), placed_.end(), piece) == placed_.end();
    if (it == pieces.end() || !onPalette) return;
    engine::Vector3 p = homes_[it - pieces.begin()];
    if (on) p.y += lift;
    go->transform()->localPosition = p;
}

void TouchReplace::Home(const std::string& piece) {
    engine::GameObject* bench = Bench();
    auto it = std::find(pieces.begin(), pieces.end(), piece);
    engine::GameObject* go = bench ? kit::BelowIfAny(bench, piece) : nullptr;
    if (!go || it == pieces.end()) return;
    go->transform()->localPosition = homes_[it - pieces.begin()];
    kit::SetOutlineOrFirstChild(go, false);
}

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
    if (currentButton == piece) {
        currentButton.clear();
        return;
    }
    currentButton = piece;
    Lifted(piece, true);
}

void TouchReplace::leftImage(int place) {
    engine::GameObject* bench = Bench();
    if (!bench || currentButton.empty() || place < 0 || place >= static_cast<int>(places.size())) return;
    // The component there goes back to the palette.
    if (!placed_[place].empty()) Home(placed_[place]);
    const std::string piece = currentButton;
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
    if (all)
        if (auto* seq = gameObject()->GetComponent<ExperimentObject>()) seq->TourPoint("AllRight");
}

void TouchReplace::Reset() {
    for (size_t i = 0; i < placed_.size(); ++i) {
        if (!placed_[i].empty()) Home(placed_[i]);
        placed_[i].clear();
        Mark(static_cast<int>(i), kEmpty);
    }
    marks_.clear();
    if (!currentButton.empty()) Lifted(currentButton, false);
    currentButton.clear();
}

void BoardPiece::OnMouseDown() {
    for (engine::Transform* t = transform(); t; t = t->parent())
        if (auto* board = t->gameObject()->GetComponent<TouchReplace>()) {
            if (place >= 0)
                board->leftImage(place);
            else
                board->oneClick(gameObject()->name);
            return;
        }
}

}  // namespace effects_of_electric_current
