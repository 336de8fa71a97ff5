#pragma once
// Keeps secrets out of log lines: the token account's password, access tokens and any text
// registered here. Every line that may carry a request, a reply or a setting goes through Apply.
#include <string>
#include <string_view>

namespace engine {

class Redaction {
  public:
    static constexpr std::string_view kMask = "[redacted]";

    // Texts shorter than 4 characters are not taken: masking them would garble ordinary words.
    static void AddSecret(std::string secret);
    static void ClearSecrets();

    // The line with every registered secret masked, and the values of "password", "access_token",
    // "refresh_token" and "token" (form, query or JSON) and of "Bearer <token>" masked.
    static std::string Apply(std::string_view line);
};

}  // namespace engine
