#pragma once
// The sign-on component's reading of "Account/IsSchoolUserExistsNew": a Message that is present
// and not null refuses the user, and is shown as it stands.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

struct SchoolClass {
    std::string Name;
    std::string Description;
    bool IsSchool = false;
    std::string Board;
    std::optional<std::string> Message;  // nullopt: absent or null
    int32_t Id = 0;
    bool IsDeleted = false;
    std::string PerformedBy;
    std::string PerformedOn;

    static std::optional<SchoolClass> FromJson(std::string_view body, std::string& error);
};

}  // namespace shell
