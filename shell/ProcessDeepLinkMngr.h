#pragma once
// Records the link the app was opened with (and links sent to it later); the sign-in token is the
// sixth '/'-separated piece. One receiver lives across scene loads; a second one destroys itself.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace shell {

class ProcessDeepLinkMngr : public engine::Behaviour {
  public:
    static inline engine::Ref<ProcessDeepLinkMngr> Instance;
    static inline std::string token;
    static inline bool deepLinkActivated = false;
    std::string deeplinkURL;

    void Awake() override;
    void OnDestroy() override;
    void OnDeepLinkActivated(std::string url);

  private:
    std::uint64_t listener_ = 0;
};

}  // namespace shell
