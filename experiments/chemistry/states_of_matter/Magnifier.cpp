/*
 * Shows a beaker's molecular structure while the pointer is over it and starts the beaker's tilt
 * on a press. MagnifyMolecularStructure::Update asks Hovered() for the collider under the pointer,
 * shows or hides structures by it, and hands a press to EnableAnimation; outside the tour it then
 * ignores the pointer while enableAnimation is set. In the tour the same steps raise flags that
 * the Tour coroutine awaits. ShowMolecularStructure does its own swap on mouse enter and exit, and
 * slides two panels whose state lives in Kept(), so it outlasts a scene reload.
 */
#include "experiments/chemistry/states_of_matter/Magnifier.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Texture.h"
#include "engine/core/Asset.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "experiments/chemistry/states_of_matter/PhaseBench.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "framework/scripts/LayerNames.h"

namespace StatesOfMatter {

namespace {

// Indexed by the same beaker number as kBeakers and structures, so the order of all three must
// agree.
const Lab::Step* const kTiltSteps[] = {&kIceTilted, &kWaterTilted, &kEthanolTilted, &kAirTilted};
constexpr int kMagnifyLayer = 12;

// A structure hangs below the object that draws the beaker's content, so the renderer to hide is
// the parent's; null when there is no parent or no renderer.
engine::Renderer* ContentOf(engine::GameObject* structure) {
    engine::Transform* parent = structure ? structure->transform()->parent() : nullptr;
    return parent ? parent->gameObject()->GetComponent<engine::Renderer>() : nullptr;
}

}  // namespace

int BeakerOf(const std::string& collider) {
    for (int i = 0; i < 4; ++i)
        if (collider == kBeakers[i].collider) return i;
    return -1;
}

void PointerPicture(const std::shared_ptr<engine::Texture2D>& picture) {
    // A picture that did not load leaves the system's own pointer; the hot spot is the top-left corner.
    engine::Cursor::SetCursor(picture && !picture->IsEmpty() ? picture : nullptr, {}, engine::CursorMode::Auto);
}

// Tries the name as given, then with ".png". The first file that can be read decides: if it is not
// a picture the search ends with null, and PointerPicture turns null into the system pointer.
std::shared_ptr<engine::Texture2D> ResourcePicture(const std::string& name) {
    for (const char* ext : {"", ".png"}) {
        const std::string file = name + ext;
        if (!engine::Assets::ReadBytes(file)) continue;
        auto picture = engine::Assets::Load<engine::Texture2D>(file);
        if (picture && !picture->IsEmpty()) return picture;
        engine::Log::Warning(std::string(kModule) + ": the app's resource '" + file +
                             "' is not a picture; the pointer stays the system's");
        return nullptr;
    }
    engine::Log::Warning(std::string(kModule) + ": the app's resources have no picture '" + name +
                         "'; the pointer stays the system's");
    return nullptr;
}

// A negative number means the name is not defined yet, and it is then registered at the fallback.
int LayerNamed(const std::string& name, int fallback) {
    int layer = framework::LayerNames::NameToLayer(name);
    if (layer >= 0) return layer;
    framework::LayerNames::Define(name, fallback);
    return fallback;
}

// ---- MagnifyMolecularStructure ----

void MagnifyMolecularStructure::Start() { StartTourIfOn(); }

// Gives an empty string when there is no camera, the pointer is on a screen control, or the ray
// meets nothing on the Magnify layer within 10 units. Callers treat empty as leaving the beakers.
std::string MagnifyMolecularStructure::Hovered() const {
    auto* cam = engine::Camera::main();
    // A pointer on a screen control (the game plan card, a button) is not over the bench behind it.
    if (!cam || kit::PointerFlag::IsPointerOverUIObject()) return {};
    engine::RaycastHit hit;
    const int mask = 1 << LayerNamed("Magnify", kMagnifyLayer);
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition), hit, 10, mask)) return {};
    return hit.collider ? hit.collider->gameObject()->name : std::string();
}

// Called on each hovered frame, so it must stand being repeated; the -1 that BeakerOf gives for an
// unknown name shows nothing.
void MagnifyMolecularStructure::ShowStructure(int beaker) {
    if (beaker < 0 || beaker >= static_cast<int>(structures.size()) || !structures[beaker]) return;
    kit::Show(structures[beaker], true);
    if (kBeakers[beaker].content != Beaker::Unchanged)
        if (auto* r = ContentOf(structures[beaker].get())) r->set_enabled(false);
}

void MagnifyMolecularStructure::HideStructures() {
    for (auto& s : structures) {
        // Structures already hidden are skipped, so the frames with nothing hovered do not keep
        // switching their content's renderer on.
        if (!s || !s->activeSelf()) continue;
        kit::Show(s, false);
        if (auto* r = ContentOf(s.get())) r->set_enabled(true);
    }
}

void MagnifyMolecularStructure::Update() {
    if (InstructionModeOn()) {
        // Only the water beaker answers while the tour leads to it.
        if (Step(0) && !Step(1)) {
            const std::string over = Hovered();
            if (over == "WaterBeaker") {
                ShowStructure(1);
                hovered = true;
            } else if (over.empty()) {
                HideStructures();
                PointerPicture(nullptr);
                // The hover card ends only after the pointer has been over the water beaker and
                // left it; a pointer that was never there does not advance the tour.
                if (hovered) steps[1] = true;
            }
        }
        if (Step(1) && !Step(2)) {
            const std::string over = Hovered();
            if (over.empty()) {
                HideStructures();
                PointerPicture(nullptr);
            } else if (over == "WaterBeaker" && engine::Input::GetMouseButtonDown(0)) {
                EnableAnimation(over);
            }
        }
        // Keeps the free hover and press below out of the whole tour, its camera cards included.
        return;
    }
    if (enableAnimation) return;
    const std::string over = Hovered();
    if (over.empty()) {
        HideStructures();
        PointerPicture(nullptr);
        return;
    }
    ShowStructure(BeakerOf(over));
    PointerPicture(magnifyingGlass);
    if (engine::Input::GetMouseButtonDown(0)) EnableAnimation(over);
}

