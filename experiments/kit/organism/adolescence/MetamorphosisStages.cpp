/*
 * Steps an animator and a caption through the stages from a shared index. The click handlers only
 * change `i`; Update then passes it to the animator's "Condition" and writes the matching caption,
 * so a click takes effect at the next Update.
 */
#include "experiments/kit/organism/adolescence/MetamorphosisStages.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace kit {

// The short captions as a student reads them (the pupa's "Cocoon" spelt right).
const MetamorphosisStages::Captions MetamorphosisStages::kShortCaptions = {"Egg", "Larva", "Caterpillar",
                                                                           "Cocoon", "Butterfly"};
const MetamorphosisStages::Captions MetamorphosisStages::kLongCaptions = {
    "<b>Stage - Egg</b> (Butterfly Egg)", "<b>Stage - Larva</b> (Young Caterpillar)",
    "<b>Stage - Larva</b> (Fully Grown Caterpillar)", "<b>Stage - Pupa</b> (Cocoon)",
    "<b>Stage - Adult</b> (Butterfly)"};

const char* MetamorphosisStages::Caption(int stage) const {
    // The null returned here is also Update's signal to leave the animator and the caption
    // untouched.
    if (stage < 0 || stage >= kStages) return nullptr;
    return (longCaptions ? kLongCaptions : kShortCaptions)[static_cast<size_t>(stage)];
}

void MetamorphosisStages::Start() {
    i = 0;
    anim = GetComponent<engine::Animator>();
    // Without an animator the captions still step, since Update tests `anim` before using it.
    if (!anim) ReportMissing("no animator on its object to step", this);
    SetText(Stage.get(), Caption(0));
}

void MetamorphosisStages::Update() {
    const char* caption = Caption(i);
    if (!caption) return;
    if (anim) anim->SetInteger("Condition", i);
    SetText(Stage.get(), caption);
}

// Both directions wrap: next from the last stage gives 0, previous from 0 gives the last.
void MetamorphosisStages::Onclickanim() { i = i >= kStages - 1 ? 0 : i + 1; }
void MetamorphosisStages::Onclickprev() { i = i <= 0 ? kStages - 1 : i - 1; }

// The caption changes at once, the animator when Update next sends it 0.
void MetamorphosisStages::AnimReset() {
    i = 0;
    SetText(Stage.get(), Caption(0));
}

}  // namespace kit
