// The list of pointers under the models, and its cursors. It does not own its items.
#pragma once

#include "kordelix/assertion.h"

#include <cstddef>
#include <initializer_list>
#include <list>

// The process-wide free stack from which every list takes its cells.
class KdContainerC {
public:
    static constexpr std::size_t kCellSize = 3 * sizeof(void*);

    static void* takeCell();
    static void returnCell(void* cell);

private:
    static void allocateBlocks();
};

template <class Cell>
struct KdCellAllocator {
    using value_type = Cell;

    KdCellAllocator() = default;
    template <class Other>
    KdCellAllocator(const KdCellAllocator<Other>&) {}

    Cell* allocate(std::size_t) {
        static_assert(sizeof(Cell) <= KdContainerC::kCellSize);
        return static_cast<Cell*>(KdContainerC::takeCell());
    }
    void deallocate(Cell* cell, std::size_t) { KdContainerC::returnCell(cell); }
    bool operator==(const KdCellAllocator&) const { return true; }
};

// A walk stays valid, and meets the new items, while items are appended. To remove the current
// item, use removeIf, erase or a KdQueueModifierC.
template <class T>
class KdPMListC {
    using Cells = std::list<T*, KdCellAllocator<T*>>;

public:
    using value_type = T*;
    using iterator = typename Cells::const_iterator;
    using const_iterator = iterator;

    KdPMListC() = default;
    KdPMListC(std::initializer_list<T*> items) : cells_(items) {}

    int count() const { return static_cast<int>(cells_.size()); }
    std::size_t size() const { return cells_.size(); }
    bool isEmpty() const { return cells_.empty(); }
    bool empty() const { return cells_.empty(); }

    // Null when the list is empty.
    T* first() const { return cells_.empty() ? nullptr : cells_.front(); }
    T* last() const { return cells_.empty() ? nullptr : cells_.back(); }

    void addFirst(T* item) { cells_.push_front(item); }
    void addLast(T* item) { cells_.push_back(item); }

    // Appends the other list's items.
    void addAfter(const KdPMListC& other) { cells_.insert(end(), other.begin(), other.end()); }

    // Nothing happens to an empty list.
    void removeFirst() {
        if (!cells_.empty())
            cells_.pop_front();
    }
    void removeLast() {
        if (!cells_.empty())
            cells_.pop_back();
    }
    void removeAll() { cells_.clear(); }

    // Returns how many were removed.
    template <class Predicate>
    int removeIf(Predicate doomed) {
        return static_cast<int>(cells_.remove_if(doomed));
    }

    // Linear searches: for frequent ones use a KdPtrSetC. `remove` takes the first match.
    iterator find(const T* item) const {
        iterator at = begin();
        while (at != end() && *at != item)
            ++at;
        return at;
    }
    bool contains(const T* item) const { return find(item) != end(); }
    bool remove(const T* item) {
        const iterator at = find(item);
        if (at == end())
            return false;
        erase(at);
        return true;
    }

    iterator insert(iterator before, T* item) { return cells_.insert(before, item); }
    iterator erase(iterator at) { return cells_.erase(at); }
    void replace(iterator at, T* item) { *cells_.erase(at, at) = item; }

    iterator begin() const { return cells_.begin(); }
    iterator end() const { return cells_.end(); }
    auto rbegin() const { return cells_.rbegin(); }
    auto rend() const { return cells_.rend(); }

    bool operator==(const KdPMListC&) const = default;

private:
    Cells cells_;
};

using KdContainerQueueC = KdPMListC<void>;

// A cursor that starts on the first item. Stepping it beyond either end is harmless.
template <class T>
class KdQueueIteratorC {
public:
    explicit KdQueueIteratorC(const KdPMListC<T>& list) : list_(&list), at_(list.begin()) {}

    void resetFirst() { moveTo(list_->begin()); }
    void resetLast() { moveTo(list_->empty() ? list_->end() : std::prev(list_->end())); }

    bool isValid() const { return state_ == State::Removed || at_ != list_->end(); }

    T* item() const {
        KD_ASSERT(isValid());
        return state_ == State::Removed ? removed_ : *at_;
    }

    // From before the first item, returns to it.
    void next() {
        if (state_ == State::BeforeStart)
            resetFirst();
        else
            moveTo(isOnCell() ? std::next(at_) : at_);
    }

    void prev() {
        if (!isValid()) {
            state_ = State::Walking;
        } else if (at_ == list_->begin()) {
            at_ = list_->end();
            state_ = State::BeforeStart;
        } else {
            moveTo(std::prev(at_));
        }
    }

protected:
    using Position = typename KdPMListC<T>::iterator;

    // After a removal, at_ is the removed item's successor.
    enum class State { Walking, BeforeStart, Removed };

    bool isOnCell() const { return state_ == State::Walking && at_ != list_->end(); }

    void moveTo(Position at) {
        at_ = at;
        state_ = State::Walking;
    }

    const KdPMListC<T>* list_;
    Position at_;
    T* removed_ = nullptr;
    State state_ = State::Walking;
};

// A cursor that inserts and removes without breaking its walk.
template <class T>
class KdQueueModifierC : public KdQueueIteratorC<T> {
    using Base = KdQueueIteratorC<T>;
    using typename Base::Position;
    using typename Base::State;

public:
    explicit KdQueueModifierC(KdPMListC<T>& list) : Base(list), target_(&list) {}

    // item() still gives the removed item; next() and prev() reach its neighbours. Removing
    // again without a step does nothing.
    void remove() {
        if (!this->isOnCell())
            return;
        this->removed_ = *this->at_;
        this->at_ = target_->erase(this->at_);
        this->state_ = State::Removed;
    }

    // Removes any cell of the list, under the cursor or not, and keeps the walk.
    void remove(Position cell) {
        if (cell != this->at_)
            target_->erase(cell);
        else if (this->isOnCell())
            remove();
        else
            this->at_ = target_->erase(cell);
    }

    // The cursor stays. Without a current item, the new one goes to the front.
    void addBefore(T* item) {
        target_->insert(this->isValid() ? this->at_ : target_->begin(), item);
    }

    // The cursor stays. Without a current item, the new one is appended and becomes current.
    void addAfter(T* item) {
        if (this->isOnCell())
            target_->insert(std::next(this->at_), item);
        else if (this->isValid())
            this->at_ = target_->insert(this->at_, item);
        else
            this->moveTo(target_->insert(target_->end(), item));
    }

private:
    KdPMListC<T>* target_;
};
