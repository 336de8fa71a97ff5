/*
 * Runs the displacement experiment through beakers A to E, numbered 0 to 4 in the tables.
 * Selecting a beaker sets its pouring zone and opens one spoon; a spoon in that zone tips and
 * keeps calling PourStep. The beaker's trigger sets a flag on the controller when the expected
 * reagent touches it, and PourStep lets go only reagents whose flag is set. The same flag keeps
 * the colour or dissolving routine running; when the salt is done the routine clears it and opens
 * the metal's spoon. The reset stops the routines before it puts flags and objects back, since a
 * routine still running would change them again.
 */
#include "experiments/chemistry/materials/Displacement.h"

#include <cstdlib>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Material.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/materials/Frame.h"
#include "experiments/chemistry/materials/Tour.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"

namespace Materials {

using engine::GameObject;
using DC = DisplacementController;

// Takes "#" and six hex digits; null or another length gives white with the wanted alpha. For
// "#0454FA" the pairs 04, 54 and FA give about 0.016, 0.329 and 0.980.
engine::Color HtmlColour(const char* hex, float a) {
    const std::string s = hex && hex[0] == '#' ? hex + 1 : "";
    if (s.size() != 6) return {1, 1, 1, a};
    auto byte = [&](int i) { return static_cast<float>(std::strtol(s.substr(i, 2).c_str(), nullptr, 16)) / 255.f; };
    return {byte(0), byte(2), byte(4), a};
}

namespace {
constexpr const char* kBlue = "#0454FA";       // copper sulphate
constexpr const char* kPaleGreen = "#00F5AD";  // iron sulphate
constexpr const char* kGreen = "#00FF51";      // ferrous sulphate formed in B
const char kLetters[] = "ABCDE";
const char* kRule = "Only higher reactivity metal can replace lower reactivity metal from their salt solution";

// What selecting a beaker does: its pouring zone, the spoon of its first reagent, what is cleared off
// the bench of the beaker before (to the activity's root) and which spoons are refilled, its texts.
struct BeakerRow {
    // World x limits of the zone, both ends included.
    float zoneMin, zoneMax;
    int spoon;
    // toRoot holds indices into substanceOne, refill indices into substanceTwo and the spoon
    // holders.
    std::vector<int> toRoot, refill;
    const char *steps, *reagents, *equation;
};
// The zones rise along x with gaps between them, so a spoon held between two beakers tips over
// neither. Some refills are laid out ahead of use: the iron nail is put back at C and the zinc
// sulphate at D, and both are poured at E.
const BeakerRow kBeakers[] = {
    {-1, -0.8f, 0, {}, {}, "1.Create solution for \u201cBeaker A\u201d",
     "Add : Copper Sulphate(CuSO<sub>4</sub>) & Zinc Granule(Zn)", "CuSO<sub>4</sub> + Zn --> ZnSO<sub>4</sub> + Cu"},
    {-0.5f, -0.32f, 0, {0}, {0, 1}, "2.Create solution for \u201cBeaker B\u201d",
     "Add : Copper Sulphate(CuSO<sub>4</sub>) & Iron(Fe)", "CuSO<sub>4</sub> + Fe --> FeSO<sub>4</sub> + Cu"},
    {-0.07f, 0.135f, 3, {2}, {2}, "3.Create solution for \u201cBeaker C\u201d",
     "Add : Zinc Sulphate(ZnSO<sub>4</sub>) & Copper turnings(Cu)", kRule},
    {0.4f, 0.6f, 5, {3, 4}, {3, 4}, "4.Create solution for \u201cBeaker D\u201d",
     "Add : Iron Sulphate(FeSO<sub>4</sub>) & Copper turnings(Cu)", kRule},
    {0.85f, 1.05f, 3, {}, {}, "5.Create solution for \u201cBeaker E\u201d",
     "Add : Zinc Sulphate(ZnSO<sub>4</sub>) & Iron(Fe)", kRule},
};

// The two reagents a beaker takes, in the order of the pour: the tag it reacts to, its flag, the
// object let go (of the first set or the refills) and how it goes.
struct PourRow {
    const char* tag;
    // One flag links three places: the beaker's trigger sets it, PourStep reads it, and the
    // beaker's routine loops on it.
    bool DC::*flag;
    // True takes the object from substanceTwo, the refills, false from substanceOne.
    bool two;
    int item;
    // dissolve shrinks the object to nothing, lay turns it to its marker's rotation, and clearFlag
    // drops the flag at the release so that later pour steps do not release it again.
    bool dissolve, lay, clearFlag;
};
struct BeakerPours {
    PourRow salt, metal;
};
// Indexed by beaker. A row uses the refill where an earlier beaker has already taken the first
// object: copper sulphate in B, copper turnings in D, and both reagents in E.
const BeakerPours kPours[] = {
    {{"CopperSulphate", &DC::isCSulphate, false, 0, true, false, false},
     {"ZincGranule", &DC::isZGranule, false, 1, true, false, false}},
    {{"CopperSulphate", &DC::isCSulphate, true, 0, true, false, false},
     {"IronNail", &DC::isINail, false, 2, false, true, false}},
    {{"ZincSulphate", &DC::iszSulphate, false, 3, true, false, false},
     {"CopperTurnings", &DC::isCTurning, false, 4, false, true, true}},
    {{"IronSulphate", &DC::isISulphate, false, 5, true, false, false},
     {"CopperTurnings", &DC::isCTurning, true, 4, false, true, false}},
    {{"ZincSulphate", &DC::iszSulphate, true, 3, true, false, false},
     {"IronNail", &DC::isINail, true, 2, false, false, true}},
};

struct InferenceRow {
    const char *label, *text;
};
const InferenceRow kInferences[] = {
    {"Beaker A Inference",
     "Zinc being more reactive than copper will displace copper from its salt and form a subsequent salt of zinc "
     "sulphate. During the reaction, the color of solution fades from blue to colorless (zinc sulphate) solution and "
     "a reddish-brown precipitate of copper is formed at the bottom."},
    {"Beaker B Inference",
     "Iron being more reactive than copper will displace copper from its salt and form a subsequent salt of ferrous "
     "sulphate. During the reaction, the colour of copper sulphate (blue) will change to greenish-blue (ferrous "
     "sulphate)."},
    {"Beaker C Inference",
     "Copper cannot displace zinc from zinc sulphate solution (Copper is less reactive metal than zinc)"},
    {"Beaker D Inference",
     "Copper cannot displace iron from iron sulphate solution (Copper is less reactive metal than iron), so no change "
     "occurs  "},
    {"Beaker E Inference",
     "Iron cannot displace zinc from zinc sulphate solution (Iron is less reactive metal than zinc)"},
};

// The animator bool is the prefix plus the beaker's letter: "SetStirrer" with beaker 2 gives
// "SetStirrerC". The range check guards the letter index.
void Stirrer(const char* which, int beaker, bool on) {
    DC* d = DC::instance.get();
    if (!d || !d->stirrerAnim || beaker < 0 || beaker > 4) return;
    d->stirrerAnim->SetBool(std::string(which) + kLetters[beaker], on);
}
void SetStirrer(int beaker, bool on) { Stirrer("SetStirrer", beaker, on); }
void BackStirrer(int beaker, bool on) { Stirrer("BackStirrer", beaker, on); }

// Held means kinematic, without gravity and with its speed cleared, so a piece put back does not
// go on falling.
void Falls(GameObject* go, bool free) {
    if (!go) return;
    if (auto* rb = go->GetComponent<engine::Rigidbody>()) {
        rb->isKinematic = !free;
        rb->useGravity = free;
        if (!free) rb->SetVelocity({0, 0, 0});
    }
}
float ObserveDelay() {
    UIManagerMaterials* ui = UIManagerMaterials::instance.get();
    return ui ? static_cast<float>(ui->observeDelayCHelp) : 3.f;
}
engine::Transform* Root() {
    MetalPropertiesTypes* types = MetalPropertiesTypes::instance.get();
    return types && types->dispalcementReaction ? types->dispalcementReaction->transform() : nullptr;
}
// Copies local values, so the object must already hang under its intended parent; scale is left to
// the caller.
void LocalPose(GameObject* go, GameObject* marker) {
    if (!go || !marker) return;
    go->transform()->localPosition = marker->transform()->localPosition;
    go->transform()->localRotation = marker->transform()->localRotation;
}
BeakerReactions* BeakerAt(int k) {
    switch (k) {
        case 0: return BeakerAController::instance.get();
        case 1: return BeakerBController::instance.get();
        case 2: return BeakerCController::instance.get();
        case 3: return BeakerDController::instance.get();
        case 4: return BeakerEController::instance.get();
        default: return nullptr;
    }
}
}  // namespace

// ---- the controller ----

GameObject* DC::Item(const std::vector<engine::Ref<GameObject>>& v, int k) const {
    // An index outside the list gives null, so a scene with fewer objects skips a step instead of
    // reading past the end.
    return k >= 0 && k < static_cast<int>(v.size()) ? v[k].get() : nullptr;
}

void DC::Start() {
    // The colours are read before the first beaker is selected, and a missing renderer still gets
    // an entry, so that water_ keeps the same indices as beakerWater.
    for (auto& r : beakerWater) water_.push_back(r ? r->material()->color() : engine::Color{0.8f, 0.9f, 1, 0.35f});
    BeakerA();
}

// CommonSelection clears all five flags before one is set, so at most one beaker is current; -1
// means none.
int DC::Current() const {
    const bool flags[] = {isBeakerA, isBeakerB, isBeakerC, isBeakerD, isBeakerE};
    for (int k = 0; k < 5; ++k)
        if (flags[k]) return k;
    return -1;
}

bool* DC::BeakerFlag(int k) {
    bool* flags[] = {&isBeakerA, &isBeakerB, &isBeakerC, &isBeakerD, &isBeakerE};
    return k >= 0 && k < 5 ? flags[k] : nullptr;
}

void DC::PaintBeaker(int k, engine::Color c) {
    if (k < 0 || k >= static_cast<int>(beakerWater.size())) return;
    PaintWater(beakerWater[k].get(), c, k < static_cast<int>(water_.size()) ? water_[k] : engine::Color{0.8f, 0.9f, 1, 0.35f});
}

void DC::EnableSpoon(int k, bool on) { SetCollider(Item(differentSpoons, k), on); }

// Closes every spoon and outline, so that SelectBeaker can open just what the new beaker needs.
void DC::CommonSelection() {
    isBeakerA = isBeakerB = isBeakerC = isBeakerD = isBeakerE = false;
    for (auto& o : beakerOutline) kit::Show(o, false);
    for (int k = 0; k < static_cast<int>(differentSpoons.size()); ++k) EnableSpoon(k, false);
}

void DC::SelectBeaker(int k) {
    // The row is read without a range check, so k must be 0 to 4.
    const BeakerRow& row = kBeakers[k];
    CommonSelection();
    *BeakerFlag(k) = true;
    // The spoons compare their x with these limits in Tipped, so this moves the pouring place to
    // the new beaker at once.
    spoonDMin = row.zoneMin;
    spoonDMax = row.zoneMax;
    kit::SetText(stepsText.get(), row.steps);
    kit::SetText(stepTextSec.get(), row.reagents);
    kit::SetText(equetionsText.get(), row.equation);
    kit::Show(Item(beakerOutline, k), true);
    EnableSpoon(row.spoon);
    // The beakers are taken in order, so the one to tidy up is k - 1; both of its stirrer bools
    // are cleared.
    if (k > 0) {
        BackStirrer(k - 1, false);
        SetStirrer(k - 1, false);
    }
    engine::Transform* root = Root();
    // The spent pieces leave for the root before the refills take the same holders; otherwise they
    // would travel along with the spoon.
    for (int i : row.toRoot)
        if (GameObject* o = Item(substanceOne, i); o && root) o->transform()->SetParent(root);
    for (int i : row.refill) {
        GameObject* o = Item(substanceTwo, i);
        GameObject* holder = Item(spoonObject, i);
        if (!o || !holder) continue;
        o->transform()->SetParent(holder->transform());
        // A refill sits where the first piece sat on the spoon, hence the first set's marker.
        if (GameObject* pos = Item(substanceOnePos, i)) o->transform()->localPosition = pos->transform()->localPosition;
    }
    DownArrowClick();
    if (reactionInfo) engine::DOAnchorPos(reactionInfo.get(), {0, 0}, 1);
    if (k == 1)
        if (InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On()) {
            if (nextButton) nextButton->interactable = false;
            kit::Show(tour->clickNextI, false);
            kit::Show(tour->instructionDoneMI, true);  // the chemical path ends here
        }
}

void DC::StepsClick() {
    // Counts presses since the reset: 1 selects B and 4 selects E, where the button locks.
    ++stepsCount;
    switch (stepsCount) {
        case 1:
            BeakerB();
            kit::ReportStep(kNextBeaker);
            StartCoroutine(ObserveSecond(ObserveDelay()));
            break;
        case 2: BeakerC(); break;
        case 3: BeakerD(); break;
        case 4:
            if (nextButton) nextButton->interactable = false;
            BeakerE();
            break;
        default: break;  // past beaker E the button is locked until the reset
    }
}

// Waits twice, once before each report. With the fallback delay the steps come 3 and 6 seconds
// after beaker B is chosen.
engine::Routine DC::ObserveSecond(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    kit::ReportStepAtGate(kWatchBeakerB);
    co_await engine::WaitForSeconds(ObserveDelay());
    kit::ReportStep(kBackFromChemical);
}

void DC::TopArrowClick() {
    kit::Show(topArrowButton, true);
    kit::Show(downArrowButton, false);
    if (reactionInfo) engine::DOAnchorPos(reactionInfo.get(), {0, 425}, 1);
}

void DC::DownArrowClick() {
    kit::Show(topArrowButton, false);
    kit::Show(downArrowButton, true);
    if (reactionInfo) engine::DOAnchorPos(reactionInfo.get(), {0, 120}, 1);
}

// Fills the panel with the beaker's result, raises it, and has it lowered again after 5 seconds.
void DC::ShowInference(int k) {
    if (k < 0 || k > 4) return;
    kit::SetText(beakerLable.get(), kInferences[k].label);
    kit::SetText(reactionInfoText.get(), kInferences[k].text);
    TopArrowClick();
    // On the beaker, so that the bench's reset cancels it with the beaker's routines.
    if (BeakerReactions* b = BeakerAt(k)) b->StartCoroutine(InferenceDown(5));
}

engine::Routine DC::InferenceDown(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Looked up again after the wait, because the routine belongs to the beaker and the controller
    // may be gone by then.
    if (DC* d = DC::instance.get()) d->DownArrowClick();
}

// The series and the inference board share one place in the flow: using either toggle closes the
// other. Both read the old state first and show the board or its button by it.
void DC::ReactiveSeriesEnable() {
    const bool was = isReactiveSeriesE;
    isReactiveSeriesE = !isReactiveSeriesE;
    kit::Show(reactiveSeriesButton, was);
    kit::Show(reactiveSeries, !was);
    if (!was) kit::ReportStep(kOpenSeries);
    isInferenceE = false;
    kit::Show(inferenceInfo, false);
    kit::Show(inferenceButton, true);
}

void DC::InferenceEnable() {
    const bool was = isInferenceE;
    isInferenceE = !isInferenceE;
    kit::Show(inferenceInfo, !was);
    kit::Show(inferenceButton, was);
    // Both opening and closing count as guidance steps; closing also starts an 8 second wait
    // before the step for the series is reported.
    if (was) {
        kit::ReportStep(kCloseInference);
        ReportAtGateLater(this, kObserveSeries, 8);
    } else {
        kit::ReportStep(kOpenInference);
    }
    isReactiveSeriesE = false;
    kit::Show(reactiveSeries, false);
    kit::Show(reactiveSeriesButton, true);
}

void DC::CloseInferenceQuietly() {
    isInferenceE = isReactiveSeriesE = false;
    kit::Show(inferenceInfo, false);
    kit::Show(inferenceButton, true);
    kit::Show(reactiveSeries, false);
    kit::Show(reactiveSeriesButton, true);
}

// Lets a reagent fall from its spoon. It moves to the activity's root so that it no longer follows
// the spoon, which is about to go home.
void DC::Release(int k, bool two, bool dissolve, bool lay) {
    GameObject* o = Item(two ? substanceTwo : substanceOne, k);
    if (!o) return;
    Falls(o, true);
    if (engine::Transform* root = Root()) o->transform()->SetParent(root);
    // Takes 15 seconds to shrink to nothing. For zinc sulphate, Dissolved watches this scale to
    // tell when the salt is gone.
    if (dissolve) engine::DOScale(o->transform(), 0.f, 15);
    if (lay)
        if (GameObject* pose = Item(substanceTwoPos, k)) o->transform()->localRotation = pose->transform()->localRotation;
}

// Runs many times during one tipping. A reagent whose flag is not set is passed over, so calls
// before the beaker has been touched do nothing.
void DC::PourStep() {
    const int k = Current();
    if (k < 0) return;
    InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On();
    for (const PourRow* row : {&kPours[k].salt, &kPours[k].metal}) {
        if (!(this->*row->flag)) continue;
        if (row->clearFlag) this->*row->flag = false;
        Release(row->item, row->two, row->dissolve, row->lay);
        // Only beaker A moves spoons for the tour and reports pouring steps; the others stop at
        // the release.
        if (k != 0) continue;
        if (row == &kPours[0].salt) {
            if (tour) LocalPose(Item(differentSpoons, 0), tour->spoonstartInstPos_one.get());
            kit::ReportStep(kAddCopperSulphate);
        } else {
            if (tour) {
                kit::Show(tour->spoonGranuleI, false);
                kit::Show(tour->observeEffectI, true);
                LocalPose(Item(differentSpoons, 1), tour->spoonStartInstPos_two.get());
            }
            kit::ReportStep(kAddZinc);
            ReportAtGateLater(this, kWatchBeakerA, 3);
        }
    }
}

void DC::ResetDisplacementReaction() {
    engine::Time::timeScale = 1;
    // This has to come before the state is put back, and the spoons' pending pours are stopped
    // just below for the same reason.
    StopAllCoroutines();  // the guidance checks still pending: cancelled with the bench
    for (auto& s : differentSpoons)
        if (auto* spoon = s ? s->GetComponent<SpoonPickUpAddDrop>() : nullptr) spoon->StopAllCoroutines();
    stepsCount = 0;
    BeakerA();
    if (nextButton) nextButton->interactable = true;
    // Stops the beakers' routines before the reagent flags are cleared, since those routines also
    // write the flags.
    for (int k = 0; k < 5; ++k)
        if (BeakerReactions* b = BeakerAt(k)) b->ResetBeaker();
    isCSulphate = isZGranule = isINail = iszSulphate = isCTurning = isISulphate = false;
    if (substanceDelay) engine::DOAnchorPos(substanceDelay.get(), {0, -2.5f}, 1);
    auto putBack = [&](const std::vector<engine::Ref<GameObject>>& items,
                       const std::vector<engine::Ref<GameObject>>& parents,
                       const std::vector<engine::Ref<GameObject>>& poses) {
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            GameObject* o = items[i].get();
            if (!o) continue;
            // A dissolving piece is still being scaled towards 0; without the kill it would go on
            // shrinking after its size is restored.
            engine::DOKill(o->transform());
            Falls(o, false);
            // The parent comes before the pose, because LocalPose places the piece relative to its
            // parent.
            if (GameObject* p = Item(parents, i)) o->transform()->SetParent(p->transform());
            if (GameObject* pose = Item(poses, i)) {
                o->transform()->localScale = pose->transform()->localScale;
                LocalPose(o, pose);
            }
        }
    };
    // The first set returns to the spoons, the refills to parents of their own, where they wait
    // until SelectBeaker hands them out.
    putBack(substanceOne, spoonObject, substanceOnePos);
    putBack(substanceTwo, substanceTwoParent, substanceTwoPos);
    // Both boards closed as the bench is put back: not the student's closing, so no guidance step.
    CloseInferenceQuietly();
    for (int k = 0; k < 5; ++k) {
        SetStirrer(k, false);
        BackStirrer(k, false);
    }
}

