/*
 * Checks ByteBuffer, which holds one fixed block from allocate, a read cursor that data() points
 * at and consume moves forward, and a length of unread bytes behind it. Appends and assigns copy
 * into the block only where they fit; otherwise they are refused and change nothing, and the
 * buffer never grows. Values are stored in host order, and the buffer can be moved and released.
 */
#include "ByteBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace
{
// Copies the unread bytes from the cursor; a buffer without a block gives an empty vector, so
// tests can still compare after release.
std::vector<unsigned char> unread(const ByteBuffer& buffer)
{
    if (buffer.data() == nullptr)
        return {};
    return std::vector<unsigned char>(buffer.data(), buffer.data() + buffer.length());
}

// Gives first, first + 1, and so on; sequence(3, 0x10) is 0x10, 0x11, 0x12, and with the default
// each byte's value is its position plus one.
std::vector<unsigned char> sequence(unsigned count, unsigned char first = 1)
{
    std::vector<unsigned char> bytes(count);
    for (unsigned i = 0; i < count; ++i)
        bytes[i] = static_cast<unsigned char>(first + i);
    return bytes;
}
} // namespace

TEST(ByteBufferTest, NewBufferHoldsNoBlock)
{
    ByteBuffer buffer;
    EXPECT_FALSE(buffer.hasBlock());
    EXPECT_EQ(buffer.data(), nullptr);
    EXPECT_EQ(buffer.length(), 0u);
    EXPECT_EQ(buffer.capacity(), 0u);
    const unsigned char byte = 1;
    std::uint16_t u16 = 1;
    std::uint32_t u32 = 1;
    // Without a block every write fails, even one of zero bytes, while consume(0) succeeds and
    // consume(1) does not.
    EXPECT_FALSE(buffer.append(&byte, 1));
    EXPECT_FALSE(buffer.append(&byte, 0));
    EXPECT_FALSE(buffer.assign(&byte, 0));
    EXPECT_FALSE(buffer.appendU16(&u16));
    EXPECT_FALSE(buffer.appendU32(&u32));
    EXPECT_EQ(buffer.at(0), nullptr);
    EXPECT_TRUE(buffer.consume(0));
    EXPECT_FALSE(buffer.consume(1));
}

TEST(ByteBufferTest, AllocateRefusesSizesOfZeroAndBelow)
{
    // Zero and negative sizes are all refused and leave no block.
    for (int size : {0, -1, -100000}) {
        ByteBuffer buffer;
        EXPECT_FALSE(buffer.allocate(size)) << size;
        EXPECT_FALSE(buffer.hasBlock());
        EXPECT_EQ(buffer.capacity(), 0u);
    }
    ByteBuffer held;
    ASSERT_TRUE(held.allocate(8));
    EXPECT_FALSE(held.allocate(0));
    EXPECT_EQ(held.capacity(), 8u);   // the refused call changed nothing
}

TEST(ByteBufferTest, BuildingAHeadFillsTheBlockExactly)
{
    ByteBuffer buffer;
    // The 24 bytes are 2 from the U16 plus 10 + 8 + 4 of the 22-byte sequence, so the block is
    // exactly full and a 25th byte is refused with the length unchanged.
    ASSERT_TRUE(buffer.allocate(24));
    const std::uint16_t magic = 0xAFAF;
    ASSERT_TRUE(buffer.appendU16(&magic));
    EXPECT_EQ(buffer.length(), 2u);
    const std::vector<unsigned char> rest = sequence(22, 0x10);
    ASSERT_TRUE(buffer.append(rest.data(), 10));
    ASSERT_TRUE(buffer.append(rest.data() + 10, 8));
    ASSERT_TRUE(buffer.append(rest.data() + 18, 4));
    EXPECT_EQ(buffer.length(), 24u);
    const unsigned char extra = 0xEE;
    EXPECT_FALSE(buffer.append(&extra, 1));
    EXPECT_EQ(buffer.length(), 24u);

    std::vector<unsigned char> expected{0xAF, 0xAF};
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(unread(buffer), expected);
}

