/*
 * Clicks on pictures swap the scene between a habitat and one organism's model view. An opening
 * method hides the surrounding pictures and shows the model with its title and controls; closing
 * methods bring the pictures back. Both sides name their objects by hand, so a new object usually
 * belongs in both lists. Camera pose, dragging and the zoom slider go through the shared camel
 * component, which the other organisms hold as camel_. In the water, auquatic leads to ocean or
 * lake, and octopus::octopusQuit clears the octopus, coral and hyacinth models alike.
 */
#include "experiments/biology/living_organism/Organisms.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/biology/living_organism/Frame.h"
#include "experiments/biology/living_organism/Habitats.h"
#include "experiments/kit/common/Children.h"
#include "framework/labels/LabelsManager.h"

namespace LivingOrganism {

namespace {
// The model views call this after they have shown modelTxt; a view with no hint set skips it.
void HintAgain(Guidancetext* hint) {
    if (hint) hint->modelTxtFalse();
}
}  // namespace

// --- the camera and zoom of every view (on the camel) ------------------------------------------

void camel::PlaceAtFront(bool canMove) {
    // Set before the pose check, so dragging is allowed or blocked even when there is no front
    // pose to go to.
    if (mouseMovement) mouseMovement->canCamMove = canMove;
    if (!cameraSwitch || !cameraSwitch->camFrontPos) return;
    engine::Transform* pose = cameraSwitch->camFrontPos->transform();
    // The view switch sits on the camera it moves.
    engine::Transform* cam = cameraSwitch->transform();
    cam->SetPosition(pose->localPosition);
    cam->SetRotation(pose->localRotation);
}

// For opening a model: the camera starts at the front pose and may then be dragged.
void camel::camResetTrue() { PlaceAtFront(true); }

// For going back to the pictures: the same pose, but a drag no longer turns the camera.
void camel::camResetFalse() { PlaceAtFront(false); }

// The scrolling flag and the slider object switch together, here and in scrollFalse, so a caller
// needs one call and cannot change one without the other.
void camel::scrollTrue() {
    if (mouseMovement) mouseMovement->is_test_scrolling = true;
    kit::Show(slider, true);
}

void camel::scrollFalse() {
    if (mouseMovement) mouseMovement->is_test_scrolling = false;
    kit::Show(slider, false);
}

// Goes to the front through CameraSwitch instead of PlaceAtFront. The method itself hides nothing
// and leaves canCamMove alone, so it can be used while a model is open.
void camel::resetScreen() {
    if (cameraSwitch) cameraSwitch->FrontView();
    ZoomTo(GetSlider.get(), 60);
}

// --- the desert's organisms --------------------------------------------------------------------

void camel::OnMouseDown() { camelModelTrue(); }

void camel::camelModelTrue() {
    ShowAll({camelImg.get(), cactusImg.get(), desertBck.get(), boy_.get(), girl_.get(), desertBg.get(), boy1.get(),
             girl1.get(), shopInside.get(), desertTxt.get()},
            false);
    ShowAll({camelModel.get(), camelBck.get(), modelTxt.get(), labelBtn.get(), camelTitle.get()}, true);
    // Only the flag is set, so the camera keeps its current pose. The other models call
    // camResetTrue, which also moves it to the front.
    if (mouseMovement) mouseMovement->canCamMove = true;
    scrollTrue();
    HintAgain(GetGuidancetext.get());
    GuidancePanel(false);
}

// Clears more than camelModelTrue showed, down to the cactus title and the shop's objects, so one
// call also closes other desert views. The desert's girlTrue and boyTrue run after the lists, so
// whatever they show is not hidden again here.
void camel::camelModelFalse() {
    ShowAll({camelModel.get(), camelBck.get(), labelBtn.get(), desertBoy1_.get(), desertboy2_.get(), desertgirl1.get(),
             desertgirl2.get(), desertTxt.get(), shopInside.get(), camelTitle.get(), cactusTitle.get(),
             shopInsideTxt.get(), modelTxt.get()},
            false);
    ShowAll({camelImg.get(), cactusImg.get(), desertBck.get(), desertBg.get()}, true);
    if (mouseMovement) mouseMovement->canCamMove = false;
    camResetFalse();
    scrollFalse();
    if (GetDesert) {
        GetDesert->girlTrue();
        GetDesert->boyTrue();
    }
    ZoomTo(GetSlider.get(), 60);
}

void cactus::OnMouseDown() { cactusModelTrue(); }

void cactus::cactusModelTrue() {
    ShowAll({cactusImg.get(), camelImg.get(), desertBck.get(), boy_.get(), girl_.get(), desertBg.get(), boy1.get(),
             girl1.get(), shopInside.get(), desertTxt.get()},
            false);
    ShowAll({cactusModel.get(), cactusBck.get(), labelBtn.get(), cactusTitle.get(), modelTxt.get()}, true);
    // camResetTrue also places the camera, so the cactus is first seen from the front however the
    // camera was turned before.
    if (camel_) {
        camel_->camResetTrue();
        camel_->scrollTrue();
    }
    HintAgain(GetGuidancetext.get());
}

void cactus::cactusModelFalse() {
    // Its title and text go with it: they would stay over the desert.
    ShowAll({cactusModel.get(), cactusBck.get(), boy_.get(), desertBoy1_.get(), desertBoy2.get(), girl1.get(),
             desertGirl1_.get(), desertGirl2_.get(), labelBtn.get(), desertTxt.get(), cactusTitle.get(),
             modelTxt.get()},
            false);
    ShowAll({camelImg.get(), cactusImg.get(), desertBck.get(), desertBg.get(), boy1.get()}, true);
    if (camel_) camel_->camResetFalse();
    if (GetDesert) {
        GetDesert->girlTrue();
        GetDesert->boyTrue();
    }
    if (camel_) camel_->scrollFalse();
}

// --- the mountain's organisms ------------------------------------------------------------------

void polarBear::OnMouseDown() { bearModelTrue(); }

void polarBear::bearModelTrue() {
    ShowAll({bearImg.get(), treeImg.get(), desertbck.get(), boy_.get(), girl_.get(), mountainBg.get(), boy2.get(),
             girl2.get(), shopInside.get(), mountainTxt.get()},
            false);
    ShowAll({bearModel.get(), labelBtn.get(), bearbck.get(), bearTitle.get(), modelTxt.get()}, true);
    if (camel_) camel_->camResetTrue();
    ZoomTo(GetSlider.get(), 60);
    if (camel_) camel_->scrollTrue();
    HintAgain(GetGuidancetext.get());
    GuidancePanel(false);
}

// Also hides shopInsideTxt and the four mounBoy and mounGirl objects, none of which bearModelTrue
// touches, so it can clear more than the bear's own view.
void polarBear::bearModelFalse() {
    ShowAll({bearModel.get(), bearbck.get(), labelBtn.get(), mounBoy1.get(), mounBoy2.get(), mounGirl1.get(),
             mounGirl2.get(), shopInside.get(), mountainTxt.get(), bearTitle.get(), shopInsideTxt.get(), modelTxt.get()},
            false);
    ShowAll({bearImg.get(), treeImg.get(), desertbck.get(), mountainBg.get()}, true);
    if (camel_) camel_->camResetFalse();
    if (GetMountainj) {
        GetMountainj->BoyTrue();
        GetMountainj->GirlTrue();
    }
    ZoomTo(GetSlider.get(), 60);
    if (camel_) camel_->scrollFalse();
}

void pineTree::OnMouseDown() { treeModelTrue(); }

void pineTree::treeModelTrue() {
    ShowAll({treeImg.get(), bearImg.get(), desertbck.get(), boy_.get(), girl_.get(), mountainBg.get(), boy2.get(),
             girl2.get(), shopInside.get(), mountainTxt.get()},
            false);
    ShowAll({treeModel.get(), treebck.get(), pineTitle.get(), labelBtn.get(), modelTxt.get()}, true);
    if (camel_) camel_->camResetTrue();
    // A smaller field of view makes the subject look larger, so 58 is slightly closer than 60.
    // treeModelFalse sets 60 again, and this zoom does not carry over to the next view.
    ZoomTo(GetSlider.get(), 58);
    if (camel_) camel_->scrollTrue();
    HintAgain(GetGuidancetext.get());
    GuidancePanel(false);
}

void pineTree::treeModelFalse() {
    ShowAll({treeModel.get(), treebck.get(), pineTitle.get(), labelBtn.get(), modelTxt.get()}, false);
    ShowAll({treeImg.get(), bearImg.get(), desertbck.get(), mountainBg.get()}, true);
    if (camel_) camel_->camResetFalse();
    ZoomTo(GetSlider.get(), 60);
    if (camel_) camel_->scrollFalse();
}

// --- the water ---------------------------------------------------------------------------------

void auquatic::OnMouseDown() {
    auquaticTrue();
    // Belongs to the click alone: a direct call of auquaticTrue leaves the guidance panel as it
    // is.
    GuidancePanel(false);
}

// Swaps the habitat chooser for the lake and ocean pictures. auquayicFalse reverses this except
// for boy_, girl_ and habiGuideText, which stay hidden until something else shows them.
void auquatic::auquaticTrue() {
    ShowAll({lake_.get(), lakeBtn.get(), ocean_.get(), oceanBtn.get(), bck1.get()}, true);
    ShowAll({sea.get(), desert_.get(), mountain.get(), bck.get(), boy_.get(), girl_.get(), parentTab.get(),
             instruction.get(), desertTitle.get(), mounTitle.get(), aquaTitle.get(), habiGuideText.get()},
            false);
}

void auquatic::auquayicFalse() {
    ShowAll({lake_.get(), lakeBtn.get(), ocean_.get(), oceanBtn.get(), bck1.get()}, false);
    ShowAll({sea.get(), desert_.get(), mountain.get(), bck.get()}, true);
    ZoomTo(GetSlider.get(), 60);
    ShowAll({parentTab.get(), instruction.get(), desertTitle.get(), mounTitle.get(), aquaTitle.get()}, true);
}

void ocean::OnMouseDown() { oceanTrue(); }

void ocean::oceanTrue() {
    ShowAll({coralImg.get(), octopusImg.get(), lakeBck.get()}, true);
    ShowAll({oceanImg.get(), lakeImg.get(), oceanBtn.get(), lakeBtn.get(), desertBck.get()}, false);
    kit::Show(underwaterBg, true);
    // Narrower than 60, so the underwater pictures look larger until oceanFalse sets 60 again.
    ZoomTo(GetSlider.get(), 52);
}

void ocean::oceanFalse() {
    ShowAll({coralImg.get(), octopusImg.get(), lakeBck.get(), underwaterBg.get()}, false);
    ShowAll({oceanImg.get(), lakeImg.get(), oceanBtn.get(), lakeBtn.get(), desertBck.get()}, true);
    ZoomTo(GetSlider.get(), 60);
}

void lake::OnMouseDown() { hyacinthTrue(); }

void lake::hyacinthTrue() {
    ShowAll({hyacinthImg.get(), hyacinthImg2.get(), lakeBck.get()}, true);
    // Each visit starts with the floating hyacinth to click: roots shown on the last one would stand
    // over it.
    kit::Show(hyacinthRoots, false);
    ShowAll({lakeImg.get(), seaImg.get(), desertBck.get(), oceanBtn.get(), lakeBtn.get()}, false);
}

void lake::hyacinthFalse() {
    ShowAll({hyacinthImg.get(), hyacinthImg2.get(), lakeBck.get()}, false);
    ShowAll({lakeImg.get(), seaImg.get(), desertBck.get(), oceanBtn.get(), lakeBtn.get()}, true);
    ZoomTo(GetSlider.get(), 60);
}

void hyacinth::OnMouseDown() { hyacinthRootTrue(); }

void hyacinth::hyacinthRootTrue() {
    // This class has no reverse step: lake::hyacinthTrue puts the roots away and shows the
    // floating pictures on the next visit.
    kit::Show(hyacinthRoot, true);
    // The lake's way back stays: the roots' view is still the lake's.
    kit::Show(hyacintImg, false);
}

void octopus::OnMouseDown() { octopusTrue(); }

void octopus::octopusTrue() {
    ShowAll({coralImg.get(), octopusImg.get(), lakeBck.get(), underwaterBg.get()}, false);
    ShowAll({octopusModel.get(), inkBtn.get(), labelBtn.get(), quitBtn.get(), octoTitle.get(), modelTxt.get()}, true);
    if (camel_) camel_->camResetTrue();
    ZoomTo(GetSlider.get(), 63);
    if (camel_) camel_->scrollTrue();
    HintAgain(GetGuidancetext.get());
}

// Goes back one step, to the coral and octopus pictures, and changes neither camera nor zoom.
// octopusQuit goes further, to the choice of ocean or lake, and resets both.
void octopus::octopusFalse() {
    ShowAll({octopusModel.get(), inkBtn.get(), quitBtn.get(), modelTxt.get()}, false);
    ShowAll({coralImg.get(), octopusImg.get(), lakeBck.get()}, true);
}

// Hides the parts of all three water models whichever is open, since hiding a hidden object does
// no harm. The coral has no closing method of its own, and hyacinthModelFalse ends by calling this
// one, so a new part of any water model belongs in this list too.
void octopus::octopusQuit() {
    ShowAll({octopusModel.get(), hyacinthModel_.get(), coralModel.get(), coralInfo.get(), coralInfoBtn.get(),
             inkBtn.get(), labelBtn.get(), coralImg.get(), octopusImg.get(), quitBtn.get(), lakeBck.get(),
             octoTitle.get(), coralTitle.get(), hycaTitle.get(), modelTxt.get()},
            false);
    ShowAll({oceanImg.get(), OceanBtn.get(), freshLakeBtn.get(), freshLakeImg.get(), desertBck.get()}, true);
    if (camel_) camel_->camResetFalse();
    ZoomTo(GetSlider.get(), 60);
    if (camel_) camel_->scrollFalse();
}

void octopus::inkSpreadPlay() {
    // The octopus's picture (this component's object) is hidden while its model shows, and a hidden
    // object runs no timed routine: the ink's wait then runs on the scene's frame.
    engine::Behaviour* host = gameObject()->activeInHierarchy() ? static_cast<engine::Behaviour*>(this)
                                                                : UIManager::instance.get();
    // With the picture hidden and no UIManager there is no host, and the ink does not play.
    if (host) host->StartCoroutine(Ink());
}

engine::Routine octopus::Ink() {
    engine::Ref<engine::ParticleSystem> ink = inkParticle;
    if (ink) {
        // The object is activated before Play and deactivated after Stop, so the particles run
        // only while their object is active.
        ink->gameObject()->SetActive(true);
        ink->Play();
    }
    // Control returns to the engine here, and the rest runs 10.4 seconds later on the host. The
    // local reference keeps both halves on the same particle system even if inkParticle is
    // reassigned meanwhile.
    co_await engine::WaitForSeconds(10.4f);
    if (ink) {
        ink->Stop();
        ink->gameObject()->SetActive(false);
    }
}

void octopus::hideLabels() {
    // The call is a toggle, so it is made only while labels are showing; without the check it
    // would turn hidden labels on.
    if (GetLabelsManager && GetLabelsManager->isShowingLabel) GetLabelsManager->OnClick_ToggleShowHideLabels();
}

void coral::OnMouseDown() { coralModelTrue(); }

void coral::coralModelTrue() {
    ShowAll({coralImg.get(), underwaterBg.get(), octopusImg.get(), lakeBck.get()}, false);
    ShowAll({coralModel.get(), quitBtn.get(), coralInfo.get(), coralInfoBtn.get(), coralTitle.get()}, true);
    if (camel_) camel_->camResetTrue();
    // The widest field of view among the models; octopusQuit brings back 60.
    ZoomTo(GetSlider.get(), 72);
    if (camel_) camel_->scrollTrue();
}

void coralInfoManager::ShowPage() {
    // Shows the page whose index equals count and hides the others in the same pass: with three
    // pages and count 1, only the second shows. A count outside the list matches nothing and
    // leaves every page hidden.
    for (i = 0; i < int(coralInfo.size()); ++i) kit::Show(coralInfo[i], i == count);
}

void coralInfoManager::increamentInfo() {
    // The step does not clamp count or refresh the buttons. buttonSwitch has to run after each
    // step to grey the button at either end, which keeps count within the pages.
    ++count;
    ShowPage();
}

void coralInfoManager::decreamnetInfo() {
    --count;
    ShowPage();
}

void coralInfoManager::buttonSwitch() {
    // Each way is open while there is a page that way: a student on a middle page can go back too
    // (switching only at the two ends left Previous greyed on pages 2 to 6).
    const int last = static_cast<int>(coralInfo.size()) - 1;
    // With three pages last is 2: count 0 opens only Next, count 1 opens both, count 2 only
    // Previous. With no pages last is -1, and at count 0 both are off.
    Enable(nxtButton.get(), count < last);
    Enable(bckBttn.get(), count > 0);
}

void hyacinthModel::OnMouseDown() { hyacinthModelTrue(); }

void hyacinthModel::hyacinthModelTrue() {
    ShowAll({hyacinthImg.get(), hyacinthImg2.get(), lakeBck.get()}, false);
    ShowAll({hyacinthMod.get(), hyaQuit.get(), labelBtn.get(), hycaTitle.get(), modelTxt.get()}, true);
    if (camel_) camel_->camResetTrue();
    // The narrowest view of all the models, so the plant fills more of the screen.
    ZoomTo(GetSlider.get(), 37);
    if (camel_) camel_->scrollTrue();
    HintAgain(GetGuidancetext.get());
}

void hyacinthModel::hyacinthModelFalse() {
    ShowAll({hyacinthMod.get(), hyaQuit.get(), labelBtn.get(), hycaTitle.get(), modelTxt.get()}, false);
    // Finishes the exit: it shows the ocean and lake choice, puts the camera at the front, sets
    // the zoom to 60 and hides the slider. Without octo only the model's own objects go.
    if (octo) octo->octopusQuit();
    // Its back control would stay up on the ocean-or-lake screen, leading nowhere: it goes with the
    // model.
}

// --- the parts of a model ----------------------------------------------------------------------

void InfoPanelList::DisableAllInfoPanels() {
    // The lists are gathered by pointer, so no vector is copied. A new model's list must be added
    // here, or its panel stays open when another part is clicked.
    for (const Objects* list : {&camelInfo, &cactusLabelInfo, &poralBearLabelInfo, &pineTreeLabelInfo,
                                &hyacinthLabelInfo, &octopusLabelInfo})
        ShowAll(*list, false);
}

void EnableInfoPanel::OnMouseDown() {
    // Closing comes first: the clicked panel may be in those lists, and the reverse order would
    // hide it again at once.
    if (InfoPanelList::instance) InfoPanelList::instance->DisableAllInfoPanels();
    kit::Show(infoPanel, true);
    // The state before the flip picks the target. On the first click wasZoomed is false and the
    // camera goes to camPosTree; on the second it is true and the camera returns to camFrontPos.
    // Each part has its own flag, so clicking a different part for the first time goes to that
    // part's close-up.
    bool wasZoomed = isCamZoom;
    isCamZoom = !isCamZoom;
    if (auto* cam = engine::Camera::main()) cam->fieldOfView = 58;
    // The slider gets the same 58 as the camera, so the control agrees with the view.
    if (MouseMovement::instance) ZoomTo(MouseMovement::instance->cameraZoomInOutSlider.get(), 58);
    CameraSwitch* views = CameraSwitch::instance.get();
    // Panel, flag and zoom have already changed; without a camera to move, only the movement is
    // skipped.
    if (!views || !views->mainCam) return;
    engine::GameObject* pose = wasZoomed ? views->camFrontPos.get() : camPosTree.get();
    if (!pose) return;
    engine::Transform* t = views->mainCam->transform();
    engine::DOMove(t, pose->transform()->localPosition, views->camMoveSpeed);
    engine::DORotate(t, pose->transform()->localEulerAngles(), views->camMoveSpeed);
}

}  // namespace LivingOrganism
