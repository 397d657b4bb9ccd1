// The cast is the inner step of every search: it must not allocate. Counts
// every operator new of the test program while a cast runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "calc/cast_fixture.h"

namespace {
bool counting = false;
long allocations = 0;
}  // namespace

// The replacement pair allocates with malloc and frees with free; the
// compiler cannot see that they belong together.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop

namespace {

class CastAllocation : public CastTest {};

TEST_F(CastAllocation, NoCastAllocates) {
  set_chart(8, 1, 1995, 18.30, 24.0, 122.20, 47.36);
  settings.include_uranians = true;
  settings.include_stars = 'n';
  // The ephemeris files are opened once, by the first cast that needs them;
  // a search casts within their open files.
  settings.use_ephemeris = true;
  cast_chart();
  for (int system = 0; system < HOUSE_SYSTEM_COUNT; ++system) {
    for (int variant = 0; variant < 3; ++variant) {
      settings.house_system = system;
      settings.flip_houses = variant == 1;
      settings.right_ascension = variant == 1;
      settings.decan = variant == 2;
      settings.sidereal = variant == 2;
      settings.center_object = variant == 2 ? 1 : 0;
      settings.use_ephemeris = variant == 2;
      counting = true;
      cast_chart();
      counting = false;
      EXPECT_EQ(allocations, 0) << "system " << system << " variant " << variant;
    }
  }
}

}  // namespace
