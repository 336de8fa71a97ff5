/*
 * Ties the prism bench together: controls for prism, torch, water, light and videos change the
 * state here, and each frame the board's angles are worked out again from it. The calculation
 * takes the shared ray directions rayI and rayN1, the two refractive indices and the prism angle,
 * and leaves texts that CheckAngleValues later judges. RefractionConcept opens the flat measuring
 * view, ReduceWidthLR(1) brings out its tools, and ReduceWidthLR(0) closes it and restores the
 * camera saved in Start. The Contextual methods only tell the guidance that a step was done, some
 * with a small effect on the bench.
 */
#include "experiments/physics/prism/GameManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/media/VideoPlayer.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/storage/AppFolders.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/common/WayBack.h"
#include "experiments/kit/number/NumberFormat.h"
#include "experiments/physics/prism/Camera.h"
#include "experiments/physics/prism/CheckAngleValues.h"
#include "experiments/physics/prism/InstructionsManager.h"
#include "experiments/physics/prism/Light.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "framework/guidance/ToastMessage.h"

namespace Prism {

using engine::Vector3;

namespace {

// Multiplying by it turns radians into degrees, dividing turns degrees into radians.
constexpr float kDeg = 180.f / std::numbers::pi_v<float>;

const char kRefractionToast[] =
    "The first part of the simulation is an animation which visually explains the concept of refraction.  "
    "Watch it carefully to understand the concept before moving on to the simulation.\u200B";

// The measuring view: the close-up's pose and size, and the thin lines it draws the beam with.
constexpr float kViewSize = 0.46f;
// The pose lies inside the pan box in Camera.cpp and has the same z as kViewZ there. If one moves
// without the other, the first drag makes the picture jump.
const Vector3 kViewPosition{-2.54f, -0.09f, -6.96f};
constexpr float kViewRayWidth = 0.005f, kViewGuideWidth = 0.001f;

// The angle in degrees between two directions (0 when either has no length).
float AngleBetween(Vector3 a, Vector3 b) {
    const float d = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    if (d < 1e-15f) return 0;
    // Rounding can push the cosine of parallel directions just past 1, where acos gives NaN; the
    // clamp prevents that.
    return std::acos(std::clamp(Vector3::Dot(a, b) / d, -1.f, 1.f)) * kDeg;
}

void Width(engine::LineRenderer* lr, float start, float end) {
    if (lr) lr->startWidth = start, lr->endWidth = end;
}

}  // namespace

// Follows the ray through both faces with Snell's law. With ne 1, np 1.25, a 60 degree prism and
// 141.32 degrees between ray and normal: i is 38.68, r1 is 30, r2 is 60 - 30 = 30, e is 38.68 and
// the deviation d is 38.68 + 38.68 - 60 = 17.36.
BoardAngles AnglesOf(Vector3 rayI, Vector3 rayN1, float ne, float np, int prismAngle) {
    BoardAngles a;
    // The first normal points back towards the incoming side, so its angle with the ray's
    // direction is the supplement of the incident angle.
    a.i = 180.f - AngleBetween(rayN1, rayI);
    // In water the ratio can exceed 1 (1.33 / 1.25 = 1.064). At a steep enough angle asin then
    // gets more than 1 and returns NaN, which passes on into r2, e and d.
    a.r1 = std::asin(ne / np * std::sin(a.i / kDeg)) * kDeg;
    a.r2 = static_cast<float>(prismAngle) - a.r1;
    // Total internal reflection shows up here as NaN: with np 1.25, ne 1 and r2 at 55 degrees the
    // argument is about 1.024. Then e and d have no value while i, r1 and r2 keep theirs.
    a.e = std::asin(np / ne * std::sin(a.r2 / kDeg)) * kDeg;
    a.d = a.i + a.e - static_cast<float>(prismAngle);
    return a;
}

// An angle that does not exist becomes "--" instead of a number. Others get two digits before and
// after the point, so 7.5 reads "07.50".
std::string BoardText(float angle) { return std::isfinite(angle) ? kit::FormatNumber(angle, "00.00") : "--"; }

void GameManager::Awake() {
    Thin::Awake();
    // The statics the tracer shares outlive a scene: a reloaded bench starts from its defaults.
    prismAngleMultiplier = 1;
    ifDrawNormals = false;
    rayI = rayR1 = rayR2 = rayN1 = rayN2 = Vector3::one();
}

void GameManager::Start() {
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) kit::Show(backButton, false);
    if (moveLaser) moveLaser->SetValueWithoutNotify(0);
    mainCamera = engine::Camera::main();
    if (mainCamera) {
        // Saved before the measuring view can move the camera; ReduceWidthLR(0) returns it to this
        // pose.
        initialCameraPos = mainCamera->transform()->position();
        initialCameraRot = mainCamera->transform()->eulerAngles();
    }
    SelectTopButtons(0);
    kit::JumpToStep(kGuidanceParked);
    SelectBottomButtons(2);
    // The bench opens with the 60 degree prism, which also sets the angle that WriteBoard uses
    // from the first frame.
    ChangePrism(1);
    PlayVideo(clip1Name);
    // Stays true until a video control is used or the opening panel closes, and lets
    // GamePlanClosed start the clip again for a student who has not touched it.
    openingUnseen_ = true;
    if (auto* help = framework::ContextualHelpSystem::instance.get()) {
        help->ShowToastMessage(3, kRefractionToast, 5);
        // The handle is kept so that WithdrawOpeningToast can stop this toast if the video is
        // closed early.
        openingToast_ = help->showToastMessage_Coroutine;
        openingVideo_ = true;
    }
}