// ---- the beakers ----

void BeakerReactions::ResetBeaker() {
    StopAllCoroutines();
    factorOne = factorTwo = 0;
    // Alpha 0 removes the salt's tint; the hue left in the other channels no longer matters.
    tint.a = 0;
    if (DC* d = DC::instance.get()) d->PaintBeaker(beaker, tint);
    if (bottomCopper) {
        // Stops the 15 second growth of the copper, which would otherwise bring the deposit back
        // after the scale is set to 0.
        engine::DOKill(bottomCopper->transform());
        bottomCopper->transform()->localScale = {0, 0, 0};
    }
}

void BeakerReactions::OnTriggerEnter(engine::Collider* other) {
    DC* d = DC::instance.get();
    if (!d || !other || beaker < 0 || beaker > 4 || !*d->BeakerFlag(beaker)) return;  // only the current beaker
    const BeakerPours& p = kPours[beaker];
    const std::string& tag = other->gameObject()->tag;
    if (tag == p.salt.tag) {
        d->*p.salt.flag = true;
        SetStirrer(beaker, true);
        // C and E take zinc sulphate, which has no colour to deepen, so they wait for the grains
        // to shrink instead.
        if (beaker == 2 || beaker == 4)
            StartCoroutine(Dissolved(p.salt.item, p.salt.two));
        else
            StartCoroutine(ColourUp());
    } else if (tag == p.metal.tag) {
        d->*p.metal.flag = true;
        BackStirrer(beaker, false);
        SetStirrer(beaker, true);
        if (beaker <= 1) {  // zinc and iron push the copper out: the colour goes and copper settles
            // The fading starts from the shade the salt reached, normally 0.6, so the colour does
            // not jump when the metal goes in.
            factorTwo = factorOne;
            StartCoroutine(ColourDown());
            if (bottomCopper && bottomCopperScale)
                engine::DOScale(bottomCopper->transform(), bottomCopperScale->transform()->localScale, 15);
        } else {
            // Copper displaces neither zinc nor iron, nor iron zinc: the solution stays as it is.
            StartCoroutine(StirrerBackAfter(3));
        }
        d->ShowInference(beaker);
    }
}

