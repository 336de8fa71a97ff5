#pragma once
// A colour-sorting game of the plant chapter (a module's RootsGM, PartsLeafsGM, PuzzleGM): the
// student picks a colour type, taps pictures to colour them with it, submits for a Correct or Wrong
// verdict and, where the game has one, presses Next to see each picture painted green (right) or
// red (wrong). One class for every game; a module's thin class picks its profile in its
// constructor and registers with `SortingGameFields`, which names the fields and operations as the
// profile does.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "experiments/kit/sorting/FoundParts.h"
#include "experiments/kit/sorting/PartTint.h"
#include "experiments/kit/sorting/SortingProfile.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace kit {

class SortingGame : public engine::Behaviour {
  public:
    SortingProfile profile;

    // By type (the profile's order): the type buttons' pictures and the result groups.
    std::vector<engine::Ref<engine::Image>> typeButtons;
    std::vector<engine::Ref<engine::GameObject>> groups;
    // By slot: the pictures, the plant objects that carry the colour tag, the result objects.
    std::vector<engine::Ref<engine::Image>> pictures;
    std::vector<engine::Ref<engine::GameObject>> objects, results;

    // Submit: the object shown once every plant is counted, or (a game whose Submit is usable from
    // the first tap) the button and its picture.
    engine::Ref<engine::GameObject> Submit;
    engine::Ref<engine::Image> submitImage;
    engine::Ref<engine::Button> Submitbtn;
    engine::Ref<engine::GameObject> Correct, Wrong;

    int select_ = 2;
    std::vector<int> a, ans;
    int Max = 0;
    // Slot k holds the picture of slot k while its latest colour is right (or wrong); else empty.
    std::vector<engine::Ref<engine::Image>> CorrectImg, WrongImg;

    engine::Color original = engine::Color::white();
    engine::Color selected{0.5f, 0.5f, 0.5f, 1};
    static constexpr engine::Color kRightPaint{0, 1, 0, 1};
    static constexpr engine::Color kWrongPaint{1, 0, 0, 1};

    SortingGame() { UseProfile(SortingProfile::Roots()); }
    // Takes a game's profile; the lists are sized to it (a thin class calls this in its constructor).
    void UseProfile(const SortingProfile& p);

    // Notes where each result and plant object starts (its parent, its tag) for ResetGame.
    void Awake() override;
    void Start() override;
    void Update() override;

    // The type of index `type` picked: its button grey, the others white.
    void Pick(int type);
    // The picture of `slot` tapped (Algorithms: counted, then coloured with the picked type).
    void Tap(int slot);
    void Answer();
    void Next_Function();
    void ResetGame();
    void Correct_function(engine::Image* option, int i);
    void Wrong_function(engine::Image* option, int i);

    int Count() const { return static_cast<int>(profile.slots.size()); }
    // The type picked, by index in the profile; -1 when none.
    int PickedType() const;

  private:
    void ColourAll();
    std::vector<engine::Ref<engine::Transform>> resultHomes_;
    std::vector<std::string> startTags_;
};

namespace sorting_detail {
// A field that is element `k` of a list of the game, under its own scene name.
template <class T, class M>
void ElementField(engine::ClassBuilder<T>& b, const std::string& name, std::vector<M> SortingGame::*list,
                  std::size_t k) {
    if (name.empty()) return;
    engine::FieldInfo f;
    f.name = name;
    f.read = [list, k](void* self, const engine::Json& j, engine::ReadContext& ctx) {
        auto& v = static_cast<SortingGame*>(static_cast<T*>(self))->*list;
        if (v.size() <= k) v.resize(k + 1);
        return engine::ReadValue(j, v[k], ctx);
    };
    f.write = [list, k](const void* self, engine::WriteContext& ctx) {
        const auto& v = static_cast<const SortingGame*>(static_cast<const T*>(self))->*list;
        return k < v.size() ? engine::WriteValue(v[k], ctx) : engine::Json();
    };
    b.info().fields.push_back(std::move(f));
}
}  // namespace sorting_detail

// Registers a module's sorting game `T` (a thin class of SortingGame) with the fields and
// operations its profile names: the type buttons and groups, each plant's picture, object and
// result, the pick and tap operations, Submit, Correct, Wrong, Answer, ResetGame and (where the game
// records its pictures) Next_Function.
template <class T>
engine::ClassBuilder<T> SortingGameFields(engine::ClassBuilder<T> b, const SortingProfile& p) {
    using G = SortingGame;
    for (std::size_t i = 0; i < p.types.size(); ++i) {
        sorting_detail::ElementField(b, p.types[i].button, &G::typeButtons, i);
        sorting_detail::ElementField(b, p.types[i].group, &G::groups, i);
        int type = static_cast<int>(i);
        b.Call(p.types[i].select, [type](T& t) { t.Pick(type); });
    }
    for (std::size_t k = 0; k < p.slots.size(); ++k) {
        sorting_detail::ElementField(b, p.slots[k].picture, &G::pictures, k);
        sorting_detail::ElementField(b, p.slots[k].object, &G::objects, k);
        sorting_detail::ElementField(b, p.slots[k].result, &G::results, k);
        int slot = static_cast<int>(k);
        b.Call(p.slots[k].tap, [slot](T& t) { t.Tap(slot); });
    }
    if (p.submit == SortingProfile::Submit::ShownAfterEveryPlant)
        b.Field("Submit", &G::Submit);
    else
        b.Field("Submit", &G::submitImage).Field("Submitbtn", &G::Submitbtn);
    b.Field("Correct", &G::Correct)
        .Field("Wrong", &G::Wrong)
        .Field("select_", &G::select_)
        .Field("a", &G::a)
        .Field("ans", &G::ans)
        .Field("Max", &G::Max)
        .Method("Answer", &G::Answer)
        .Method("ResetGame", &G::ResetGame);
    if (p.recordsPictures) b.Method("Next_Function", &G::Next_Function);
    return b;
}

// Registers a module's find step (a thin class of FoundParts) and part tint (of PartTint) with the
// fields their scenes write.
template <class T>
engine::ClassBuilder<T> FoundPartsFields(engine::ClassBuilder<T> b) {
    return b.Field("Object", &FoundParts::Object).Field("Submit", &FoundParts::Submit).Field("Circlet", &FoundParts::Circlet);
}
template <class T>
engine::ClassBuilder<T> PartTintFields(engine::ClassBuilder<T> b) {
    return b.Field("rendererd", &LeafTint::rendererd)
        .Field("startcolor", &LeafTint::startcolor)
        .Field("EnableLeaf", &PartTint::EnableLeaf)
        .Field("DisableLeaf", &PartTint::DisableLeaf);
}

}  // namespace kit