void GameManager::Update() { WriteBoard(); }

void GameManager::WriteBoard() {
    // Each index exists as a number for this calculation and as a text for the board. ShowWater
    // and ChangeRefractiveIndex set both forms together; setting only one would make the board
    // contradict its own angles.
    const BoardAngles b = AnglesOf(rayI, rayN1, _environmentIndexFloat, _currentRefractiveIndexFloat, _prismAngleInt);
    // These texts stay bare numbers because AngleAccepted refuses anything after the digits. The
    // degree sign is added only to what the board shows.
    iString = BoardText(b.i);
    r1String = BoardText(b.r1);
    r2String = BoardText(b.r2);
    eString = BoardText(b.e);
    dString = BoardText(b.d);
    kit::SetText(n1Board.get(), _environmentIndex);
    kit::SetText(n2Board.get(), _currentRefractiveIndex);
    kit::SetText(aBoard.get(), std::to_string(_prismAngleInt) + "\u00B0");
    kit::SetText(iBoard.get(), iString + "\u00B0");
    kit::SetText(r1Board.get(), r1String + "\u00B0");
    kit::SetText(r2Board.get(), r2String + "\u00B0");
    // e and d are the angles lost to total internal reflection, and a "--" there is shown without
    // a degree sign.
    kit::SetText(eBoard.get(), eString == "--" ? eString : eString + "\u00B0");
    kit::SetText(dBoard.get(), dString == "--" ? dString : dString + "\u00B0");
}

void GameManager::SelectTopButtons(int index) {
    // The stored tab number steers other methods: on tab 1 ShowWater(false) brings the measuring
    // objects back, and on tab 3 ChangeSwivel uses a lower limit.
    SelectedTopTabs = SelectedTab = index;
    for (auto& img : topButtonImages)
        if (img) img->sprite = unselectedSprite;
    if (index >= 0 && index < static_cast<int>(topButtonImages.size()) && topButtonImages[index])
        topButtonImages[index]->sprite = selectedSprite;
}

void GameManager::SelectBottomButtons(int index) {
    // Tab 0 has no variables panel behind it; the other tabs show it.
    kit::Show(variableParentBG, index != 0);
    for (auto& img : bottomButtonImages)
        if (img) img->sprite = unselectedSprite;
    if (index >= 0 && index < static_cast<int>(bottomButtonImages.size()) && bottomButtonImages[index])
        bottomButtonImages[index]->sprite = selectedSprite;
}

void GameManager::ChangePrism(int index) {
    if (prismScreen) {
        Vector3 p = prismScreen->localPosition;
        p.x = index == 1 ? -0.393f : 0.45f;
        prismScreen->localPosition = p;
    }
    // All prisms are hidden before one is shown, so at most one stands on the bench. An index
    // outside the list leaves none.
    for (auto& p : prisms) kit::Show(p, false);
    if (index >= 0 && index < static_cast<int>(prisms.size())) kit::Show(prisms[index], true);
    // Indices 0, 1 and 2 mean 30, 60 and 75 degrees; another index keeps the former angle.
    if (index == 0) _prismAngleInt = 30;
    if (index == 1) _prismAngleInt = 60;
    if (index == 2) _prismAngleInt = 75;
    // Index 0 always gives 1. With a factor of 0.5, index 2 would give 2.
    prismAngleMultiplier = prismAngleMultiplierFactor * static_cast<float>(index) + 1;
}

