/*
 * Reads the sign-in form's school record from a reply body, giving null its own error text.
 */
#include "shell/dataaccess/School.h"

#include "shell/dataaccess/JsonFields.h"

namespace shell {

std::optional<School> School::FromJson(std::string_view body, std::string& error) {
    auto json = ParseJsonBody(body, error);
    if (!json) return std::nullopt;
    if (!json->is_object()) {
        error = json->is_null() ? "no school record (null)" : "the reply is not a JSON object";
        return std::nullopt;
    }
    School s;
    JsonFields f(*json, "School");
    f.Text("Name", s.Name);
    f.Text("Description", s.Description);
    // Stays false when the key is absent, null or not a boolean, so a text `"true"` does not mark
    // a school.
    f.Bool("IsSchool", s.IsSchool);
    f.Text("Board", s.Board);
    f.LogProblems();
    return s;
}

}  // namespace shell
