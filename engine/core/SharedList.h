#pragma once
// A list whose copies share their items until one of them is written. A mesh read from a file is
// handed to each opening of its lab as a copy of the one kept, and nearly all are only ever read:
// copying every list of every mesh was over a third of a mesh-heavy lab's load.
//
// Reading never copies, even through a list that is not const (its iterators and `[]` are const);
// writing goes through `edit()` or the vector-like writers, which first copy the items when another
// list still shares them, so a write is seen by this list alone.
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class SharedList {
  public:
    using value_type = T;
    using size_type = size_t;
    using const_iterator = typename std::vector<T>::const_iterator;
    using iterator = const_iterator;

    SharedList() = default;
    SharedList(std::vector<T> items) { assign(std::move(items)); }  // NOLINT: a list is a list
    SharedList(std::initializer_list<T> items) { assign(std::vector<T>(items)); }
    SharedList& operator=(std::vector<T> items) {
        assign(std::move(items));
        return *this;
    }
    SharedList& operator=(std::initializer_list<T> items) {
        assign(std::vector<T>(items));
        return *this;
    }

    const std::vector<T>& list() const { return items_ ? *items_ : Empty(); }
    operator const std::vector<T>&() const { return list(); }  // NOLINT: read as the vector it is

    size_t size() const { return items_ ? items_->size() : 0; }
    bool empty() const { return size() == 0; }
    const T* data() const { return list().data(); }
    const T& operator[](size_t i) const { return (*items_)[i]; }
    const T& front() const { return items_->front(); }
    const T& back() const { return items_->back(); }
    const_iterator begin() const { return list().begin(); }
    const_iterator end() const { return list().end(); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    // This list's own items, to write in place.
    std::vector<T>& edit() {
        if (!items_)
            items_ = std::make_shared<std::vector<T>>();
        else if (items_.use_count() > 1)
            items_ = std::make_shared<std::vector<T>>(*items_);
        return *items_;
    }
    void assign(std::vector<T> items) {
        items_ = items.empty() ? nullptr : std::make_shared<std::vector<T>>(std::move(items));
    }
    void clear() { items_.reset(); }
    void push_back(const T& item) { edit().push_back(item); }
    template <class... Args>
    T& emplace_back(Args&&... args) {
        return edit().emplace_back(std::forward<Args>(args)...);
    }
    void resize(size_t n) { edit().resize(n); }
    void resize(size_t n, const T& item) { edit().resize(n, item); }
    void reserve(size_t n) { edit().reserve(n); }

    // Whether the two lists hold the very same items (not a copy of them).
    bool SharesWith(const SharedList& other) const { return items_ && items_ == other.items_; }

    friend bool operator==(const SharedList& a, const SharedList& b) {
        return a.items_ == b.items_ || a.list() == b.list();
    }
    friend bool operator==(const SharedList& a, const std::vector<T>& b) { return a.list() == b; }

  private:
    static const std::vector<T>& Empty() {
        static const std::vector<T> none;
        return none;
    }
    std::shared_ptr<std::vector<T>> items_;
};

}  // namespace engine
