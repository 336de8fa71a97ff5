#include "experiments/biology/heredity_and_evolution/HomologousOrgans.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Heredity_And_Evolution {

namespace {
// Per animal (list order): its X-ray view and whether its organs are homologous to ours. Every
// fore-limb of these mammals and of the crocodile is built on our arm's plan; only the snake has none.
constexpr int kXray[] = {0, 1, 3, 5, 2, 4};
constexpr bool kMatching[] = {true, true, true, true, true, false};

template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].get() : nullptr;
}
void Picture(engine::Image* button, const engine::Ref<engine::Image>& from) {
    if (button && from) button->overrideSprite = from->sprite;
}
}  // namespace

bool& HomologousOrgans::Flag(int animal) {
    switch (animal) {
        case Cat:
            return cat;
        case Bat:
            return bat;
        case Whale:
            return whale;
        case Rabbit:
            return rabbit;
        case Crocodile:
            return crocodile;
        default:
            return snake;
    }
}

void HomologousOrgans::OnClickHomologousOrgans() {
    kit::Show(mainPanel, true);
    kit::ShowAll(parentAndChildTabs, false);
    kit::ShowAll(xrayLabels, false);
}

void HomologousOrgans::OnClickAnimal(int animal) {
    if (animal < Cat || animal > Snake) return;
    kit::ShowAll(xrayLabels, false);
    if (engine::GameObject* x = At(xrayLabels, kXray[animal])) x->SetActive(true);
    engine::Ref<HomologousOrgans> self(this);
    if (matching) {
        matching->onClick.RemoveAllListeners();
        matching->onClick.AddListener([self, animal] {
            if (self) self->Answered(animal, true);
        });
    }
    if (notMatching) {
        notMatching->onClick.RemoveAllListeners();
        notMatching->onClick.AddListener([self, animal] {
            if (self) self->Answered(animal, false);
        });
    }
}

void HomologousOrgans::Answered(int animal, bool saysMatching) {
    if (animal < Cat || animal > Snake) return;
    Picture(At(Btns, animal), saysMatching ? matchingImage : notMatchingImage);
    Flag(animal) = saysMatching == kMatching[animal];
}

void HomologousOrgans::Submit() {
    for (int a = Cat; a <= Snake; ++a) {
        bool right = Flag(a);
        // One mark per animal: a submit after a changed answer takes the other mark down.
        if (engine::GameObject* m = At(correctImage, a)) m->SetActive(right);
        if (engine::GameObject* m = At(wrongImage, a)) m->SetActive(!right);
    }
}

void HomologousOrgans::ResetHomologousOrgans() {
    if (mainPanel && mainPanel->activeSelf()) ResetforBack();
}

void HomologousOrgans::ResetforBack() {
    for (auto& b : Btns) Picture(b.get(), normalBackground);
    for (int a = Cat; a <= Snake; ++a) Flag(a) = false;
    kit::ShowAll(correctImage, false);
    kit::ShowAll(wrongImage, false);
}

}  // namespace Heredity_And_Evolution
