#pragma once
// An in-process host app for tests: records every call the app makes and sends messages and
// links that the app picks up on its next HostBridge::Update, as a real host's would be.
#include <deque>
#include <string>
#include <vector>

#include "engine/platform/HostBridge.h"

namespace engine {

class FakeHost : public HostTransport {
  public:
    void Call(const HostCall& call) override { calls_.push_back(call); }
    void Poll() override;

    void Send(std::string objectName, std::string methodName, std::string argument = {});
    void SendLink(std::string url);

    const std::vector<HostCall>& calls() const { return calls_; }
    int CallCount(const std::string& method) const;
    void ClearCalls() { calls_.clear(); }

  private:
    std::vector<HostCall> calls_;
    struct Outgoing {
        bool isLink = false;
        HostMessage message;  // the link's address is in message.argument
    };
    std::deque<Outgoing> outbox_;
};

}  // namespace engine
