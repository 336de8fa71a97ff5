/*
 * Turns the reply to a token check into a user identity, or into an error text when the reply
 * refuses the token or names no complete user.
 */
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
    std::optional<std::string> message;
    // A null or absent Message leaves `message` unset, while an empty text counts as given and so
    // refuses the record.
    f.OptionalText("Message", message);
    f.Text("UID", a.UID);
    f.Text("UserName", a.UserName);
    // Logged before the refusals below, so values of the wrong kind are reported even when the
    // record is rejected.
    f.LogProblems();
    // A record that names no user signs nobody in: what it would store is an empty identity.
    if (message) {
        error = "the server refused the token: " + *message;
        return std::nullopt;
    }
    if (a.UID.empty() || a.UserName.empty()) {
        error = a.UID.empty() && a.UserName.empty() ? "the reply names no user"
                : a.UID.empty()                     ? "the reply has no UID"
                                                    : "the reply has no UserName";
        return std::nullopt;
    }
    return a;
}

}  // namespace shell
