// Connects the platform services to the frame: host messages are delivered once a frame to the
// named object's declared method, and a quit asked for by the app ends the player's loop.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Redaction.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostBridge.h"
#include "engine/player/Player.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {
class PlatformSystem : public EngineSystem {
  public:
    PlatformSystem() {
        HostBridge::SetMessageSink([](const std::string& objectName, const std::string& method,
                                      const std::string& arg) {
            GameObject* target = GameObject::Find(objectName);
            if (!target) {
                Log::Warning("host message for '" + objectName + "." + method + "' dropped: no such object");
                return;
            }
            target->SendMessage(method, Arg(arg));
        });
    }
    ~PlatformSystem() override { HostBridge::SetMessageSink({}); }
    const char* Name() const override { return "platform"; }
    void FrameStart() override { HostBridge::Update(); }
    void FrameEnd() override {
        if (Application::isQuitting())
            if (Player* p = Player::Current()) p->RequestQuit();
    }
};
}  // namespace

QUILLET_REGISTER(PlatformWiring) {
    // No log line may carry a password or a token, whoever writes it.
    Log::SetFilter([](std::string_view line) { return Redaction::Apply(line); });
    World::RegisterSystemFactory([] { return std::make_unique<PlatformSystem>(); });
}

}  // namespace engine