void GameManager::RemoveAllPrisms() {
    for (auto& p : prisms) kit::Show(p, false);
    // Back to the neutral factor, the same as for prism 0. The prism angle is not touched, so the
    // board goes on using the last one.
    prismAngleMultiplier = 1;
}

void GameManager::ChangeSwivel(float sliderValue) {
    // Moving the torch changes the angles, so answers and colours from an earlier check are
    // cleared first.
    if (CheckAngleValues* check = CheckAngleValues::instance.get()) check->CloseButton();
    float value = sliderValue;
    if (_prismAngleInt == 60) {
        // Only the 60 degree prism limits the travel: a slider at 0.9 counts as 0.78, or as 0.28
        // on tab 3. The slider itself is not moved back.
        const float cap = SelectedTopTabs == 3 ? 0.28f : 0.78f;
        if (value > cap) {
            value = cap;
            engine::Log::Info("slider value  inside");
        }
    }
    standValue_ = value;
    if (!torchStandTrans) return;
    // Linear between the two end heights: with minY 1, maxY 2 and a value of 0.78 the stand goes
    // to 1.78.
    const float to = minY + (maxY - minY) * value;
    engine::Log::Info("minY :" + engine::ToString(minY));
    engine::Log::Info("maxY :" + engine::ToString(maxY));
    engine::Log::Info("sV :" + engine::ToString(value));
    engine::Log::Info("mD :" + engine::ToString(moveDuration));
    engine::Log::Info("all :" + engine::ToString(to));
    engine::Ref<GameManager> self(this);
    // The swivel is aimed again on each step of the tween, so the torch keeps pointing at the
    // incident point while the stand is still moving. The callback holds a Ref and tests it, since
    // the tween may still run when the manager is gone.
    engine::DOLocalMoveY(torchStandTrans.get(), to, moveDuration).OnUpdate([self] {
        if (auto* s = self.get()) s->StandMoveUpdate();
    });
}

void GameManager::StandMoveUpdate() {
    if (!swivelTrans || !incidentPosition) return;
    const Vector3 to = (incidentPosition->position() - swivelTrans->position()).normalized();
    // The swivel turns in the bench's plane: its right axis onto the incident point.
    const float angle = std::atan2(to.y, to.x) * kDeg;
    swivelTrans->SetEulerAngles({0, 0, angle});
}

void GameManager::ChangeRefractiveIndex(float sliderValue) {
    for (auto& p : prismProperties)
        if (p) p->index = minIndex + (maxIndex - minIndex) * sliderValue;
    // This is the index for the board and its angles, from 1.2 to 1.3; the prisms' own index above
    // uses minIndex and maxIndex. A slider at 0.5 gives 1.25 here.
    const float n = 1.2f + (1.3f - 1.2f) * sliderValue;
    _currentRefractiveIndexFloat = n;
    _currentRefractiveIndex = kit::FormatNumber(n, "0.00");
    kit::SetText(refractiveIndexText.get(), _currentRefractiveIndex);
}

void GameManager::ChangeZoom(float sliderValue) {
    // Maps the slider from 0..1 to -1..1 with rest in the middle. Values within 0.1 of zero count
    // as rest: 0.52 gives 0.04 and so 0, while 0.75 gives 0.5.
    const float d = (sliderValue - 0.5f) * 2;
    if (mouseMovement) mouseMovement->zoomFromUI = d > 0.1f || d < -0.1f ? d : 0;
}

void GameManager::ShowNormal(bool ifOn) { ifDrawNormals = ifOn; }

void GameManager::ShowWater(bool isOn) {
    kit::Show(water, isOn);
    // Set without notifying, because the toggle may be what called this method and other callers
    // only want it to match.
    if (waterToggle) waterToggle->SetIsOnWithoutNotify(isOn);
    if (isOn) {
        if (lightSource) lightSource->environmentIndex = lightSource->waterIndex;
        _environmentIndexFloat = 1.33f;
        _environmentIndex = "1.33";
        kit::Show(MeasureObjs, false);
    } else {
        // The measuring objects come back only on the top tab they belong to; adding water hides
        // them on any tab.
        if (SelectedTopTabs == 1) kit::Show(MeasureObjs, true);
        if (lightSource) lightSource->environmentIndex = lightSource->airIndex;
        _environmentIndexFloat = 1;
        _environmentIndex = "1.00";
    }
}

