#pragma once
// The user named by a deep-link token ("User/ValidateUsersToken"); the server answers the four
// letters "null" for a token that is not valid.
#include <optional>
#include <string>
#include <string_view>

namespace shell {

struct Authentication {
    std::string UID;  // the user's school identifier
    std::string UserName;

    // Nothing (with `error` set) for null, an empty body, or a body that is not a JSON object.
    static std::optional<Authentication> FromJson(std::string_view body, std::string& error);
};

}  // namespace shell
