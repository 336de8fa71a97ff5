/*
 * Load reads the fixture's JSON files into memory and checks them against each other, and the
 * finders then answer from that memory. Catalogues and schools are stored before users, because
 * each user entry is checked against both. The first problem ends the load with a message and
 * leaves what was read so far in the object. The finders return pointers into the object's own
 * containers, so a result is good only while the object lives and is not loaded again.
 */
#include "Fixtures.h"

#include <fstream>
#include <sstream>

#include "HttpText.h"

namespace quilletserver {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {

// The whole file is read before parsing, and the parser's exception is turned into the error text,
// so callers handle only a bool.
bool ReadJson(const fs::path& path, json& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        out = json::parse(text.str());
    } catch (const json::exception& e) {
        error = path.string() + ": not JSON (" + e.what() + ")";
        return false;
    }
    return true;
}

// A missing key and a JSON null count the same: an error when required, otherwise success with
// `out` untouched. Load uses that to keep a preset default. An empty text is accepted even for a
// required key.
bool TextField(const json& entry, const char* key, bool required, std::string& out, const std::string& where,
               std::string& error) {
    if (!entry.contains(key) || entry[key].is_null()) {
        if (required) error = where + " lacks the text \"" + key + "\"";
        return !required;
    }
    if (!entry[key].is_string()) {
        error = where + ": \"" + key + "\" must be a text";
        return false;
    }
    out = entry[key].get<std::string>();
    return true;
}

// A missing or null list is success and adds nothing. Items are appended, so `out` should start
// empty, and items before a bad one stay in it.
bool TextList(const json& entry, const char* key, std::vector<std::string>& out, const std::string& where,
              std::string& error) {
    if (!entry.contains(key) || entry[key].is_null()) return true;
    if (!entry[key].is_array()) {
        error = where + ": \"" + key + "\" must be a list of texts";
        return false;
    }
    for (const auto& item : entry[key]) {
        if (!item.is_string()) {
            error = where + ": \"" + key + "\" must be a list of texts";
            return false;
        }
        out.push_back(item.get<std::string>());
    }
    return true;
}

}  // namespace

