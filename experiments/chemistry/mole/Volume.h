#pragma once
// Mole by volume: the conditions chosen (RTP, 24.4 litres a mole, or STP, 22.4), a gas cylinder
// picked (sulphur dioxide, carbon dioxide or ammonia), the moles and the volume typed and
// submitted. A right volume opens the cylinder's valve four times, each letting a batch of coloured
// molecules into the gas jar while the pressure gauge rises by a quarter of an atmosphere; the cap
// then lets the gas out again.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/mole/LabFrame.h"

namespace engine {
class Button;
class Image;
class InputField;
class Slider;
class Text;
}  // namespace engine

namespace Mole {

class Instructions;
class CalculateVolume;

class Select_Temperature : public Lab::Thin<Select_Temperature, engine::Behaviour, "Select_Temperature"> {
  public:
    engine::Ref<Instructions> instructions;
    engine::Ref<engine::Button> ntp, stp, moleByVolume_Button;
    engine::Ref<engine::Text> temp_Text, ntp_Text, stp_Text, selectGas_Text;
    engine::Ref<engine::Image> selectGas_img;
    bool ntp_Selected = false, stp_Selected = false;

    void rtpSelected();
    void stpSelected();
    void temp_Selected();
    // The bench's reset: no conditions chosen, both choices on screen.
    void ResetToStart();

  private:
    // One of the two conditions chosen; the gas prompt follows.
    void Choose(bool& condition);
};

// One gas cylinder; the three share the jar's readouts and panels.
class GasCylinder : public engine::Behaviour {
  public:
    engine::Ref<Select_Temperature> select_Temperature;
    engine::Ref<engine::GameObject> co2_Cylinder, so2_Cylinder, nH3_Cylinder;
    engine::Ref<engine::Text> temperature_Text, degree25_Text, volume_Text, pressure_Text, atm_Text,
        sliderNumberText, degree0_Text;
    engine::Ref<engine::GameObject> questionOf_rtp, inputImageof_rtp, questionOf_stp, inputImageof_stp, instructions,
        Volumeslider, pressureSlider;

    void OnMouseDown() override;

  protected:
    bool tourGas_ = false;  // the tour's gas: its press moves the cards
};

class So2GasController : public Lab::Thin<So2GasController, GasCylinder, "So2GasController"> {
  public:
    So2GasController() { tourGas_ = true; }
};
class Co2GasController : public Lab::Thin<Co2GasController, GasCylinder, "Co2GasController"> {};
class NH3GasController : public Lab::Thin<NH3GasController, GasCylinder, "NH3GasController"> {};

// The cylinders' fields under each cylinder's scene name.
template <class Builder>
void GasCylinderFields(Builder b) {
    using G = GasCylinder;
    b.Field("select_Temperature", &G::select_Temperature)
        .Field("co2_Cylinder", &G::co2_Cylinder)
        .Field("so2_Cylinder", &G::so2_Cylinder)
        .Field("nH3_Cylinder", &G::nH3_Cylinder)
        .Field("temperature_Text", &G::temperature_Text)
        .Field("degree25_Text", &G::degree25_Text)
        .Field("volume_Text", &G::volume_Text)
        .Field("pressure_Text", &G::pressure_Text)
        .Field("atm_Text", &G::atm_Text)
        .Field("sliderNumberText", &G::sliderNumberText)
        .Field("degree0_Text", &G::degree0_Text)
        .Field("questionOf_rtp", &G::questionOf_rtp)
        .Field("inputImageof_rtp", &G::inputImageof_rtp)
        .Field("questionOf_stp", &G::questionOf_stp)
        .Field("inputImageof_stp", &G::inputImageof_stp)
        .Field("instructions", &G::instructions)
        .Field("Volumeslider", &G::Volumeslider)
        .Field("pressureSlider", &G::pressureSlider);
}

class GasOutletEvents : public Lab::Thin<GasOutletEvents, engine::Behaviour, "GasOutletEvents"> {
  public:
    engine::Ref<CalculateVolume> calculateVolume;
    void StopAnimation1();
    void StopAnimation2();
};

class CalculateVolume : public Lab::Thin<CalculateVolume, engine::Behaviour, "CalculateVolume"> {
  public:
    engine::Ref<GasCylinder> co2GasController, so2GasController, nH3GasController;
    engine::Ref<GasOutletEvents> gasOutletEvents;
    float vol_ntp = 24.4f, vol_stp = 22.4f;
    engine::Ref<Select_Temperature> select_Temperature;
    engine::Ref<engine::InputField> enterMol, enterVol, enterMol_stp, enterVol_stp;
    engine::Ref<engine::GameObject> gasOutlet, submitButton_rtp, submitButton_stp;
    engine::Ref<engine::Slider> volumeSlider, pressureSlider;
    engine::Ref<engine::GameObject> co2gasCylinder, so2GasCylinder, nh3gasCylinder, wrongAnswer;
    engine::Ref<engine::GameObject> co2Handle, so2Handle, nh3Handle, tabletImage1;
    engine::Ref<engine::Text> pressureSliderText, volumeSliderText, answerText;
    std::vector<engine::Ref<engine::GameObject>> gasMolecules;  // three groups of four batches

    static constexpr char kOutletState[] = "GasOutlet";

    void OnClickSubmitButton_Rtp();
    void OnClickSubmitButton_Stp();
    void ResetInputFields();
    engine::Routine Enter_co2Molecules();
    engine::Routine Enter_so2Molecules();
    engine::Routine Enter_nh3Molecules();
    // A filling is under way (a second right answer waits for the bench's reset).
    bool Filling() const { return filling_; }
    // The bench's reset of the jar, gauges and fields.
    void ResetToStart();

  private:
    bool filling_ = false;
    void Submit(bool rtp);
    engine::Routine Fill(engine::Ref<engine::GameObject> handle, engine::Color colour, bool tourGas);
    void Pressure(float atmospheres, bool risen);
};

class ReleaseGas : public Lab::Thin<ReleaseGas, engine::Behaviour, "ReleaseGas"> {
  public:
    engine::Ref<engine::GameObject> cap, gasCylinder, releaseMolecules, handImageCanvas;
    engine::Ref<CalculateVolume> calculateVolume;
    float capPos_x = 0, capPos_y = 0, capPos_z = 0;

    void Start() override;
    void OnMouseDown() override;
    engine::Routine ReleaseMolecules();
    // The bench's reset: a release under way stops and the cap is idle.
    void ResetToStart();

  private:
    bool releasing_ = false;
};

}  // namespace Mole
