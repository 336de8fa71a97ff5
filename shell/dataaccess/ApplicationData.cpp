/*
 * Reads the server's version settings from a reply body into a plain record, with `ParseJsonBody`
 * judging the text and `JsonFields` copying the values.
 */
#include "shell/dataaccess/ApplicationData.h"

#include "shell/dataaccess/JsonFields.h"

namespace shell {

std::optional<ApplicationData> ApplicationData::FromJson(std::string_view body, std::string& error) {
    auto json = ParseJsonBody(body, error);
    if (!json) return std::nullopt;
    if (!json->is_object()) {
        error = "the configuration is not a JSON object";
        return std::nullopt;
    }
    ApplicationData d;
    // The reader keeps a reference to `*json`, so the parsed document must outlive it. An empty
    // object still yields a record, with every text empty.
    JsonFields f(*json, "ApplicationData");
    f.Text("ApplicationVersion", d.ApplicationVersion);
    f.Text("WindowsAppUrl", d.WindowsAppUrl);
    f.Text("MacAppUrl", d.MacAppUrl);
    f.Text("AndroidVersion", d.AndroidVersion);
    f.Text("WindowsVersion", d.WindowsVersion);
    f.Text("MACVersion", d.MACVersion);
    f.LogProblems();
    return d;
}

}  // namespace shell
