/*
 * Adds a sound toggle and the tour's group step to the kit's tabbed lab UI. Start connects both:
 * the button flips `isMuted`, which PlayingVolume also reads, and "instructionStart" carries an
 * experiment's name through TourGroupOf to the tab to unlock.
 */
#include "experiments/chemistry/changes_around_us/LabFrame.h"

#include "engine/media/AudioListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/bus/ThisEvent.h"

namespace ChangesAroundUs {

std::string UIManager::TourGroupOf(const std::string& e) {
    if (e == "Making pizza base" || e == "Weighing objects" || e == "Filtering sand")
        return "Reversible & Irreversible Changes";
    if (e == "Melting & Freezing" || e == "Evaporation & Condensation" ||
        e == "Expansion & Contraction: Cartwheel" || e == kRailTracks)
        return "Changes by temperature";
    return {};
}

void UIManager::Start() {
    kit::TabbedLabUI::Start();
    if (soundButton) soundButton->onClick.AddListener([this] { ManageSound(); });
    // Runs after the kit's own announcement step, which has closed every prompt first.
    EventManager::StartListening(
        "instructionStart", [this](const std::any& a) { StartInstructionGroup(a); }, this);
}

void UIManager::ManageSound() {
    isMuted = !isMuted;
    // The listener's volume is one shared level, so the first press silences other sounds along
    // with the lab's own.
    engine::AudioListener::volume = isMuted ? 0.f : 1.f;
    if (soundButton)
        if (auto* img = soundButton->image()) img->sprite = isMuted ? unMuted : muted;
}

void UIManager::StartInstructionGroup(const std::any& arg) {
    UnlockTourGroup(TourGroupOf(kit::ArgText(arg)));
}

}  // namespace ChangesAroundUs
