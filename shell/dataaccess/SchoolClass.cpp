/*
 * Turns a sign-on reply body into a record: a body that does not parse or is not an object gives
 * nullopt with a text in error, while problems with single fields are logged and the record is
 * still returned.
 */
#include "shell/dataaccess/SchoolClass.h"

#include "shell/dataaccess/JsonFields.h"

namespace shell {

std::optional<SchoolClass> SchoolClass::FromJson(std::string_view body, std::string& error) {
    auto json = ParseJsonBody(body, error);
    if (!json) return std::nullopt;
    if (!json->is_object()) {
        error = json->is_null() ? "no school record (null)" : "the reply is not a JSON object";
        return std::nullopt;
    }
    SchoolClass s;
    JsonFields f(*json, "SchoolClass");
    f.Text("Name", s.Name);
    f.Text("Description", s.Description);
    f.Bool("IsSchool", s.IsSchool);
    f.Text("Board", s.Board);
    f.OptionalText("Message", s.Message);
    f.Int("Id", s.Id);
    f.Bool("IsDeleted", s.IsDeleted);
    f.Text("PerformedBy", s.PerformedBy);
    f.Text("PerformedOn", s.PerformedOn);
    f.LogProblems();
    return s;
}

}  // namespace shell