// The salt dissolving: its colour deepens a step a second to its full shade, then the metal's spoon opens.
engine::Routine BeakerReactions::ColourUp() {
    DC* d = DC::instance.get();
    const PourRow& salt = kPours[beaker].salt;
    const char* hex = beaker == 3 ? kPaleGreen : kBlue;
    // The flag is both the permission to pour and the condition of this loop; clearing it ends
    // both.
    while (d && d->*salt.flag) {
        co_await engine::WaitForSeconds(1);
        factorOne += 0.15f;
        tint = HtmlColour(hex, factorOne);
        d->PaintBeaker(beaker, tint);
        // The shade goes 0.15, 0.30, 0.45, 0.60, so the salt is done after about four seconds.
        if (factorOne >= 0.49f) {
            d->*salt.flag = false;
            BackStirrer(beaker, true);
            // Opens the metal's spoon: zinc for A, the iron nail for B, and copper turnings for D.
            d->EnableSpoon(beaker == 0 ? 1 : beaker == 1 ? 2 : 4);
            if (beaker == 0)
                if (InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On())
                    kit::Show(tour->spoonGranuleI, true);
        }
    }
}

// Zinc in A: the blue fades to colourless. Iron in B: the blue fades, then turns green.
engine::Routine BeakerReactions::ColourDown() {
    DC* d = DC::instance.get();
    const PourRow& metal = kPours[beaker].metal;
    while (d && d->*metal.flag) {
        co_await engine::WaitForSeconds(1);
        if (beaker == 0) {
            factorTwo -= 0.1f;
            tint = HtmlColour(kBlue, factorTwo);
            d->PaintBeaker(beaker, tint);
            // From 0.6 in steps of 0.1 the blue is gone after about six seconds. The limit of 0.05
            // leaves room for rounding, so the loop does not depend on hitting exactly 0.
            if (factorTwo <= 0.05f) {
                d->*metal.flag = false;
                BackStirrer(beaker, true);
            }
            continue;
        }
        // From 0.6 this gives 0.35, 0.10 and -0.15, so the turn to green comes in the third
        // second, with an alpha of 0.40 once 0.55 is added.
        factorTwo -= 0.25f;
        tint.a = factorTwo;
        d->PaintBeaker(beaker, tint);
        if (factorTwo <= 0.05f) {
            factorTwo += 0.55f;
            tint = HtmlColour(kGreen, factorTwo);
            d->PaintBeaker(beaker, tint);
            // Ends here whatever shade the salt reached: a routine that went round again would flicker on.
            d->*metal.flag = false;
            BackStirrer(beaker, true);
        }
    }
}

