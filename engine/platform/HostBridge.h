#pragma once
// The bridge to a host app that embeds this one (the partner build). The app calls methods of the
// host by name (CallHost("onBackPressed")); the host sends (object name, method name, text argument)
// messages that are delivered, once a frame, to the named scene object's method through the sink
// the engine core sets. A transport carries both ways: the --host-pipe line protocol (HostPipe) or
// an in-process fake host for tests (FakeHost).
#include <deque>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

struct HostCall {
    std::string method;
    std::vector<std::string> args;
};

struct HostMessage {
    std::string objectName;
    std::string methodName;
    std::string argument;
};

class HostTransport {
  public:
    virtual ~HostTransport() = default;
    // App to host.
    virtual void Call(const HostCall& call) = 0;
    // Reads whatever the host has sent, without waiting, and hands it to HostBridge::Receive or
    // HostBridge::ReceiveLink.
    virtual void Poll() = 0;
};

class HostBridge {
  public:
    using MessageSink = std::function<void(const std::string& objectName, const std::string& methodName,
                                           const std::string& arg)>;

    static void SetTransport(std::shared_ptr<HostTransport> transport);
    static const std::shared_ptr<HostTransport>& transport();
    static bool hasHost();

    // Calls a method of the host with its arguments as texts. Without a host the call is logged
    // and dropped.
    template <class... Args>
    static void CallHost(const std::string& methodName, const Args&... args) {
        CallHostWithArgs(methodName, std::vector<std::string>{ToText(args)...});
    }
    static void CallHostWithArgs(const std::string& methodName, std::vector<std::string> args);

    // Where host messages go: the core finds the object by name and calls its method by name.
    static void SetMessageSink(MessageSink sink);
    static bool hasMessageSink();

    // From a transport: queued, delivered by the next Update.
    static void Receive(HostMessage message);
    static void ReceiveLink(const std::string& url);  // a deep link sent while running

    // Once a frame: polls the transport, then delivers what was queued before this call, in order.
    // Messages wait while no sink is set (the oldest are dropped past kMaxQueued).
    static void Update();
    static std::size_t pendingCount();
    static constexpr std::size_t kMaxQueued = 1024;

    // No transport, no sink, nothing queued.
    static void Reset();

  private:
    static std::string ToText(const std::string& s) { return s; }
    static std::string ToText(const char* s) { return s ? s : ""; }
    static std::string ToText(bool b) { return b ? "true" : "false"; }
    template <class T>
    static std::string ToText(const T& v) {
        std::ostringstream out;
        out << v;
        return out.str();
    }
};

}  // namespace engine
