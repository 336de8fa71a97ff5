#include "experiments/kit/organism/adolescence/SexBoard.h"

#include "experiments/kit/common/Children.h"

namespace kit {

void SexBoard::Start() {
    i = 1;
    click = 0;
}

void SexBoard::Update() { Inputcase(); }

void SexBoard::FatherPicks(int value) {
    click = 1;
    m = value;
}

void SexBoard::MotherPicks(int value) {
    // Only the turn's first mother's pick counts a turn; a second one only changes the pick.
    if (f == 0) ++i;
    f = value;
}

engine::GameObject* SexBoard::ChildOf(int sum) const {
    switch (sum) {
        case 15:
            return girl1.get();
        case 16:
            return girl2.get();
        case 17:
            return boy1.get();
        case 18:
            return boy2.get();
        default:
            return nullptr;
    }
}

void SexBoard::Resultcase() {
    Show(MaleY, true);
    Show(MaleX, true);
    Show(FemaleX1, false);
    Show(FemaleX2, false);
    // Both parents' picks of this turn, or no child.
    c = (m != 0 && f != 0) ? m + f : 0;
    if (engine::GameObject* child = ChildOf(c)) {
        child->SetActive(true);
        m = 0;
        f = 0;
    }
}

void SexBoard::ClickReset() {
    m = 0;
    f = 0;
    i = 1;
    click = 0;
}

void SexBoard::Inputcase() {
    if (i >= 1 && i <= 4) {
        if (click != 1) return;
        Show(MaleY, false);
        Show(MaleX, false);
        Show(FemaleX1, true);
        Show(FemaleX2, true);
        click = 0;
    } else if (i == 5) {
        Show(MaleX, true);
        Show(MaleY, true);
        if (click != 1) return;
        for (auto* child : {girl1.get(), girl2.get(), boy1.get(), boy2.get()})
            if (child) child->SetActive(false);
        i = 1;  // click stays: the next frame offers the mother's chromosomes for this pick
    }
}

}  // namespace kit
