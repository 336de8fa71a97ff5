/*
 * Switches the animal kingdom's views by showing and hiding scene objects; no variable records
 * which view is open. Exit, KeyCharacteristics and ResetModel work out the open view from which of
 * their listed objects shows. Opening goes from phylum panel to specimen stage, SetActiveUI takes
 * that second step back, and OnClickBack clears everything down to the overview. The orbit switch
 * canCamMove has to follow the views: it is locked on a habitat panel and released on a specimen
 * stage or the overview.
 */
#include "experiments/biology/diversity/Animals.h"

#include <array>

#include "engine/render/Camera.h"
#include "experiments/kit/common/Children.h"
#include "framework/instructions/InstructionsManager.h"

namespace Diversity {

using kit::Show;
using kit::Shown;
using Obj = engine::Ref<engine::GameObject>;

// Does nothing while there is no main camera, and sets the value as given, without limits.
void SetMainFieldOfView(float fov) {
    if (auto* cam = engine::Camera::main()) cam->fieldOfView = fov;
}

namespace {
// Can return null, when mainCam is unset or carries no MouseMovement, so callers test the result
// before use.
MouseMovement* CameraOn(const Obj& mainCam) {
    return mainCam ? mainCam->GetComponent<MouseMovement>() : nullptr;
}
// The one object of the list that shows, or -1 when none or several do.
template <std::size_t N>
int OnlyShowing(const std::array<const Obj*, N>& list) {
    // A second showing entry ends the search at once. With entries 1 and 4 showing, found is 1
    // when i reaches 4, so the result is -1; with entry 4 alone it is 4.
    int found = -1;
    for (std::size_t i = 0; i < N; ++i) {
        if (!Shown(*list[i])) continue;
        if (found >= 0) return -1;
        found = static_cast<int>(i);
    }
    return found;
}
}  // namespace

// A mouseMovement that is already set is kept; the camera is searched only as a fallback.
void Phylum::Awake() {
    Thin::Awake();
    if (!mouseMovement) mouseMovement = CameraOn(mainCam);
}

void Phylum::SetOrbit(bool on) {
    if (mouseMovement) mouseMovement->canCamMove = on;
}

// The clicked object is matched by identity, not by name. Each label is tested for being set
// first, since a phylum may have fewer than three.
void Phylum::OnMouseDown() {
    // A phylum's component on one of its 3D labels: the label opens its specimen.
    engine::GameObject* self = gameObject();
    if (label1 && label1.get() == self) OpenSpecimen(1);
    else if (label2 && label2.get() == self) OpenSpecimen(2);
    else if (label3 && label3.get() == self) OpenSpecimen(3);
}

void Phylum::OpenPhylum() {
    // The panel names its phylum: a specimen's title bar left up (Back from its view) stood empty.
    Show(titleBackground, false);
    Show(ownCharacteristics, false);
    Show(backgroundCharacteristicsImage, false);
    Show(panel, true);
    Show(parentTab, false);
    Show(childTab, false);
    // Only the habitat kind touches the orbit here; the plain specimen kind leaves it as it was.
    switch (kind()) {
        case Kind::Habitat:
            Show(titles, true);
            Show(habitat, true);
            SetOrbit(false);
            Show(lab, false);
            break;
        case Kind::Specimens:
            Show(titles, true);
            break;
        // Without specimens there is no later OpenSpecimen call to bring up the key controls, so
        // the panel shows them itself.
        case Kind::PanelOnly:
            Show(key, true);
            Show(characteristics, true);
            break;
    }
}

// k counts from 1 while the arrays count from 0, so k = 2 picks index 1. The range is not checked:
// a value outside 1 to 3 would read past the arrays.
void Phylum::OpenSpecimen(int k) {
    // Must run before the Show calls below: Porifera's override reads whether the stage and second
    // model already show, and these calls change that.
    BeforeSpecimen(k);
    const Obj* models[] = {&model1, &model2, &model3};
    const Obj* specimens[] = {&specimen1, &specimen2, &specimen3};
    Show(key, true);
    Show(characteristics, true);
    Show(panel, false);
    Show(world, true);
    Show(titleBackground, true);
    Show(*specimens[k - 1], true);
    Show(labelsTab, true);
    // Leaves exactly one model on: for k = 3, i passes 0, 1 and 2 and only model3 shows.
    for (int i = 0; i < 3; ++i) Show(*models[i], i == k - 1);
    Show(rightButtons, false);
    Show(lab, false);
    Show(exit, true);
    if (kind() == Kind::Habitat) {
        Show(habitat, false);
        SetOrbit(true);
    }
}

void Porifera::BeforeSpecimen(int k) {
    // The view moves the cards on as it opens, not again when another binding of the same press finds
    // it open already (the tour's handler and the button's own both open it).
    bool alreadyOpen = Shown(world) && Shown(model2);
    // On the first call of a press the stage is still hidden, so the cards move once; OpenSpecimen
    // then shows world and model2, and a second call finds alreadyOpen true. holdCards_ suppresses
    // the move when the card's own Next makes it, which would otherwise advance two cards.
    if (k == 2 && !alreadyOpen && !holdCards_ && Shown(instructionBackground) && instructionManagerRef)
        instructionManagerRef->ShowNextInstruction();
}

// Here k counts from 0, unlike in OpenSpecimen. Panels of the other classes are not hidden, so a
// class should be left through ShowVeribreta before another opens; with two showing,
// ShowCharacteristics finds no single view.
void Vertibreta::OpenClass(int k) {
    const Obj* panels[] = {&cyclostomataUI, &piscesUI, &amphibiaUI, &reptiliaUI, &avesUI, &mammaliaUI};
    const Obj* traits[] = {&cyclostomataCharacteristics, &piscesCharacteristics, &amphibiaCharacteristics,
                           &reptiliaCharacteristics,     &avesCharacteristics,   &mammaliaCharacteristics};
    Show(exitButton, true);
    Show(*traits[k], false);
    Show(backgroundCharacteristicsImage, false);
    Show(*panels[k], true);
    DisableParentAndChildTabsAndShowKey();
}

void Vertibreta::DisableParentAndChildTabsAndShowKey() {
    Show(exitButton, true);
    Show(key, true);
    Show(characteristics, true);
    Show(parentTab, false);
    Show(childTab, false);
}

// Stages, panels and specimen rows share one index and must keep the same order. With
// annelidaWorld alone showing, k is 4: annelidaUI opens and leech, neris and earthworm are hidden.
void Exit::SetActiveUI() {
    const std::array<const Obj*, 6> stages{&poliferaWorld, &coelenterataWorld, &platyhelminthesWorld,
                                           &nematodaWorld, &annelidaWorld,     &protochordataWorld};
    const Obj* panels[] = {&poliferaUI, &coelenterataUI, &platyhelminthesUI, &nematodaUI, &annelidaUI,
                           &protochordataUI};
    const std::vector<std::vector<const Obj*>> specimens{{&sycon, &spongilla},
                                                         {&anemone, &corals, &hydra},
                                                         {&tapeworm, &liverfluke, &planaria},
                                                         {&filarialworm, &ascarisworm},
                                                         {&leech, &neris, &earthworm},
                                                         {&balanoglosus, &amphioxus}};
    // Has to be read before the stage is hidden below, as the stage is the only record of where
    // the student is.
    int k = OnlyShowing(stages);
    if (k < 0) return;
    Show(key, false);
    Show(characteristics, false);
    Show(*panels[k], true);
    Show(*stages[k], false);
    Show(exit, false);
    Show(labelsTab, false);
    Show(parentTab, false);
    Show(childTab, false);
    Show(titleBackground, false);
    for (const Obj* s : specimens[k]) Show(*s, false);
    // Indices 0 and 1 are the two habitat phyla, so they must stay first in the lists. Returning
    // to their panel restores what OpenPhylum set up: habitat shown, orbit locked.
    if (k <= 1) {
        if (!mouseMovement) mouseMovement = CameraOn(mainCam);
        if (mouseMovement) mouseMovement->canCamMove = false;
        Show(k == 0 ? habitat1 : habitat2, true);
    }
}

void Exit::DisableParentAndChildTabs() {
    Show(parentTab, false);
    Show(childTab, false);
}

// Unlike OnlyShowing, this accepts several open classes and closes them all; with none open it
// leaves the tabs and key alone.
void Exit::ShowVeribreta() {
    const Obj* classes[] = {&cyclostomata, &pisces, &amphibia, &reptilia, &aves, &mammalia};
    bool any = false;
    for (const Obj* c : classes) any = any || Shown(*c);
    if (!any) return;
    Show(parentTab, true);
    Show(childTab, true);
    Show(key, false);
    Show(characteristics, false);
    for (const Obj* c : classes) Show(*c, false);
    Show(exit, false);
    Show(titleBackground, false);
}

// Hides whole lists without asking which view is open, so it also works when several show.
void Back::OnClickBack() {
    Show(lab, true);
    Show(exit, false);
    Show(parentTab, true);
    Show(childTab, true);
    Show(labelsTab, false);
    Show(rightButtons, true);
    Show(titles, false);
    if (!mouseMovement) mouseMovement = CameraOn(mainCam);
    // Releases the lock that a habitat panel may have left on.
    if (mouseMovement) mouseMovement->canCamMove = true;
    kit::ShowAll(titlesContent, false);
    Show(key, false);
    Show(characteristics, false);
    kit::ShowAll(animalieCharacteristics, false);
    kit::ShowAll(animalieUI, false);
    kit::ShowAll(animalieWorld, false);
}

// Kept apart from OnClickBack, which does not touch the zoom; a full return needs both calls.
void Back::Zoom() { SetMainFieldOfView(static_cast<float>(fieldOfView)); }

// The first six views are specimen stages and the other nine are panels; each index must match its
// entry in panels. For example, arthropodaUI at 6 opens arthropodaCharacteristics at 6. A specimen
// phylum's own panel is not listed, so nothing opens from there.
void KeyCharacteristics::ShowCharacteristics() {
    const std::array<const Obj*, 15> views{
        &poliferaWorld, &coelenterataWorld, &platyhelminthesWorld, &nematodaWorld, &annelidaWorld,
        &protochordataWorld, &arthropodaUI, &molluscaUI, &echinodermataUI, &cyclostomataUI,
        &piscesUI, &amphibiaUI, &reptiliaUI, &avesUI, &mammaliaUI};
    const Obj* panels[] = {&poliferaCharacteristics, &coelenterataCharacteristics, &platyhelminthesCharacteristics,
                           &nematodaCharacteristics, &annelidaCharacteristics, &protochordataCharateristics,
                           &arthropodaCharacteristics, &molluscaCharacteristics, &echinodermataCharacteristics,
                           &cyclostomataCharacteristics, &piscesCharacteristics, &amphibiaCharacteristics,
                           &reptiliaCharacteristics, &avesCharacteristics, &mammaliaCharacteristics};
    int k = OnlyShowing(views);
    if (k < 0) return;
    Show(*panels[k], true);
    Show(backgroundImage, true);
}

// Closes every panel rather than looking up the current one, so it still works after the view
// beneath has changed.
void KeyCharacteristics::ExitCharacteristics() {
    Show(backgroundImage, false);
    for (const Obj* p : {&poliferaCharacteristics, &coelenterataCharacteristics, &platyhelminthesCharacteristics,
                         &nematodaCharacteristics, &annelidaCharacteristics, &protochordataCharateristics,
                         &arthropodaCharacteristics, &molluscaCharacteristics, &echinodermataCharacteristics,
                         &cyclostomataCharacteristics, &piscesCharacteristics, &amphibiaCharacteristics,
                         &reptiliaCharacteristics, &avesCharacteristics, &mammaliaCharacteristics})
        Show(*p, false);
}

// Leaves the zoom alone unless exactly one specimen stage shows, whereas Back::Zoom sets it
// unconditionally.
void ResetModel::ResetWorld() {
    const std::array<const Obj*, 6> stages{&poliferaWorld, &coelenterataWorld, &platyhelminthesWorld,
                                           &nematodaWorld, &annelidaWorld,     &protochordataWorld};
    if (OnlyShowing(stages) >= 0) SetMainFieldOfView(static_cast<float>(fieldOfView));
}

}  // namespace Diversity
