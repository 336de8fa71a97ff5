#pragma once
// The sign-in form's reading of "Account/IsSchoolUserExistsNew".
#include <optional>
#include <string>
#include <string_view>

namespace shell {

struct School {
    std::string Name;
    std::string Description;
    bool IsSchool = false;
    std::string Board;

    // Nothing (with `error` set) for an empty body, null, or a body that is not a JSON object.
    static std::optional<School> FromJson(std::string_view body, std::string& error);
};

}  // namespace shell
