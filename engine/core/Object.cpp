#include "engine/core/Object.h"

#include <new>

namespace engine {
namespace {
std::int64_t nextInstanceId = 1;

#if defined(__SANITIZE_ADDRESS__)
#define QUILLET_PLAIN_HEAP 1  // the address checker sees each block's life only on the heap
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLET_PLAIN_HEAP 1
#endif
#endif

// Sizes in steps of 16 bytes up to 1 KiB; each list is refilled 16 KiB at a time.
constexpr std::size_t kStep = 16;
constexpr std::size_t kLists = 64;
constexpr std::size_t kRefill = 16 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct FreeLists {
    FreeBlock* head[kLists] = {};
};
thread_local FreeLists lists;

std::size_t ListOf(std::size_t size) { return (size + kStep - 1) / kStep - 1; }

[[maybe_unused]] void Refill(std::size_t list) {
    std::size_t block = (list + 1) * kStep;
    std::size_t count = kRefill / block;
    // Never handed back: blocks of a chunk go on serving objects of their size.
    auto* chunk = static_cast<std::byte*>(::operator new(block* count));
    for (std::size_t i = count; i-- > 0;) {
        auto* b = reinterpret_cast<FreeBlock*>(chunk + i * block);
        b->next = lists.head[list];
        lists.head[list] = b;
    }
}
}  // namespace

void* TakeBlock(std::size_t size) {
#ifndef QUILLET_PLAIN_HEAP
    if (size > 0 && size <= kStep * kLists) {
        std::size_t list = ListOf(size);
        if (!lists.head[list]) Refill(list);
        FreeBlock* b = lists.head[list];
        lists.head[list] = b->next;
        return b;
    }
#endif
    return ::operator new(size);
}

void GiveBackBlock(void* p, std::size_t size) noexcept {
    if (!p) return;
#ifndef QUILLET_PLAIN_HEAP
    if (size > 0 && size <= kStep * kLists) {
        std::size_t list = ListOf(size);
        auto* b = static_cast<FreeBlock*>(p);
        b->next = lists.head[list];
        lists.head[list] = b;
        return;
    }
#endif
    ::operator delete(p);
}

Object::Object()
    : instanceId_(nextInstanceId++), life_(std::allocate_shared<ObjectLife>(BlockAllocator<ObjectLife>{})) {
    life_->object = this;
}

Object::~Object() { life_->object = nullptr; }

}  // namespace engine
