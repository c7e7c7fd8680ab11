// DataBuffer, ComData and the entity records that carry them.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "DataBuffer.h"
#include "EtCOMWriteData.h"
#include "EtFileDataPack.h"

namespace
{
// Twelve distinct bytes. The tests store prefixes and later slices of them, so each store can be
// told apart by its contents.
const unsigned char kBytes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// This empty typed fixture runs every TYPED_TEST once for DataBuffer and once for ComData.
template <class T>
class BytePayload : public testing::Test
{
};
using PayloadTypes = testing::Types<DataBuffer, ComData>;
TYPED_TEST_SUITE(BytePayload, PayloadTypes);

// Storing 4 bytes into a block that already holds 10 keeps the same pointer. Growing to 8 bytes
// after that copies the bytes as well.
TYPED_TEST(BytePayload, StoreReusesTheBlockUntilItGrows)
{
    TypeParam r;
    EXPECT_EQ(r.getLength(), 0);
    EXPECT_EQ(r.getData(), nullptr);
    ASSERT_TRUE(r.setData(kBytes, 10));
    EXPECT_EQ(r.getLength(), 10);
    EXPECT_EQ(std::memcmp(r.getData(), kBytes, 10), 0);
    const unsigned char* first = r.getData();

    const unsigned char four[] = {9, 9, 9, 9};
    ASSERT_TRUE(r.setData(four, 4));
    EXPECT_EQ(r.getLength(), 4);
    EXPECT_EQ(r.getData(), first);  // same block
    EXPECT_EQ(std::memcmp(r.getData(), four, 4), 0);

    ASSERT_TRUE(r.setData(kBytes, 8));  // 4 < 8: a new block
    EXPECT_EQ(r.getLength(), 8);
    EXPECT_EQ(std::memcmp(r.getData(), kBytes, 8), 0);
}

// A null pointer, a zero length and a negative length each return false and leave the stored 3
// bytes and their length untouched.
TYPED_TEST(BytePayload, RefusesNullAndEmptyStores)
{
    TypeParam r;
    r.setData(kBytes, 3);
    EXPECT_FALSE(r.setData(nullptr, 5));
    EXPECT_FALSE(r.setData(kBytes, 0));
    EXPECT_FALSE(r.setData(kBytes, -1));
    EXPECT_EQ(r.getLength(), 3);
    EXPECT_EQ(std::memcmp(r.getData(), kBytes, 3), 0);
}

// The copy must keep its own bytes after the source is overwritten and then destroyed.
// Self-assignment must leave the length at 6.
TYPED_TEST(BytePayload, CopiesNeverShareABlock)
{
    auto source = std::make_unique<TypeParam>();
    source->setData(kBytes, 6);
    TypeParam copy(*source);
    EXPECT_EQ(copy.getDomainType(), source->getDomainType());
    ASSERT_EQ(copy.getLength(), 6);
    EXPECT_NE(copy.getData(), source->getData());
    source->setData(kBytes + 6, 6);
    source.reset();
    EXPECT_EQ(std::memcmp(copy.getData(), kBytes, 6), 0);

    TypeParam assigned;
    assigned = copy;
    EXPECT_NE(assigned.getData(), copy.getData());
    EXPECT_EQ(std::memcmp(assigned.getData(), kBytes, 6), 0);
    assigned = assigned;
    EXPECT_EQ(assigned.getLength(), 6);
}

// Assigning an empty value leaves a DataBuffer's 5 bytes in place but empties a ComData to length
// 0 with a null pointer. Assigning a smaller ComData shrinks the length from 100 to 3.
TEST(BytePayloadAssignment, EmptySourceKeepsDataBufferButEmptiesComData)
{
    DataBuffer buffer;
    buffer.setData(kBytes, 5);
    buffer = DataBuffer();
    EXPECT_EQ(buffer.getLength(), 5);

    ComData com;
    com.setData(kBytes, 5);
    com = ComData();
    EXPECT_EQ(com.getLength(), 0);
    EXPECT_EQ(com.getData(), nullptr);

    ComData big;
    unsigned char hundred[100] = {};
    big.setData(hundred, 100);
    ComData small;
    small.setData(kBytes, 3);
    big = small;
    EXPECT_EQ(big.getLength(), 3);
    EXPECT_EQ(std::memcmp(big.getData(), kBytes, 3), 0);
}

// EtFileDataPack assignment always copies the pack flag (9), but it copies the payload only when
// the payload is non-empty, and then into a block of the target's own.
TEST(BytePayloadRecords, TypeIdsAndEntityCopies)
{
    EXPECT_EQ(DataBuffer().getDomainType(), 416);
    EXPECT_EQ(ComData().getDomainType(), 80);
    EXPECT_EQ(EtFileDataPack().getDomainType(), 1125);
    EXPECT_EQ(EtCOMWriteData().getDomainType(), 1067);

    EtFileDataPack pack;
    pack.getData().setData(kBytes, 4);
    pack.setPackFlag(2);
    EtFileDataPack target;
    target.getData().setData(kBytes + 4, 2);
    EtFileDataPack empty;
    empty.setPackFlag(9);
    target = empty;  // an empty payload leaves the target's bytes
    EXPECT_EQ(target.getData().getLength(), 2);
    EXPECT_EQ(target.getPackFlag(), 9);
    target = pack;
    EXPECT_EQ(target.getData().getLength(), 4);
    EXPECT_NE(target.getData().getData(), pack.getData().getData());

    EtCOMWriteData com;
    com.setWord1(1);
    com.setWord2(2);
    com.getData().setData(kBytes, 3);
    // The copy constructor copies the words and gives the copy its own payload block.
    EtCOMWriteData comCopy(com);
    EXPECT_EQ(comCopy.getWord2(), 2);
    EXPECT_NE(comCopy.getData().getData(), com.getData().getData());
}
} // namespace
