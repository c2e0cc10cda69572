// A circular, doubly linked list whose items carry their own links, so that joining and leaving never allocate.
#pragma once

#include <cstddef>

namespace limner {

// The base of a list's `item`s. An item is in one list at most, and leaves it when destroyed.
template <class item>
class listlink {
public:
    listlink() = default;
    listlink(const listlink&) = delete;
    listlink& operator=(const listlink&) = delete;
    ~listlink() { unlink(); }

    void unlink() {
        prev->next = next;
        next->prev = prev;
        prev = next = this;
    }

private:
    template <class>
    friend class list;

    listlink* prev = this;
    listlink* next = this;
};

template <class item>
class list {
public:
    struct iterator {
        listlink<item>* at;

        item& operator*() const { return static_cast<item&>(*at); }
        void operator++() { at = at->next; }
        bool operator==(const iterator&) const = default;
    };

    iterator begin() { return {head.next}; }
    iterator end() { return {&head}; }

    bool empty() const { return head.next == &head; }
    std::size_t size() const {
        std::size_t count = 0;
        for (const listlink<item>* at = head.next; at != &head; at = at->next) ++count;
        return count;
    }
    item& front() { return static_cast<item&>(*head.next); }
    item& back() { return static_cast<item&>(*head.prev); }

    // Takes the item out of the list that it was in.
    void append(listlink<item>& added) {
        added.unlink();
        added.prev = head.prev;
        added.next = &head;
        head.prev->next = &added;
        head.prev = &added;
    }

private:
    listlink<item> head;
};

}  // namespace limner