// Zinc sulphate in C or E: colourless, so the spoon of the metal opens once the salt has dissolved.
engine::Routine BeakerReactions::Dissolved(int item, bool two) {
    DC* d = DC::instance.get();
    const PourRow& salt = kPours[beaker].salt;
    while (d && d->*salt.flag) {
        co_await engine::WaitForSeconds(1);
        const auto& set = two ? d->substanceTwo : d->substanceOne;
        GameObject* o = item < static_cast<int>(set.size()) ? set[item].get() : nullptr;
        // Looked at once a second while the release shrinks the grains, so the spoon can open up
        // to a second late. A missing object counts as dissolved, which keeps the experiment from
        // getting stuck.
        if (!o || o->transform()->localScale.x <= 0.0055f) {
            d->*salt.flag = false;
            BackStirrer(beaker, true);
            if (beaker == 2 && d->substanceDelay) engine::DOAnchorPos(d->substanceDelay.get(), {0, -25}, 1);
            // Copper turnings for C, the iron nail for E.
            d->EnableSpoon(beaker == 2 ? 4 : 2);
        }
    }
}

// Nothing reacts in C, D and E, so a fixed wait stands in for the colour change before the stirrer
// goes back. Clearing the flag also ends the releasing of the metal.
engine::Routine BeakerReactions::StirrerBackAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    BackStirrer(beaker, true);
    if (DC* d = DC::instance.get()) d->*kPours[beaker].metal.flag = false;
}

