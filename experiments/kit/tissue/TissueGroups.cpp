/*
 * Puts a chosen tissue type's content in place of the lab, and takes an open tissue group down
 * again. A back press tests the groups in a fixed order and closes the first that counts as open:
 * the closing replays that group's own close buttons, hides its container, restores its tab's
 * colour and sets i to 1. Only when no group counts as open and i is 1 does a press hide the tab
 * panel and free the parent button. The selectors share no state with the back button except
 * through the scene objects they show and hide.
 */
#include "experiments/kit/tissue/TissueGroups.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/ViewSwitch.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace kit {

void TopicCaption::ChangeText(const std::string& topicName) {
    // displayText is held as a plain Component, so the write goes through SetText, and a false
    // return from it is what gets reported.
    if (!SetText(displayText.get(), topicName)) ReportMissing("displayText", this);
}

// ---- the back button ----

bool TissueBackButton::AnyShown(const std::vector<engine::Ref<engine::GameObject>>& list, int count) const {
    // Both bounds apply: with a count of 6 and a list of 2, only entries 0 and 1 are tested. An
    // empty list gives false, and a short one is not reported here because this is only a question
    // about the scene.
    for (int k = 0; k < count && k < static_cast<int>(list.size()); ++k)
        if (Shown(list[k])) return true;
    return false;
}

// The close buttons' click events, as the scene bound them; a short list is reported, not indexed.
void TissueBackButton::Clicks(const std::vector<engine::Ref<engine::Button>>& list, int count, const char* listName) {
    // The loop runs to count rather than to the list's size, so each absent entry gets its own
    // report. With a count of 3 and a list of 2, entries 0 and 1 are clicked and entry 2 is
    // reported.
    for (int k = 0; k < count; ++k) {
        if (k < static_cast<int>(list.size()) && list[k])
            list[k]->onClick.Invoke();
        else
            ReportMissing(std::string(listName) + " entry " + std::to_string(k), this);
    }
}

// Follows the same rule as Clicks: an unset or absent entry is reported and the remaining ones are
// still hidden.
void TissueBackButton::Hide(const std::vector<engine::Ref<engine::GameObject>>& list, int count, const char* listName) {
    for (int k = 0; k < count; ++k) {
        if (k < static_cast<int>(list.size()) && list[k])
            list[k]->SetActive(false);
        else
            ReportMissing(std::string(listName) + " entry " + std::to_string(k), this);
    }
}

void TissueBackButton::Start() {
    // Without this setting startColours_ stays empty, and RestoreColour falls back to the button's
    // normalColor.
    if (!settings.restoresStartColour) return;
    std::vector<engine::Button*> tabs = {ParentAnimalTissue.get()};
    // Unset tabs are pushed as null too; the loop below skips them, together with tabs that have
    // no Image.
    for (auto& b : ChildAnimalTissue) tabs.push_back(b.get());
    // The tabs are hidden as the scene opens (not yet awake, no target graphic): their own picture.
    for (engine::Button* b : tabs)
        if (auto* img = b ? b->gameObject()->GetComponent<engine::Image>() : nullptr)
            startColours_.emplace_back(b, img->color);
}

// The scene tints the selected tab's image; closing its group gives it the button's own colour back.
void TissueBackButton::RestoreColour(engine::Button* button) {
    if (!button) return;
    auto* img = button->image();
    if (!img) return;
    // The normal colour is written first as the default. A start colour recorded for this very
    // button then overrides it; the stored pointer is only compared, not followed.
    img->color = button->colors.normalColor;
    for (const auto& [b, colour] : startColours_)
        if (b == button) img->color = colour;
}

// The closings pass 0 to 3, so a list of three tabs makes the nervous closing report entry 3. An
// entry that exists but is unset is not reported, since RestoreColour returns on null.
void TissueBackButton::RestoreChild(int index) {
    if (index < static_cast<int>(ChildAnimalTissue.size()))
        RestoreColour(ChildAnimalTissue[index].get());
    else
        ReportMissing("ChildAnimalTissue entry " + std::to_string(index), this);
}

void TissueBackButton::FrontView() {
    if (CameraSwitch)
        CameraSwitch->FrontView();
    else
        ReportMissing("CameraSwitch", this);
}

void TissueBackButton::BackToSimulationLab() {
    Show(SimulationLab, true);
    Show(BioLab, false);
}

