#include "TokenStore.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace quilletserver {

std::string TokenStore::Issue() {
    unsigned char bytes[32];
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes for a token");
    static const char kDigits[] = "0123456789abcdef";
    std::string token;
    for (unsigned char b : bytes) {
        token += kDigits[b >> 4];
        token += kDigits[b & 0x0F];
    }
    auto now = Clock::now();
    std::lock_guard lock(mutex_);
    for (auto it = expiry_.begin(); it != expiry_.end();) {
        it = it->second <= now ? expiry_.erase(it) : std::next(it);
    }
    expiry_[token] = now + lifetime_;
    return token;
}

bool TokenStore::IsValid(std::string_view token) const {
    std::lock_guard lock(mutex_);
    auto it = expiry_.find(std::string(token));
    return it != expiry_.end() && it->second > Clock::now();
}

}  // namespace quilletserver
