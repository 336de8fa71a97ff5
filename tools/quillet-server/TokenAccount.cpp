#include "TokenAccount.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace quilletserver {

namespace {

std::string ToHex(const std::string& bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) {
        hex += kDigits[c >> 4];
        hex += kDigits[c & 0x0F];
    }
    return hex;
}

bool FromHex(const std::string& hex, std::string& bytes) {
    if (hex.size() % 2 != 0) return false;
    bytes.clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        int value = 0;
        for (size_t j = i; j < i + 2; ++j) {
            char c = hex[j];
            int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
            if (digit < 0) return false;
            value = value * 16 + digit;
        }
        bytes += static_cast<char>(value);
    }
    return true;
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count));
    return bytes;
}

}  // namespace

std::string TokenAccount::Hash(std::string_view password, const std::string& salt, int iterations) {
    std::string out(32, '\0');
    PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                      reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                      iterations, EVP_sha256(), static_cast<int>(out.size()),
                      reinterpret_cast<unsigned char*>(out.data()));
    return out;
}

bool TokenAccount::Load(const nlohmann::ordered_json& record, std::string& error) {
    if (!record.is_object()) {
        error = "the account is not a JSON object";
        return false;
    }
    for (const char* key : {"username", "passwordSalt", "passwordHash"}) {
        if (!record.contains(key) || !record[key].is_string()) {
            error = std::string("the account lacks the text \"") + key + "\"";
            return false;
        }
    }
    int iterations = kIterations;
    if (record.contains("passwordIterations")) {
        if (!record["passwordIterations"].is_number_integer() ||
            record["passwordIterations"].get<long>() < 1 ||
            record["passwordIterations"].get<long>() > 10000000) {
            error = "\"passwordIterations\" must be a whole number from 1 to 10000000";
            return false;
        }
        iterations = record["passwordIterations"].get<int>();
    }
    std::string salt, hash;
    if (!FromHex(record["passwordSalt"].get<std::string>(), salt) ||
        !FromHex(record["passwordHash"].get<std::string>(), hash) || hash.size() != 32) {
        error = "\"passwordSalt\" and \"passwordHash\" must be hexadecimal (the hash 32 bytes)";
        return false;
    }
    userName_ = record["username"].get<std::string>();
    salt_ = std::move(salt);
    hash_ = std::move(hash);
    iterations_ = iterations;
    return true;
}

void TokenAccount::SetPassword(std::string_view password) {
    salt_ = RandomBytes(16);
    iterations_ = kIterations;
    hash_ = Hash(password, salt_, iterations_);
}

bool TokenAccount::Matches(std::string_view userName, std::string_view password) const {
    if (hash_.empty()) return false;
    std::string candidate = Hash(password, salt_, iterations_);
    bool passwordOk = CRYPTO_memcmp(candidate.data(), hash_.data(), hash_.size()) == 0;
    return passwordOk && userName == userName_;
}

nlohmann::ordered_json TokenAccount::MakeRecord(const std::string& userName, std::string_view password) {
    std::string salt = RandomBytes(16);
    return {{"username", userName},
            {"passwordSalt", ToHex(salt)},
            {"passwordIterations", kIterations},
            {"passwordHash", ToHex(Hash(password, salt, kIterations))}};
}

}  // namespace quilletserver
