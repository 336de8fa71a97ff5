/*
 * Passes the bench's animation events on to the click handler as "container filled" flags, and
 * sets the info panel's visibility at start. The handler is reached through the UIManager
 * singleton at each event. The flags are only raised here, so clearing them is up to other code.
 */
#include "experiments/chemistry/acid_bases/AllCasesScript.h"

#include "experiments/chemistry/acid_bases/RaycastHitScript.h"
#include "experiments/chemistry/acid_bases/UIManager.h"
#include "experiments/kit/common/Children.h"

namespace AcidBases {

namespace {
// Null while there is no UIManager or it has no click handler; each caller tests for that and then
// drops the event.
RaycastHitScript* Clicks() { return UIManager::instance ? UIManager::instance->raycastHitScript.get() : nullptr; }
}  // namespace

void AllCasesScript::Start() { kit::Show(infoPanel1, UIManager::instance && UIManager::instance->isInstructionOn); }

void AllCasesScript::OnFilledFirstContainerConductivity() {
    if (auto* h = Clicks()) h->isFirstContainerFilled = true;
}

void AllCasesScript::OnFilledSecondContainer() {
    if (auto* h = Clicks()) h->isSecondContainerFilled = true;
}

void AllCasesScript::OnFilledThirdContainer() {
    if (auto* h = Clicks()) h->isThirdContainerFilled = true;
}

}  // namespace AcidBases
