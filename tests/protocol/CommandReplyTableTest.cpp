/*
 * Checks the request-to-reply table. Each of its 484 rows has a distinct request id, and the reply
 * is either the request plus one, the generic reply command, or, in seven rows, some other id.
 * findReplyCommand looks up a reply by request id.
 */
#include <gtest/gtest.h>

#include <set>

#include "CommandReplyTable.h"

namespace {

TEST(CommandReplyTable, HasOneRowPerRequestOfThreeKinds) {
    const auto rows = commandReplyTable();
    ASSERT_EQ(rows.size(), 484u);
    std::set<int32_t> requests;
    int plusOne = 0;
    int generic = 0;
    int other = 0;
    for (const CommandReplyRow& row : rows) {
        requests.insert(row.requestId);
        if (row.replyId == row.requestId + 1) {
            ++plusOne;
        } else if (row.replyId == kGenericReplyCommand) {
            ++generic;
        } else {
            ++other;
        }
    }
    EXPECT_EQ(requests.size(), 484u);
    EXPECT_EQ(plusOne, 273);
    EXPECT_EQ(generic, 204);
    EXPECT_EQ(other, 7);
    EXPECT_EQ(*requests.begin(), 11001);
    EXPECT_EQ(*requests.rbegin(), 60129);
}

TEST(CommandReplyTable, FindsTheRepliesOfKnownRequests) {
    struct Case {
        int32_t request;
        int32_t reply;
    };
    // The rows with reply 10000 fall in the generic count, because only the seven rows above are
    // counted as other.
    const Case cases[] = {
        // The seven rows with a reply of their own.
        {14006, 14006}, {15008, 15030}, {31041, 31026}, {34903, 34902}, {35033, 35035}, {43810, 43812},
        {43860, 41025},
        // The rows of the session and search roads.
        {11001, 11002}, {11003, 10000}, {11007, 10000}, {32504, 32505}, {32506, 10000}, {30541, 30542},
        // First and last of each list, and a few in between.
        {11005, 11006}, {60129, 60130}, {11004, 10000}, {43858, 10000}, {15019, 15020}, {31025, 31026},
        {32742, 32743}, {33027, 33028}, {33030, 33031}, {33019, 10000}, {33026, 10000}, {33029, 10000},
        {47005, 47006}, {42031, 42032}, {45511, 45512},
    };
    for (const Case& c : cases) {
        const auto reply = findReplyCommand(c.request);
        ASSERT_TRUE(reply.has_value()) << c.request;
        EXPECT_EQ(*reply, c.reply) << c.request;
    }
}

TEST(CommandReplyTable, UnknownRequestsAreNotFound) {
    // Reply ids such as 10000, 11002 and 60130 are not requests, and neither are ids just past the
    // table's ends, such as 11000.
    for (int32_t id : {10000, 30539, 11002, 11000, 60130, 0, -1, 14005, 99999}) {
        EXPECT_FALSE(findReplyCommand(id).has_value()) << id;
    }
}

}  // namespace
