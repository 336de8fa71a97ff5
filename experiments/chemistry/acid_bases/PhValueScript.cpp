/*
 * Sets the info panel's visibility once, at start; with no UIManager instance the panel is hidden.
 */
#include "experiments/chemistry/acid_bases/PhValueScript.h"

#include "experiments/chemistry/acid_bases/RaycastHitScript.h"
#include "experiments/chemistry/acid_bases/UIManager.h"
#include "experiments/kit/common/Children.h"

namespace AcidBases {

void PhValueScript::Start() { kit::Show(infoPanel1, UIManager::instance && UIManager::instance->isInstructionOn); }

}  // namespace AcidBases