bool Fixtures::Load(const fs::path& root, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        error = root.string() + ": not a folder";
        return false;
    }
    filesRoot_ = root / "files";

    json schools, users, subjects;
    if (!ReadJson(root / "schools.json", schools, error) || !ReadJson(root / "users.json", users, error) ||
        !ReadJson(root / "subjects.json", subjects, error) ||
        !ReadJson(root / "config.json", config_, error)) {
        return false;
    }
    // The account file is optional: without it account_ stays empty, and QuilletServer::Configure
    // then insists on a user name and password from the options.
    if (fs::exists(root / "account.json", ec)) {
        json account;
        if (!ReadJson(root / "account.json", account, error)) return false;
        account_ = std::move(account);
    }

    if (!config_.is_object()) {
        error = (root / "config.json").string() + ": must be a JSON object";
        return false;
    }
    if (!subjects.is_object()) {
        error = (root / "subjects.json").string() + ": must be an object of catalogue name -> subject list";
        return false;
    }
    // Checks only that each catalogue is a list; what the subjects inside look like is not
    // examined here.
    for (const auto& [name, list] : subjects.items()) {
        if (!list.is_array()) {
            error = (root / "subjects.json").string() + ": catalogue \"" + name + "\" must be a list";
            return false;
        }
    }
    catalogues_ = std::move(subjects);

    if (!schools.is_array()) {
        error = (root / "schools.json").string() + ": must be a list of schools";
        return false;
    }
    for (size_t i = 0; i < schools.size(); ++i) {
        const json& entry = schools[i];
        std::string where = (root / "schools.json").string() + " entry " + std::to_string(i);
        if (!entry.is_object()) {
            error = where + ": must be an object";
            return false;
        }
        School school;
        if (!TextField(entry, "schoolName", true, school.schoolName, where, error)) return false;
        // Only earlier entries are in schools_ yet, so this finds a repeat. The comparison ignores
        // case: "North" and "north" count as the same school.
        if (FindSchool(school.schoolName) != nullptr) {
            error = where + ": school \"" + school.schoolName + "\" is listed twice";
            return false;
        }
        // Everything but the identifier is the reply record; fill the keys a reader may expect.
        school.record = entry;
        school.record.erase("schoolName");
        // The default Id is the entry's position counted from 1, so the third school gets 3 unless
        // its entry gives an Id.
        json defaults = {{"Name", school.schoolName},
                         {"Description", ""},
                         {"IsSchool", true},
                         {"Board", ""},
                         {"Id", i + 1},
                         {"IsDeleted", false},
                         {"PerformedBy", nullptr},
                         {"PerformedOn", nullptr}};
        for (const auto& [key, value] : defaults.items()) {
            // A key that is present with the value null counts as present and keeps its null.
            if (!school.record.contains(key)) school.record[key] = value;
        }
        // Set after the defaults and without a check, so a Message written in the fixture is
        // replaced by null.
        school.record["Message"] = nullptr;
        schools_.push_back(std::move(school));
    }

    if (!users.is_array()) {
        error = (root / "users.json").string() + ": must be a list of users";
        return false;
    }
    for (size_t i = 0; i < users.size(); ++i) {
        const json& entry = users[i];
        std::string where = (root / "users.json").string() + " entry " + std::to_string(i);
        if (!entry.is_object()) {
            error = where + ": must be an object";
            return false;
        }
        User user;
        // Stands when the entry names no catalogue, in which case subjects.json must have one
        // called "default" or the check below ends the load.
        user.catalogue = "default";
        std::string refusal;
        if (!TextField(entry, "schoolName", true, user.schoolName, where, error) ||
            !TextField(entry, "userName", true, user.userName, where, error) ||
            !TextField(entry, "catalogue", false, user.catalogue, where, error) ||
            !TextList(entry, "linkTokens", user.linkTokens, where, error) ||
            !TextList(entry, "devices", user.devices, where, error)) {
            return false;
        }
        // TextField reports success for an optional null without saying that nothing was read, so
        // presence is tested here first. That keeps "no refusal" apart from a refusal with an
        // empty text, which still sets the optional.
        if (entry.contains("refusal") && !entry["refusal"].is_null()) {
            if (!TextField(entry, "refusal", true, refusal, where, error)) return false;
            user.refusal = refusal;
        }
        if (FindSchool(user.schoolName) == nullptr) {
            error = where + ": school \"" + user.schoolName + "\" is not in schools.json";
            return false;
        }
        if (!catalogues_.contains(user.catalogue)) {
            error = where + ": catalogue \"" + user.catalogue + "\" is not in subjects.json";
            return false;
        }
        // The same user name may appear under different schools; only the pair must be unique.
        if (FindUser(user.schoolName, user.userName) != nullptr) {
            error = where + ": user \"" + user.userName + "\" is listed twice";
            return false;
        }
        users_.push_back(std::move(user));
    }
    return true;
}

const School* Fixtures::FindSchool(std::string_view schoolName) const {
    for (const auto& school : schools_) {
        if (EqualsIgnoreCase(school.schoolName, schoolName)) return &school;
    }
    return nullptr;
}

const User* Fixtures::FindUser(std::string_view schoolName, std::string_view userName) const {
    for (const auto& user : users_) {
        if (EqualsIgnoreCase(user.schoolName, schoolName) && EqualsIgnoreCase(user.userName, userName))
            return &user;
    }
    return nullptr;
}

const User* Fixtures::FindByLinkToken(std::string_view token) const {
    // Without this, a request that carries no token would match a user whose list holds an empty
    // text.
    if (token.empty()) return nullptr;
    for (const auto& user : users_) {
        for (const auto& candidate : user.linkTokens) {
            // Tokens must match exactly, case included, unlike the names above. If two users share
            // a token, the one listed first wins.
            if (candidate == token) return &user;
        }
    }
    return nullptr;
}

const nlohmann::ordered_json* Fixtures::Catalogue(const std::string& name) const {
    auto it = catalogues_.find(name);
    // Null means there is no such catalogue; an existing but empty list still gives a pointer. The
    // name is matched exactly.
    return it == catalogues_.end() ? nullptr : &*it;
}

}  // namespace quilletserver
