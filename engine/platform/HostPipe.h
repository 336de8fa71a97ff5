#pragma once
// The --host-pipe transport: one line per message on a pair of file descriptors (stdin/stdout by
// default).
//   host -> app:  "send <object> <method> <argument to the end of the line>"
//                 "link <address>"            a deep link sent while running
//   app -> host:  "call <method>[ <arg>]..."
// Object and method names may carry %XX escapes (for spaces); each argument of a call is sent with
// "%", spaces and control characters as %XX, so one call is always one line. The input is read
// without blocking, whenever the bridge polls (once a frame).
#include <string>

#include "engine/platform/HostBridge.h"

namespace engine {

class HostPipe : public HostTransport {
  public:
    // Does not take ownership of the descriptors. Writing to a host that has gone away must not
    // kill the app, so SIGPIPE is ignored from here on.
    explicit HostPipe(int inputFd = 0, int outputFd = 1);

    void Call(const HostCall& call) override;
    void Poll() override;

    bool inputClosed() const { return inputClosed_; }
    bool outputClosed() const { return outputClosed_; }

    static constexpr std::size_t kMaxLine = 64 * 1024;
    // The call line for a call; empty when the method name is not [A-Za-z_][A-Za-z0-9_.]*.
    static std::string FormatCall(const HostCall& call);
    static std::string Escape(const std::string& text);
    static std::string Unescape(const std::string& text);

  private:
    void HandleLine(const std::string& line);

    int in_;
    int out_;
    std::string pending_;
    bool skippingLongLine_ = false;
    bool inputClosed_ = false;
    bool outputClosed_ = false;
};

}  // namespace engine
