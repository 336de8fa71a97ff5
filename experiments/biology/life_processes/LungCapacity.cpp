/*
 * Plays three blows for five figures and fills a bar for each. BlowAir locks the button and starts
 * the animations; AirBlowStarted then opens the filling, FixedUpdate raises the bars, and
 * DelayBLowButton stops the filling and counts the blow. The forwarding methods at the end pass
 * the moments of a blow on to the controller. Figures, fills, steps, caps, sliders and texts are
 * matched by index alone, so their order must stay the same everywhere.
 */
#include "experiments/biology/life_processes/LungCapacity.h"

#include "engine/anim/Animator.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/biology/life_processes/Frame.h"
#include "experiments/biology/life_processes/LabFrame.h"

namespace LifeProcesses {

namespace {
// The bools of each blow (1 to 3) per figure, in the order child, man, woman, asthma, tuberculosis.
const char* const kBlowBools[5][3] = {{"ChildBBLow", "ChildBBLow_1", "ChildBBLow_2"},
                                      {"ManBlowB", "ManBlowB_1", "ManBlowB_2"},
                                      {"WomanBlowB", "WomanBlowB_1", "WomanBlowB_2"},
                                      {"AsthmaMBlowB", "AsthmaMBlowB_1", "AsthmaMBlowB_2"},
                                      {"OldTBBlowB", "OldTBBlowB_1", "OldTBBlowB_2"}};
}  // namespace

std::string LungPercent(float sliderValue) {
    // A slider unit is ten per cent, padded to two digits: 0.4 gives "04 %" and 10 gives "100 %".
    return engine::FormatPadded(engine::RoundToInt(sliderValue * 10), 2) + " %";
}

// Returns a pointer so that the caller can add to the running total in place. The index is not
// checked and must be 0 to 4.
float* LungCapacityC::Fill(int person) {
    float* fills[5] = {&tempChild, &tempMan, &tempWoman, &tempAsthama, &tempTb};
    return fills[person];
}

std::vector<engine::Animator*> LungCapacityC::Figures() const {
    return {childAnim.get(), manAnim.get(), womanAnim.get(), asthmaMAnim.get(), oldTBMAnim.get()};
}

void LungCapacityC::BlowAir() {
    Interactable(blowAirB, false);
    kit::ShowAll(balloon, false);
    // Each blows into a mouthpiece at the mouth: with the balloons gone and nothing in their place,
    // the blow did not show.
    kit::ShowAll(balloonMouth, true);
    // The count still holds the finished blows, so it serves as the column: with 1 blow done, the
    // child gets "ChildBBLow_1". From 3 on no bool is set.
    int blow = blowCount;  // the blow numbered blowCount + 1
    if (blow >= 0 && blow < 3) {
        auto figures = Figures();
        for (int f = 0; f < 5; ++f)
            if (figures[f]) figures[f]->SetBool(kBlowBools[f][blow], true);
    }
}

void LungCapacityC::AirBlowStarted() {
    // Ignores a start that arrives within the two seconds after a reset, which would otherwise
    // fill the bars just emptied.
    if (isReset) return;
    isAirBlowS = true;
    if (InInstructionMode())
        if (auto* sub = SelectSubTabManeger::instance.get())
            if (auto* b = sub->SubTab(sub->secoundChildB, 2)) b->interactable = true;
}

void LungCapacityC::DelayBLowButton() {
    isAirBlowS = false;
    blowCount += 1;
    SetText(blowCountText, std::to_string(blowCount));
    // The bars are full only after the last blow: the guidance asks to compare them then, not while
    // two blows are still to come.
    if (blowCount == 3) kit::ReportStep(kBlowAirStep);
}

void LungCapacityC::FixedUpdate() {
    if (!isAirBlowS) return;
    for (int person : {1, 0, 2, 3, 4}) {
        float* fill = Fill(person);
        // The cap is tested before adding, so a total may end slightly above it: the man reaches
        // about 9.968 after 224 steps, is still below 10, and stops at about 10.0125. Totals carry
        // over from one blow to the next.
        if (*fill >= kCap[person]) continue;
        *fill += kStep[person];
        if (person < int(lungCapacitySlider.size()) && lungCapacitySlider[person]) {
            lungCapacitySlider[person]->set_value(*fill);
            if (person < int(perceText.size()))
                SetText(perceText[person], LungPercent(lungCapacitySlider[person]->value()));
        }
    }
}

void LungCapacityC::ResetLungCapacity() {
    isReset = true;
    tempChild = tempMan = tempWoman = tempAsthama = tempTb = 0;
    isAirBlowS = false;
    for (auto& s : lungCapacitySlider)
        if (s) s->set_value(0);
    blowCount = 0;
    SetText(blowCountText, "0");
    Interactable(blowAirB, true);
    kit::ShowAll(balloon, true);
    kit::ShowAll(balloonMouth, false);
    for (size_t i = 0; i < perceText.size(); ++i)
        SetText(perceText[i], LungPercent(i < lungCapacitySlider.size() && lungCapacitySlider[i]
                                              ? lungCapacitySlider[i]->value()
                                              : 0.f));
    auto figures = Figures();
    // Clears the bools of all three blows, whichever were reached, so that the next round can
    // raise each of them again.
    for (int f = 0; f < 5; ++f)
        for (const char* b : kBlowBools[f])
            if (figures[f]) figures[f]->SetBool(b, false);
    // Lifts the block on AirBlowStarted after two seconds.
    Invoke("ResetLungDelay", 2);
}

void ChildLungC::EanableAirBlow() {
    if (auto* l = LungCapacityC::instance.get()) l->AirBlowStarted();
}
void ChildLungC::EnableBlowInteractability() {
    if (auto* l = LungCapacityC::instance.get()) l->DelayBLowButton();
}
void ChildLungC::ButtonInteractibility() {
    // The button returns only while fewer than three blows are counted. DelayBLowButton has to run
    // first: if the third blow were not yet counted, 2 < 3 would enable the button once more.
    if (auto* l = LungCapacityC::instance.get()) Interactable(l->blowAirB, l->blowCount < 3);
}

}  // namespace LifeProcesses
