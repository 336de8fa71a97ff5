#pragma once
// The one account that may take tokens with the password grant. The fixture keeps only a
// salted PBKDF2 hash of the password; a password given on the command line is held in memory.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace quilletserver {

class TokenAccount {
  public:
    // From {"username", "passwordSalt", "passwordIterations", "passwordHash"} (hex salt and
    // hash, PBKDF2-HMAC-SHA256). False with a diagnostic for anything else.
    bool Load(const nlohmann::ordered_json& record, std::string& error);

    // Replaces the stored user name and password (flags win over the fixture).
    void SetUserName(std::string userName) { userName_ = std::move(userName); }
    void SetPassword(std::string_view password);

    bool Matches(std::string_view userName, std::string_view password) const;
    const std::string& UserName() const { return userName_; }

    // The account record for a password, with a fresh random salt.
    static nlohmann::ordered_json MakeRecord(const std::string& userName, std::string_view password);

    static constexpr int kIterations = 10000;

  private:
    static std::string Hash(std::string_view password, const std::string& salt, int iterations);

    std::string userName_;
    std::string salt_;  // raw bytes
    std::string hash_;  // raw bytes
    int iterations_ = kIterations;
};

}  // namespace quilletserver