void MagnifyMolecularStructure::OnMouseOver() {
    PointerPicture(kit::PointerFlag::IsPointerOverUIObject() ? nullptr : magnifyingGlass);
}
void MagnifyMolecularStructure::OnMouseExit() { PointerPicture(nullptr); }

// Relies on the nesting beaker, content, structure: the renderer is on the structure's parent and
// the animator on its grandparent. For the tilt the content is shown or hidden as kBeakers says,
// or left alone when Unchanged. In the tour this also raises flag 2, which ends the click card
// whether a press or the card's own button led here.
void MagnifyMolecularStructure::EnableAnimation(const std::string& name) {
    const int b = BeakerOf(name);
    if (b >= 0 && b < static_cast<int>(structures.size()) && structures[b]) {
        engine::GameObject* structure = structures[b].get();
        kit::Show(structure, true);
        engine::Renderer* content = ContentOf(structure);
        if (content && kBeakers[b].content != Beaker::Unchanged)
            content->set_enabled(kBeakers[b].content == Beaker::Shown);
        engine::Transform* contentT = structure->transform()->parent();
        engine::Transform* beaker = contentT ? contentT->parent() : nullptr;
        if (auto* a = beaker ? beaker->gameObject()->GetComponent<engine::Animator>() : nullptr)
            a->SetTrigger(kBeakers[b].trigger);
        else
            kit::ReportMissing("the animator two levels above '" + structure->name + "'", this);
        kit::ReportStep(*kTiltSteps[b]);
    }
    enableAnimation = true;
    if (InstructionModeOn()) steps[2] = true;
}

// Index 2 tilts the water beaker on the student's behalf. Indices 3 and 4 are the flags the first
// two camera cards wait on, and MarkAgain raises them 1.25 s after the click.
void MagnifyMolecularStructure::InstructionNextClick(int index) {
    SectionTour::InstructionNextClick(index);
    if (index == 2) EnableAnimation("WaterBeaker");
    if (index == 3 || index == 4) StartCoroutine(MarkAgain(index));
}

engine::Routine MagnifyMolecularStructure::MarkAgain(int index) {
    co_await engine::WaitForSeconds(1.25f);
    engine::Debug::Log("Stopping step 76");
    steps[index] = true;
}

// Cards 1 to 3 wait on flags 0 to 2, one behind their numbers, and the camera cards carry on with
// card 4 and flag 3.
engine::Routine MagnifyMolecularStructure::Tour() {
    engine::Debug::Log("Instructions are starting");
    Opening();
    co_await engine::WaitUntil([this] { return Step(0); });
    Next("1. Objective", "2. Hover Over Beaker");
    co_await engine::WaitUntil([this] { return Step(1); });
    Next("2. Hover Over Beaker", "3. Click on Beaker");
    co_await engine::WaitUntil([this] { return Step(2); });
    co_await CameraCards("3. Click on Beaker", 4, 3);
}

// ---- ShowMolecularStructure ----

void ShowMolecularStructure::Start() {
    magnifyingCursor = ResourcePicture(kMagnifierResource);
    defaultCursor = ResourcePicture(kArrowResource);
}

// Enter and exit mirror each other over the same two lists, so whatever is hidden here comes back
// in OnMouseExit.
void ShowMolecularStructure::OnMouseEnter() {
    for (auto& s : structure) kit::Show(s, true);
    for (auto& r : disableRenderer)
        if (r) r->set_enabled(false);
    PointerPicture(magnifyingCursor);
    isDone = true;
}

void ShowMolecularStructure::OnMouseExit() {
    for (auto& s : structure) kit::Show(s, false);
    for (auto& r : disableRenderer)
        if (r) r->set_enabled(true);
    PointerPicture(nullptr);
    // isDone stays set after the first enter, so from then on leaving with the burner started
    // records the hover in the kept state.
    if (isDone && Kept().burnerStarted) Kept().mouseHover = true;
}

// If the child or its image is missing, the panel simply keeps the picture it has.
void ShowMolecularStructure::SetPanelImage(engine::GameObject* panel, const std::shared_ptr<engine::Sprite>& sprite) {
    if (auto* go = Under(panel, "HideShowPanel/Image", this))
        if (auto* image = go->GetComponent<engine::Image>()) image->sprite = sprite;
}

// `shown` refers straight into the kept state. It is flipped last because the slide's target and
// the sprite are both chosen from the old value: a shown panel goes to kPanelHiddenX[0] in 0.25 s,
// and only then is the flag false.
void ShowMolecularStructure::HideShowPhaseChangePanel() {
    bool& shown = Kept().isShown;
    Slide(phaseChangePanel.get(), 0, shown ? kPanelHiddenX[0] : kPanelShownX[0], 0.25f, false);
    SetPanelImage(phaseChangePanel.get(), shown ? showSprite : hideSprite);
    shown = !shown;
}

void ShowMolecularStructure::HideShowTemperaturePanel() {
    engine::Debug::Log("temp running");
    // This panel has its own flag and entry 1 of the two position tables, so the two panels open
    // and close independently.
    bool& shown = Kept().isTemperaturePanelShown;
    Slide(temperaturePanel.get(), 0, shown ? kPanelHiddenX[1] : kPanelShownX[1], 0.25f, false);
    SetPanelImage(temperaturePanel.get(), shown ? hideSprite : showSprite);
    shown = !shown;
}

}  // namespace StatesOfMatter
