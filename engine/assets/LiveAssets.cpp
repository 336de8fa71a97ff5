/*
 * Gives a run-time asset a number that JSON can carry and turns that number back into the same
 * asset, through one process-wide table that holds its assets weakly, so a handle alone keeps
 * nothing alive.
 */
#include "engine/assets/LiveAssets.h"

#include <map>

namespace engine {

namespace {
struct Table {
    std::map<long long, std::weak_ptr<void>> byId;
    std::map<const void*, long long> idOf;
    long long next = 1;
};
Table& T() {
    static Table t;
    return t;
}
}  // namespace

nlohmann::json LiveAssets::Write(const std::shared_ptr<void>& asset) {
    if (!asset) return nullptr;
    auto& t = T();
    auto it = t.idOf.find(asset.get());
    // An address can be used again after its asset dies, so the old number is given out only while
    // its entry still locks to this asset.
    if (it != t.idOf.end()) {
        auto& w = t.byId[it->second];
        if (!w.expired() && w.lock() == asset) return {{"live", it->second}};
    }
    // Forget handles of assets that are gone, so the table stays small.
    std::erase_if(t.byId, [&](auto& e) {
        if (!e.second.expired()) return false;
        std::erase_if(t.idOf, [&](auto& o) { return o.second == e.first; });
        return true;
    });
    long long id = t.next++;
    t.byId[id] = asset;
    t.idOf[asset.get()] = id;
    return {{"live", id}};
}

std::shared_ptr<void> LiveAssets::Read(const nlohmann::json& j) {
    if (!IsHandle(j) || !j["live"].is_number_integer()) return nullptr;
    auto& t = T();
    auto it = t.byId.find(j["live"].get<long long>());
    return it == t.byId.end() ? nullptr : it->second.lock();
}

}  // namespace engine
