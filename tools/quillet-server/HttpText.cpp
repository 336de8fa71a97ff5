/*
 * Decodes request text into key and value pairs, offers small comparison and number helpers, and
 * can shut a request's socket. QueryOf and FormOf pick the raw text out of a request and pass it
 * to ParseQueryText, which splits first and decodes afterwards. DropConnection takes the
 * descriptor from the TLS session when there is one and otherwise searches the process's open
 * descriptors.
 */
#include "HttpText.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

namespace quilletserver {

namespace {

// Gives -1 for a character that is not a hex digit, which PercentDecode uses to tell a real escape
// from a stray "%".
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Address and port of a socket address, in the text form httplib reports them.
bool Describe(const sockaddr_storage& addr, std::string& host, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (addr.ss_family == AF_INET) {
        const auto& in = reinterpret_cast<const sockaddr_in&>(addr);
        inet_ntop(AF_INET, &in.sin_addr, text, sizeof text);
        port = ntohs(in.sin_port);
    } else if (addr.ss_family == AF_INET6) {
        const auto& in6 = reinterpret_cast<const sockaddr_in6&>(addr);
        inet_ntop(AF_INET6, &in6.sin6_addr, text, sizeof text);
        port = ntohs(in6.sin6_port);
    } else {
        return false;
    }
    host = text;
    return true;
}

// Plain connections carry no socket handle in the request, so find the one whose two ends
// are the request's addresses.
int FindSocket(const httplib::Request& req) {
    DIR* dir = opendir("/proc/self/fd");
    if (dir == nullptr) return -1;
    int found = -1;
    while (dirent* entry = readdir(dir)) {
        char* end = nullptr;
        long fd = std::strtol(entry->d_name, &end, 10);
        // Skips "." and "..", which are not numbers.
        if (end == entry->d_name || *end != '\0') continue;
        sockaddr_storage local{}, peer{};
        socklen_t localLength = sizeof local, peerLength = sizeof peer;
        // Fails for descriptors that are not sockets, such as files and the directory handle being
        // read; the peer lookup below likewise passes over listening sockets.
        if (getsockname(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&local), &localLength) != 0)
            continue;
        if (getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0) continue;
        std::string localHost, peerHost;
        int localPort = 0, peerPort = 0;
        if (!Describe(local, localHost, localPort) || !Describe(peer, peerHost, peerPort)) continue;
        if (localPort == req.local_port && peerPort == req.remote_port && peerHost == req.remote_addr) {
            found = static_cast<int>(fd);
            break;
        }
    }
    closedir(dir);
    return found;
}

}  // namespace

std::string PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
                   HexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// Splitting comes before decoding, so an escaped "&" or "=" stays part of its key or value.
// "a=1&&b" gives a with "1" and b with an empty value; the empty piece is dropped.
KeyValues ParseQueryText(std::string_view text) {
    KeyValues pairs;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('&', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view piece = text.substr(start, end - start);
        if (!piece.empty()) {
            // Only the first "=" separates, so "t=ab==" keeps "ab==" as its value.
            size_t eq = piece.find('=');
            if (eq == std::string_view::npos) {
                pairs.emplace_back(PercentDecode(piece), std::string());
            } else {
                pairs.emplace_back(PercentDecode(piece.substr(0, eq)), PercentDecode(piece.substr(eq + 1)));
            }
        }
        start = end + 1;
    }
    return pairs;
}

KeyValues QueryOf(const httplib::Request& req) {
    size_t mark = req.target.find('?');
    if (mark == std::string::npos) return {};
    std::string_view query(req.target);
    query = query.substr(mark + 1);
    size_t hash = query.find('#');
    if (hash != std::string_view::npos) query = query.substr(0, hash);
    return ParseQueryText(query);
}

KeyValues FormOf(const httplib::Request& req) {
    std::string type = LowerAscii(req.get_header_value("Content-Type"));
    // A prefix test, so a type followed by "; charset=utf-8" still counts as a form.
    if (type.rfind("application/x-www-form-urlencoded", 0) != 0) return {};
    return ParseQueryText(req.body);
}

std::string ValueOf(const KeyValues& pairs, std::string_view key) {
    for (const auto& [name, value] : pairs) {
        if (name == key) return value;
    }
    return {};
}

std::string LowerAscii(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values, hence the unsigned char.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

bool ParseNumber(std::string_view text, unsigned long long& value) {
    if (text.empty()) return false;
    // `value` can change even when the result is false: "12x" stores 12 before the leftover "x" is
    // noticed. Callers must look at the result first.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool DropConnection(const httplib::Request& req) {
    int fd = -1;
    if (req.ssl != nullptr) {
        fd = SSL_get_fd(req.ssl);
    } else {
        fd = FindSocket(req);
    }
    if (fd < 0) return false;
    // Shuts the socket down but does not close it: the descriptor still belongs to the library,
    // and closing it here could hit a reused number later.
    return shutdown(fd, SHUT_RDWR) == 0;
}

}  // namespace quilletserver
