/*
 * Reads the token endpoint's reply into a Token, failing only when the body is no JSON object;
 * field problems are logged and the token is still returned.
 */
#include "shell/dataaccess/Token.h"

#include <charconv>

#include "shell/dataaccess/JsonFields.h"

namespace Morvane::DataAccess {

std::optional<Token> Token::FromJson(std::string_view body, std::string& error) {
    auto json = shell::ParseJsonBody(body, error);
    if (!json) return std::nullopt;
    if (!json->is_object()) {
        error = "the token reply is not a JSON object";
        return std::nullopt;
    }
    Token t;
    shell::JsonFields f(*json, "Token");
    f.Text("access_token", t.AccessToken);
    f.Text("token_type", t.TokenType);
    f.Text("refresh_token", t.RefreshToken);
    if (const auto* v = f.Get("expires_in"); v && v->is_string()) {
        const std::string s = v->get<std::string>();
        int32_t n = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
        // The whole text must be used up: "3600" gives 3600, while "3600s" stops at the s and is
        // reported, leaving ExpiresIn at 0.
        if (ec == std::errc() && end == s.data() + s.size())
            t.ExpiresIn = n;
        else
            f.Problem("expires_in", "not a whole number: \"" + s + "\"");
    } else {
        f.Int("expires_in", t.ExpiresIn);
    }
    f.LogProblems();
    return t;
}

}  // namespace Morvane::DataAccess
