/*
 * Runs the exercise from choosing a parent isotope to unlocking its decay. A choice resets the
 * bench, the typed X and Y are checked against the product's numbers, a right answer opens the
 * periodic table, and picking the matching product there enables the decay button. Choose sets the
 * selection flags that Chosen, Expected and the table's click handlers read later, while
 * DecayTypes is asked afresh whether the chain is on. Progress is told both to the guided tour,
 * when it is running, and to the guidance steps.
 */
#include "experiments/physics/radioactivity/Isotopes.h"

#include <cctype>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/radioactivity/Decay.h"
#include "experiments/physics/radioactivity/Frame.h"

namespace Radioactivity {

namespace {
using kit::Show;
// Null while the tour is not running as well as when it does not exist, so a caller's null check
// is also its check for a running tour.
InstructionDataScriptRadioactivity* Tour() { return InstructionDataScriptRadioactivity::On(); }
IsotopeAtomicMassAndnumberData* Numbers() { return IsotopeAtomicMassAndnumberData::Get(); }
void Write(engine::TextMesh* t, const std::string& s) { kit::SetText(t, s); }
// Tints the Image on the field's own object; a field without one keeps its look.
void Colour(engine::InputField* f, engine::Color c) {
    if (!f) return;
    if (auto* img = f->GetComponent<engine::Image>()) img->color = c;
}
}  // namespace

// Trims blanks at both ends, then accepts decimal digits only, so a sign or a blank between digits
// gives nothing.
std::optional<int> AnswerNumber(const std::string& typed) {
    std::size_t a = 0, b = typed.size();
    while (a < b && std::isspace(static_cast<unsigned char>(typed[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(typed[b - 1]))) --b;
    // The length is taken after trimming and counts leading zeros: "0234" reads as 234 but "00234"
    // is refused. Four digits keep n at 9999 or less, so the sum below can't overflow.
    if (a == b || b - a > 4) return std::nullopt;
    int n = 0;
    for (std::size_t i = a; i < b; ++i) {
        // The cast matters because isdigit is undefined for negative char values, which non-ASCII
        // input can produce.
        if (!std::isdigit(static_cast<unsigned char>(typed[i]))) return std::nullopt;
        // For "234" n goes 2, 23, 234.
        n = n * 10 + (typed[i] - '0');
    }
    return n;
}

// --- the choice ----------------------------------------------------------------------------------------

void RadioactiveComponentSelection::Start() {
    // A repeated call must not throw the student's choice back to uranium or queue the help a
    // second time.
    if (started_) return;
    started_ = true;
    UraniumSelectedSingle();
    InvokeContextualHelp();
}

// Uranium is the fallback: it is returned whenever neither of the other two flags is set.
Parent RadioactiveComponentSelection::Chosen() const {
    if (isCarbonSeceted) return Parent::Carbon;
    if (isCobaltSelected) return Parent::Cobalt;
    return Parent::Uranium;
}

std::pair<int, int> RadioactiveComponentSelection::Expected() const {
    IsotopeAtomicMassAndnumberData* n = Numbers();
    if (!n) return {0, 0};
    // The chain has to be tested first, because it also starts from uranium and Chosen cannot tell
    // the two apart. With the default numbers the chain expects 206 and 82, carbon 14 and 7.
    if (DecayTypes::Multi()) return {n->pbAtomicMass, n->pbAtomicNumber};
    switch (Chosen()) {
        case Parent::Carbon: return {n->nAtomicMass, n->nAtomicNumber};
        case Parent::Cobalt: return {n->niAtomicMass, n->niAtomicNumber};
        case Parent::Uranium: break;
    }
    return {n->thAtomicMass, n->th1AtomicNumber};
}

void RadioactiveComponentSelection::ShowNucleus(const std::string& name, int mass, int number) {
    kit::SetText(componentName.get(), name);
    kit::SetText(atomicMass.get(), std::to_string(mass));
    kit::SetText(atomicNumber.get(), std::to_string(number));
}

// Takes the bench back to an unanswered question, whatever state the previous choice left it in.
// It also hides the equation board, so Choose calls it before showing the new one.
void RadioactiveComponentSelection::ComponentSwitch() {
    Decay* d = Decay::Get();
    if (d) {
        // Decay stays locked until Pick unlocks it for the new choice; the message enabled further
        // down is shown on hover in the meantime.
        d->DecayButton(false);
        d->isDecay = false;
    }
    ComponentMovePathDraw* path = ComponentMovePathDraw::Get();
    if (path) Show(path->gammaLineRay, false);
    Show(decayEquestion, false);
    if (d && d->startDecayButton)
        if (auto* m = d->startDecayButton->GetComponent<StartDecayMessage>()) m->set_enabled(true);
    // Empty, so that what the student types is all the field holds.
    for (engine::InputField* f : {inputValueX.get(), inputValueY.get()})
        if (f) f->SetTextWithoutNotify("");
    if (path && path->betaObject) path->betaObject->transform()->localPosition = path->betaStartPos;
    if (d) {
        for (engine::Animator* a : {d->uraniumAnim.get(), d->carbonAnim.get(), d->cobaltAnim.get()})
            if (a) a->set_enabled(true);
        d->HidePaths();
    }
    // The paths were hidden just above, so the toggle's caption and state have to follow.
    if (auto* ui = UIManagerRadioactivity::Get()) ui->PathsHidden();
    Colour(inputValueX.get(), inputFieldColor);
    Colour(inputValueY.get(), inputFieldColor);
    // CheckAnswer leaves the OK button locked, and a new question needs it again.
    if (okButton) okButton->interactable = true;
    if (okResetButton) okResetButton->interactable = true;
    if (d) d->Caption("Start Decay");
    Show(periodicTable, false);
    // The product stays a question mark until Pick writes its symbol over it.
    for (engine::TextMesh* t : {thoriumComponent.get(), nitrogenComponent.get(), nickelComponent.get(), leadComponent.get()})
        Write(t, "?");
    HideHoverPanels();
}

// Common path of the choice buttons. The flags are set from one value, so exactly one is true
// afterwards; multi matters only for uranium, where it selects the chain's equation and its X and
// Y.
void RadioactiveComponentSelection::Choose(Parent p, bool multi) {
    isUraniumSelected = p == Parent::Uranium;
    isCarbonSeceted = p == Parent::Carbon;
    isCobaltSelected = p == Parent::Cobalt;
    Tint(uraniumButton.get(), isUraniumSelected);
    Tint(carbonButton.get(), isCarbonSeceted);
    Tint(cobaltButton.get(), isCobaltSelected);
    Show(uraniumComponent, isUraniumSelected);
    Show(carbonComponent, isCarbonSeceted);
    Show(cobaltComponent, isCobaltSelected);
    // Must come before the equation is shown, since it hides decayEquestion.
    ComponentSwitch();
    Show(decayEquestion, true);
    Show(uraniumEquestion, isUraniumSelected && !multi);
    if (isUraniumSelected) Show(uraniumEquestion_Multi, multi);
    Show(carbonEquestion, isCarbonSeceted);
    Show(cobaltEquestion, isCobaltSelected);
    IsotopeAtomicMassAndnumberData* n = Numbers();
    switch (p) {
        case Parent::Uranium:
            // Puts the placeholders back over numbers that an earlier right answer may have
            // written here.
            Write(multi ? leadX.get() : thoriumX.get(), "X");
            Write(multi ? leadY.get() : thoriumY.get(), "Y");
            if (n) ShowNucleus("Uranium-238", n->uAtomicMass, n->uAtomicNumber);
            if (ComponentMovePathDraw* path = ComponentMovePathDraw::Get(); path && path->alphaObject)
                path->alphaObject->transform()->localPosition = path->alphaStartPos;
            break;
        case Parent::Carbon:
            Write(nitrogenX.get(), "X");
            Write(nitrogenY.get(), "Y");
            if (n) ShowNucleus("Carbon-14", n->cAtomicMass, n->cAtomicNumber);
            break;
        case Parent::Cobalt:
            Write(nickelX.get(), "X");
            Write(nickelY.get(), "Y");
            if (n) ShowNucleus("Cobalt-60", n->coAtomicMass, n->coAtomicNumber);
            break;
    }
}

void RadioactiveComponentSelection::UraniumSelectedSingle() { Choose(Parent::Uranium, false); }
void RadioactiveComponentSelection::UraniumSelectedMulti() { Choose(Parent::Uranium, true); }

void RadioactiveComponentSelection::CarbonSelected() {
    Choose(Parent::Carbon, false);
    if (auto* t = Tour()) t->CarbonChosen();
    kit::ReportStep(kCarbonStep);
}

void RadioactiveComponentSelection::CobaltSelected() {
    Choose(Parent::Cobalt, false);
    kit::ReportStep(kCobaltStep);
}

// --- the answer ----------------------------------------------------------------------------------------

void RadioactiveComponentSelection::CheckAnswer() {
    // One check per try: the button opens again through OkReset or a new choice.
    if (okButton) okButton->interactable = false;
    const auto [x, y] = Expected();
    const bool multi = DecayTypes::Multi();
    // An empty optional never equals a number, so an empty or malformed field counts as wrong
    // without a separate test.
    const bool rightX = inputValueX && AnswerNumber(inputValueX->text()) == x;
    const bool rightY = inputValueY && AnswerNumber(inputValueY->text()) == y;
    Colour(inputValueX.get(), rightX ? rightAnsColor : wrongAnsColor);
    Colour(inputValueY.get(), rightY ? rightAnsColor : wrongAnsColor);
    const bool uranium = Chosen() == Parent::Uranium;
    // Each wrong field of a uranium answer reports on its own.
    for (bool right : {rightX, rightY}) {
        if (right || !uranium) continue;
        // AtStep limits the report to the moment the guidance is waiting for this answer; wrong
        // answers at other times leave it alone.
        if (multi && kit::AtStep(kLeadAnswerStep)) kit::ReportStep(kLeadAnswerStep);
        if (!multi && kit::AtStep(kThoriumAnswerStep)) kit::ReportStep(kThoriumAnswerStep);
    }
    const bool right = rightX && rightY;
    auto* tour = Tour();
    if (right) {
        // Starts from the thorium pair and replaces it for the chain, carbon or cobalt, so that
        // the numbers land in the equation on the board. Carbon's right answer writes 14 and 7
        // into the nitrogen pair.
        engine::TextMesh *tx = thoriumX.get(), *ty = thoriumY.get();
        if (multi) {
            tx = leadX.get();
            ty = leadY.get();
        } else if (Chosen() == Parent::Carbon) {
            tx = nitrogenX.get();
            ty = nitrogenY.get();
        } else if (Chosen() == Parent::Cobalt) {
            tx = nickelX.get();
            ty = nickelY.get();
        }
        Write(tx, std::to_string(x));
        Write(ty, std::to_string(y));
        Show(periodicTable, true);
        // Being still at the answer step means no wrong try has moved the guidance on, so the
        // retry step is reported to pass it too.
        if (uranium && !multi && kit::AtStep(kThoriumAnswerStep)) kit::ReportStep(kThoriumRetryStep);
        if (multi && kit::AtStep(kLeadAnswerStep)) kit::ReportStep(kLeadRetryStep);
    }
    // The tour hears of right and wrong answers alike, but only for carbon and the chain.
    if (tour && (multi || Chosen() == Parent::Carbon)) tour->Answered(right, multi);
}

// Clears the try but keeps the choice, the equation and the decay state, unlike ComponentSwitch.
void RadioactiveComponentSelection::OkReset() {
    if (okButton) okButton->interactable = true;
    for (engine::InputField* f : {inputValueX.get(), inputValueY.get()}) {
        Colour(f, inputFieldColor);
        if (f) f->SetTextWithoutNotify("");
    }
    if (auto* t = Tour()) t->AnswerReset();
    if (DecayTypes::Multi())
        kit::JumpToStep(kLeadAnswerStep);
    else
        kit::JumpToStep(kThoriumAnswerStep);
}

// The method is looked up by its name in the string, so renaming ShowNextContextualHelp means
// changing it here too.
void RadioactiveComponentSelection::InvokeContextualHelp() { Invoke("ShowNextContextualHelp", 10); }

void RadioactiveComponentSelection::ShowNextContextualHelp() { kit::ReportStepAtGate(kLookStep); }

// --- the periodic table -------------------------------------------------------------------------------

void PeriodicTableComponentsClick::Pick(engine::TextMesh* symbol, const char* text) {
    Write(symbol, text);
    if (Decay* d = Decay::Get()) {
        // The message goes off together with the unlocking, so hovering over the usable button no
        // longer shows it.
        if (d->startDecayButton)
            if (auto* m = d->startDecayButton->GetComponent<StartDecayMessage>()) m->set_enabled(false);
        d->DecayButton(true);
    }
    if (auto* s = RadioactiveComponentSelection::Get()) Show(s->periodicTable, false);
}

void PeriodicTableComponentsClick::ThoriumClick() {
    auto* s = RadioactiveComponentSelection::Get();
    // In the chain the product to pick is its end, lead: thorium there would start it unanswered.
    if (s && s->isUraniumSelected && !DecayTypes::Multi()) {
        isNitrogenClick = false;
        Pick(s->thoriumComponent.get(), "Th");
    }
    kit::ReportStep(kThoriumPickStep);
}

void PeriodicTableComponentsClick::NitrogenClick() {
    auto* s = RadioactiveComponentSelection::Get();
    // A product that does not belong to the chosen parent is ignored: nothing is written, unlocked
    // or reported.
    if (!s || !s->isCarbonSeceted) return;
    isNitrogenClick = true;
    Pick(s->nitrogenComponent.get(), "N");
    if (auto* t = Tour()) t->NitrogenPicked();
}

void PeriodicTableComponentsClick::NickelClick() {
    auto* s = RadioactiveComponentSelection::Get();
    if (!s || !s->isCobaltSelected) return;
    isNitrogenClick = false;
    Pick(s->nickelComponent.get(), "Ni");
}

void PeriodicTableComponentsClick::LeadClick() {
    auto* s = RadioactiveComponentSelection::Get();
    // Tests the stage, not the parent, because lead is the product only at the chain's end.
    if (!s || !DecayTypes::Multi()) return;
    isNitrogenClick = false;
    Pick(s->leadComponent.get(), "Pb");
    if (auto* t = Tour()) t->LeadPicked();
    kit::ReportStep(kLeadPickStep);
}

// --- hover panels ---------------------------------------------------------------------------------------

void HoverPanel::OnPointerEnter(engine::PointerEventData&) {
    // The check silences StartDecayMessage once Pick has disabled it, even if a pointer event
    // still arrives.
    if (enabled()) Show(Panel(), true);
}

// Hides without asking for enabled(), so a panel opened before its script was disabled still
// closes.
void HoverPanel::OnPointerExit(engine::PointerEventData&) { Show(Panel(), false); }

// An object switched off under the pointer may get no exit event, which would leave its panel
// standing open.
void HoverPanel::OnDisable() { Show(Panel(), false); }

// Reaches the periodic table's product panels directly through their scripts' instances, without
// needing a pointer event.
void HideHoverPanels() {
    for (engine::GameObject* p :
         {ThouriumMouseHover::instance ? ThouriumMouseHover::instance->thouriumLargePanel.get() : nullptr,
          NitrogenMouseOver::instance ? NitrogenMouseOver::instance->nitrogenLargePanel.get() : nullptr,
          NickelMouseOver::instance ? NickelMouseOver::instance->nickelLargePanel.get() : nullptr,
          LeadMouseOver::instance ? LeadMouseOver::instance->leadLargePanel.get() : nullptr})
        Show(p, false);
}

}  // namespace Radioactivity
