/*
 * Runs a round of colour sorting on the state held in select_, Max, a and the two picture lists.
 * Pick sets select_; Tap reads it to paint a slot and write that slot's verdict into a; Answer
 * then compares a with a row of ones. Next_Function paints from the lists that Tap filled. Awake
 * has to note the starting parents and tags before a Tap changes them, since ResetGame puts them
 * back from those notes.
 */
#include "experiments/kit/sorting/SortingGame.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/Children.h"

namespace kit {

namespace {

void Tint(const engine::Ref<engine::Image>& image, engine::Color c) {
    if (auto* i = image.get()) i->color = c;
}

}  // namespace

// Resizing keeps references already held at the surviving indexes, while the verdicts and recorded
// pictures start empty.
void SortingGame::UseProfile(const SortingProfile& p) {
    profile = p;
    typeButtons.resize(p.types.size());
    groups.resize(p.types.size());
    pictures.resize(p.slots.size());
    objects.resize(p.slots.size());
    results.resize(p.slots.size());
    a.assign(p.slots.size(), 0);
    CorrectImg.assign(p.slots.size(), {});
    WrongImg.assign(p.slots.size(), {});
    select_ = p.noneSelected;
}

void SortingGame::Awake() {
    resultHomes_.clear();
    // An empty result still adds a null entry, so index k means the same slot in both lists.
    for (auto& r : results) resultHomes_.emplace_back(r ? r->transform()->parent() : nullptr);
    startTags_.clear();
    for (auto& o : objects) startTags_.push_back(o ? o->tag : std::string("Untagged"));
}

void SortingGame::Start() {
    if (profile.resetOnFirstFrame) {
        ResetGame();
        return;
    }
    // The earlier copy: its type buttons keep the colours the scene gave them.
    a.assign(Count(), 0);
    for (auto& picture : pictures) Tint(picture, original);
    Show(Submit, false);
    Max = 0;
    select_ = profile.noneSelected;
}

void SortingGame::Update() {
    if (profile.submit == SortingProfile::Submit::ShownAfterEveryPlant) {
        // Max counts taps, not distinct slots: with four slots, four taps on one picture show
        // Submit, and Answer then gives Wrong because three entries of a are still 0.
        Show(Submit, Max >= Count());
        return;
    }
    bool usable = Max >= 1;
    if (auto* b = Submitbtn.get()) b->set_enabled(usable);
    Tint(submitImage, usable ? original : selected);
}

int SortingGame::PickedType() const {
    // select_ holds a type's code rather than its index, so it is looked up here; a value that no
    // type uses, such as noneSelected, gives -1.
    for (std::size_t i = 0; i < profile.types.size(); ++i)
        if (profile.types[i].code == select_) return static_cast<int>(i);
    return -1;
}

void SortingGame::Pick(int type) {
    if (type < 0 || type >= static_cast<int>(profile.types.size())) return;
    for (std::size_t i = 0; i < typeButtons.size(); ++i)
        Tint(typeButtons[i], static_cast<int>(i) == type ? selected : original);
    select_ = profile.types[type].code;
}

void SortingGame::Tap(int slot) {
    if (slot < 0 || slot >= Count()) return;
    // Every tap counts, whatever is picked and however often this picture was tapped before.
    if (Max <= Count() - 1) ++Max;
    int type = PickedType();
    // With nothing picked the tap ends here, already counted but with no colour, tag or verdict
    // changed.
    if (type < 0) return;
    const SortingType& t = profile.types[type];
    Tint(pictures[slot], t.colour);
    // The verdict goes down with the tap, so a Correct never stands over a picture changed since it
    // was given (the student submits again).
    Show(Correct, false);
    Show(Wrong, false);
    if (!t.tag.empty())
        if (auto* o = objects[slot].get()) o->tag = t.tag;
    // A game without result groups leaves these references empty and skips the move.
    if (auto* r = results[slot].get())
        if (auto* g = groups[type].get()) r->transform()->SetParent(g->transform(), false);
    bool right = profile.slots[slot].right == type;
    if (a.size() < pictures.size()) a.resize(pictures.size(), 0);
    // 1 is right, 2 is wrong and 0 is not yet coloured; only 1 matches what Answer compares
    // against.
    a[slot] = right ? 1 : 2;
    if (!profile.recordsPictures) return;
    if (right)
        Correct_function(pictures[slot].get(), slot);
    else
        Wrong_function(pictures[slot].get(), slot);
}

void SortingGame::Correct_function(engine::Image* option, int i) {
    if (i < 0 || i >= static_cast<int>(CorrectImg.size())) return;
    CorrectImg[i] = option;
    // A slot stands in at most one of the two lists, so a wrong picture recoloured rightly is no
    // longer painted red by Next_Function.
    WrongImg[i] = nullptr;
}

void SortingGame::Wrong_function(engine::Image* option, int i) {
    if (i < 0 || i >= static_cast<int>(WrongImg.size())) return;
    WrongImg[i] = option;
    CorrectImg[i] = nullptr;
}

void SortingGame::Answer() {
    ans.assign(Count(), 1);
    // Starting false when a is too short also keeps the loop from reading past its end. With four
    // slots and a = {1, 1, 2, 1} the loop stops after k = 2 and Wrong shows.
    bool allRight = static_cast<int>(a.size()) >= Count();
    for (int k = 0; allRight && k < Count(); ++k) allRight = a[k] == ans[k];
    Show(Correct, allRight);
    Show(Wrong, !allRight);
}

void SortingGame::Next_Function() {
    // Tint ignores empty entries, so a slot that was never coloured stays as it is.
    for (int k = 0; k < Count(); ++k) {
        if (k < static_cast<int>(CorrectImg.size())) Tint(CorrectImg[k], kRightPaint);
        if (k < static_cast<int>(WrongImg.size())) Tint(WrongImg[k], kWrongPaint);
    }
}

void SortingGame::ColourAll() {
    for (auto& b : typeButtons) Tint(b, original);
    for (auto& p : pictures) Tint(p, original);
}

void SortingGame::ResetGame() {
    a.assign(Count(), 0);
    if (profile.recordsPictures) {
        CorrectImg.assign(Count(), {});
        WrongImg.assign(Count(), {});
    }
    // Has to come before ColourAll, which paints with original, and before submitImage takes
    // selected further down.
    if (profile.resetSetsColours) {
        original = engine::Color::white();
        selected = {0.5f, 0.5f, 0.5f, 1};
    }
    ColourAll();
    // A new round: no result stays in a type's group and no plant keeps its colour tag, so the
    // groups and tags agree with the white pictures.
    for (std::size_t k = 0; k < results.size() && k < resultHomes_.size(); ++k)
        if (auto* r = results[k].get()) r->transform()->SetParent(resultHomes_[k].get(), false);
    for (std::size_t k = 0; k < objects.size() && k < startTags_.size(); ++k)
        if (auto* o = objects[k].get()) o->tag = startTags_[k];
    if (profile.submit == SortingProfile::Submit::ShownAfterEveryPlant) {
        Show(Submit, false);
    } else {
        if (auto* b = Submitbtn.get()) b->set_enabled(false);
        Tint(submitImage, selected);
    }
    Max = 0;
    select_ = profile.noneSelected;
}

}  // namespace kit
