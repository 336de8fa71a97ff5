/*
 * Swaps the lab bench for a sample's microscope view and back by switching scene objects on and
 * off. Opening a view stores its number in eyecount, and Epithilial_Back1 reads that number to
 * choose the view and eye button to hide, so eyecount must not change in between. List lookups go
 * through Entry, which reports a gap and gives null.
 */
#include "experiments/kit/tissue/MicroscopeView.h"

#include "engine/anim/Animator.h"
#include "engine/scene/SceneManager.h"
#include "experiments/kit/common/Children.h"

namespace kit {

TissueSlide* MicroscopeView::Simple(int k) const {
    // Samples count from 1 while the array counts from 0: k = 1 gives Epithelial, k = 5 gives
    // Epithelial4, and any other k gives null.
    const engine::Ref<TissueSlide>* samples[] = {&Epithelial, &Epithelial1, &Epithelial2, &Epithelial3, &Epithelial4};
    return k >= 1 && k <= 5 ? samples[k - 1]->get() : nullptr;
}

engine::GameObject* MicroscopeView::Entry(const std::vector<engine::Ref<engine::GameObject>>& list, int index,
                                          const char* listName) const {
    if (index >= 0 && index < static_cast<int>(list.size()) && list[index]) return list[index].get();
    ReportMissing(std::string(listName) + " entry " + std::to_string(index), this);
    return nullptr;
}

void MicroscopeView::OpenSimple(int k) {
    eyecount = k;
    Show(LabGameobject, false);
    Show(cameraView, false);
    Show(sampleModel1, false);
    if (auto* slide = Simple(k))
        slide->returnSample1();
    else
        ReportMissing("simple sample " + std::to_string(k), this);
    Show(Epithelial_types, false);
    Show(backbutton, false);
    Show(reset_, false);
    Show(Entry(Models, k - 1, "Models"), true);
}

void MicroscopeView::Epithilial_Back1() {
    Show(LabGameobject, true);
    Show(cameraView, true);
    Show(sampleModel1, true);
    Show(backbutton, true);
    Show(Epithelial_types, true);
    Show(reset_, true);
    // A count that names none of the first four views (the count before any eye) closes the fifth.
    const int k = eyecount >= 1 && eyecount <= 4 ? eyecount : 5;
    Show(Entry(Models, k - 1, "Models"), false);
    Show(Entry(eyeButtons, k - 1, "eyeButtons"), false);
    // The first sample alone has its animator flag cleared on the way back, under the name its
    // kind supplies.
    if (k == 1 && Epithelial)
        if (auto* a = Epithelial->animator()) a->SetBool(Epithelial->kind().animatorBool, false);
}

void MicroscopeView::back_For_Connective_Skeletal() {
    for (auto* go : {&LabGameobject, &cameraView, &skeletal, &backbutton, &Connective_types, &Highlighter_Skeletal,
                     &reset_})
        Show(*go, true);
    // The entry is fixed at 3, so this return neither reads nor changes eyecount.
    Show(Entry(Models, 3, "Models"), false);
}

void MicroscopeView::Reset_Button() { engine::SceneManager::LoadScene(settings.resetScene); }

}  // namespace kit
