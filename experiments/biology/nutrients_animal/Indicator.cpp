/*
 * Links the bottles, the beaker and the flowers through one ActivitiesGM, which holds the last
 * colour asked for and the beaker's colour code. A bottle click calls Game, whose delayed routine
 * sets the beaker and the code together; a flower click reads that code into its own animator.
 * Pieces that the scene leaves unlinked look up the activity in Start.
 */
#include "experiments/biology/nutrients_animal/Indicator.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "experiments/kit/common/Children.h"

namespace NutrientsAnimal {

namespace {
constexpr engine::Color kBeakerBlue{0, 0, 1, 1};
constexpr engine::Color kBeakerRed{1, 0, 0, 1};
constexpr engine::Color kBeakerYellow{1, 235.f / 255, 4.f / 255, 1};
// The scene's activity, found by its type.
ActivitiesGM* TheActivity() {
    ActivitiesGM* found = nullptr;
    engine::World::Current().ForEachObject(
        [&found](engine::GameObject* go) {
            // The first match is kept; later objects are still visited but change nothing.
            if (!found) found = go->GetComponent<ActivitiesGM>();
        },
        false);
    if (!found) kit::ReportMissing("the natural-indicator activity (ActivitiesGM)");
    return found;
}
}  // namespace

void ActivitiesGM::Start() {
    SetBeaker(kStartColour);
    blink = kStartCode;
}

// The match is exact, capitals included, and on false neither output is written.
bool ActivitiesGM::CodeOf(const std::string& name, int& code, engine::Color& colour) {
    if (name == "Blue") {
        code = 0, colour = kBeakerBlue;
    } else if (name == "Red") {
        code = 1, colour = kBeakerRed;
    } else if (name == "Yellow") {
        code = 2, colour = kBeakerYellow;
    } else {
        return false;
    }
    return true;
}

void ActivitiesGM::Game(const std::string& Colour) {
    ColourP = Colour;
    // Each call starts its own wait. With Blue at 0 s and Red at 2 s, the wait ending at 4.5 s
    // already finds Red, and the one ending at 6.5 s sets red again.
    StartCoroutine(ColourAfterDelay());
}

engine::Routine ActivitiesGM::ColourAfterDelay() {
    co_await engine::WaitForSeconds(colourDelay);
    // The colour chosen last, whichever bottle started this wait.
    int code = 0;
    engine::Color colour;
    // An unknown name leaves both the beaker and the code as they were.
    if (!CodeOf(ColourP, code, colour)) co_return;
    SetBeaker(colour);
    blink = code;
}

void ActivitiesGM::ResetMAT() {
    // A bottle's wait still running would colour the beaker after the reset, with no bottle poured.
    StopAllCoroutines();
    ColourP.clear();
    SetBeaker(kStartColour);
    // Code 4 lies outside the bottles' 0 to 2, so a flower can tell that no colour has been
    // poured.
    blink = kStartCode;
    for (BlinkingPart* p : std::initializer_list<BlinkingPart*>{Hibiscus.get(), Lily.get(), Yellow.get(),
                                                                Red.get(), Blue.get()})
        if (p) p->set_enabled(true);
}

engine::Color ActivitiesGM::BeakerColour() const { return ColourOf(BeakerMAT, kStartColour); }

void ActivitiesGM::SetBeaker(engine::Color c) { SetColour(BeakerMAT, c); }

void IndicatorPiece::Start() {
    if (!Anim) Anim = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    // Left empty when the world has no activity, which is why the click handlers test it first.
    if (!Activity) Activity = engine::Ref<ActivitiesGM>(TheActivity());
}

void HighliterBottle::OnMouseDown() {
    SetCon(Anim, 1, "Con");
    if (Activity) Activity->Game(ColourName);
}

void HighlighterFlower::OnMouseDown() {
    SetCon(Anim, 1, "Con");
    SetCon(Anim, Activity ? Activity->blink : ActivitiesGM::kStartCode, "Color");
}

void HighlighterFlower::flowerColor() { StartCoroutine(ColourLater()); }

engine::Routine HighlighterFlower::ColourLater() {
    // Longer than the default colourDelay of 4.5 s: when both waits start together, the new code
    // is set half a second before it is read here.
    co_await engine::WaitForSeconds(5);
    SetCon(Anim, Activity ? Activity->blink : ActivitiesGM::kStartCode, "Color");
    kit::Show(Watch, true);
    kit::Show(watch2, false);
}

void InstructionAnim::BottleF() {
    SetCon(Bottle, 1, "Con");
    SetCon(Hibiscus, 2, "Color");
    StartCoroutine(BottleBack());
}

engine::Routine InstructionAnim::BottleBack() {
    // The demonstration's bottle and flower return to 0 together, and only then is Watch shown.
    co_await engine::WaitForSeconds(2.68f);
    SetCon(Bottle, 0, "Con");
    SetCon(Hibiscus, 0, "Con");
    kit::Show(Watch, true);
}

}  // namespace NutrientsAnimal