void TissueBackButton::Onpressed_BackButton() {
    engine::Log::Info("Back called" + std::to_string(i));
    // With this setting a group also counts as open when its container is hidden but one of its
    // models or panels still shows. The tests form one else-if chain, so a press closes at most
    // one group, and the epithelial one wins if several are open.
    const bool byModels = settings.groupOpenByModels;
    if (Shown(Epithilial) || (byModels && AnyShown(ModelsEpithilial, 9)))
        CloseEpithelial();
    else if (Shown(connective) || (byModels && AnyShown(modelsConnective_Images, 6)))
        CloseConnective();
    else if (Shown(muscular) || (byModels && AnyShown(Muscles3dModels, 3)))
        CloseMuscular();
    else if (Shown(nervous) || (byModels && Shown(nervous_UI)))
        CloseNervous();
    else if (i == 1) {
        engine::Log::Info("Screen called");
        // Reached only with no group open and i at 1. While i is still 0, a press with nothing
        // open does no more than write the log line above.
        Show(Child_TopPanel, false);
        if (ParentAnimalTissue) {
            // Interactable and enabled are separate switches on the button, so both are set to
            // make it usable again.
            ParentAnimalTissue->interactable = true;
            ParentAnimalTissue->set_enabled(true);
            RestoreColour(ParentAnimalTissue.get());
        }
        engine::Log::Info("Screen called");
    }
}

void TissueBackButton::CloseEpithelial() {
    engine::Log::Info("Epithelial called");
    // The close buttons go first, so whatever the scene bound to them has run before the slides,
    // eyes and container are put away.
    Clicks(back_epithelial, 2, "back_epithelial");
    Hide(ModelsEpithilial, 2, "ModelsEpithilial");
    // Each slide sits beside the eye object that belongs to it; both orders below walk this one
    // table, so a new slide needs only a new row.
    const std::pair<TissueSlide*, engine::GameObject*> slides[] = {
        {Epithilial0.get(), Eye1Epithelial.get()},           {Epithelial1.get(), Eye2Epithelial.get()},
        {Epithelial2.get(), Eye3Epithelial.get()},           {Epithelial3.get(), Eye4Epithelial.get()},
        {Epithelial4.get(), Eye5Epithelial.get()},           {EpithelialForComplex1.get(), Eye1ForComplex.get()},
        {EpithelialForComplex2.get(), Eye2ForComplex.get()},
    };
    auto rest = [this](TissueSlide* slide) {
        if (slide)
            slide->returnSample1();
        else
            ReportMissing("an epithelial slide", this);
    };
    // The two orders differ in when the eyes go. With the setting, all seven slides are returned
    // before the first eye is hidden; without it, each slide is followed at once by its own eye.
    if (settings.slidesBeforeEyes) {
        engine::Log::Info("Called when all models off before return sampls called");
        for (auto& [slide, eye] : slides) rest(slide);
        engine::Log::Info("Called when all models off after return sampls called");
        for (auto& [slide, eye] : slides) Show(eye, false);
        engine::Log::Info("Epithelial calledBefore epithelial folder is off");
    } else {
        for (auto& [slide, eye] : slides) {
            rest(slide);
            Show(eye, false);
        }
    }
    // Whether a group is open is read from its container, so this is what stops the next back
    // press from finding the group by its container again.
    Show(Epithilial, false);
    RestoreChild(0);
    // Arms the last branch of Onpressed_BackButton, so that a later press with no group open can
    // leave the tab panel.
    i = 1;
    engine::Log::Info("Epithelial called" + std::to_string(i));
}

void TissueBackButton::CloseConnective() {
    engine::Log::Info("Connective called");
    Clicks(back_Connective, 6, "back_Connective");
    // Unset fluid slides are passed over silently here, unlike those in CloseEpithelial.
    for (auto* slide : {EpithelialForFluid1.get(), EpithelialForFluid2.get()})
        if (slide) slide->returnSample1();
    Hide(modelsConnective, 3, "modelsConnective");
    Show(EyeForFluid1, false);
    Show(EyeForFluid2, false);
    FrontView();
    BackToSimulationLab();
    Show(connective, false);
    RestoreChild(1);
    i = 1;
    engine::Log::Info("Connective called");
}

