#include "shell/dataaccess/Authentication.h"

#include "shell/dataaccess/JsonFields.h"

namespace shell {

std::optional<Authentication> Authentication::FromJson(std::string_view body, std::string& error) {
    auto json = ParseJsonBody(body, error);
    if (!json) return std::nullopt;
    if (!json->is_object()) {
        error = json->is_null() ? "the token is not valid (null)" : "the reply is not a JSON object";
        return std::nullopt;
    }
    Authentication a;
    JsonFields f(*json, "Authentication");
    f.Text("UID", a.UID);
    f.Text("UserName", a.UserName);
    f.LogProblems();
    return a;
}

}  // namespace shell
