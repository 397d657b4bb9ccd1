// The stable sort of the searches' small event tables and lists, which must
// keep the finding order of equal items and may allocate nothing.
#pragma once

#include <cstddef>
#include <vector>

// Sorts items[0..count) so that an item moves earlier only past the ones it
// comes strictly before (before(item, other)): equal items keep their order.
// Short lists that are mostly in order already cost little.
template <typename Item, typename Before>
void insertion_sort_before(Item* items, std::size_t count, Before before) {
  for (std::size_t i = 1; i < count; ++i) {
    Item held = items[i];
    std::size_t j = i;
    for (; j > 0 && before(held, items[j - 1]); --j) items[j] = items[j - 1];
    items[j] = held;
  }
}

// Sorts items[0..count) by key(item), ascending; an item moves up only past
// one with a strictly greater key, so equal keys keep their order.
template <typename Item, typename Key>
void insertion_sort(Item* items, int count, Key key) {
  if (count <= 1) return;
  insertion_sort_before(items, static_cast<std::size_t>(count),
                        [&](const Item& item, const Item& other) { return key(other) > key(item); });
}

// The same for a whole list, by the order before.
template <typename T, typename Before>
void insertion_sort(std::vector<T>& items, Before before) {
  insertion_sort_before(items.data(), items.size(), before);
}
