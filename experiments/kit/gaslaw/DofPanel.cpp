/*
 * Scores the degrees of freedom a student counts for a chosen molecule. A molecule click clears
 * the score, a motion click picks which counter is open, an axis click goes through CountAxis into
 * that counter and its flags, and Submit judges counts and flags together before HintPress marks
 * the parts one by one. Whichsate and whichsubstate route all of this, so a molecule and a motion
 * must both be chosen before an axis can count. The Instruction variants do the same work without
 * moving the tour to its next card.
 */
#include "experiments/kit/gaslaw/DofPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/MeshOutline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/gaslaw/AxisLine.h"
#include "experiments/kit/gaslaw/GasLawLinks.h"
#include "experiments/kit/gaslaw/GasLawNames.h"
#include "experiments/kit/gaslaw/MoleculeModels.h"

namespace kit::gaslaw {

namespace {

void HideAll(std::vector<engine::Ref<engine::GameObject>>& list) {
    for (auto& g : list) Show(g.get(), false);
}

// All four states get the same colour, so the verdict stays visible while the button is hovered,
// pressed or selected.
void Paint(engine::Button* b, engine::Color c) {
    if (!b) return;
    b->colors.normalColor = b->colors.highlightedColor = b->colors.pressedColor = b->colors.selectedColor = c;
}

}  // namespace

void DofPanel::Awake() {
    Publish(bus, this);
    // In the tour the buttons start locked and wait for DofGate's cards to free them; outside it
    // they are left as they are.
    if (!TourOn(bus, ProfileOf(bus))) return;
    for (auto& b : alldefaulrbutton) Usable(b.get(), false);
}

void DofPanel::Start() {
    if (TourOn(bus, ProfileOf(bus)))
        if (MoleculeModels* m = MoleculeModels::Of(bus)) m->LinesClickable(false);
    HideAll(Rightside_highlet);
    HideAll(Leftside_highlet);
    WriteCounts();
}

// Stops at the shorter of the counter array and the text list, so a list with too few texts is not
// overrun.
void DofPanel::WriteCounts() {
    auto put = [](std::vector<engine::Ref<engine::Component>>& texts, const int* counts, int k) {
        for (int i = 0; i < k && i < static_cast<int>(texts.size()); ++i)
            if (texts[i]) SetText(texts[i].get(), std::to_string(counts[i]));
    };
    put(Mono, monoCount, 1);
    put(Dia, diaCount, 2);
    put(Tri, triCount, 3);
}

// Clears the list first, so at most one frame stays lit; an index outside the list lights none.
void DofPanel::Frames(std::vector<engine::Ref<engine::GameObject>>& frames, int shown) {
    HideAll(frames);
    if (shown >= 0 && shown < static_cast<int>(frames.size())) Show(frames[shown].get(), true);
}

void DofPanel::HideHints() {
    HideAll(Hintleftimage);
    if (MoleculeModels* m = MoleculeModels::Of(bus)) m->AxisOutlines({});
    HideAll(hintbutton);
    for (auto& i : tickimageofall)
        if (i) i->gameObject()->SetActive(false);
}

// An i outside 1 to 3 keeps the molecule chosen before but still clears its score. Flags and
// counts must be cleared together: a flag left from an earlier try would stand for an axis not
// clicked this time.
void DofPanel::ChooseMolecule(int i) {
    HideHints();
    MoleculeModels* models = MoleculeModels::Of(bus);
    if (i >= 1 && i <= 3) {
        Whichsate = static_cast<state>(i);
        HideAll(Rightside_highlet);
        HideAll(Leftside_highlet);
        Frames(Rightside_highlet, i - 1);
        if (models) models->Setalldiable();
    }
    mono_x = mono_y = mono_z = false;
    dia_tri_x = dia_tri_y = dia_tri_z = dia_roto_y = dia_roto_z = false;
    tri_tra_x = tri_tra_y = tri_tra_z = tri_roto_y = tri_roto_z = false;
    monoCount[0] = diaCount[0] = diaCount[1] = triCount[0] = triCount[1] = 0;
    // The vibrational part is given.
    triCount[2] = 2;
    tri_vib_y = tri_vib_z = true;
    WriteCounts();
    if (models) {
        for (auto& l : models->Lines)
            if (l) l->doonce = false;
        for (auto& a : models->Atom)
            if (a) a->Play("Atom", -1, 0);
    }
}

void DofPanel::RightSideClickButton(int i) {
    // With no motion open, CountAxis finds no rule and counts nothing until one is chosen.
    whichsubstate = substate::Default;
    ChooseMolecule(i);
    MoleculeModels* models = MoleculeModels::Of(bus);
    if (Whichsate != state::Default && models) {
        models->Setalldiable();
        engine::GameObject* shown = Whichsate == state::Tri   ? models->Triatomic_trans.get()
                                    : Whichsate == state::Dia ? models->Diatomic_Trans.get()
                                                              : models->Monoatomic_Trans.get();
        Show(shown, true);
        if (!TourOn(bus, ProfileOf(bus))) Report(ProfileOf(bus), Whichsate == state::Mono ? names::kDofMono : names::kDofOtherMolecule);
    }
    if (TourOn(bus, ProfileOf(bus))) NextCard();
    // The colliders stay off until LeftSideButtonClick turns them on, so the axes wait for a
    // motion.
    if (models)
        for (auto& l : models->alllines) ColliderOn(l.get(), false);
}

void DofPanel::RightSideClickButtonInstruction(int i) { ChooseMolecule(i); }

// Clears only the counts of motion i and the chosen molecule's flags for it, so a finished
// translational answer survives the move to rotation. The instruction variant passes free as
// false, which keeps it from reporting the monoatomic step.
void DofPanel::ChooseMotion(int i, bool free) {
    HideHints();
    MoleculeModels* models = MoleculeModels::Of(bus);
    if (models)
        for (auto& a : models->Atom)
            if (a) a->Play("Atom", -1, 0);
    // Vibration clears no count, because ChooseMolecule fills that part in. The frames run 0 to 2
    // for translation of the mono-, di- and triatomic molecule, 3 and 4 for rotation of the di-
    // and triatomic one, and 5 for vibration.
    if (i == 3) {
        whichsubstate = substate::Vibration;
        Frames(Leftside_highlet, 5);
    } else if (i == 2) {
        whichsubstate = substate::Rotational;
        if (Whichsate == state::Tri) {
            tri_roto_y = tri_roto_z = false;
            Frames(Leftside_highlet, 4);
        } else if (Whichsate == state::Dia) {
            dia_roto_y = dia_roto_z = false;
            Frames(Leftside_highlet, 3);
        }
        diaCount[1] = triCount[1] = 0;
    } else if (i == 1) {
        whichsubstate = substate::Translational;
        if (Whichsate == state::Tri) {
            tri_tra_x = tri_tra_y = tri_tra_z = false;
            Frames(Leftside_highlet, 2);
        } else if (Whichsate == state::Dia) {
            dia_tri_x = dia_tri_y = dia_tri_z = false;
            Frames(Leftside_highlet, 1);
        } else if (Whichsate == state::Mono) {
            mono_x = mono_y = mono_z = false;
            Frames(Leftside_highlet, 0);
            if (free && !TourOn(bus, ProfileOf(bus))) Report(ProfileOf(bus), names::kDofMonoTranslation);
        }
        monoCount[0] = diaCount[0] = triCount[0] = 0;
    }
    WriteCounts();
    // Takes off the green or red of an earlier verdict, since the answer is about to change.
    for (auto& s : Submit)
        if (s) s->colors = engine::ColorBlock{};
    if (models) {
        models->Setwhichatom();
        for (auto& l : models->Lines)
            if (l) l->doonce = false;
    }
}

void DofPanel::LeftSideButtonClick(int i) {
    ChooseMotion(i, true);
    if (TourOn(bus, ProfileOf(bus))) NextCard();
    if (MoleculeModels* models = MoleculeModels::Of(bus))
        for (auto& l : models->alllines) ColliderOn(l.get(), true);
}

void DofPanel::LeftSideButtonClickInstruction(int i) { ChooseMotion(i, false); }

// Repeats are not filtered here: X, X, Y under translation brings the count to 3 but leaves the z
// flag unset, which is why the checks below need the flags as well as the count.
bool DofPanel::CountAxis(const std::string& axis) {
    struct Rule {
        state molecule;
        substate motion;
        int* count;
        bool *x, *y, *z;
    };
    // At most one rule fits a molecule and motion. Rotation of the monoatomic molecule and every
    // vibration have none, so clicks there return false.
    const Rule rules[] = {
        {state::Tri, substate::Rotational, &triCount[1], nullptr, &tri_roto_y, &tri_roto_z},
        {state::Tri, substate::Translational, &triCount[0], &tri_tra_x, &tri_tra_y, &tri_tra_z},
        {state::Dia, substate::Rotational, &diaCount[1], nullptr, &dia_roto_y, &dia_roto_z},
        {state::Dia, substate::Translational, &diaCount[0], &dia_tri_x, &dia_tri_y, &dia_tri_z},
        {state::Mono, substate::Translational, &monoCount[0], &mono_x, &mono_y, &mono_z},
    };
    for (const Rule& r : rules) {
        if (r.molecule != Whichsate || r.motion != whichsubstate) continue;
        ++*r.count;
        // Rotation has no X flag, yet the click was already counted: X, Y, Z gives 3 where 2 is
        // expected, so choosing X makes the answer wrong.
        bool* flag = axis == "X" ? r.x : axis == "Y" ? r.y : axis == "Z" ? r.z : nullptr;
        if (flag) *flag = true;
        WriteCounts();
        return true;
    }
    return false;
}

bool DofPanel::TranslationRight() const {
    switch (Whichsate) {
        case state::Mono:
            return monoCount[0] == Translational && mono_x && mono_y && mono_z;
        case state::Dia:
            return diaCount[0] == Translational && dia_tri_x && dia_tri_y && dia_tri_z;
        case state::Tri:
            return triCount[0] == Translational && tri_tra_x && tri_tra_y && tri_tra_z;
        default:
            return false;
    }
}

// Y then Z gives a count of 2 with both flags set and passes; Y alone stops at 1 and fails. The
// monoatomic molecule falls to the default, and AnswerRight never asks it for rotation.
bool DofPanel::RotationRight() const {
    switch (Whichsate) {
        case state::Dia:
            return diaCount[1] == Rotational && dia_roto_y && dia_roto_z;
        case state::Tri:
            return triCount[1] == Rotational && tri_roto_y && tri_roto_z;
        default:
            return false;
    }
}

// True as soon as the triatomic molecule is chosen, because ChooseMolecule sets this count to 2
// and both flags.
bool DofPanel::VibrationRight() const {
    return Whichsate == state::Tri && triCount[2] == Vibration && tri_vib_y && tri_vib_z;
}

bool DofPanel::AnswerRight() const {
    switch (Whichsate) {
        case state::Mono:
            return TranslationRight();
        case state::Dia:
            return TranslationRight() && RotationRight();
        case state::Tri:
            return TranslationRight() && RotationRight() && VibrationRight();
        default:
            return false;
    }
}

int DofPanel::Slot() const { return static_cast<int>(Whichsate) - 1; }

void DofPanel::ButtoncolortoGreen(engine::Button* b) { Paint(b, engine::Color(0, 1, 0, 1)); }
void DofPanel::ButtoncolortoRed(engine::Button* b) { Paint(b, engine::Color(1, 0, 0, 1)); }

void DofPanel::Judge() {
    // Without a molecule Slot would give -1, which must not be used as an index below.
    if (Whichsate == state::Default) return;
    int k = Slot();
    engine::Button* submit = Entry(Submit, k, "Submit", "degrees of freedom");
    if (AnswerRight()) {
        ButtoncolortoGreen(submit);
        engine::Log::Info("Answer true");
    } else {
        if (k < static_cast<int>(hintbutton.size())) Show(hintbutton[k].get(), true);
        ButtoncolortoRed(submit);
        engine::Log::Info("Answer false");
    }
}

void DofPanel::SubmitPress() {
    // Closes the open counter, so later axis clicks change nothing. The counts and flags are kept,
    // because Judge and then HintPress read them.
    whichsubstate = substate::Default;
    if (MoleculeModels* m = MoleculeModels::Of(bus)) m->Setalldiable();
    Judge();
    if (Whichsate == state::Mono && !TourOn(bus, ProfileOf(bus))) Report(ProfileOf(bus), names::kDofMonoSubmit);
    HideAll(Leftside_highlet);
    if (TourOn(bus, ProfileOf(bus))) NextCard();
}

void DofPanel::SubmitPressInstru() {
    whichsubstate = substate::Default;
    Judge();
}

// An index past the end or an empty entry is skipped. The pictures are used only when both are
// present, right at 0 and wrong at 1.
void DofPanel::Mark(int k, bool right) {
    if (k >= static_cast<int>(tickimageofall.size()) || !tickimageofall[k]) return;
    tickimageofall[k]->gameObject()->SetActive(true);
    if (tick_untick.size() > 1) tickimageofall[k]->sprite = tick_untick[right ? 0 : 1];
    // Without pictures the mark shows its verdict by colour.
    tickimageofall[k]->color =
        right ? engine::Color(0.1f, 0.7f, 0.2f, 1) : engine::Color(0.85f, 0.15f, 0.15f, 1);
}

// Judges each part anew from the counts and flags. For a diatomic molecule with X, Y, Z translated
// but only Y rotated, mark 0 shows right, while the rotation count of 1 gives picture 2 and a
// wrong mark 1.
void DofPanel::HintPress() {
    for (auto& i : tickimageofall)
        if (i) i->gameObject()->SetActive(false);
    MoleculeModels* m = MoleculeModels::Of(bus);
    auto lines = [&](bool others) {
        if (!m) return;
        for (auto& o : m->Otherlines_expectxyz) Show(o.get(), others);
        for (auto& o : m->xyzlines) Show(o.get(), true);
    };
    // Pictures are numbered 0 for the monoatomic molecule, 1 and 2 for the diatomic one's
    // translation and rotation, 3 and 4 for the triatomic one's. Vibration has a mark but no
    // picture.
    auto picture = [&](int k) {
        if (k < static_cast<int>(Hintleftimage.size())) Show(Hintleftimage[k].get(), true);
    };
    HideAll(Hintleftimage);
    switch (Whichsate) {
        case state::Tri:
            lines(true);
            if (!TranslationRight()) picture(3);
            Mark(0, TranslationRight());
            lines(false);
            if (!RotationRight()) picture(4);
            Mark(1, RotationRight());
            Mark(2, VibrationRight());
            break;
        case state::Dia:
            if (TranslationRight())
                lines(true);
            else
                picture(1);
            Mark(0, TranslationRight());
            if (RotationRight())
                lines(false);
            else
                picture(2);
            Mark(1, RotationRight());
            break;
        case state::Mono:
            lines(true);
            if (!TranslationRight()) picture(0);
            Mark(0, TranslationRight());
            break;
        default:
            break;
    }
}

// Option 1 outlines all three axes, option 2 leaves out index 0, and other values clear the
// outlines.
void DofPanel::SeperateHintbuttonpress(int i) {
    MoleculeModels* m = MoleculeModels::Of(bus);
    if (!m) return;
    if (i == 1)
        m->AxisOutlines({0, 1, 2});
    else if (i == 2)
        m->AxisOutlines({1, 2});
    else
        m->AxisOutlines({});
}

// The extra lines show only for 1; 2 and 3 hide them, and other values change nothing.
void DofPanel::PHintpress(int i) {
    MoleculeModels* m = MoleculeModels::Of(bus);
    if (!m || i < 1 || i > 3) return;
    for (auto& o : m->Otherlines_expectxyz) Show(o.get(), i == 1);
    for (auto& o : m->xyzlines) Show(o.get(), true);
}

}  // namespace kit::gaslaw