void TissueBackButton::CloseMuscular() {
    engine::Log::Info("muscular called");
    Clicks(Cross_Muscular, 3, "Cross_Muscular");
    Show(ModelMuscular, false);
    BackToSimulationLab();
    FrontView();
    Show(muscular, false);
    RestoreChild(2);
    i = 1;
    engine::Log::Info("muscular called");
}

void TissueBackButton::CloseNervous() {
    engine::Log::Info("Nervous called");
    Clicks(back_nervous, 4, "back_nervous");
    Show(TopPanel, true);
    FrontView();
    BackToSimulationLab();
    Show(tabsContainer, true);
    Show(nervous, false);
    RestoreChild(3);
    i = 1;
    engine::Log::Info("Nervous called");
}

// Two presses in a row: with one group open, the first closes it and sets i to 1, and the second
// can then leave the tab panel, provided nothing still counts as open.
void TissueBackButton::On_Click_I_for_Instrction() {
    Onpressed_BackButton();
    Onpressed_BackButton();
}

// Restores only the tab colour and i; the nervous container and the lab are left as they are.
void TissueBackButton::OnPresses_Exit_NervousImage() {
    RestoreChild(3);
    i = 1;
}

void TissueBackButton::OnpressedScroller_before() {
    if (MouseMovement) MouseMovement->is_test_scrolling = true;
}

void TissueBackButton::OnpressedScroller_after() {
    if (MouseMovement) MouseMovement->is_test_scrolling = false;
}

// ---- the type selectors ----

void TissueTypeSelector::OnMouseDown() {
    // The hook is optional and is called before SetElements changes the scene. Kinds such as
    // fibrous, whose flag is true, reach it; the others go straight to the selection.
    if (kind_.advancesInstructions && animalTissueInstructionControl)
        animalTissueInstructionControl->ClickedOnBench();
    SetElements();
}

void TissueTypeSelector::SetElements() {
    // The list holds pointers to the members, so the Refs themselves are not copied into it.
    for (auto* go : {&LabGameobject, &cameraView, &reset_, &backbutton, &Top_Panel, &typeObject}) Show(*go, false);
    Show(content, true);
    Show(CrossButton, true);
    Show(Types, false);
    // mainCamera is the object that carries the view switch, while MainCamera further down is the
    // Camera component. They are separate fields that differ only in case, and each has to be set.
    if (auto* views = mainCamera ? mainCamera->GetComponent<ViewSwitch>() : nullptr)
        views->FrontView();
    else
        ReportMissing("the view switch on mainCamera", this);
    if (topicDisplay) {
        Show(topicDisplay->gameObject(), true);
        topicDisplay->ChangeText(kind_.caption);
    }
    Show(tabManager, false);
    Show(toggleLabelButton, false);
    // A setting of zero or less leaves the camera's field of view unchanged.
    if (settings.selectorFieldOfView > 0 && MainCamera) MainCamera->fieldOfView = settings.selectorFieldOfView;
}

void NervousSelector::onpressed_Nervous() {
    for (auto* go : {&LabGameobject, &cameraView, &reset_, &backbutton, &Top_Panel}) Show(*go, false);
    Show(CrossButton, true);
}

// ---- the complex epithelium and skeletal screens ----

void ComplexEpithelialScreens::Onpressed_properConnective() { Show(Human_Skeleton, true); }

void ComplexEpithelialScreens::OnpressedSkeletal() {
    Show(Human_Skeleton, true);
    Show(KneeImage, true);
}

void ComplexEpithelialScreens::Onpressed_KneeImage() {
    for (auto* go : {&Human_Skeleton, &Camera_Controls, &reset_, &types}) Show(*go, false);
    Show(BackButton_main, true);
}

void ComplexEpithelialScreens::Onpressed_SKeletal_Image() { Show(Human_Skeleton, false); }

void ComplexEpithelialScreens::Onpressed_BackButton() {
    // Exactly the first two entries are handled. A list of one hides entry 0 and reports entry 1,
    // and anything after the second is not touched.
    for (int k = 0; k < 2; ++k) {
        if (k < static_cast<int>(Models_complex_epithilial.size()))
            Show(Models_complex_epithilial[k], false);
        else
            ReportMissing("Models_complex_epithilial entry " + std::to_string(k), this);
    }
}

}  // namespace kit
