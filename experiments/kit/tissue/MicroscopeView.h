#pragma once
// The switch between the bench of slides and a sample's microscope view: an eye button hides the
// lab, its camera buttons and the slides and shows the sample's view; the view's back control
// brings the bench back and hides that view and its eye button. The reset reloads the animal
// tissue scene.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/tissue/TissueProfile.h"
#include "experiments/kit/tissue/TissueSlide.h"

namespace kit {

class MicroscopeView : public engine::Behaviour {
  public:
    TissueProfile settings;
    // The five simple samples, in order.
    engine::Ref<TissueSlide> Epithelial, Epithelial1, Epithelial2, Epithelial3, Epithelial4;
    engine::Ref<engine::GameObject> LabGameobject, cameraView, sampleModel1, Epithelial_types, Connective_types,
        Highlighter_Skeletal, backbutton, skeletal, reset_;
    std::vector<engine::Ref<engine::GameObject>> Models;      // entry K-1: the view of simple sample K
    std::vector<engine::Ref<engine::GameObject>> eyeButtons;  // the five simple samples' eyes
    int eyecount = 0;  // the simple sample whose view was opened last (1 to 5; 0 before the first)

    void onpressEyey1_simple() { OpenSimple(1); }
    void onpressEyey2_simple() { OpenSimple(2); }
    void onpressEyey3_simple() { OpenSimple(3); }
    void onpressEyey4_simple() { OpenSimple(4); }
    void onpressEyey5_simple() { OpenSimple(5); }
    void Epithilial_Back1();
    void back_For_Connective_Skeletal();
    void Reset_Button();

    TissueSlide* Simple(int k) const;

  private:
    void OpenSimple(int k);
    // Entry `index` of a list, or null with a diagnostic naming the list (a scene with a short list
    // leaves that view as it is).
    engine::GameObject* Entry(const std::vector<engine::Ref<engine::GameObject>>& list, int index,
                              const char* listName) const;
};

}  // namespace kit