void GameManager::ShowBoard(bool isOn) { kit::Show(boardCanvasGO, isOn); }

void GameManager::ShowClipPlayer(bool on) {
    if (videoPlayer) kit::Show(videoPlayer->gameObject(), on);
}

void GameManager::ChangeToRefraction() {
    if (lightSource) lightSource->ChangeColor(5);
    kit::Show(videoPanel, false);
    ShowClipPlayer(false);
    _ifRefraction = true;
    kit::Show(instructionButton, true);
    // Each of the two modes starts in air, so the environment index goes back to 1 whatever the
    // mode before had chosen.
    ShowWater(false);
    kit::Show(notesGO, false);
}

void GameManager::ChangeToDispersion() {
    if (lightSource) lightSource->ChangeColor(0);
    kit::Show(videoPanel, false);
    ShowClipPlayer(false);
    kit::Show(tabPanel, false);
    _ifRefraction = false;
    kit::Show(instructionButton, true);
    ShowWater(false);
    kit::Show(notesGO, true);
    // Dispersion is shown outside the measuring view, so the view is closed; if it was not open
    // this just sets the normal layout again.
    ReduceWidthLR(0);
}

void GameManager::GoToSimulation() {
    kit::Show(mainMenuPanel, false);
    if (cameraController) cameraController->SetCamera(2);
}

void GameManager::GoToMainMenu() { kit::Show(mainMenuPanel, true); }

void GameManager::Quit() { kit::TakeTheWayBack(kModule); }

// ---- the measuring view ----

void GameManager::RefractionConcept() {
    // The same button opens and closes the view, and isRefractionBtn is true while it is open.
    // ReduceWidthLR(0) clears the flag, so closing the view by another way also makes the next
    // press open it.
    if (isRefractionBtn) {
        ContextualMeasure(kCloseMeasuring.name());
        if (myNormalToggle) myNormalToggle->set_isOn(false);
        ReduceWidthLR(0);
        return;
    }
    ContextualMeasure(kOpenMeasuring.name());
    isRefractionBtn = true;
    SettingValueObjs(false);
    kit::Show(protractorBtn, true);
    if (measureBtn) kit::Show(kit::ChildIfAny(measureBtn.get(), 1), true);
    if (lightSource)
        for (auto& lr : lightSource->lineRenderers) Width(lr.get(), kViewRayWidth, kViewRayWidth);
    kit::Show(videoPanel, false);
    ShowClipPlayer(false);
    if (mainCamera) {
        // This flag is what MouseMovement tests: from here on the wheel and drags act on the flat
        // picture.
        mainCamera->orthographic = true;
        mainCamera->orthographicSize = kViewSize;
        mainCamera->transform()->SetPosition(kViewPosition);
        mainCamera->transform()->SetEulerAngles({0, 0, 0});
    }
    if (mouseMovement && mouseMovement->cameraZoomInOutSlider) {
        engine::Slider* s = mouseMovement->cameraZoomInOutSlider.get();
        s->SetValueWithoutNotify(kViewSize);
        // The slider now stands for an orthographic size. The range equals the default
        // camMinZoomValue and camMaxZoomValue, which limit the wheel.
        s->minValue = 0.1f;
        s->maxValue = 0.4f;
        s->Rebuild();
    }
}

