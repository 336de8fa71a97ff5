/*
 * Locks and unlocks the tour's buttons from a table, so that each step leaves its own control
 * usable. The named operations pass their own name to Apply, which finds the row and sets the
 * interactable flag of the buttons listed there. State lives only in the buttons, so a button that
 * a row doesn't list keeps what an earlier step gave it.
 */
#include "experiments/kit/tissue/TourLocks.h"

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"

namespace kit {

using T = TourLocks;

// Built once, on the first call, and shared by every instance: the entries are pointers to
// members, which Apply resolves against its own object. The operation text must match the string
// passed to Apply letter for letter, odd spellings such as "Pushedd" included. Rows that leave out
// the last field get locksFirstScreen false.
const std::vector<TourLocks::Row>& TourLocks::Rows() {
    static const std::vector<Row> rows = {
        {"Objective_NextPressed",
         {&T::Left_Camera_Button},
         {&T::BackButton_, &T::resetButton, &T::Front_Camera_Button, &T::Top_Camera_Button,
          &T::Right_Camera_Button},
         true},
        {"Left_ViewPushed",
         {&T::Front_Camera_Button},
         {&T::Left_Camera_Button, &T::Top_Camera_Button, &T::Right_Camera_Button, &T::BackButton_,
          &T::resetButton},
         true},
        {"FrontViewPushed",
         {},
         {&T::Left_Camera_Button, &T::Front_Camera_Button, &T::Top_Camera_Button, &T::Right_Camera_Button,
          &T::BackButton_, &T::resetButton},
         true},
        {"AnimalTissuePushed_Next",
         {&T::Epithelial_Button},
         {&T::Connective_Button, &T::Muscular_Button, &T::Nervous_Button}},
        {"ForEpithelial_Next",
         {&T::Epithelial_Button},
         {&T::Connective_Button, &T::Muscular_Button, &T::Nervous_Button}},
        {"Connective_Tissue_Pressed_Next",
         {&T::Connective_Button},
         {&T::Epithelial_Button, &T::Muscular_Button, &T::Nervous_Button}},
        {"Muscular_Tissue_Pressed_Next",
         {&T::Muscular_Button},
         {&T::Epithelial_Button, &T::Connective_Button, &T::Nervous_Button}},
        {"Nervous_Tissue_Pressed_Next",
         {&T::Nervous_Button},
         {&T::Epithelial_Button, &T::Connective_Button, &T::Muscular_Button}},
        {"Simple_Epithelial_pushed_Next", {&T::Simple_Epithelial}, {&T::Complex_Epithelial_button}},
        {"Complex_Epithelial_Pushed_Next", {&T::Complex_Epithelial_button}, {&T::Simple_Epithelial}},
        {"Proper_Connective_Pushedd_Next",
         {&T::Proper_Connective},
         {&T::Skeletal_Connective_button, &T::Fluid_Connective}},
        {"Skeletal_Connective_Pushedd_Next",
         {&T::Skeletal_Connective_button},
         {&T::Proper_Connective, &T::Fluid_Connective}},
        {"Fluid_Connective_Pushedd_Next",
         {&T::Fluid_Connective},
         {&T::Proper_Connective, &T::Skeletal_Connective_button}},
    };
    return rows;
}

// For example, "Left_ViewPushed" makes the front camera button usable and locks the other three
// camera buttons, back and reset. Unset buttons are skipped and the row still counts as applied.
bool TourLocks::Apply(const std::string& operation) {
    for (const Row& row : Rows()) {
        if (row.operation != operation) continue;
        for (Lock lock : row.unlocked)
            if (auto* b = (this->*lock).get()) b->interactable = true;
        // Locks come after unlocks, so a button put in both lists would end up locked.
        for (Lock lock : row.locked)
            if (auto* b = (this->*lock).get()) b->interactable = false;
        // Needs both the row's flag and the module's setting. No row unlocks this button again, so
        // whatever frees it has to do so outside the table.
        if (row.locksFirstScreen && settings.locksFirstScreenButton)
            if (auto* b = backTofirstScreenB.get()) b->interactable = false;
        return true;
    }
    ReportMissing("no lock row named '" + operation + "'", this);
    return false;
}

void TourLocks::Objective_NextPressed() {
    Apply("Objective_NextPressed");
    // Done here because a row can only hold buttons, and the slider is a plain object to hide.
    Show(Slider_, false);
}
void TourLocks::Left_ViewPushed() { Apply("Left_ViewPushed"); }
void TourLocks::FrontViewPushed() { Apply("FrontViewPushed"); }
void TourLocks::AnimalTissuePushed_Next() { Apply("AnimalTissuePushed_Next"); }
void TourLocks::ForEpithelial_Next() { Apply("ForEpithelial_Next"); }
void TourLocks::Connective_Tissue_Pressed_Next() { Apply("Connective_Tissue_Pressed_Next"); }
void TourLocks::Muscular_Tissue_Pressed_Next() { Apply("Muscular_Tissue_Pressed_Next"); }
void TourLocks::Nervous_Tissue_Pressed_Next() { Apply("Nervous_Tissue_Pressed_Next"); }
void TourLocks::Simple_Epithelial_pushed_Next() { Apply("Simple_Epithelial_pushed_Next"); }
void TourLocks::Complex_Epithelial_Pushed_Next() { Apply("Complex_Epithelial_Pushed_Next"); }
void TourLocks::Proper_Connective_Pushedd_Next() { Apply("Proper_Connective_Pushedd_Next"); }
void TourLocks::Skeletal_Connective_Pushedd_Next() { Apply("Skeletal_Connective_Pushedd_Next"); }
void TourLocks::Fluid_Connective_Pushedd_Next() { Apply("Fluid_Connective_Pushedd_Next"); }

// The loop runs to kModels, not to the list's size: with 15 entries, models 0 to 14 are hidden and
// 15 and 16 are reported, while an entry past index 16 would stay as it is. An empty entry inside
// the list is reported too.
void TourLocks::All_Off_Push() {
    // A shorter list hides what it holds and says which entry is missing, once.
    for (int i = 0; i < kModels; ++i) {
        if (i < static_cast<int>(Models_3d.size()) && Models_3d[i])
            Models_3d[i]->SetActive(false);
        else
            ReportMissing("no model " + std::to_string(i) + " in Models_3d", this);
    }
}

void TourLocks::SetFIeldOFViewCamera() {
    if (auto* cam = MainCamera.get()) cam->fieldOfView = 60;
}

}  // namespace kit
