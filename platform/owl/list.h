#pragma once

// The class library's indirect list: a singly linked list of pointers, kept
// in the order they were added. An owning list deletes its elements when they
// are flushed or detached with deletion, and when it is destroyed.

#include <forward_list>

template <typename T>
class TIListImp {
public:
    using IterFunc = void (*)(T& item, void* args);
    using CondFunc = int (*)(const T& item, void* args);

    explicit TIListImp(bool ownsElements = true) : owns_(ownsElements) {}
    ~TIListImp() { Flush(owns_); }
    TIListImp(const TIListImp&) = delete;
    TIListImp& operator=(const TIListImp&) = delete;

    // Appends at the end.
    void Add(T* item)
    {
        auto before = items_.before_begin();
        for (auto it = items_.begin(); it != items_.end(); ++it)
            before = it;
        items_.insert_after(before, item);
        ++count_;
    }

    // Takes the element out of the list; 0 when it was not in it.
    int Detach(T* item, bool del = false)
    {
        for (auto before = items_.before_begin(), it = items_.begin(); it != items_.end(); before = it++) {
            if (*it == item) {
                items_.erase_after(before);
                --count_;
                if (del)
                    delete item;
                return 1;
            }
        }
        return 0;
    }

    void Flush(bool del)
    {
        if (del)
            for (T* item : items_)
                delete item;
        items_.clear();
        count_ = 0;
    }

    void ForEach(IterFunc func, void* args)
    {
        for (T* item : items_)
            func(*item, args);
    }

    // The first element for which cond is non-zero, or null.
    T* FirstThat(CondFunc cond, void* args) const
    {
        for (T* item : items_)
            if (cond(*item, args))
                return item;
        return nullptr;
    }

    T* PeekHead() const { return items_.empty() ? nullptr : items_.front(); }
    unsigned GetItemsInContainer() const { return count_; }
    int IsEmpty() const { return count_ == 0; }
    bool OwnsElements() const { return owns_; }

private:
    std::forward_list<T*> items_;
    unsigned count_ = 0;
    bool owns_;
};
