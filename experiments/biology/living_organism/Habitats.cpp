/*
 * Opens the desert and the mountain, dresses the chosen character in a shop and returns it to the
 * habitat in costume. A click on a habitat picture puts up the figure that isBoi or isGirl calls
 * for. In the shop each costume click writes dressIndex into both exits, and a click on the
 * dressed character runs DressChange, which picks one figure from charIndex and dressIndex and
 * ends in ScreenChange, where the speech starts. Views change by showing and hiding objects, so
 * call order decides the result wherever two steps touch the same object.
 */
#include "experiments/biology/living_organism/Habitats.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/biology/living_organism/Frame.h"
#include "experiments/kit/common/Children.h"

namespace LivingOrganism {

namespace {
const char kClothingText[] = "Click character to select proper clothing.";
const char kExploreText[] = " After selecting the costume click the character to explore the habitat.";

// After each costume pick: the first pick of a shop visit says what comes next.
void FirstPickMessage() {
    UIManager* ui = UIManager::instance.get();
    // clothShopInside sets the count to 0 on entry: the first pick passes this test and makes it
    // 1, and a second pick in the same visit returns here.
    if (!ui || ui->clothSelCount > 0) return;
    GuidanceMessage(kExploreText);
    engine::Log::Info(std::to_string(ui->clothSelCount));
    ++ui->clothSelCount;
}

// Each pick writes the costume into both shop exits.
void PickDress(int dressIndex) {
    // 0 is the first costume and 1 the second. The costume components serve both shops, so they
    // write to both exits without asking which habitat is open.
    if (desertShopExit::instance) desertShopExit::instance->dressIndex = dressIndex;
    if (MountainShopExit::instance) MountainShopExit::instance->dressIndex = dressIndex;
}

// ... and puts away the shop's characters without costume.
void PutAwayCharacters(ClothSelectButton* desertButton, ClothSelectButtonMountain* mountainButton) {
    if (desertButton) desertButton->charachterFalse();
    if (mountainButton) mountainButton->charachterFalse();
}
}  // namespace

// --- the desert --------------------------------------------------------------------------------

void desert::OnMouseDown() {
    if (OrgIns) desertTrue();
    // After desertTrue this repeat changes nothing: girlTrue sets fixed states and returns at once
    // unless the girl is chosen.
    girlTrue();
    engine::Log::Info("MosueDown");
    GuidanceMessage(kClothingText);
}

void desert::desertTrue() {
    ShowAll({dsert.get(), sea.get(), mountain.get(), bck.get(), habiGuideText.get()}, false);
    ShowAll({bckDesert1.get(), camel_.get(), cactus_.get(), desertBg.get()}, true);
    if (mouseMovement) mouseMovement->canCamMove = false;
    ShowAll({boySpeech.get(), girlSpeech.get()}, true);
    ShowAll({boy_.get(), girlBtn.get()}, false);
    // Both are called without a test here because each returns unless its own flag is set. With
    // isGirl true and isBoi false, girlTrue puts up girl2 and girl0 and boyTrue does nothing.
    girlTrue();
    boyTrue();
    kit::Show(cameraViewBtns, false);
    ZoomTo(GetSlider.get(), 60);
    ShowAll({childTab.get(), desrtTitle.get(), mounTitle.get(), aquaTitle.get()}, false);
}

void desert::girlTrue() {
    // In this class girl_ is the component that holds the choice, and the girl's figure in the
    // chooser is girlBtn; in mountainj girl_ is the figure and GetGirl the component.
    if (!girl_ || !girl_->isGirl) return;
    ShowAll({boy1.get(), boy_.get()}, false);
    ShowAll({girl2.get(), girl0.get()}, true);
    Enable(girlBttn.get(), true);
    // Both pairs are set each time, so areas left on by an earlier visit with the other character
    // go off.
    ClickArea(desertBoycol1.get(), false);
    ClickArea(desertBoycol2.get(), false);
    ClickArea(desertGirlcol1.get(), true);
    ClickArea(desertGirlcol2.get(), true);
}

void desert::boyTrue() {
    if (!GetBoy || !GetBoy->isBoi) return;
    ShowAll({girlBtn.get(), girl2.get()}, false);
    ShowAll({boy1.get(), boy0.get()}, true);
    Enable(boyBtn.get(), true);
    ClickArea(desertGirlcol1.get(), false);
    ClickArea(desertGirlcol2.get(), false);
    ClickArea(desertBoycol1.get(), true);
    ClickArea(desertBoycol2.get(), true);
}

void desert::desertFalse() {
    ShowAll({sea.get(), mountain.get(), dsert.get()}, true);
    // The pictures are visible again but take no clicks until a character is chosen anew. The
    // sea's click area is left as it was.
    ClickArea(dsert.get(), false);
    ClickArea(mountain.get(), false);
    kit::Show(bck, true);
    ShowAll({bckDesert1.get(), camel_.get(), cactus_.get(), desertBg.get(), boySpeech.get(), girlSpeech.get()}, false);
    kit::Show(boy_, true);
    // boyCol1, boyCol2, girlCol1 and girlCol2 are separate fields from desertBoycol1 and the
    // others whose click areas boyTrue and girlTrue set; here whole objects are hidden.
    ShowAll({boy1.get(), boyCol1.get(), boyCol2.get(), girlCol1.get(), girlCol2.get(), girl2.get()}, false);
    kit::Show(girlBtn, true);
    if (mouseMovement) mouseMovement->canCamMove = false;
    kit::Show(cameraViewBtns, false);
    ZoomTo(GetSlider.get(), 63);
    kit::Show(childTab, true);
    ShowAll({desertShopInside.get(), mountainShopInside.get(), desertTxt.get()}, false);
    ShowAll({desrtTitle.get(), mounTitle.get(), aquaTitle.get()}, true);
    if (GetSpeechBubble) GetSpeechBubble->bubbleQuit();
}

// --- the mountain ------------------------------------------------------------------------------

void mountainj::OnMouseDown() {
    moutainTrue();
    GuidanceMessage(kClothingText);
}

void mountainj::moutainTrue() {
    ShowAll({mountain.get(), desert_.get(), sea.get(), habiGuideText.get()}, false);
    ShowAll({pineTree_.get(), bear.get()}, true);
    kit::Show(backApplication, false);
    ShowAll({desertBck.get(), mountainBg.get(), boySpeech.get(), girlSpecch.get()}, true);
    ShowAll({boy_.get(), girl_.get()}, false);
    // The order gives the boy precedence. If isBoi and isGirl were both true, BoyTrue would clear
    // isGirl, and GirlTrue would then return at its first line.
    BoyTrue();
    GirlTrue();
    ZoomTo(GetSlider.get(), 60);
    ShowAll({parentTab.get(), desertTitle.get(), mounTitle.get(), aquaTitle.get()}, false);
}

void mountainj::BoyTrue() {
    if (!GetBoy || !GetBoy->isBoi) return;
    if (GetGirl) GetGirl->isGirl = false;
    ShowAll({boy_.get(), girl_.get(), girl2.get()}, false);
    ShowAll({boy1.get(), boy0.get()}, true);
    Enable(boyBtn.get(), true);
    ClickArea(mounBoyCol1.get(), true);
    ClickArea(mounBoyCol2.get(), true);
    ClickArea(mounGirlCol1.get(), false);
    ClickArea(mounGirlCol2.get(), false);
}

void mountainj::GirlTrue() {
    if (!GetGirl || !GetGirl->isGirl) return;
    // When moutainTrue calls, isBoi is already false, or BoyTrue would have cleared isGirl. The
    // write matters when GirlTrue is called by itself.
    if (GetBoy) GetBoy->isBoi = false;
    ShowAll({girl_.get(), boy_.get(), boy1.get()}, false);
    ShowAll({girl2.get(), girl0.get()}, true);
    Enable(girlBtn.get(), true);
    ClickArea(mounBoyCol1.get(), false);
    ClickArea(mounBoyCol2.get(), false);
    ClickArea(mounGirlCol1.get(), true);
    ClickArea(mounGirlCol2.get(), true);
}

void mountainj::moutainFalse() {
    // The pictures come back with their click areas unchanged, whereas desertFalse turns two of
    // them off.
    ShowAll({mountain.get(), desert_.get(), sea.get()}, true);
    ShowAll({pineTree_.get(), bear.get(), desertBck.get(), mountainBg.get()}, false);
    ShowAll({boy_.get(), girl_.get()}, true);
    ShowAll({boy1.get(), girl2.get(), boycol1.get(), boycol2.get(), girlcol1.get(), girlcol2.get()}, false);
    ZoomTo(GetSlider.get(), 60);
    kit::Show(parentTab, true);
    kit::Show(mountainTxt, false);
    ShowAll({desertTitle.get(), mounTitle.get(), aquaTitle.get()}, true);
}

// --- the shops ---------------------------------------------------------------------------------

void clothShop::OnMouseDown() { shopOutsideTrue(); }

void clothShop::shopOutsideTrue() {
    kit::Show(shopOutside, true);
    // The list names scenery of both habitats, so the same call clears the screen whichever of
    // them was open.
    ShowAll({boy_.get(), desertBck.get(), girl_.get(), camel_.get(), cactus_.get(), polarBear_.get(), pineTree_.get(),
             desertBg.get(), mountainBg.get()},
            false);
}

void clothShopMoun::OnMouseDown() { shopOutsideMountainTrue(); }

void clothShopMoun::shopOutsideMountainTrue() {
    kit::Show(shopOustideMountain, true);
    ShowAll({boy_.get(), desertBck.get(), bckBtn.get(), girl_.get(), camel_.get(), cactus_.get(), polarBear_.get(),
             pineTree_.get(), desertBg.get(), mountainBg.get()},
            false);
}

void clothShopInside::OnMouseDown() {
    shopInsideTrue();
    charachterTrue();
    // Marks the start of a shop visit, so the next costume pick shows the explore hint again.
    if (UIManager::instance) UIManager::instance->clothSelCount = 0;
}

void clothShopInside::shopInsideTrue() {
    kit::Show(shopOutside, false);
    kit::Show(shopInside, true);
    ShowAll(desertShopItems, true);
    // Hiding comes second, so an item in both lists ends hidden.
    ShowAll(desertShopItemsOff, false);
}

void clothShopInside::charachterTrue() {
    // A missing GetBoy counts as the girl, as does no choice at all, so exactly one of the two
    // figures is asked to show.
    bool isBoy = GetBoy && GetBoy->isBoi;
    kit::Show(boy0, isBoy);
    kit::Show(girl0, !isBoy);
}

// --- the costumes ------------------------------------------------------------------------------

void desertBoy1::OnMouseDown() {
    boy1True();
    FirstPickMessage();
}

void desertBoy1::boy1True() {
    PickDress(0);
    // The picked costume leaves its rail and the other returns to it. Picking the first and then
    // the second brings desertCloth1 back, removes desertCloth2, swaps boy1 for boy2 and leaves
    // dressIndex at 1.
    ShowAll({desertCloth2.get(), boy1.get(), girlColth.get(), girlColth2.get()}, true);
    ShowAll({desertCloth1.get(), boy2.get()}, false);
    // The character without costume goes, since the dressed figure now stands in the shop instead.
    PutAwayCharacters(selectButton.get(), buttonMountain.get());
    kit::Show(shopBck, true);
}

void desertBoy1::boy2True() {
    PickDress(1);
    ShowAll({desertCloth1.get(), boy2.get(), girlColth.get(), girlColth2.get()}, true);
    ShowAll({desertCloth2.get(), boy1.get()}, false);
    PutAwayCharacters(selectButton.get(), buttonMountain.get());
    kit::Show(shopBck, true);
}

void desertboy2::OnMouseDown() {
    // desertBoy1 holds the objects of both costumes, so the whole swap stays in that class and
    // this one only passes on the click.
    if (desertBoy1_) desertBoy1_->boy2True();
    FirstPickMessage();
}

void desertGirl1::OnMouseDown() {
    DesertGirl1True();
    FirstPickMessage();
}

void desertGirl1::DesertGirl1True() {
    PickDress(0);
    ShowAll({desertG1.get(), desertGcolth2.get(), desertBoycloth1.get(), desertBoycloth2.get()}, true);
    // Besides the other girl and the picked costume, both boy figures are hidden, so a boy dressed
    // earlier does not stand beside her.
    ShowAll({desertG2.get(), desertBoy1_.get(), desertBoy2.get(), desertGcolth1.get()}, false);
    PutAwayCharacters(selectButton.get(), buttonMountain.get());
    kit::Show(shopBck, true);
}

void desertGirl1::DesertGirl2True() {
    PickDress(1);
    ShowAll({desertG2.get(), desertGcolth1.get(), desertBoycloth1.get(), desertBoycloth2.get()}, true);
    ShowAll({desertG1.get(), desertBoy1_.get(), desertBoy2.get(), desertGcolth2.get()}, false);
    PutAwayCharacters(selectButton.get(), buttonMountain.get());
    kit::Show(shopBck, true);
}

void desertGirl2::OnMouseDown() {
    if (GetdesertGirl1) GetdesertGirl1->DesertGirl2True();
    FirstPickMessage();
}

// --- leaving the shop --------------------------------------------------------------------------

void ClothSelectButton::OnMouseDown() {
    if (shopExit) shopExit->DressChange();
    // Runs after DressChange, so an object that DressChange shows and this list also holds ends
    // hidden.
    ShowAll(charachters, false);
    kit::Show(camelBck, false);
    GuidancePanel(false);
}

// Used while costumes are being picked: it hides the same list as a click does, but without
// DressChange, so the shop stays open.
void ClothSelectButton::charachterFalse() { ShowAll(charachters, false); }

void ClothSelectButtonMountain::OnMouseDown() {
    if (shopExit) shopExit->DressChange();
    ShowAll(charachters, false);
    kit::Show(bearBck, false);
    GuidancePanel(false);
}

void ClothSelectButtonMountain::charachterFalse() { ShowAll(charachters, false); }

void desertShopExit::DressChange() {
    // All four figures go first, so a costume from an earlier visit cannot remain next to the new
    // one. With charIndex 1 and dressIndex 0, the else branch then shows desertGirl1_ and girl_.
    ShowAll({desertBoy1_.get(), desertBoy2.get(), desertGirl1_.get(), desertGirl2_.get()}, false);
    if (charIndex == 0) {
        ShowAll({dressIndex == 0 ? desertBoy1_.get() : desertBoy2.get(), boy_.get()}, true);
        ShowAll({desertSpecch.get(), desertBoyCloth0.get()}, false);
        // The button goes off once a costume is worn; desert::boyTrue turns on the boyBtn it holds
        // whenever the desert opens for the boy.
        Enable(boyBtn.get(), false);
    } else {
        ShowAll({dressIndex == 0 ? desertGirl1_.get() : desertGirl2_.get(), girl_.get()}, true);
        ShowAll({desertSpecch2.get(), desertGirlColth0.get()}, false);
        Enable(girlBtn.get(), false);
    }
    ScreenChange();
}

void desertShopExit::ScreenChange() {
    // Clears the costumes from their rails before the desert scenery that the shop view had hidden
    // is shown again.
    ShowAll({desertBoyCloth1.get(), desertBoyCloth2.get(), desertGirlCloth1.get(), desertGirlColth2.get()}, false);
    ShowAll({camel_.get(), cactus_.get(), completedTxt.get(), desertBg.get(), desertBck.get()}, true);
    if (GetSpeechBubble) GetSpeechBubble->nextinfo();
}

void desertShopExit::OnMouseDown() { desertBoy1True(); }

void desertShopExit::desertBoy1True() {
    // Remembered for Boy1True, which uses it to show the same boy again inside the shop.
    isBoy1 = true;
    // This path names its figure directly: it reads neither charIndex nor dressIndex, and it
    // starts no speech.
    kit::Show(desertBoy1_, true);
    ShowAll({desertBoy2.get(), desertBoyCloth1.get(), desertBoyCloth2.get(), desertGirlCloth1.get(),
             desertGirlColth2.get()},
            false);
    ShowAll({camel_.get(), cactus_.get(), completedTxt.get(), desertBg.get(), desertBck.get()}, true);
}

void desertShopExit::desertBoy2True() {
    isBoy1 = false;
    kit::Show(desertBoy1_, false);
    kit::Show(desertBoy2, true);
    ShowAll({desertBoyCloth1.get(), desertBoyCloth2.get(), desertGirlCloth1.get(), desertGirlColth2.get()}, false);
    ShowAll({camel_.get(), cactus_.get(), completedTxt.get(), desertBg.get(), desertBck.get()}, true);
}

void desertShopExit::desertGirl1True() {
    // The girl's two methods leave isBoy1 and the boy figures alone.
    kit::Show(desertGirl1_, true);
    ShowAll({desertGirl2_.get(), desertBoyCloth1.get(), desertBoyCloth2.get(), desertGirlCloth1.get(),
             desertGirlColth2.get()},
            false);
    ShowAll({camel_.get(), cactus_.get(), completedTxt.get(), desertBg.get(), desertBck.get()}, true);
}

void desertShopExit::desertGirl2True() {
    kit::Show(desertGirl2_, true);
    ShowAll({desertGirl1_.get(), desertBoyCloth1.get(), desertBoyCloth2.get(), desertGirlCloth1.get(),
             desertGirlColth2.get()},
            false);
    ShowAll({camel_.get(), cactus_.get(), completedTxt.get(), desertBg.get(), desertBck.get()}, true);
}

void desertShopExit::Boy1True() {
    kit::Show(shopInside, true);
    // One boy is shown and the other hidden. isBoy1 starts false, so before any call to
    // desertBoy1True this shows desertBoy2.
    kit::Show(desertBoy1_, isBoy1);
    kit::Show(desertBoy2, !isBoy1);
}

void MountainShopExit::DressChange() {
    // Works like the desert's DressChange but on this exit's own copies of the two indices, which
    // is why a choice must be written to both exits. With charIndex 0 and dressIndex 1 it shows
    // mountainBoy2 and boy_.
    ShowAll({mountainBoy1.get(), mountainBoy2.get(), mountainGirl1.get(), mountainGirl2.get()}, false);
    if (charIndex == 0) {
        ShowAll({dressIndex == 0 ? mountainBoy1.get() : mountainBoy2.get(), boy_.get()}, true);
        ShowAll({mountainBoyCol0.get(), mountainSpeech1.get()}, false);
        Enable(boyBtn.get(), false);
    } else {
        ShowAll({dressIndex == 0 ? mountainGirl1.get() : mountainGirl2.get(), girl_.get()}, true);
        ShowAll({mountainGirlCol0.get(), mountainSpeech2.get()}, false);
        Enable(girlBtn.get(), false);
    }
    ScreenChange();
}

void MountainShopExit::ScreenChange() {
    ShowAll({mountainBoyCol1.get(), mountainBoyCol2.get(), mountainGirlCol1.get(), mountainGirlCol2.get()}, false);
    ShowAll({polarBear_.get(), pineTree_.get(), completedTxt.get(), moutainBg.get(), desertBack.get()}, true);
    if (speechBubble) speechBubble->IncrenInfo();
}

void girl1Exit::OnMouseDown() {
    if (shopExit) shopExit->desertGirl1True();
}

void girl2Exit::OnMouseDown() {
    if (shopExit) shopExit->desertGirl2True();
}

// --- the speech bubbles ------------------------------------------------------------------------

void SpeechBubble::nextinfo() {
    // Ends a run still in progress. Otherwise, on a restart 3 s in, the old run would turn to page
    // 1 only 2 s into the new one.
    StopAllCoroutines();
    StartCoroutine(Pages());
}

void SpeechBubble::ShowPage(int page) {
    // One pass shows the wanted page and hides the others, so a page outside the list hides them
    // all. The index is the member i, which equals the number of pages afterwards.
    for (i = 0; i < int(text.size()); ++i) kit::Show(text[i], i == page);
}

engine::Routine SpeechBubble::Pages() {
    // Page 0 shows from 0 s, page 1 from 5 s and page 2 from 10 s; the last one stays because no
    // step follows it. The member count is not used here.
    kit::Show(spechBubble, true);
    ShowPage(0);
    co_await engine::WaitForSeconds(5);
    ShowPage(1);
    co_await engine::WaitForSeconds(5);
    ShowPage(2);
}

void SpeechBubble::decreamnetInfo() {
    --count;
    ShowPage(count);
}

void SpeechBubble::buttonSwitch() {
    // Index 2 is the last of the three pages, so there is nothing further to go to.
    if (count == 2) {
        Enable(nxtButton.get(), false);
        Enable(bckBttn.get(), true);
    }
    if (count == 0) {
        Enable(nxtButton.get(), true);
        Enable(bckBttn.get(), false);
    }
}

void SpeechBubble::bubbleQuit() {
    kit::Show(spechBubble, false);
    TextFalse();
}

void SpeechBubble::TextFalse() { ShowAll(text, false); }

void MountainSpeechBubble::IncrenInfo() { StartCoroutine(Pages()); }

engine::Routine MountainSpeechBubble::Pages() {
    kit::Show(specchBubble, true);
    kit::Show(specch1, true);
    co_await engine::WaitForSeconds(5);
    // The first text shows from 0 to 5 s and is then replaced by the second, which stays up with
    // the bubble when the routine ends.
    kit::Show(specch1, false);
    kit::Show(specch2, true);
}

}  // namespace LivingOrganism
