#pragma once
// Request-to-reply command table of the device command protocol.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// One row: a request command id and the command id of the message that answers it.
struct CommandReplyRow {
    int32_t requestId;
    int32_t replyId;
};

// The generic reply: its body carries only the result record.
inline constexpr int32_t kGenericReplyCommand = 10000;

// All rows of the table, sorted by request id (every request id appears once).
std::span<const CommandReplyRow> commandReplyTable();

// Reply command id of a request, or nothing when the request id is not in the table.
std::optional<int32_t> findReplyCommand(int32_t requestId);

