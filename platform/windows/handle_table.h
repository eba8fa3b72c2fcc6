#pragma once

// A table of objects reached by handle. Numbers are 16-bit, the width of a handle,
// and a freed number is not given out again until the counter wraps, so a
// stale handle finds nothing rather than a newer object.

#include <cstdint>
#include <map>
#include <memory>

namespace platform {

template <typename Object>
class HandleTable {
public:
    explicit HandleTable(std::uintptr_t first) : first_(first), next_(first) {}

    std::uintptr_t add(std::unique_ptr<Object> object)
    {
        while (objects_.count(next_) != 0)
            advance();
        std::uintptr_t number = next_;
        objects_[number] = std::move(object);
        advance();
        return number;
    }

    void add_at(std::uintptr_t number, std::unique_ptr<Object> object) { objects_[number] = std::move(object); }

    Object* find(std::uintptr_t number) const
    {
        auto found = objects_.find(number);
        return found == objects_.end() ? nullptr : found->second.get();
    }

    std::unique_ptr<Object> take(std::uintptr_t number)
    {
        auto found = objects_.find(number);
        if (found == objects_.end())
            return nullptr;
        std::unique_ptr<Object> object = std::move(found->second);
        objects_.erase(found);
        return object;
    }

    const std::map<std::uintptr_t, std::unique_ptr<Object>>& all() const { return objects_; }
    void clear() { objects_.clear(); }

private:
    void advance() { next_ = next_ >= 0xFFFF ? first_ : next_ + 1; }

    std::uintptr_t first_;
    std::uintptr_t next_;
    std::map<std::uintptr_t, std::unique_ptr<Object>> objects_;
};

}  // namespace platform
