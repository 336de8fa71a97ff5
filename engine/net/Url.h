#pragma once
// Address helpers: RFC 3986 percent-encoding, query building and splitting an address into parts.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Ordered name/value pairs: query keys, form fields, request headers.
using NameValueList = std::vector<std::pair<std::string, std::string>>;

class Url {
  public:
    // Unreserved characters (A-Z a-z 0-9 - . _ ~) are kept, every other byte becomes %XX (upper-case hex);
    // text is taken as UTF-8 bytes.
    static std::string EscapeDataString(std::string_view text);
    // Decodes %XX sequences; a '%' not followed by two hex digits is kept as it is. '+' stays '+'.
    static std::string Unescape(std::string_view text);
    // "k1=v1&k2=v2" in the given order, names and values escaped.
    static std::string BuildQuery(const NameValueList& pairs);
    // The address split at every '/', empty pieces kept: "https://host/a" -> "https:", "", "host", "a".
    static std::vector<std::string> SplitPath(std::string_view url);

    // Parses "scheme://host[:port]/path?query#fragment". Returns nothing for text that is not such an
    // address.
    static std::optional<Url> Parse(std::string_view url);

    std::string scheme;  // lower-case, without "://"
    std::string host;    // without brackets for an IPv6 literal
    int port = 0;        // the given port, else 80 for http, 443 for https, else 0
    std::string path;    // starts with '/'; "/" when the address has none
    std::string query;   // without '?'; still encoded
};

}  // namespace engine
