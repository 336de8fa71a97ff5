#pragma once
// Small text helpers shared by the server's handlers: query and form decoding, case-blind
// comparison, and cutting a connection off without a reply.
#include <httplib.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quilletserver {

using KeyValues = std::vector<std::pair<std::string, std::string>>;

// Decodes %XX escapes; "+" becomes a space, as form and query encoders send it.
// A malformed escape is kept as it stands rather than guessed at.
std::string PercentDecode(std::string_view text);

// "a=1&b=x%20y" -> {{"a","1"},{"b","x y"}}, in order, duplicates kept.
KeyValues ParseQueryText(std::string_view text);

// The raw query of the request target (after "?"), decoded into pairs.
KeyValues QueryOf(const httplib::Request& req);

// The form fields of a form-encoded body; empty for any other body.
KeyValues FormOf(const httplib::Request& req);

// The value of the first pair named `key` (exact name), or empty.
std::string ValueOf(const KeyValues& pairs, std::string_view key);

std::string LowerAscii(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Parses a whole decimal number; false for anything else (sign, spaces, overflow).
bool ParseNumber(std::string_view text, unsigned long long& value);

// Shuts the request's connection down in both directions, so the client sees it closed with
// no reply at all. Returns false when the connection could not be found.
bool DropConnection(const httplib::Request& req);

}  // namespace quilletserver
