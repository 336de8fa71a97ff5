// Platform services take part in every frame: host messages and links are delivered and bundle
// requests advance at the start of the frame, before the scripts; a quit asked for through
// Application::Quit stops the player after the frame.
#include "engine/core/World.h"
#include "engine/net/ContentBundleRequest.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostBridge.h"
#include "engine/player/Player.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {
class PlatformSystem : public EngineSystem {
  public:
    PlatformSystem() {
        if (!HostBridge::hasMessageSink()) HostBridge::SetMessageSink(HostBridge::DeliverToScene);
    }
    const char* Name() const override { return "platform"; }
    void FrameStart() override {
        ContentBundleRequest::PollAll();
        HostBridge::Update();
    }
    void FrameEnd() override {
        if (Application::isQuitting())
            if (Player* p = Player::Current()) p->RequestQuit();
    }
};
}  // namespace

QUILLET_REGISTER(PlatformServices) {
    World::RegisterSystemFactory([] { return std::make_unique<PlatformSystem>(); });
}

}  // namespace engine
