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

    // Nothing (with `error` set) for null, an empty body, a body that is not a JSON object, a
    // record carrying a Message (a refusal), and a record without both UID and UserName.
    static std::optional<Authentication> FromJson(std::string_view body, std::string& error);
};

}  // namespace shell