// ---- the spoons ----

void SpoonPickUpAddDrop::Start() { currentPos = transform()->position(); }

void SpoonPickUpAddDrop::OnMouseOver() {
    DC* d = DC::instance.get();
    const bool all = d && d->isCSulphate && d->isZGranule && d->isINail && d->iszSulphate && d->isCTurning &&
                     d->isISulphate;
    kit::Show(spoonDragPanel, !all);
}

void SpoonPickUpAddDrop::OnMouseExit() { kit::Show(spoonDragPanel, false); }

void SpoonPickUpAddDrop::OnMouseDown() {
    Grab();
    if (InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On()) kit::Show(tour->spoonCopperI, false);
}

void SpoonPickUpAddDrop::OnMouseDrag() {
    // isMouseUp is true while the spoon is held, despite its name.
    if (isMouseUp) transform()->localPosition = PointerOnBench();
}

void SpoonPickUpAddDrop::OnMouseUp() {
    LetGo();
    // Let go while it pours over the beaker, the spoon finishes pouring before it goes back: a spoon
    // snatched away in the same moment would take its reagent home with it.
    if (Tipped())
        StartCoroutine(HomeAfterPouring(0.3f));
    else
        transform()->SetPosition(currentPos);
}

// The 0.3 seconds are longer than the 0.1 of PourAfter, so a pour already started gets through
// before the spoon leaves.
engine::Routine SpoonPickUpAddDrop::HomeAfterPouring(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (!isMouseUp) transform()->SetPosition(currentPos);  // unless the student took it up again
}

bool SpoonPickUpAddDrop::Tipped() const {
    DC* d = DC::instance.get();
    const engine::Vector3 p = transform()->position();
    return d && p.y < tipBelowY && p.x >= d->spoonDMin && p.x <= d->spoonDMax;
}

void SpoonPickUpAddDrop::Update() {
    if (Tipped()) {
        transform()->SetEulerAngles(spoonRot);
        // Starts a new delayed pour in every Update while tipped, so several are pending at once;
        // the reagent flags decide in PourStep what each of them does.
        StartCoroutine(PourAfter(0.1f));
    } else {
        transform()->SetEulerAngles(spoonOriginalRot);
    }
    // The box is applied last, after the tilt, and also when the spoon is not held.
    KeepInBox();
}

engine::Routine SpoonPickUpAddDrop::PourAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The reagent may touch the beaker's trigger during the delay, so the flag is read only now.
    // The controller is looked up after the wait, as it may be gone.
    if (DC* d = DC::instance.get()) d->PourStep();
}

}  // namespace Materials
