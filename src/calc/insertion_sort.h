// The stable sort of the searches' small event tables, which must keep the
// finding order of equal keys and may allocate nothing.
#pragma once

// Sorts items[0..count) by key(item), ascending; an item moves up only past
// one with a strictly greater key, so equal keys keep their order.
template <typename Item, typename Key>
void insertion_sort(Item* items, int count, Key key) {
  for (int i = 1; i < count; ++i) {
    Item item = items[i];
    int j = i - 1;
    while (j >= 0 && key(items[j]) > key(item)) {
      items[j + 1] = items[j];
      --j;
    }
    items[j + 1] = item;
  }
}
