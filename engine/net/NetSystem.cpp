// Network transfers advance once a frame, before the frame's scripts, so a routine waiting for a
// reply sees it the same way a frame-by-frame wait would.
#include "engine/core/World.h"
#include "engine/net/WebRequest.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {
class NetSystem : public EngineSystem {
  public:
    const char* Name() const override { return "network"; }
    void FrameStart() override { WebRequest::PollForFrame(); }
};
}  // namespace

QUILLET_REGISTER(NetPolling) {
    World::RegisterSystemFactory([] { return std::make_unique<NetSystem>(); });
}

}  // namespace engine