void GameManager::ReduceWidthLR(int val) {
    // The value picks a stage: 1 brings out the protractor and the input fields within the open
    // view, and any other value closes the view and puts the bench back.
    if (val == 1) {
        kit::Show(rotatorBtn, true);
        kit::Show(SizeButton, true);
        kit::Show(prismAngleVal, true);
        if (prismAngleVal)
            if (auto* t = kit::ChildIfAny(prismAngleVal.get(), 1))
                kit::SetText(t->GetComponent<engine::Text>(), std::to_string(_prismAngleInt));
        kit::Show(protractorObj, true);
        kit::Show(MeasureInputs, true);
        kit::Show(prismStand, false);
        kit::Show(colorSelector, false);
        ShowNormal(true);
        if (lightSource)
            for (auto* lr : {lightSource->normalLR.get(), lightSource->normalLR2.get(), lightSource->incidentLR.get(),
                             lightSource->incidentLR2.get()})
                Width(lr, kViewGuideWidth, kViewGuideWidth);
        return;
    }
    isRefractionBtn = false;
    // The angle check belongs to the view: left open, it stood over the board and the colour buttons.
    if (CheckAngleValues* check = CheckAngleValues::instance.get()) {
        check->CloseButton();
        check->gameObject()->SetActive(false);
    }
    kit::Show(prismStand, true);
    // Hiding the protractor also ends panning, since OrthographicFrame needs it active.
    for (auto& o : {rotatorBtn, SizeButton, protractorObj, MeasureInputs, protractorBtn, prismAngleVal}) kit::Show(o, false);
    SettingValueObjs(true);
    if (mainCamera) {
        // Turning perspective back on ends the flat frame in MouseMovement; the pose saved in
        // Start then replaces the close-up's.
        mainCamera->orthographic = false;
        mainCamera->transform()->SetPosition(initialCameraPos);
        mainCamera->transform()->SetEulerAngles(initialCameraRot);
    }
    if (measureBtn) kit::Show(kit::ChildIfAny(measureBtn.get(), 1), false);
    ShowNormal(false);
    if (lightSource) {
        Width(lightSource->normalLR.get(), 0.015f, 0.01f);
        Width(lightSource->normalLR2.get(), 0.015f, 0.015f);
        Width(lightSource->incidentLR.get(), 0.015f, 0.01f);
        Width(lightSource->incidentLR2.get(), 0.01f, 0.01f);
    }
    if (mouseMovement && mouseMovement->cameraZoomInOutSlider) {
        engine::Slider* s = mouseMovement->cameraZoomInOutSlider.get();
        // The slider becomes a field of view again: first its range, then the camera's current
        // value, or 60 without a camera.
        s->minValue = 20;
        s->maxValue = 70;
        s->SetValueWithoutNotify(mainCamera ? mainCamera->fieldOfView : 60);
    }
}

void GameManager::SettingValueObjs(bool value) {
    for (auto& o : {LabObj, worldUIBoard, cameraViewButtons, bottomPanel}) kit::Show(o, value);
}

void GameManager::ShowProtractor() { kit::Show(protractorObj, true); }

// ---- the guidance ----

void GameManager::ContextualMeasure(const std::string& step) { kit::ReportStep(step); }

void GameManager::ContextualRefractionToggle() {
    // One control serves two guided steps, so the step the guidance stands at decides which is
    // reported. At any other step nothing is reported.
    if (kit::AtStep(kChooseDispersion))
        kit::ReportStep(kChooseDispersion);
    else if (kit::AtStep(kChooseRefraction))
        kit::ReportStep(kChooseRefraction);
}

void GameManager::ContextualMoveLaser() {
    bool reported = false;
    if (kit::AtStep(kMoveWhiteTorch)) {
        kit::ReportStep(kMoveWhiteTorch);
        reported = true;
    } else if (kit::AtStep(kMoveTorch)) {
        kit::ReportStep(kMoveTorch);
        reported = true;
    }
    // The board appears only when the move completed a guided step; moving the torch freely leaves
    // it as it was.
    if (reported) kit::Show(boardCanvasGO, true);
}

void GameManager::ContextualRemovePrism() {
    if (kit::AtStep(kRemoveWhitePrism))
        kit::ReportStep(kRemoveWhitePrism);
    else if (kit::AtStep(kRemovePrism))
        kit::ReportStep(kRemovePrism);
}

void GameManager::ContextualNormalToggle() {
    kit::ReportStepAtGate(kShowNormals);
    kit::ReportStepAtGate(kWhiteNormals);
}

void GameManager::ContextualWaterToggle() {
    if (kit::AtStep(kWhiteWater)) {
        kit::ReportStep(kWhiteWater);
    } else if (kit::AtStep(kAddWater)) {
        kit::ReportStep(kAddWater);
        // The water of this step is shown for a moment, then taken away again.
        engine::Ref<GameManager> self(this);
        // The reference goes in as a parameter, as a capture would die with the lambda before the
        // wait ends. After three seconds the toggle is read again, so water the student has
        // already removed is left alone.
        waterOff_ = StartCoroutine([](engine::Ref<GameManager> gm) -> engine::Routine {
            co_await engine::WaitForSeconds(3);
            if (auto* g = gm.get(); g && g->waterToggle && g->waterToggle->isOn()) g->waterToggle->set_isOn(false);
        }(self));
    }
}

void GameManager::ContextualColorTab() { kit::ReportStepAtGate(kChooseColour); }

