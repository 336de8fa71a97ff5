#include "experiments/biology/fish_farming/GameManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/number/NumberFormat.h"

namespace FishFarming {

namespace {

void Write(const engine::Ref<engine::Component>& c, const std::string& text) {
    if (c) kit::SetText(c.get(), text);
}

}  // namespace

void GameManager::Update() {
    FarmGame::Update();
    ReadWater();
}

void GameManager::ReadWater() {
    // Scored before they are written, so the texts never show the previous frame's scores (nor a
    // 0/5 on the first frame).
    if (Salinity) s = profile.water.SalinityScore(Salinity->value());
    if (PhLevel) p = profile.water.PhScore(PhLevel->value());
    if (PhLevel) {
        const std::string ph = kit::FormatNumber(PhLevel->value(), "F1");
        Write(PhText, ph);
        Write(PhValue, ph);
    }
    if (Salinity) {
        const std::string salt = kit::FormatNumber(Salinity->value() * 100.f, "F1");
        Write(SalanityText, salt);
        Write(SalanityValue, salt);
    }
    Write(PhScore, std::to_string(p) + "/5");
    Write(SalanityScore, std::to_string(s) + "/5");
}

void GameManager::AfterChoice(const kit::FarmCard& card) {
    CaseName = card.text;
    if (card.ownButton && card.button >= 0 && card.button < static_cast<int>(ClickInfoDetails.size()))
        if (engine::Button* own = ClickInfoDetails[card.button].get()) own->interactable = true;
}

GameManager::Bonus GameManager::ScoringBonus(const kit::FarmCard& card) {
    if (card.bonusFlag >= 0) a = card.bonusFlag;
    // The bonus belongs to the card that raises the flag: a flag left raised (the information panel
    // opened between the oxygen stage and the next) must not add the water to another stage's card.
    if (card.bonusFlag != 1) return {};
    ReadWater();
    return {profile.water.healthBonus, s + p};
}

}  // namespace FishFarming
