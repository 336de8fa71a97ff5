/*
 * Turns the hall's size and wall material into what the student sees and hears of a shout. A wall
 * choice goes through HallWallTypes::Apply, which repaints the hall and hands its reverbValue and
 * decay time to HallSizeChange; a slider move goes through ChangeHallSize, which shifts the walls.
 * Both call ApplyReach to work out the zone's reach and the needle. The shout is a chain of
 * delayed calls, and ResetReverberation cuts that chain before it restores size and walls.
 */
#include "experiments/physics/reflection_of_sound/Hall.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Transform.h"
#include "engine/media/AudioReverbZone.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/reflection_of_sound/Camera.h"
#include "experiments/physics/reflection_of_sound/Formulas.h"
#include "experiments/physics/reflection_of_sound/Frame.h"
#include "experiments/physics/reflection_of_sound/Tour.h"

namespace ReflectionOfSound {

// ---- size ----

void HallSizeChange::Start() {
    if (hallDSlider) {
        hallDSlider->minValue = 0;
        hallDSlider->maxValue = 10;
        hallDSlider->wholeNumbers = true;
    }
    kit::SetText(hallDistanceText.get(), HallSizeText(hallStartD, Step()));
}

// Rounds the slider's float to the nearest whole step, so 3.9 counts as 4; with no slider the hall
// stays at size 0.
int HallSizeChange::Step() const {
    return hallDSlider ? static_cast<int>(std::lround(hallDSlider->value())) : 0;
}

// Reads the stored reverbValue and the slider afresh, so it can follow a change of either. The
// needle turns about z alone.
void HallSizeChange::ApplyReach() {
    float reach = HallReach(reverbValue, Step());
    if (audioReverb) audioReverb->maxDistance = reach;
    needleRotValue = NeedleAngle(reach, aLow, aHigh, bLow, bHigh);
    if (needle) {
        engine::Vector3 e = needle->transform()->localEulerAngles();
        needle->transform()->SetLocalEulerAngles({e.x, e.y, needleRotValue});
    }
    char buf[48];
    std::snprintf(buf, sizeof buf, "Reach %.0f m", reach);
    kit::SetText(reachText.get(), buf);
}

void HallSizeChange::ChangeHallSize(int) {
    int v = Step();
    ApplyReach();
    if (auto* tour = InstructionReflectionOfSoundData::instance.get()) tour->HallResized();
    kit::SetText(hallDistanceText.get(), HallSizeText(hallStartD, v));
    auto place = [](engine::GameObject* w, int axis, float at) {
        if (!w) return;
        engine::Vector3 p = w->transform()->localPosition;
        (axis == 0 ? p.x : p.z) = at;
        w->transform()->localPosition = p;
    };
    // With the default wallStart, step 4 gives 9 + 4 = 13: back and front go to z 13 and -13, left
    // and right to x 13 and -13, and the widening parts get a scale of 26 across.
    float out = wallStart + static_cast<float>(v);
    place(sizeChangableWall_Back.get(), 2, out);
    place(sizeChangableWall_Front.get(), 2, -out);
    place(sizeChangableWall_Right.get(), 0, -out);
    place(sizeChangableWall_Left.get(), 0, out);
    for (auto& w : widening)
        if (w) {
            engine::Vector3 s = w->transform()->localScale;
            w->transform()->localScale = {2 * out, s.y, 2 * out};
        }
    kit::ReportStep(kHallSize);
}

// ---- walls ----

void HallWallTypes::Start() { SteelSelected(); }

// Hides the curtains as well, which is why FabricSelected shows them only after Apply has run.
void HallWallTypes::DisableAllSelected() {
    isSteelWall = isConcreteWall = isFabricWall = false;
    kit::Show(woodPanels, false);
    kit::Show(woodPanelLeft, false);
    for (auto* b : {steelMatButton.get(), curtainButton.get(), concreteButton.get()}) Tint(b, unClickButton);
}

static void Paint(engine::GameObject* go, engine::Color c) {
    if (!go) return;
    if (auto* r = go->GetComponent<engine::Renderer>())
        if (auto m = r->material()) m->set_color(c);
}

void HallWallTypes::Apply(bool& flag, engine::Color wall, engine::Color floor, engine::GameObject* button, float value,
                          float decay, const char* words) {
    // Must come before the flag is set, since it clears all three flags, the one passed in among
    // them.
    DisableAllSelected();
    flag = true;
    for (auto& w : wallObjects) Paint(w.get(), wall);
    // The ceiling keeps a light face under fabric walls (soft panels), the hard walls' colour otherwise.
    Paint(ceiling.get(), &flag == &isFabricWall ? engine::Color{0.86f, 0.82f, 0.72f, 1} : wall);
    Paint(floorObject.get(), floor);
    Tint(button, clickButton);
    kit::SetText(materialText.get(), words);
    // reverbValue has to be in place before ApplyReach reads it, or the meter would show the last
    // material's reach.
    if (auto* hall = HallSizeChange::instance.get()) {
        hall->reverbValue = value;
        if (hall->audioReverb) hall->audioReverb->decayTime = decay;
        hall->ApplyReach();
    }
}

void HallWallTypes::SteelSelected() {
    Apply(isSteelWall, steelWall, steelFloor, steelMatButton.get(), reverbValueShiny, decaySteel, "Walls: steel");
    kit::ReportStepAtGate(kAnyWall);
}

void HallWallTypes::ConcreteSelected() {
    Apply(isConcreteWall, concreteWall, concreteFloor, concreteButton.get(), reverbValueconcrete, decayConcrete,
          "Walls: concrete");
    // Read before the report, which may move the guidance on: a press that answered kSoftWalls is
    // not to count for kAnyWall as well.
    bool wasSoft = kit::AtStep(kSoftWalls);
    kit::ReportStepAtGate(kSoftWalls);
    if (!wasSoft) kit::ReportStepAtGate(kAnyWall);
}

void HallWallTypes::FabricSelected() {
    Apply(isFabricWall, fabricWall, fabricFloor, curtainButton.get(), reverbValueFabric, decayFabric,
          "Walls: fabric curtains");
    kit::Show(woodPanels, true);
    kit::Show(woodPanelLeft, true);
    if (auto* tour = InstructionReflectionOfSoundData::instance.get()) tour->FabricChosen();
    bool wasSoft = kit::AtStep(kSoftWalls);
    kit::ReportStepAtGate(kSoftWalls);
    if (!wasSoft) kit::ReportStepAtGate(kAnyWall);
}

void HallWallTypes::ContextualHelp() { kit::ReportStepAtGate(kSoftWalls); }

// ---- the shout ----

void ReverberationCharacterYelling::SetPressable(bool on) {
    if (charactorRevb)
        if (auto* c = charactorRevb->GetComponent<engine::Collider>()) c->set_enabled(on);
}

void ReverberationCharacterYelling::OnMouseEnter() { kit::Show(startShoutMessege, true); }
void ReverberationCharacterYelling::OnMouseExit() { kit::Show(startShoutMessege, false); }

void ReverberationCharacterYelling::OnMouseDown() {
    kit::Show(startShoutMessege, false);
    kit::Show(shoutPose, true);
    // A second press within the half second starts the wait again, so the shout sounds once.
    CancelInvoke("StartSound");
    Invoke("StartSound", 0.5f);
    kit::ReportStep(kShoutInHall);
}

void ReverberationCharacterYelling::StartSound() {
    if (characterYellAudio) {
        characterYellAudio->set_volume(1);
        characterYellAudio->Play();
    }
    // Keeps a quick second shout from losing its pose early. With presses at 0 and 0.8 s the
    // sounds start at 0.5 and 1.3 s; the first EndPose, due at 1.5 s, is dropped and the arms go
    // down at 2.3 s.
    CancelInvoke("EndPose");
    Invoke("EndPose", 1);
    if (auto* tour = InstructionReflectionOfSoundData::instance.get()) tour->HallShouted();
}

void ReverberationCharacterYelling::EndPose() { kit::Show(shoutPose, false); }

void ReverberationCharacterYelling::ResetReverberation() {
    // Drops a waiting StartSound or EndPose, so no shout starts after the reset.
    CancelInvoke();
    kit::Show(shoutPose, false);
    if (characterYellAudio) {
        characterYellAudio->Stop();
        characterYellAudio->set_volume(1);
    }
    if (auto* cam = MouseMovement::instance.get()) {
        cam->SetFieldOfView(60);
        cam->SetZoomSlider(60);
    }
    if (auto* hall = HallSizeChange::instance.get(); hall && hall->hallDSlider) hall->hallDSlider->set_value(0);
    // Comes after the slider is back at 0, so that its ApplyReach works with the smallest hall.
    if (auto* walls = HallWallTypes::instance.get()) walls->SteelSelected();
}

}  // namespace ReflectionOfSound
