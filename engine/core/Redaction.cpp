/*
 * Masks sensitive text in a line before it is logged. Apply works on a copy in two stages: first
 * the registered secrets, found by exact text, then values recognised by what stands before them,
 * a known key or the word "bearer". The registered texts live in one process-wide queue that
 * AddSecret fills and Apply reads, so a secret has to be added before the lines that contain it.
 */
#include "engine/core/Redaction.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <deque>

namespace engine {
namespace {
// Tokens are fetched anew for every use, so only the latest ones are kept.
constexpr std::size_t kMaxSecrets = 64;

// Built on first use, so it is ready even for a call made during static initialisation.
std::deque<std::string>& Secrets() {
    static std::deque<std::string> secrets;
    return secrets;
}

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Only the text is lowered, so `word` must be given in lower case.
bool MatchesAt(const std::string& s, std::size_t pos, std::string_view word) {
    if (pos + word.size() > s.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (Lower(s[pos + i]) != word[i]) return false;
    return true;
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Masks s[begin, end) and returns the index just after the mask.
std::size_t Mask(std::string& s, std::size_t begin, std::size_t end) {
    // An empty value gets no mask. The returned index lies past the key, so the callers' loops
    // still move on.
    if (end <= begin) return begin;
    s.replace(begin, end - begin, Redaction::kMask);
    return begin + Redaction::kMask.size();
}

void MaskKeyValues(std::string& s, std::string_view key) {
    std::size_t pos = 0;
    while (pos < s.size()) {
        // A key must not continue a longer word. '_' counts as a word character, so "token" does
        // not match inside "access_token", which is why that has its own entry in kKeys.
        if (!MatchesAt(s, pos, key) || (pos > 0 && IsWordChar(s[pos - 1]))) {
            ++pos;
            continue;
        }
        std::size_t i = pos + key.size();
        // "password=abc&x=1" becomes "password=[redacted]&x=1": the value ends at the '&'.
        if (i < s.size() && s[i] == '=') {  // form or query: key=value
            std::size_t end = ++i;
            while (end < s.size() && !std::isspace(static_cast<unsigned char>(s[end])) && s[end] != '&' &&
                   s[end] != '"' && s[end] != '\'' && s[end] != ',' && s[end] != ';')
                ++end;
            pos = Mask(s, i, end);
            continue;
        }
        if (i < s.size() && (s[i] == '"' || s[i] == '\'')) ++i;  // JSON: "key": "value"
        std::size_t j = i;
        while (j < s.size() && s[j] == ' ') ++j;
        if (j < s.size() && s[j] == ':') {
            ++j;
            while (j < s.size() && s[j] == ' ') ++j;
            if (j < s.size() && s[j] == '"') {
                // A backslash skips the character after it, so an escaped quote does not end the
                // value early. Without a closing quote the mask runs to the end of the line.
                std::size_t end = ++j;
                while (end < s.size() && s[end] != '"') end += (s[end] == '\\' && end + 1 < s.size()) ? 2 : 1;
                pos = Mask(s, j, std::min(end, s.size()));
                continue;
            }
        }
        pos = i;
    }
}

void MaskBearer(std::string& s) {
    std::size_t pos = 0;
    while (pos < s.size()) {
        if (!MatchesAt(s, pos, "bearer ") || (pos > 0 && IsWordChar(s[pos - 1]))) {
            ++pos;
            continue;
        }
        std::size_t begin = pos + 7;
        while (begin < s.size() && s[begin] == ' ') ++begin;
        std::size_t end = begin;
        while (end < s.size() && !std::isspace(static_cast<unsigned char>(s[end])) && s[end] != '"' &&
               s[end] != '\'' && s[end] != ',')
            ++end;
        pos = Mask(s, begin, end);
    }
}
}  // namespace

void Redaction::AddSecret(std::string secret) {
    if (secret.size() < 4) return;
    auto& secrets = Secrets();
    // A repeated text takes no second slot, so it cannot push another secret out.
    if (std::find(secrets.begin(), secrets.end(), secret) != secrets.end()) return;
    secrets.push_back(std::move(secret));
    if (secrets.size() > kMaxSecrets) secrets.pop_front();
}

void Redaction::ClearSecrets() { Secrets().clear(); }

std::string Redaction::Apply(std::string_view line) {
    std::string s(line);
    for (const auto& secret : Secrets()) {
        // The search resumes after the inserted mask; a secret that is itself part of the mask
        // text, such as "redacted", would otherwise be found again forever.
        for (std::size_t at = s.find(secret); at != std::string::npos; at = s.find(secret, at + kMask.size()))
            s.replace(at, secret.size(), kMask);
    }
    static constexpr std::array<std::string_view, 4> kKeys{"password", "access_token", "refresh_token",
                                                           "token"};
    for (auto key : kKeys) MaskKeyValues(s, key);
    MaskBearer(s);
    return s;
}

}  // namespace engine
