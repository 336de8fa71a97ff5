/*
 * Keeps the transport, the message sink and one queue of incoming items in a single shared state.
 * Transports add messages and links through Receive and ReceiveLink; Update polls the transport,
 * then passes links to Application and messages to the sink. Calls to the host skip the queue and
 * go straight to the transport.
 */
#include "engine/platform/HostBridge.h"

#include <variant>

#include "engine/core/Log.h"
#include "engine/core/Redaction.h"
#include "engine/platform/Application.h"

namespace engine {
namespace {
struct LinkArrived {
    std::string url;
};
using Incoming = std::variant<HostMessage, LinkArrived>;

struct BridgeState {
    std::shared_ptr<HostTransport> transport;
    HostBridge::MessageSink sink;
    std::deque<Incoming> queue;
};
BridgeState& State() {
    static BridgeState s;
    return s;
}

void Enqueue(Incoming item) {
    auto& q = State().queue;
    // The limit covers links and messages together. At 1024 waiting items the front one goes, so
    // the size stays at 1024.
    if (q.size() >= HostBridge::kMaxQueued) {
        q.pop_front();
        Log::Warning("HostBridge: too many host messages waiting; the oldest was dropped");
    }
    q.push_back(std::move(item));
}
}  // namespace

void HostBridge::SetTransport(std::shared_ptr<HostTransport> transport) {
    State().transport = std::move(transport);
}
const std::shared_ptr<HostTransport>& HostBridge::transport() { return State().transport; }
bool HostBridge::hasHost() { return State().transport != nullptr; }

void HostBridge::CallHostWithArgs(const std::string& methodName, std::vector<std::string> args) {
    auto& t = State().transport;
    if (!t) {
        Log::Info("HostBridge: no host app; call \"" + methodName + "\" dropped");
        return;
    }
    Log::Info("HostBridge: calling host \"" + methodName + "\"");
    t->Call(HostCall{methodName, std::move(args)});
}

void HostBridge::SetMessageSink(MessageSink sink) { State().sink = std::move(sink); }

bool HostBridge::hasMessageSink() { return State().sink != nullptr; }

void HostBridge::Receive(HostMessage message) { Enqueue(std::move(message)); }
void HostBridge::ReceiveLink(const std::string& url) { Enqueue(LinkArrived{url}); }

void HostBridge::Update() {
    auto& s = State();
    if (auto t = s.transport) t->Poll();  // a copy: a message may replace the transport
    // Counted after Poll, so freshly polled items go out in this frame. Items queued by a receiver
    // add nothing to the count, so receivers that keep sending cannot make the loop endless. The
    // empty check covers a receiver that calls Reset.
    std::size_t n = s.queue.size();
    while (n-- > 0 && !s.queue.empty()) {
        // Without a sink, a message at the front stops delivery to keep the order: links ahead of
        // it have gone out, links behind it wait too.
        if (std::holds_alternative<HostMessage>(s.queue.front()) && !s.sink) break;
        // Taken off the queue before delivery, because the receiver may change the queue.
        Incoming item = std::move(s.queue.front());
        s.queue.pop_front();
        if (auto* link = std::get_if<LinkArrived>(&item)) {
            Application::ActivateDeepLink(link->url);
            continue;
        }
        const auto& m = std::get<HostMessage>(item);
        Log::Info(Redaction::Apply("HostBridge: host message " + m.objectName + "." + m.methodName));
        try {
            s.sink(m.objectName, m.methodName, m.argument);
        } catch (const std::exception& e) {
            // One failing message is logged and the loop carries on with the next.
            Log::Error("HostBridge: " + m.objectName + "." + m.methodName + " failed: " + e.what());
        }
    }
}

std::size_t HostBridge::pendingCount() { return State().queue.size(); }

void HostBridge::Reset() {
    auto& s = State();
    s.transport.reset();
    s.sink = nullptr;
    s.queue.clear();
}

}  // namespace engine
