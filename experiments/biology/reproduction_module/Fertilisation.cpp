/*
 * Runs two boards on which pictures are uncovered one step at a time and can then be replayed as a
 * timed show. The instruction method lays a board out with the later pictures blacked out, and
 * Uncover(1) to Uncover(5) reveal them, each step unlocking the next button. The fifth step
 * unlocks autoplay, whose routine hides the strip and shows it again in order. Leaving through
 * OnBackClick stops that routine before hiding the board. The list methods fix the index order
 * that the other steps rely on.
 */
#include "experiments/biology/reproduction_module/Fertilisation.h"

#include "engine/assets/Sprite.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/Children.h"

namespace Reproduction_Module {

using kit::Show;

namespace {
// Sets the override sprite, leaving the image's own sprite field alone. A null object, or one
// without an Image, is skipped.
void Picture(engine::GameObject* o, const std::shared_ptr<engine::Sprite>& sprite) {
    if (auto* image = o ? o->GetComponent<engine::Image>() : nullptr) image->overrideSprite = sprite;
}
void Usable(engine::GameObject* o, bool on) {
    if (auto* b = o ? o->GetComponent<engine::Button>() : nullptr) b->interactable = on;
}
// Switches the button component itself, where Usable changes its interactable flag. The two are
// independent, so a button switched off here is not brought back by Usable.
void Clickable(engine::GameObject* o, bool on) {
    if (auto* b = o ? o->GetComponent<engine::Button>() : nullptr) b->set_enabled(on);
}
void ShowAll(const std::vector<engine::GameObject*>& all, bool on) {
    for (auto* o : all) Show(o, on);
}
}  // namespace

// ----- internal fertilisation ----------------------------------------------------------------------

std::vector<engine::GameObject*> Instructions::Ladies() const {
    // Uncover and LetsStart index this list together with Children and Weeks: lady k goes with
    // week k and with children 2k and 2k + 1.
    return {ladyImage1.get(), ladyImage2.get(), ladyImage3.get(), ladyImage4.get(), ladyImage5.get()};
}
std::vector<engine::GameObject*> Instructions::Children() const {
    return {childImage1.get(), childImage2.get(), childImage3.get(), childImage4.get(),
            childImage5.get(), childImage6.get(), childImage7.get(), childImage8.get()};
}
std::vector<engine::GameObject*> Instructions::ChildBackgrounds() const {
    return {childImage1bg.get(), childImage2bg.get(), childImage3bg.get(), childImage4bg.get(),
            childImage5bg.get(), childImage6bg.get(), childImage7bg.get(), childImage8bg.get()};
}
std::vector<engine::GameObject*> Instructions::Weeks() const {
    return {weeksText1.get(), weeksText2.get(), weeksText3.get(), weeksText4.get(), weeksText5.get()};
}

void Instructions::InternalFertilizationInstruction() {
    Show(internalContent, true);
    for (auto* o : {&parentTab, &childTab, &rightButtons, &slider}) Show(*o, false);
    ShowAll(Ladies(), true);
    ShowAll(Children(), true);
    ShowAll(ChildBackgrounds(), true);
    Show(baby, true);
    Show(babyBg, true);
    ShowAll(Weeks(), true);
    Show(autoPlayButton1, true);
    Usable(autoPlayButton1.get(), false);
    auto ladies = Ladies();
    // Starts at 1 because the first lady is the entry point: her button is not locked here, and
    // Uncover unlocks the others in turn.
    for (std::size_t k = 1; k < ladies.size(); ++k) Usable(ladies[k], false);
    for (auto* o : Children()) Picture(o, blackImage);
    for (auto* o : ChildBackgrounds()) Picture(o, blackImage);
    Picture(baby.get(), blackImage);
    Picture(babyBg.get(), blackImage);
}

// k must be 1 to 5, as the lists are indexed without a check. Step 1 reveals children 0 and 1 and
// unlocks lady 1; step 4 reveals children 6 and 7 and unlocks lady 4; step 5 reveals the baby and
// unlocks autoplay.
void Instructions::Uncover(int k) {
    auto ladies = Ladies();
    auto children = Children();
    auto backgrounds = ChildBackgrounds();
    const std::shared_ptr<engine::Sprite> childSprites[] = {child1, child2, child3, child4,
                                                            child5, child6, child7, child8};
    const std::shared_ptr<engine::Sprite> ladySprites[] = {lady1, lady2, lady3, lady4, lady5};
    if (k < 5) {
        for (int i : {2 * k - 2, 2 * k - 1}) {
            Picture(children[i], childSprites[i]);
            Picture(backgrounds[i], childBgSprite);
        }
        Picture(ladies[k], ladySprites[k]);
        Usable(ladies[k], true);
    } else {
        Picture(baby.get(), babySprite);
        Picture(babyBg.get(), babyBgSprite);
        Usable(autoPlayButton1.get(), true);
    }
    // Switches off the button of the step just taken, so that it cannot be pressed a second time.
    Clickable(ladies[k - 1], false);
}

// A second press while a show runs starts it over rather than running a second show beside it.
void Instructions::OnAutoPlayClick() {
    StopAllCoroutines();
    StartCoroutine(LetsStart());
}

// After an empty first second, lady k and her week appear at 1 + 2k seconds and her two children a
// second later. The fifth lady comes at 9 s and the baby at 10 s.
engine::Routine Instructions::LetsStart() {
    ResetAutoplay();
    // The ladies come back as pictures in the show, so their buttons are switched off to keep
    // clicks from uncovering anything.
    for (auto* o : Ladies()) Clickable(o, false);
    co_await engine::WaitForSeconds(1);
    auto ladies = Ladies(), weeks = Weeks(), children = Children(), backgrounds = ChildBackgrounds();
    for (int k = 0; k < 4; ++k) {
        Show(ladies[k], true);
        Show(weeks[k], true);
        co_await engine::WaitForSeconds(1);
        Show(children[2 * k], true);
        Show(children[2 * k + 1], true);
        Show(backgrounds[2 * k], true);
        Show(backgrounds[2 * k + 1], true);
        co_await engine::WaitForSeconds(1);
    }
    Show(ladies[4], true);
    Show(weeks[4], true);
    co_await engine::WaitForSeconds(1);
    Show(baby, true);
    Show(babyBg, true);
    // Reached when the show has run to its end; a show that is stopped early leaves these three
    // buttons as they were.
    Usable(back.get(), true);
    Usable(reset.get(), false);
    Usable(autoPlayButton1.get(), false);
}

void Instructions::ResetAutoplay() {
    ShowAll(Ladies(), false);
    ShowAll(Children(), false);
    ShowAll(ChildBackgrounds(), false);
    Show(baby, false);
    Show(babyBg, false);
    ShowAll(Weeks(), false);
}

void Instructions::OnBackClick() {
    // Must precede the hide, or a show still waiting would bring its next pictures back
    // afterwards.
    StopAllCoroutines();
    ResetAutoplay();
    for (auto* o : {&board, &interFertilizationBg, &interFertilizationText}) Show(*o, false);
}

// ----- external fertilisation ----------------------------------------------------------------------

std::vector<engine::GameObject*> Instructions2::Birds() const {
    return {bird1.get(), bird2.get(), bird3.get(), bird4.get(), bird5.get()};
}
std::vector<engine::GameObject*> Instructions2::Backgrounds() const {
    return {bird1bg.get(), bird2bg.get(), bird3bg.get(), bird4bg.get(), bird5bg.get()};
}

void Instructions2::ExternalFertilizationInstruction() {
    Show(externalContent, true);
    for (auto* o : {&parentTab, &childTab, &rightButtons, &slider}) Show(*o, false);
    ShowAll(Birds(), true);
    ShowAll(Backgrounds(), true);
    Show(baby, true);
    Show(babyBg, true);
    auto birds = Birds(), backgrounds = Backgrounds();
    // The first bird and its background keep their pictures, and its button is not locked, so the
    // chain can start there.
    for (std::size_t k = 1; k < birds.size(); ++k) {
        Usable(birds[k], false);
        Picture(birds[k], chickBlackBg);
        Picture(backgrounds[k], chickBlackBg);
    }
    Picture(baby.get(), chickBlackBg);
    Picture(babyBg.get(), chickBlackBg);
    Show(autoPlayButton2, true);
    Usable(autoPlayButton2.get(), false);
}

// k must be 1 to 5, as on the internal board. Steps 1 to 4 reveal and unlock the next bird; step 5
// reveals the baby pictures and unlocks autoplay.
void Instructions2::Uncover(int k) {
    auto birds = Birds(), backgrounds = Backgrounds();
    // Begins at the second bird's sprite, hence the k - 1 below: step 1 gives birds[1] the sprite
    // chick2.
    const std::shared_ptr<engine::Sprite> chicks[] = {chick2, chick3, chick4, chick5};
    if (k < 5) {
        Picture(birds[k], chicks[k - 1]);
        Picture(backgrounds[k], chickBg);
        Usable(birds[k], true);
    } else {
        Picture(baby.get(), chicken);
        Picture(babyBg.get(), chickenBg);
        Usable(autoPlayButton2.get(), true);
    }
    Clickable(birds[k - 1], false);
}

void Instructions2::OnAutoPlayClick2() {
    StopAllCoroutines();
    StartCoroutine(LetsStart2());
}

// Bird k and its background appear together at 1 + k seconds, so the fifth comes at 5 s and the
// baby at 6 s.
engine::Routine Instructions2::LetsStart2() {
    ResetAutoplay();
    for (auto* o : Birds()) Clickable(o, false);
    co_await engine::WaitForSeconds(1);
    auto birds = Birds(), backgrounds = Backgrounds();
    for (int k = 0; k < 5; ++k) {
        Show(birds[k], true);
        Show(backgrounds[k], true);
        co_await engine::WaitForSeconds(1);
    }
    Show(baby, true);
    Show(babyBg, true);
    Usable(back.get(), true);
    Usable(reset.get(), false);
    Usable(autoPlayButton2.get(), false);
}

void Instructions2::ResetAutoplay() {
    ShowAll(Birds(), false);
    ShowAll(Backgrounds(), false);
    Show(baby, false);
    Show(babyBg, false);
}

// Unlike the internal board's version, this one hides the autoplay button as well.
void Instructions2::OnBackClick() {
    StopAllCoroutines();
    ResetAutoplay();
    for (auto* o : {&board, &externalFertilizationBg, &externalFertilizationText, &autoPlayButton2}) Show(*o, false);
}

void InternalFertilization::SetActiveButtons() {
    Usable(restart.get(), true);
    Usable(back.get(), true);
}
void ExternalFertilization::SetActiveButtons() {
    Usable(restart.get(), true);
    Usable(back.get(), true);
}

}  // namespace Reproduction_Module
