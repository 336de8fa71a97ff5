/*
 * Takes addresses apart and builds escaped text from bytes, with no network access or stored
 * state. BuildQuery escapes names and values before joining them, so a '&' or '=' in its result is
 * a separator and not data. Parse cuts the text from the outside in: scheme, fragment, authority,
 * then port, path and query, giving up with nullopt at the first piece that does not fit. It
 * decodes no %XX sequences; Unescape is a separate step for the caller.
 */
#include "engine/net/Url.h"

#include <cctype>

namespace engine {
namespace {

bool IsUnreserved(unsigned char c) {
    return std::isalnum(c) != 0 || c == '-' || c == '.' || c == '_' || c == '~';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string Url::EscapeDataString(std::string_view text) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // isalnum follows the current C locale and may accept bytes of 0x80 and up, so these are
        // ruled out here. A space becomes %20, and the UTF-8 bytes C3 A9 become %C3%A9.
        if (IsUnreserved(c) && c < 0x80) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(digits[c >> 4]);
            out.push_back(digits[c & 0x0F]);
        }
    }
    return out;
}

std::string Url::Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text: "%41" has its last digit at index 2 of size 3 and
        // gives 4 * 16 + 1 = 65, 'A', while the '%' of "%4" is copied unchanged.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = HexValue(text[i + 1]);
            const int lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                // Steps over the two digits; decoded output is not scanned again, so "%2541"
                // becomes "%41" and not "A".
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

std::string Url::BuildQuery(const NameValueList& pairs) {
    std::string out;
    for (const auto& [name, value] : pairs) {
        if (!out.empty()) out.push_back('&');
        out += EscapeDataString(name);
        out.push_back('=');
        out += EscapeDataString(value);
    }
    return out;
}

std::vector<std::string> Url::SplitPath(std::string_view url) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t slash = url.find('/', start);
        if (slash == std::string_view::npos) {
            // The last piece is added even when empty: "a/" gives "a" and "", and empty text gives
            // one empty piece.
            pieces.emplace_back(url.substr(start));
            return pieces;
        }
        pieces.emplace_back(url.substr(start, slash - start));
        start = slash + 1;
    }
}

std::optional<Url> Url::Parse(std::string_view text) {
    const size_t sep = text.find("://");
    if (sep == std::string_view::npos || sep == 0) return std::nullopt;
    Url url;
    url.scheme = Lower(text.substr(0, sep));
    for (char c : url.scheme) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '+' && c != '-' && c != '.')
            return std::nullopt;
    }
    std::string_view rest = text.substr(sep + 3);
    // The fragment is cut first, so that a '/', '?' or '@' inside it is not taken for part of the
    // address.
    if (const size_t hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);

    const size_t authorityEnd = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view tail =
        authorityEnd == std::string_view::npos ? std::string_view{} : rest.substr(authorityEnd);
    // Drops a user name and password; the last '@' ends them.
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority = authority.substr(at + 1);

    std::string_view portText;
    // Brackets keep the colons of an IPv6 address apart from the one before the port: "[::1]:8080"
    // gives host "::1" and port 8080.
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        url.host = std::string(authority.substr(1, close - 1));
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return std::nullopt;
            portText = after.substr(1);
        }
    } else {
        const size_t colon = authority.rfind(':');
        url.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
    }
    if (url.host.empty()) return std::nullopt;

    if (!portText.empty()) {
        int port = 0;
        for (char c : portText) {
            if (c < '0' || c > '9') return std::nullopt;
            port = port * 10 + (c - '0');
            // Checking after each digit keeps port from overflowing on a long run of digits: it is
            // at most 65535 * 10 + 9 here.
            if (port > 65535) return std::nullopt;
        }
        url.port = port;
    } else if (url.scheme == "http") {
        url.port = 80;
    } else if (url.scheme == "https") {
        url.port = 443;
    }

    const size_t question = tail.find('?');
    url.path = std::string(tail.substr(0, question));
    if (url.path.empty()) url.path.push_back('/');
    if (question != std::string_view::npos) url.query = std::string(tail.substr(question + 1));
    return url;
}

}  // namespace engine
