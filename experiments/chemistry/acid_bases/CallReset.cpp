/*
 * Starts a countdown at each activation; when it ends, the whole object is deactivated, ready to
 * be shown again.
 */
#include "experiments/chemistry/acid_bases/CallReset.h"

#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"

namespace AcidBases {

void CallReset::OnEnable() { StartCoroutine(DisableAfterSeconds()); }

engine::Routine CallReset::DisableAfterSeconds() {
    co_await engine::WaitForSeconds(kSeconds);
    gameObject()->SetActive(false);
}

}  // namespace AcidBases
