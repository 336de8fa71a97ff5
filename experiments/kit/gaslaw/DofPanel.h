#pragma once
// The degrees-of-freedom panels (a lab's DegreeofFreedom_UI_Controller): a molecule on the right
// (monoatomic, diatomic, triatomic), a kind of motion on the left (translational, rotational,
// vibrational), the axes clicked count one degree each; Submit compares the counts and the axes
// with the expected answer (3 translational for every molecule, 2 rotational about Y and Z for the
// diatomic and triatomic ones, 2 vibrational for the triatomic one, given) and a wrong answer
// brings out the hint.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/holders/Channel.h"
#include "experiments/kit/gaslaw/GasLawProfile.h"

namespace engine {
class Button;
class Component;
class Image;
class Sprite;
}  // namespace engine

namespace framework {
class HighligtingObjectsData;
}

namespace kit::gaslaw {

class DofPanel : public engine::Behaviour, public PerChannel<DofPanel> {
  public:
    enum class state { Default, Mono, Dia, Tri };
    enum class substate { Default, Translational, Rotational, Vibration };

    std::string bus;
    engine::Ref<framework::HighligtingObjectsData> objectsData;
    std::vector<engine::Ref<engine::Button>> alldefaulrbutton;
    state Whichsate = state::Default;
    substate whichsubstate = substate::Default;
    std::vector<engine::Ref<engine::Component>> Mono, Dia, Tri;
    bool mono_x = false, mono_y = false, mono_z = false;
    bool dia_tri_x = false, dia_tri_y = false, dia_tri_z = false, dia_roto_y = false, dia_roto_z = false;
    bool tri_tra_x = false, tri_tra_y = false, tri_tra_z = false, tri_roto_y = false, tri_roto_z = false,
         tri_vib_y = false, tri_vib_z = false;
    float Translational = 3, Rotational = 2, Vibration = 2;
    std::vector<engine::Ref<engine::Image>> tickimageofall;
    std::vector<std::shared_ptr<engine::Sprite>> tick_untick;
    std::vector<engine::Ref<engine::GameObject>> hintbutton, Rightside_highlet, Leftside_highlet,
        Hintleftimage, markers;
    std::vector<engine::Ref<engine::Button>> Submit;

    // The counts the texts show: mono {trans}, dia {trans, rot}, tri {trans, rot, vib}.
    int monoCount[1] = {0}, diaCount[2] = {0, 0}, triCount[3] = {0, 0, 0};

    void Awake() override;
    void Start() override;

    void RightSideClickButton(int i);
    void RightSideClickButtonInstruction(int i);
    void LeftSideButtonClick(int i);
    void LeftSideButtonClickInstruction(int i);
    void SubmitPress();
    void SubmitPressInstru();
    void HintPress();
    void SeperateHintbuttonpress(int i);
    void PHintpress(int i);
    static void ButtoncolortoGreen(engine::Button* b);
    static void ButtoncolortoRed(engine::Button* b);

    // An axis line clicked: counts it for the chosen molecule and motion (true when it counted).
    bool CountAxis(const std::string& axis);
    // Each kind of motion of the chosen molecule answered right.
    bool TranslationRight() const;
    bool RotationRight() const;
    bool VibrationRight() const;
    bool AnswerRight() const;

  private:
    void ChooseMolecule(int i);
    void ChooseMotion(int i, bool free);
    void Judge();
    void WriteCounts();
    void HideHints();
    void Mark(int k, bool right);
    void Frames(std::vector<engine::Ref<engine::GameObject>>& frames, int shown);
    int Slot() const;
};

}  // namespace kit::gaslaw
