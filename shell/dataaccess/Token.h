#pragma once
// The token endpoint's reply as the blocking library reads it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Morvane::DataAccess {

struct Token {
    std::string AccessToken;   // "access_token"
    std::string TokenType;     // "token_type"
    int32_t ExpiresIn = 0;     // "expires_in": a number, or a text holding one
    std::string RefreshToken;  // "refresh_token"

    // Nothing (with `error` set) when the body is not a JSON object.
    static std::optional<Token> FromJson(std::string_view body, std::string& error);
};

}  // namespace Morvane::DataAccess
