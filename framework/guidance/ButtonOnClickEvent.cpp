/*
 * Alternates a button between two click handlers by keeping one listener on it and replacing that
 * listener after every click. Start arms the first handler; each handler fires its event, sets its
 * picture and arms the other.
 */
#include "framework/guidance/ButtonOnClickEvent.h"

#include "engine/core/ComponentQueries.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace framework {

void ButtonOnClickEvent::Start() {
    if (!buttonComp) buttonComp = GetComponent<engine::Button>();
    Listen(&ButtonOnClickEvent::OnFirstTimeClick);
}

void ButtonOnClickEvent::Listen(void (ButtonOnClickEvent::*next)()) {
    auto* b = buttonComp.get();
    if (!b) return;
    // Clears the button's whole click list, including listeners added elsewhere, so the two
    // handlers never answer the same click.
    b->onClick.RemoveAllListeners();
    engine::Ref<ButtonOnClickEvent> self(this);
    b->onClick.AddListener([self, next] {
        if (auto* s = self.get()) (s->*next)();
    });
}

void ButtonOnClickEvent::OnFirstTimeClick() {
    onFirstClickEvent.Invoke();
    if (firstSprite && buttonImageComp) buttonImageComp->sprite = firstSprite;
    Listen(&ButtonOnClickEvent::OnSecondTimeClick);
}

void ButtonOnClickEvent::OnSecondTimeClick() {
    onSecondClickEvent.Invoke();
    if (secondSprite && buttonImageComp) buttonImageComp->sprite = secondSprite;
    Listen(&ButtonOnClickEvent::OnFirstTimeClick);
}

// Changes the picture alone; which handler answers the next click stays as it was.
void ButtonOnClickEvent::ChangeToggleBulbButtonSprite() {
    if (firstSprite && buttonImageComp) buttonImageComp->sprite = firstSprite;
}

}  // namespace framework
