#pragma once
// Two staged timelines of this lab that no live experiment of the scene uses (a scene may place
// them): the sea timeline run stage by stage by its buttons (SeaController with SeaSlider, 0 to
// 1000 in stages of 200) and the formation's disaster timeline (PlayerScript, 0 to 1000 in
// stretches of 100, a disaster button enabled at each hundred).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/coal_petroleum/LabFrame.h"

namespace engine {
class Animator;
class Button;
class Slider;
}  // namespace engine

namespace coal_petroleum {

// The sea gauges' row for a slider value: the needles' angles and the stage button then enabled
// (-1: none, past 800).
struct SeaRow {
    float temperature, pressure;
    int button;
};
SeaRow SeaRowAt(float v);

class SeaSlider : public Lab::Thin<SeaSlider, engine::Behaviour, "SeaSlider"> {
  public:
    engine::Ref<engine::Slider> slider;
    bool pause = true;
    float counton = 0, time2move = 5;
    float sliderstartpoint = 0, sliderfinishpoint = 200;
    std::vector<engine::Ref<engine::Button>> seabuttons;
    engine::Ref<engine::GameObject> compasstempneedle, compasspress;

    void Awake() override;
    void Update() override;
    // A stage from `from` to `to` starts now.
    void Stage(float from, float to);
};

class SeaController : public Lab::Thin<SeaController, engine::Behaviour, "SeaController"> {
  public:
    engine::Ref<engine::GameObject> Ground, terrain;
    std::vector<engine::Ref<engine::GameObject>> finishedshoego;
    engine::Ref<engine::Component> title;  // where this timeline writes its title
    bool doonce = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // The first press on the screen starts the first stage.
    void Update() override;
    void finishedplayer();
    void playanimation() {}

  private:
    void Title(const std::string& text);
    void PlayStage(const std::string& title, float from, float to);
    void RunFloor();
    engine::Routine StopAfter(float seconds);
    int listeners_[4] = {};
};

// A stop of the disaster timeline: the hundred, the button's name, its event and the next stretch.
struct DisasterStop {
    int value;
    const char* button;
    const char* event;
};
// The stop `v` lies within 1 below (99 <= v <= 100 gives 100), or null; 1000 has no button.
const DisasterStop* DisasterStopNear(float v);
// The hundred `v` lies within 10 below, or 0.
int HundredNear(float v);

class PlayerScript : public Lab::Thin<PlayerScript, engine::Behaviour, "PlayerScript"> {
  public:
    engine::Ref<engine::Slider> slider;
    bool pause = true;
    float time2move = 5, counton = 0;
    float sliderstartpoint = 0, sliderfinishpoint = 100;
    engine::Ref<engine::Button> Earthquake, volcana, Flooding, Finished;
    std::string arr;
    bool doonce = false, sliderstill = false;
    engine::Ref<engine::GameObject> compasstempneedle, compasspress;
    // What the timeline's controller tells it: the Finished button was used; the buttons may open.
    bool finishedclicked = false, okcontinue = true;
    engine::Ref<engine::Animator> light;  // "DayLight" while the slider moves, "default" at a stop

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void earthquake(const std::string& arg);
    void volcano(const std::string& arg);
    void flood(const std::string& arg);
    void finished();
    // A disaster's animation has ended: the next stretch ("start,finish").
    void AfterEQAnimation(const std::string& arg);
    void AfterVolcanoAniamtion(const std::string& arg) { TakeStretch(arg); }
    void AfterFloodanimation(const std::string& arg) { TakeStretch(arg); }
    void TakeStretch(const std::string& arg);

  private:
    engine::Button* ButtonNamed(const std::string& name) const;
    void Disaster(const char* startEvent, const std::string& arg);
    void Lock(bool on);
    int listeners_[4] = {};
};

}  // namespace coal_petroleum
