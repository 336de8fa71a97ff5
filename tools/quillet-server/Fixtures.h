#pragma once
// The fixture folder the server answers from: schools, their users, the catalogues, the
// server configuration, the token account and the files tree. Read once at start; a file
// that does not hold what is expected stops the start with a diagnostic naming the place.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quilletserver {

struct School {
    std::string schoolName;         // the identifier a student types
    nlohmann::ordered_json record;  // the reply to a successful user check
};

struct User {
    std::string schoolName;
    std::string userName;
    std::string catalogue;                // key into subjects.json
    std::vector<std::string> linkTokens;  // sign-in tokens of deep links
    std::vector<std::string> devices;     // when not empty, the only device identifiers allowed
    std::optional<std::string> refusal;   // when set, the user is refused with this text
};

class Fixtures {
  public:
    bool Load(const std::filesystem::path& root, std::string& error);

    // School and user names match without regard to ASCII case.
    const School* FindSchool(std::string_view schoolName) const;
    const User* FindUser(std::string_view schoolName, std::string_view userName) const;
    const User* FindByLinkToken(std::string_view token) const;
    const nlohmann::ordered_json* Catalogue(const std::string& name) const;

    const nlohmann::ordered_json& Config() const { return config_; }
    // The token account record, when the folder has "account.json".
    const std::optional<nlohmann::ordered_json>& Account() const { return account_; }
    const std::filesystem::path& FilesRoot() const { return filesRoot_; }

  private:
    std::vector<School> schools_;
    std::vector<User> users_;
    nlohmann::ordered_json catalogues_ = nlohmann::ordered_json::object();
    nlohmann::ordered_json config_ = nlohmann::ordered_json::object();
    std::optional<nlohmann::ordered_json> account_;
    std::filesystem::path filesRoot_;
};

}  // namespace quilletserver
