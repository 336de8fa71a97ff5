#pragma once
// The token endpoint's reply as the loading screen reads it; all three fields are text.
#include <optional>
#include <string>
#include <string_view>

namespace shell {

struct TokenData {
    std::string access_token;
    std::string token_type;
    std::string expires_in;  // the server may send a number; it is kept as its text

    static std::optional<TokenData> FromJson(std::string_view body, std::string& error);
};

}  // namespace shell
