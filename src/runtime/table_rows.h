#pragma once
#include <cstddef>

namespace bj {

// True when every row of a table keyed by an enum sits at the index of its own
// id, so that indexing the table by the enum finds the right row. Used in a
// static_assert beside such tables: a row moved or left out fails the build.
template <typename Row, std::size_t N>
constexpr bool RowsFollowTheirIds(const Row (&rows)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(rows[i].id) != i) return false;
    return true;
}

}  // namespace bj
