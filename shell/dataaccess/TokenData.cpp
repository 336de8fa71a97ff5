/*
 * Reads the token reply into three texts; a body that is no JSON object gives nullopt with error
 * set, while field problems are logged and the record is returned.
 */
#include "shell/dataaccess/TokenData.h"

#include "shell/dataaccess/JsonFields.h"

namespace shell {

std::optional<TokenData> TokenData::FromJson(std::string_view body, std::string& error) {
    auto json = ParseJsonBody(body, error);
    if (!json) return std::nullopt;
    if (!json->is_object()) {
        error = "the token reply is not a JSON object";
        return std::nullopt;
    }
    TokenData t;
    JsonFields f(*json, "TokenData");
    f.Text("access_token", t.access_token);
    f.Text("token_type", t.token_type);
    f.Text("expires_in", t.expires_in);
    f.LogProblems();
    return t;
}

}  // namespace shell
