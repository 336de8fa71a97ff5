/*
 * Holds what a test sends in one queue and hands it to HostBridge when polled, so messages and
 * links keep their relative order.
 */
#include "engine/platform/FakeHost.h"

#include <algorithm>

namespace engine {

void FakeHost::Poll() {
    // Each item leaves the outbox before it is handed over. HostBridge merely queues it here;
    // Update delivers after Poll returns.
    while (!outbox_.empty()) {
        Outgoing o = std::move(outbox_.front());
        outbox_.pop_front();
        if (o.isLink)
            HostBridge::ReceiveLink(o.message.argument);
        else
            HostBridge::Receive(std::move(o.message));
    }
}

void FakeHost::Send(std::string objectName, std::string methodName, std::string argument) {
    outbox_.push_back(
        {false, HostMessage{std::move(objectName), std::move(methodName), std::move(argument)}});
}

void FakeHost::SendLink(std::string url) { outbox_.push_back({true, HostMessage{{}, {}, std::move(url)}}); }

int FakeHost::CallCount(const std::string& method) const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [&](const HostCall& c) { return c.method == method; }));
}

}  // namespace engine
