#pragma once
// "Formation of Coal": a forest landscape goes through nine cycles of seasons; at the end of each
// cycle the disaster that is due (earthquake, volcanic eruption, flood, three times over) waits for
// its button, plays (DisasterEvent) and buries the forest a little deeper. The timeline slider
// (0 to 200, 20 a cycle) follows the story and two gauges turn a step with every disaster.
// Milestone buttons "0" to "9" run the story on by itself to that many disasters; Finished plays
// the rest at speed. After the ninth disaster the conclusion rises in the inference panel.
//
// These components live in the activity's apparatus copy, so a reset starts them afresh (with the
// disaster buttons found again); the screen controls they drive are the activity's panel.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/coal_petroleum/LabFrame.h"

namespace engine {
class Animator;
class Button;
class Material;
class ParticleSystem;
class Slider;
}  // namespace engine

namespace coal_petroleum {

inline constexpr char kSeasonTitle[] = "Changing of Seasons with passage of time\u2026";
extern const char* const kCoalConclusion;

// The disaster due at a timeline value: "Earthquake", "Volcano", "Flood" inside their windows
// (18..21 for the first, then (20k - 2, 20k + 1]), else "".
std::string DueDisaster(float sliderValue);
// The window (1..9) a timeline value lies in, or 0.
int WindowOf(float sliderValue);
// Both gauges' needle angle about z after `count` disasters (count 0..9), else none.
bool NeedleAngle(float count, float& degrees);

// A disaster button ("Earthquake", "Volcano", "Flood", "Finished"): its click publishes
// "DisasterEvent" with its name; the `next` button (a hint's own) with `Buttonname`.
class DisasterButton : public Lab::Thin<DisasterButton, engine::Behaviour, "DisasterButton"> {
  public:
    engine::Ref<engine::Button> ButtonOnclick, next;
    std::string Buttonname;
    void Start() override;
};

// A milestone button "0" to "9": its click publishes "MileStone_Clicked" with its name.
class Slider_milestone_button : public Lab::Thin<Slider_milestone_button, engine::Behaviour, "Slider_milestone_button"> {
  public:
    static inline const std::string kEvent = "MileStone_Clicked";
    engine::Ref<engine::Button> milstonebutton;
    void Start() override;
    void enable();
    void disable();
};

class Slider_Scrubber : public Lab::Thin<Slider_Scrubber, engine::Behaviour, "Slider_Scrubber"> {};

class SliderController : public Lab::Thin<SliderController, engine::Behaviour, "SliderController"> {
  public:
    engine::Ref<engine::Slider> slider;
    // Position 0 "Finished", 1 the flood, 2 the volcano, 3 the earthquake button.
    std::vector<engine::Ref<DisasterButton>> slider_Milestone_Buttons;
    std::map<std::string, int> milestones_Data;
    bool doonce[9] = {};
    bool doonce9 = false, doonce10 = false;
    bool finishedbuttonclicked = false, milestoneclicked = false;
    engine::Ref<engine::GameObject> compasstempneedle, compasspress;
    // A button's face while it waits for the student and while it plays by itself.
    engine::Color dueColour{0.78f, 0.16f, 0.14f, 1};

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void onMilestoneClicked(const std::string& name);
    void Seek(float destination);
    std::string Checkcurrenteventshoulddone() const;
    void removered();
    void ButtonsInteractive();
    void Compassmove();
    // The disaster button at a position (0..3), or null.
    engine::Button* ButtonAt(int position) const;

  private:
    void Paint(int position, bool red);
    std::map<engine::Button*, engine::Color> normal_;
    int listener_ = 0;
};

class FOC_Controller : public Lab::Thin<FOC_Controller, engine::Behaviour, "FOC_Controller"> {
  public:
    engine::Ref<engine::GameObject> SeassonChange, Ground, Terrain;
    engine::Ref<SliderController> sliderController;
    std::vector<engine::Ref<engine::Button>> milestones;
    engine::Ref<engine::Button> Finished;
    // The activity's screen controls, shown while this copy runs.
    engine::Ref<engine::GameObject> panel;
    float Clickedmilestone = 0, count = 0, a = 0;
    bool Pauseatmilestone = true, finishedclick = false, ok = false, pause = true;
    float seasonSpeed = 3.75f, finishedSeasonSpeed = 8;
    float disasterLength = 5;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

    void OtherStart();
    void Sesssonchangespeed(float speed);
    void OnClickedDisasterEvent(const std::string& name);
    void OnClickedMilestone(const std::string& name);
    void OnDisasterListener();
    void Sessonprogess();
    std::string Checkeventshouloccur() const;
    void ConclutionMe();
    void Setpausetrue();
    void Setpausefalse();

  private:
    engine::Animator* Season() const;
    engine::Animator* GroundAnim() const;
    engine::Animator* TerrainAnim() const;
    void StartLandscape();
    engine::Routine Conclude();
    int listeners_[3] = {};
};

// The three disasters, each a timed routine that retitles the activity as it goes, puts the scene
// back and publishes "Desatertrigger" so the seasons go on.
class DisasterEvent : public Lab::Thin<DisasterEvent, engine::Behaviour, "DisasterEvent"> {
  public:
    engine::Ref<engine::GameObject> Flood_Earthquake;  // the cracking ground; child 2 the forest
    engine::Ref<engine::GameObject> crackMark;         // the crack drawn in the ground, grown with "_Crack"
    engine::Ref<engine::GameObject> Volcano;           // "Lava" (layer 1), "Burn", "New State"; child 1 its cap
    engine::Ref<engine::GameObject> Treedestroyprefab, Treeparent;
    std::vector<engine::Ref<engine::ParticleSystem>> dustparticle, moutainparticles, volcanootherparticles;
    engine::Ref<engine::GameObject> Floodwater;
    engine::Vector3 PreviousFloodwaterpos;
    float count = 0;
    // Where the flood water stands before the first flood and where it rises to.
    float floodHigh = 0.45f, floodLow = -0.3f;

    void Start() override;
    void Earthquake(float a);
    void Volcanoo(float a);
    void Flood(float a);
    void reset4eqrthquak();
    void resetvolcano();
    void reset4flood();
    float Crack() const;

  private:
    engine::Routine Showcrack(float a);
    engine::Routine volcano(float a);
    engine::Routine Waterlevelrise(float a);
    engine::Routine Wait(float seconds);
    void FellForest(bool on);
    void SetCrack(float v);
    engine::Material* CrackMaterial() const;
    engine::Ref<engine::GameObject> felled_;
};

// The tour's nine info texts of the formation, one at a time: each lowering press of the panel
// (or of the card itself) shows the next after its pause; text 6 unlocks Finished, text 7 loads
// the conclusion, the press after text 8 ends this experiment's part of the tour.
class InfoTextController : public Lab::Thin<InfoTextController, engine::Behaviour, "InfoTextController"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> Sequence;
    int Count = 0;

    void Start() override;
    void OnDisable() override;
    void Addcount();
    void nextInfotext(int a);
    // A text of the sequence is on screen.
    bool Showing() const;

  private:
    engine::Routine Info(int a);
};

}  // namespace coal_petroleum
