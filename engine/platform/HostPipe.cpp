/*
 * Speaks a line protocol with the host over two file descriptors. Call writes "call" lines, with
 * arguments escaped so that spaces and newlines cannot split them. Poll gathers bytes into
 * pending_ until a newline, and HandleLine turns "send" and "link" lines into HostBridge messages
 * and links. Once a direction has closed, its flag stops further use of it.
 */
#include "engine/platform/HostPipe.h"

#include <poll.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr std::size_t kMaxReadPerPoll = 1024 * 1024;  // a flooding host cannot hold the frame

// Names go into the line unescaped, so they must hold no space or newline. "_a.b" passes; "1a",
// ".a" and an empty name do not.
bool IsMethodName(const std::string& name) {
    if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_')) return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_' && c != '.') return false;
    return true;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

HostPipe::HostPipe(int inputFd, int outputFd) : in_(inputFd), out_(outputFd) {
    // Writing to a pipe whose reader has gone would otherwise end the process by signal. Ignored,
    // write() fails and Call can handle it. The setting holds for the whole process.
    std::signal(SIGPIPE, SIG_IGN);
}

std::string HostPipe::Escape(const std::string& text) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        // "%" is escaped as well, so that Unescape can restore the text: "a b%" becomes
        // "a%20b%25". Bytes from 0x80 up pass unchanged, which keeps UTF-8 intact.
        if (c == '%' || c == ' ' || c < 0x20 || c == 0x7F) {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string HostPipe::Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "%" without two hex digits after it is kept as it stands, so "100%" comes back
        // unchanged.
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
            HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string HostPipe::FormatCall(const HostCall& call) {
    // An empty result means refused; a valid line is never empty, since it ends in a newline.
    if (!IsMethodName(call.method)) return {};
    std::string line = "call " + call.method;
    // Each argument brings its own space, so an empty one still shows: "a b" and "" give "call f
    // a%20b " before the newline.
    for (const auto& a : call.args) line += " " + Escape(a);
    return line + "\n";
}

void HostPipe::Call(const HostCall& call) {
    const std::string line = FormatCall(call);
    if (line.empty()) {
        Log::Warning("HostBridge: refused a host call with an unusable method name \"" + Escape(call.method) +
                     "\"");
        return;
    }
    if (outputClosed_) return;
    std::size_t done = 0;
    // write() may take just part of the line, so the loop goes on from the first unsent byte.
    while (done < line.size()) {
        const ssize_t n = ::write(out_, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            outputClosed_ = true;
            Log::Warning(
                "HostBridge: the host pipe cannot be written to; host calls are dropped from now on");
            return;
        }
        done += static_cast<std::size_t>(n);
    }
}

void HostPipe::Poll() {
    std::size_t readThisPoll = 0;
    char buf[4096];
    while (!inputClosed_ && readThisPoll < kMaxReadPerPoll) {
        pollfd p{in_, POLLIN, 0};
        // A zero time-out asks without waiting, so read() is called only when data or the end of
        // the pipe is ready.
        const int ready = ::poll(&p, 1, 0);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        const ssize_t n = ::read(in_, buf, sizeof buf);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) {
            inputClosed_ = true;
            Log::Info("HostBridge: the host closed its pipe");
            break;
        }
        // The limit is tested before each read, so one poll can pass it by at most 4095 bytes. The
        // rest stays in the pipe for the next poll.
        readThisPoll += static_cast<std::size_t>(n);
        for (ssize_t i = 0; i < n; ++i) {
            const char c = buf[i];
            if (c == '\n') {
                // This newline ends either a normal line or one that was too long; the latter is
                // skipped, and reading starts afresh after it.
                if (!skippingLongLine_) HandleLine(pending_);
                pending_.clear();
                skippingLongLine_ = false;
            } else if (!skippingLongLine_) {
                pending_ += c;
                if (pending_.size() > kMaxLine) {
                    Log::Warning("HostBridge: a host line longer than " + std::to_string(kMaxLine) +
                                 " bytes was dropped");
                    pending_.clear();
                    // Both flag and pending_ outlast this call, so a line may arrive, or be
                    // skipped, over several polls.
                    skippingLongLine_ = true;
                }
            }
        }
    }
    // A last line without its newline still counts once the host has closed the pipe.
    if (inputClosed_ && !pending_.empty() && !skippingLongLine_) {
        HandleLine(pending_);
        pending_.clear();
    }
}

void HostPipe::HandleLine(const std::string& rawLine) {
    std::string line = rawLine;
    // Lets a host end its lines with "\r\n".
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) return;
    if (line.rfind("send ", 0) == 0) {
        const std::size_t objEnd = line.find(' ', 5);
        // Position 5 is just after "send ", so a space found there means an empty object name.
        if (objEnd == std::string::npos || objEnd == 5) {
            Log::Warning("HostBridge: a host \"send\" line without object and method was ignored");
            return;
        }
        const std::size_t methodEnd = line.find(' ', objEnd + 1);
        const std::string method = line.substr(
            objEnd + 1, methodEnd == std::string::npos ? std::string::npos : methodEnd - objEnd - 1);
        if (method.empty()) {
            Log::Warning("HostBridge: a host \"send\" line without a method was ignored");
            return;
        }
        // In "send Menu Open a b" the spaces at 9 and 14 bound the method, and the argument is "a
        // b". Names are unescaped after the split, so "My%20Menu" can name an object with a space;
        // the argument is passed on as received.
        HostBridge::Receive(
            HostMessage{Unescape(line.substr(5, objEnd - 5)), Unescape(method),
                        methodEnd == std::string::npos ? std::string() : line.substr(methodEnd + 1)});
        return;
    }
    if (line.rfind("link ", 0) == 0 && line.size() > 5) {
        HostBridge::ReceiveLink(line.substr(5));
        return;
    }
    const std::string word = line.substr(0, line.find(' '));
    // Quotes just the first word, cut to 40 bytes and escaped, so that odd input cannot flood the
    // log or break its lines.
    Log::Warning("HostBridge: unknown host line \"" + Escape(word.substr(0, 40)) + "\" was ignored");
}

}  // namespace engine