void GameManager::ContextualBackBoard(float delay, const std::string& step) {
    // The step name is taken by value: the caller's string may be gone by the time the delay has
    // passed.
    backBoard_ = StartCoroutine([](float wait, std::string name) -> engine::Routine {
        co_await engine::WaitForSeconds(wait);
        kit::ReportStep(name);
    }(delay, step));
}

// ---- the videos and the cards ----

void GameManager::ShowInstructions() {
    if (instructionsManager) instructionsManager->StartIns(true);
}

void GameManager::PlayVideo(const std::string& video) {
    engine::Log::Info("Playing video : " + engine::AppFolders::PersistentDataPath());
    if (!fileVideoPlayer) return;
    fileVideoPlayer->PlayVideo(video);
    // From its start: the file player opens a file anew only when it is another one, so the video
    // that had run out stood on its last frame when its button was pressed again.
    const bool missing = fileVideoPlayer->missingText && fileVideoPlayer->missingText->gameObject()->activeSelf();
    // With no player, or with the missing-file text up, there is nothing to rewind and the button
    // keeps its label.
    if (!videoPlayer || missing) return;
    videoPlayer->set_time(0);
    videoPlayer->Play();
    kit::SetText(playPauseBtnText.get(), "Pause");
}

void GameManager::ShowVideo(const std::string& clip) { PlayVideo(clip); }

void GameManager::ShowVideoBtn1() {
    // Choosing a video by hand counts as having seen the opening one, so GamePlanClosed will not
    // restart the clip over it.
    openingUnseen_ = false;
    PlayVideo(clip1Name);
    kit::Show(videoPanel, true);
    ShowClipPlayer(true);
    kit::Show(instructionButton, true);
}

void GameManager::ShowVideoBtn2() {
    openingUnseen_ = false;
    PlayVideo(clip2Name);
    kit::Show(videoPanel, true);
    ShowClipPlayer(true);
    kit::Show(instructionButton, true);
}

void GameManager::PlayClip() {
    if (videoPlayer) videoPlayer->Play();
}

void GameManager::PlayPauseVideo() {
    openingUnseen_ = false;
    if (!videoPlayer) return;
    // Playing, or opening the file to play it: anything but paused.
    if (!videoPlayer->isPaused()) {
        videoPlayer->Pause();
        kit::SetText(playPauseBtnText.get(), "Play");
    } else {
        videoPlayer->Play();
        kit::SetText(playPauseBtnText.get(), "Pause");
    }
}

void GameManager::RestartVideo() {
    openingUnseen_ = false;
    if (!videoPlayer) return;
    // Stopping first sends the clip back to its start; Play alone would resume a paused clip where
    // it stood.
    videoPlayer->Stop();
    videoPlayer->Play();
    kit::SetText(playPauseBtnText.get(), "Pause");
}

void GameManager::CloseVideo() {
    openingUnseen_ = false;
    if (videoPlayer) videoPlayer->Stop();
    kit::Show(videoPanel, false);
    ShowClipPlayer(false);
    // The toast tells the student to watch this video, so it goes when the video is closed.
    WithdrawOpeningToast();
}

void GameManager::GamePlanClosed() {
    // Works at most once, and only if no video control was used before. The clip restarts only if
    // its panel is still on the screen.
    if (!openingUnseen_) return;
    openingUnseen_ = false;
    if (videoPanel && videoPanel->activeInHierarchy()) PlayVideo(clip1Name);
}

// The opening toast asks the student to watch the refraction video: the video closed early takes
// it away, whether it is still to come or on the screen.
void GameManager::WithdrawOpeningToast() {
    // Only the first close after the opening does anything here; later videos have no such toast.
    if (!openingVideo_) return;
    openingVideo_ = false;
    auto* help = framework::ContextualHelpSystem::instance.get();
    if (!help) return;
    // While the coroutine runs, stopping it is enough. Once it has ended, the toast may still be
    // on the screen and is dealt with below.
    if (openingToast_.IsRunning()) {
        help->StopCoroutine(openingToast_);
        return;
    }
    framework::ToastMessage* toast = help->toastMessage.get();
    engine::Text* words = toast ? toast->toastText.get() : nullptr;
    // The words are compared because another message may have taken the toast's place, and that
    // one must stay.
    if (words && words->gameObject()->activeInHierarchy() && words->text == kRefractionToast)
        toast->StopIfShowingToast();
}
}  // namespace Prism
