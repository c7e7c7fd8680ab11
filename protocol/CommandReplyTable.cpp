/*
 * Holds the request-to-reply command table as a constant array sorted by request id, checks its
 * size and strict order at compile time, and finds a request's reply by binary search.
 */
#include "CommandReplyTable.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr CommandReplyRow kRows[] = {
#include "CommandReplyTable.inc"
};

constexpr bool rowsAreSorted() {
    for (std::size_t i = 1; i < std::size(kRows); ++i) {
        // Using >= rejects duplicate ids as well as disorder, and the binary search in
        // findReplyCommand depends on both.
        if (kRows[i - 1].requestId >= kRows[i].requestId) return false;
    }
    return true;
}
static_assert(std::size(kRows) == 484, "the command table has one row per request");
static_assert(rowsAreSorted(), "rows are sorted by request id and unique");

}  // namespace

std::span<const CommandReplyRow> commandReplyTable() { return kRows; }

std::optional<int32_t> findReplyCommand(int32_t requestId) {
    const auto* it = std::lower_bound(std::begin(kRows), std::end(kRows), requestId,
                                      [](const CommandReplyRow& row, int32_t id) { return row.requestId < id; });
    if (it == std::end(kRows) || it->requestId != requestId) return std::nullopt;
    return it->replyId;
}

