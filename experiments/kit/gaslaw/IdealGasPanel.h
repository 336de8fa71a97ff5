#pragma once
// The ideal gas chamber's screen (a lab's IdealGasUIController): the gas state P, V, n and T by
// PV = nRT with one of pressure, volume and temperature held (or none), the heating and cooling
// drive of the temperature slider, absolute zero, and the graph of one of five pairs. Units: P in
// atm, V in litres (the volume slider in cubic feet), T in kelvin (the slider in degrees Celsius),
// n the molecules in the chamber, R 0.0821.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/gaslaw/GasLawProfile.h"
#include "experiments/kit/holders/Channel.h"

namespace engine {
class Animator;
class Button;
class Component;
class Image;
class Slider;
class Sprite;
}  // namespace engine

namespace framework {
class HighligtingObjectsData;
}

namespace kit {
class PointGraph;
}

namespace kit::gaslaw {

class IdealGasPanel : public engine::Behaviour, public PerChannel<IdealGasPanel> {
  public:
    static constexpr float kCubicFoot = 28.3168f;
    static constexpr float kVolumeMin = 141.584f, kVolumeMax = 1274.256f;
    static constexpr float kPlateTop = 1.167f;

    std::string bus;
    engine::Ref<framework::HighligtingObjectsData> objectsData;
    std::vector<engine::Ref<engine::GameObject>> allDisableWhenInstructionOn;
    bool ispressureConstant = false, isVolumeConstant = false, isTempatureConstant = false;
    std::vector<engine::Ref<engine::Image>> alltoggles;  // pressure, volume, temperature, none
    engine::Ref<engine::Slider> n_slider, v_slider, t_slider, Volumesliderforcuboid;
    float volume = 0, tempature = 0, n = 1, pressure = 1, volumeofcyclender = 0;
    float r = 0.0821f;
    std::vector<float> Pressurelist, n_list, Volumelist, Templist;
    bool pv_graph = false, pt_graph = false, vt_graph = false, vn_graph = false, pn_graph = false;
    bool temp_on = false, pause_temp = false, temp_zero_click = false, graphon = false;
    bool doonceforpvtclickDownbutton = false, dragClick = false;
    bool TempstartClick = false, ColdStartClick = false;
    engine::Ref<engine::GameObject> Graph;
    engine::Ref<PointGraph> window_graph;
    std::vector<float> a, b;
    std::vector<engine::Ref<engine::Button>> Downbutton;  // heat, off, cool, pause/play, absolute zero
    engine::Ref<engine::Component> x, y;
    std::vector<engine::Ref<engine::Component>> textMesh;  // P, V, T read-outs
    engine::Ref<engine::Component> amountText;             // n's value beside its slider
    engine::Ref<engine::Animator> Vol_Max, PressureCon_Anim, VolumeCon_Anim, TempConc_Anim, NonCon_Anim,
        PressureMax, NobPopup;
    engine::Ref<engine::GameObject> Down, UP;
    engine::Ref<engine::GameObject> changeArrows;  // the two arrows and their captions, from the first change
    engine::Ref<engine::Button> PV;
    std::vector<engine::Vector2> pv, pt, vt, vn, pn;
    std::vector<engine::Vector2> pv_removeduplicate, pt_removeduplicate, vt_removeduplicate,
        vn_removeduplicate, pn_removeduplicate;
    float norm = 0, denorm = 0, time_ = 0;
    std::vector<engine::Ref<engine::GameObject>> Transparent;
    std::vector<std::shared_ptr<engine::Sprite>> sprite;
    engine::Ref<engine::Image> playpause;
    // The graph's open size; closed is (0, 0).
    engine::Vector2 graphOpenSize{920, 707};
    // The recorded states each list keeps (the oldest go first).
    int maxRecorded = 2000;

    void Awake() override { Publish(bus, this); }
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void nSlidermove(engine::Slider* s);
    void VolumeSlidermove(engine::Slider* s);
    void tempatureSlidermove(engine::Slider* s);
    void pressureclick();
    void volumeclick();
    void Tempatureclick();
    void Noneclick();
    void TempatureclickInstruction();
    void Pressure_TempClickclickinupdate();
    void Volume_TempClickclickinupdate();
    void Set_doonceforpvtclickDownbutton() { doonceforpvtclickDownbutton = false; }
    void Temperatureon(const std::string& value);
    void TemperatureonInstruction(const std::string& value);
    void TempetureOff();
    void TempetureOffInstruction();
    void Pause_play_temp();
    void Pause_play_tempinstruction();
    void tempertaureZero(engine::GameObject* highlet);
    void tempertaureZeroinstruction();
    void GraphToogle();
    void GraphToogleInstruction();
    void Setgraphtrue(int i);
    void Stopallcoroutinedependency();
    void DownRotate(const std::string& s);
    void UpRotate(const std::string& s);
    void SetHighlet();

    void compute();
    void calculateVolume();
    void calculatePressure();
    void calculateTemperature();
    void logger();
    static std::vector<engine::Vector2> RemoveDuplicatefromList(const std::vector<engine::Vector2>& pv);
    std::vector<engine::Vector2> IsDivisible(const std::vector<engine::Vector2>& list);
    std::vector<engine::Vector2> pt_compressvalue;

    // The mode buttons take presses (their marks' parents take pointer hits).
    void ModeButtonsClickable(bool on);
    bool ModeButtonsClickableNow() const;
    bool GraphOpen() const;
    // There is gas to hold and compute: any amount set by the amount slider, more than one molecule
    // let in by the valves.
    bool HasGas() const;

  private:
    struct Hold {
        bool p, v, t;
    };
    enum class Mode { Pressure, Volume, Temperature, None };
    void Choose(Mode mode, bool needsGas, bool banners);
    void Marks(Hold h);
    void DownButtons(bool heat, bool off, bool cool, bool pause, bool zero);
    void AllDown(bool on) { DownButtons(on, on, on, on, on); }
    void Drive(const std::string& value);
    void StopDrive();
    void PauseFlip();
    void ZeroFlip(engine::GameObject* highlet, bool free);
    void OpenGraph(bool open, bool byStudent);
    void Record();
    void Draw();
    engine::Routine Temp_rise();
    bool InTour() const;
    float lastTenth_ = -1;    // the last whole ten of kelvin the drive calculated at
    bool returning_ = false;  // the burner's Off sends the temperature back to 27 degrees C
};

}  // namespace kit::gaslaw
