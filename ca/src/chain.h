// A doubly linked list whose links lie in its elements, so that joining it allocates nothing.
#pragma once

namespace quaro {

template <class Element>
struct Link {
    Element* next = nullptr;
    Element* prev = nullptr; // In the first element: the last one.
};

// It does not own its elements.
template <class Element, Link<Element> Element::*link>
class Chain {
public:
    struct Iterator {
        Element* at;
        Element& operator*() const { return *at; }
        void operator++() { at = (at->*link).next; }
        bool operator==(const Iterator&) const = default;
    };

    Iterator begin() const { return {first_}; }
    Iterator end() const { return {nullptr}; }
    bool empty() const { return !first_; }
    Element* first() const { return first_; }
    Element* last() const { return first_ ? (first_->*link).prev : nullptr; }

    void pushFront(Element& element) {
        element.*link = {first_, first_ ? last() : &element};
        if (first_)
            (first_->*link).prev = &element;
        first_ = &element;
    }

    void pushBack(Element& element) {
        if (!first_)
            return pushFront(element);
        element.*link = {nullptr, last()};
        (last()->*link).next = &element;
        (first_->*link).prev = &element;
    }

    void remove(Element& element) {
        const auto [next, prev] = element.*link;
        ((next ? next : first_)->*link).prev = prev;
        (&element == first_ ? first_ : (prev->*link).next) = next;
        element.*link = {};
    }

private:
    Element* first_ = nullptr;
};

} // namespace quaro