TEST(ByteBufferTest, ValuesAreStoredInHostOrder)
{
    ByteBuffer buffer;
    ASSERT_TRUE(buffer.allocate(6));
    const std::uint32_t u32 = 0x11223344;
    ASSERT_TRUE(buffer.appendUInt32(u32));
    ASSERT_TRUE(buffer.appendUInt16(0x5566));
    std::uint32_t back32 = 0;
    std::uint16_t back16 = 0;
    // memcpy reads the values back byte for byte from offsets 0 and 4, so the check needs no
    // alignment and holds on either byte order.
    std::memcpy(&back32, buffer.at(0), 4);
    std::memcpy(&back16, buffer.at(4), 2);
    EXPECT_EQ(back32, 0x11223344u);
    EXPECT_EQ(back16, 0x5566u);
}

TEST(ByteBufferTest, FixedWidthAppendsNeedTheirRoom)
{
    struct Case
    {
        int held;          // bytes already in a block of 8
        bool u32Fits;
        bool u16Fits;
    };
    // Room is 8 minus held: 5 leaves 3, enough for a u16 but not a u32; 7 leaves 1 for neither; 4
    // fits both; 8 leaves none.
    const Case cases[] = {{5, false, true}, {7, false, false}, {4, true, true}, {8, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        ByteBuffer buffer;
        ASSERT_TRUE(buffer.allocate(8));
        const std::vector<unsigned char> fill = sequence(c.held);
        ASSERT_TRUE(buffer.append(fill.data(), c.held));
        std::uint32_t u32 = 0xDEADBEEF;
        std::uint16_t u16 = 0xBEEF;
        EXPECT_EQ(buffer.appendU32(&u32), c.u32Fits);
        EXPECT_EQ(buffer.length(), c.held + (c.u32Fits ? 4u : 0u));
        // A second buffer with the same fill, so the u16 check does not see a u32 that may have
        // been appended.
        ByteBuffer second;
        ASSERT_TRUE(second.allocate(8));
        ASSERT_TRUE(second.append(fill.data(), c.held));
        EXPECT_EQ(second.appendU16(&u16), c.u16Fits);
        EXPECT_EQ(second.length(), c.held + (c.u16Fits ? 2u : 0u));
    }
    ByteBuffer buffer;
    ASSERT_TRUE(buffer.allocate(8));
    // Null sources are refused even with room, and nothing is appended.
    EXPECT_FALSE(buffer.appendU32(nullptr));
    EXPECT_FALSE(buffer.appendU16(nullptr));
    EXPECT_FALSE(buffer.append(nullptr, 1));
    EXPECT_EQ(buffer.length(), 0u);
}

TEST(ByteBufferTest, AllocatingTheSameSizeReusesAndClearsTheBlock)
{
    ByteBuffer buffer;
    ASSERT_TRUE(buffer.allocate(16));
    const unsigned char* block = buffer.data();
    const std::vector<unsigned char> ten = sequence(10);
    ASSERT_TRUE(buffer.append(ten.data(), 10));
    // Allocating the same size keeps the same block pointer, sets the length back to 0 and zeroes
    // every byte.
    ASSERT_TRUE(buffer.allocate(16));
    EXPECT_EQ(buffer.data(), block);
    EXPECT_EQ(buffer.length(), 0u);
    for (unsigned i = 0; i < 16; ++i)
        EXPECT_EQ(*buffer.at(i), 0) << i;

    ASSERT_TRUE(buffer.allocate(32));
    EXPECT_EQ(buffer.capacity(), 32u);
    for (unsigned i = 0; i < 32; ++i)
        EXPECT_EQ(*buffer.at(i), 0) << i;
}

TEST(ByteBufferTest, ConsumeMovesTheCursor)
{
    ByteBuffer buffer;
    ASSERT_TRUE(buffer.allocate(30));
    const std::vector<unsigned char> bytes = sequence(30);
    ASSERT_TRUE(buffer.assign(bytes.data(), 30));
    const unsigned char* start = buffer.data();
    // The bytes are 1..30; after 24 are consumed, 6 are unread and the cursor's byte holds 25.
    // Consuming 7 then fails and leaves the cursor and length as they were.
    ASSERT_TRUE(buffer.consume(24));
    EXPECT_EQ(buffer.length(), 6u);
    EXPECT_EQ(buffer.data(), start + 24);
    EXPECT_EQ(*buffer.at(0), 25);
    EXPECT_FALSE(buffer.consume(7));
    EXPECT_EQ(buffer.length(), 6u);
    EXPECT_EQ(buffer.data(), start + 24);
    EXPECT_TRUE(buffer.consume(6));
    EXPECT_EQ(buffer.length(), 0u);
}

TEST(ByteBufferTest, BoundsCountFromTheCursor)
{
    ByteBuffer buffer;
    ASSERT_TRUE(buffer.allocate(10));
    const std::vector<unsigned char> bytes = sequence(8);
    ASSERT_TRUE(buffer.assign(bytes.data(), 8));
    ASSERT_TRUE(buffer.consume(4));   // cursor 4 bytes on, 4 unread, room 6

    // The cursor sits at block offset 4, so room is 10 - 4 = 6, at(5) is offset 9, and at(6) would
    // be offset 10.
    EXPECT_EQ(buffer.room(), 6u);
    EXPECT_NE(buffer.at(5), nullptr);
    EXPECT_EQ(buffer.at(6), nullptr);   // would lie past the block
    EXPECT_EQ(buffer.at(10), nullptr);

    // Appends go behind the unread bytes and may not pass the block's end.
    const unsigned char three[3] = {0xA1, 0xA2, 0xA3};
    // The unread bytes take offsets 4 to 7, leaving offsets 8 and 9: two bytes fit, three do not,
    // and afterwards a u16 has no room.
    EXPECT_FALSE(buffer.append(three, 3));
    EXPECT_EQ(buffer.length(), 4u);
    EXPECT_TRUE(buffer.append(three, 2));
    EXPECT_EQ(unread(buffer), (std::vector<unsigned char>{5, 6, 7, 8, 0xA1, 0xA2}));
    std::uint16_t u16 = 1;
    EXPECT_FALSE(buffer.appendU16(&u16));

    // A length set after a receive stays inside the block.
    buffer.setLength(100);
    // setLength is capped at the room from the cursor, 6 here, and it can also shorten the unread
    // bytes.
    EXPECT_EQ(buffer.length(), 6u);
    buffer.setLength(3);
    EXPECT_EQ(buffer.length(), 3u);
}

TEST(ByteBufferTest, AtReturnsAddressesInsideTheBlockOnly)
{
    ByteBuffer buffer;
    ASSERT_TRUE(buffer.allocate(12));
    EXPECT_EQ(buffer.at(0), buffer.data());
    EXPECT_EQ(buffer.at(11), buffer.data() + 11);
    EXPECT_EQ(buffer.at(12), nullptr);
    EXPECT_EQ(buffer.at(0xFFFFFFFFu), nullptr);
}

TEST(ByteBufferTest, AssignCopiesToTheStart)
{
    ByteBuffer buffer;
    ASSERT_TRUE(buffer.allocate(16));
    const std::vector<unsigned char> twenty = sequence(20);
    const std::vector<unsigned char> five = sequence(5, 0x50);
    ASSERT_TRUE(buffer.assign(five.data(), 5));
    // 20 bytes do not fit in 16, so the assign is refused and the earlier 5 bytes stay, just as
    // after the null source.
    EXPECT_FALSE(buffer.assign(twenty.data(), 20));
    EXPECT_EQ(buffer.length(), 5u);
    EXPECT_FALSE(buffer.assign(nullptr, 1));
    EXPECT_EQ(unread(buffer), five);

    // After reading, a new assign starts at the block's start again.
    ASSERT_TRUE(buffer.consume(3));
    // Assign restarts at the block's start, so all 16 bytes fit even though only 13 follow the
    // cursor.
    ASSERT_TRUE(buffer.assign(twenty.data(), 16));
    EXPECT_EQ(buffer.length(), 16u);
    EXPECT_EQ(unread(buffer), std::vector<unsigned char>(twenty.begin(), twenty.begin() + 16));
}

TEST(ByteBufferTest, AssignAndAppendFromAnotherBufferTakeItsUnreadBytes)
{
    ByteBuffer source;
    ASSERT_TRUE(source.allocate(10));
    const std::vector<unsigned char> bytes = sequence(10);
    ASSERT_TRUE(source.assign(bytes.data(), 10));
    // The source's unread bytes are now 7, 8, 9, 10, and only these are copied by the
    // buffer-to-buffer calls.
    ASSERT_TRUE(source.consume(6));

    ByteBuffer target;
    EXPECT_FALSE(target.assign(source));   // no block here
    ASSERT_TRUE(target.allocate(6));
    ASSERT_TRUE(target.assign(source));
    EXPECT_EQ(unread(target), (std::vector<unsigned char>{7, 8, 9, 10}));
    EXPECT_FALSE(target.append(source));   // 4 more do not fit in 2
    EXPECT_EQ(target.length(), 4u);

    ByteBuffer joined;
    ASSERT_TRUE(joined.allocate(8));
    ASSERT_TRUE(joined.append(source));
    ASSERT_TRUE(joined.append(target));
    EXPECT_EQ(unread(joined), (std::vector<unsigned char>{7, 8, 9, 10, 7, 8, 9, 10}));

    ByteBuffer small;
    ASSERT_TRUE(small.allocate(3));
    // Four unread bytes do not fit in a block of 3, so the assign is refused and nothing is
    // copied.
    EXPECT_FALSE(small.assign(source));
    EXPECT_EQ(small.length(), 0u);

    ByteBuffer empty;
    EXPECT_FALSE(joined.append(empty));
    EXPECT_FALSE(joined.assign(empty));

    // Appending a buffer to itself doubles its unread bytes when they fit.
    ByteBuffer self;
    ASSERT_TRUE(self.allocate(4));
    ASSERT_TRUE(self.append(bytes.data(), 2));
    // The two unread bytes in a block of 4 are copied in behind themselves.
    ASSERT_TRUE(self.append(self));
    EXPECT_EQ(unread(self), (std::vector<unsigned char>{1, 2, 1, 2}));
}

TEST(ByteBufferTest, ReleaseAndMove)
{
    ByteBuffer buffer;
    ASSERT_TRUE(buffer.allocate(4));
    const unsigned char two[2] = {1, 2};
    ASSERT_TRUE(buffer.append(two, 2));
    ByteBuffer moved(std::move(buffer));
    // The moved-from buffer holds no block; the new one has its length and capacity.
    EXPECT_FALSE(buffer.hasBlock());
    EXPECT_EQ(moved.length(), 2u);
    EXPECT_EQ(moved.capacity(), 4u);

    ByteBuffer other;
    ASSERT_TRUE(other.allocate(100));
    other = std::move(moved);   // frees its own block first
    EXPECT_EQ(other.capacity(), 4u);
    EXPECT_EQ(unread(other), (std::vector<unsigned char>{1, 2}));

    // After release there is no block, so appends fail until a new allocate.
    other.release();
    EXPECT_FALSE(other.hasBlock());
    EXPECT_EQ(other.data(), nullptr);
    EXPECT_EQ(other.length(), 0u);
    EXPECT_FALSE(other.append(two, 1));
    other.release();   // twice is harmless
    ASSERT_TRUE(other.allocate(2));
    EXPECT_TRUE(other.append(two, 2));
}
