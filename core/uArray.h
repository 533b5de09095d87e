// A fixed array indexed from 1 to N, as every number of the sequencer is.
// Programs 1 to 8, figures 1 to 999, outputs 1 to 32. Bounds are checked in debug builds.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

template <typename T, int N>
struct TArray1 {
  std::array<T, N> Items{};

  static constexpr int Low() { return 1; }
  static constexpr int High() { return N; }
  static constexpr bool InRange(int I) { return I >= 1 && I <= N; }

  T& operator[](int I) {
    assert(InRange(I));
    return Items[static_cast<std::size_t>(I - 1)];
  }
  const T& operator[](int I) const {
    assert(InRange(I));
    return Items[static_cast<std::size_t>(I - 1)];
  }
  bool operator==(const TArray1&) const = default;
};
