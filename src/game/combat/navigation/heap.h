#pragma once

#include <concepts>
#include <cstddef>
#include <utility>
#include <vector>

namespace hk {

/// An item that remembers its slot in a heap. `CompareTo` is positive when it should come out first.
template <class T>
concept IHeapItem = requires(T item, const T other) {
    { item.heapIndex } -> std::same_as<std::size_t&>;
    { other.CompareTo(other) } -> std::convertible_to<int>;
};

/// A binary heap over items that live elsewhere. Unlike `std::priority_queue` it finds an item at once and
/// can promote it. Items that compare equal never change places.
template <IHeapItem T>
class Heap {
public:
    explicit Heap(std::size_t maxHeapSize) { items_.reserve(maxHeapSize); }

    std::size_t Count() const { return items_.size(); }
    bool Contains(const T& item) const { return item.heapIndex < Count() && items_[item.heapIndex] == &item; }

    void Add(T& item) {
        item.heapIndex = Count();
        items_.push_back(&item);
        SortUp(item);
    }

    /// The heap must not be empty.
    T& RemoveFirst() {
        T& first = *items_.front();
        T& last = *items_.back();
        Swap(first, last);
        items_.pop_back();
        SortDown(last);
        return first;
    }

    /// To be called after the item's priority has risen.
    void UpdateItem(T& item) { SortUp(item); }

private:
    void SortUp(T& item) {
        while (item.heapIndex > 0) {
            T& parent = *items_[(item.heapIndex - 1) / 2];
            if (item.CompareTo(parent) <= 0) return;
            Swap(item, parent);
        }
    }

    void SortDown(T& item) {
        for (std::size_t left = 2 * item.heapIndex + 1; left < Count(); left = 2 * item.heapIndex + 1) {
            const std::size_t right = left + 1;
            const bool rightFirst = right < Count() && items_[left]->CompareTo(*items_[right]) < 0;
            T& child = *items_[rightFirst ? right : left];
            if (item.CompareTo(child) >= 0) return;
            Swap(item, child);
        }
    }

    void Swap(T& a, T& b) {
        std::swap(items_[a.heapIndex], items_[b.heapIndex]);
        std::swap(a.heapIndex, b.heapIndex);
    }

    std::vector<T*> items_;
};

}  // namespace hk
