/*
 * Tests five binary command-body codecs, each turning a list of records into a big-endian byte
 * layout through createCommandBody and back through parseCommandBody. Helpers build the records,
 * encode into a ByteBuffer that must be sized exactly, and decode from a buffer holding only the
 * given bytes. The per-codec tests pin each layout to hand-written bytes. The table tests at the
 * end check rules shared across codecs: missing or empty input fails, malformed bodies fail and
 * append nothing, result code 1 survives a round trip, the first record of each type wins, and
 * decoding appends from the cursor.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "BinaryBodyParsers.h"
#include "ProtocolTestRecords.h"
#include "ProtocolTestUtil.h"

namespace {

// An empty list skips setData and gives a DataBuffer with no data, which the encode-failure cases
// rely on. The size is cast to int for setData.
SafePointer<BaseDomain> dataBuffer(const Bytes& bytes) {
    auto* data = new DataBuffer();
    if (!bytes.empty()) data->setData(bytes.data(), static_cast<int>(bytes.size()));
    return SafePointer<BaseDomain>(data);
}

// The flag is a single byte, written between the length and the result code.
SafePointer<BaseDomain> filePack(const Bytes& bytes, uint8_t flag) {
    auto* pack = new EtFileDataPack();
    if (!bytes.empty()) pack->getData().setData(bytes.data(), static_cast<int>(bytes.size()));
    pack->setPackFlag(flag);
    return SafePointer<BaseDomain>(pack);
}

// word1 and word2 follow the data as two signed 4-byte values: 9600 becomes 00 00 25 80 and -2
// becomes FF FF FF FE.
SafePointer<BaseDomain> comWrite(const Bytes& bytes, int word1, int word2) {
    auto* write = new EtCOMWriteData();
    if (!bytes.empty()) write->getData().setData(bytes.data(), static_cast<int>(bytes.size()));
    write->setWord1(word1);
    write->setWord2(word2);
    return SafePointer<BaseDomain>(write);
}


// Returns false only when createCommandBody fails. On success it also checks that the buffer was
// allocated exactly, so an over-allocating codec fails here even if its bytes are right.
bool encode(ICommandBodyParser& codec, const CommandBodyList& body, Bytes& bytes) {
    ByteBuffer out;
    if (!codec.createCommandBody(body, out)) return false;
    EXPECT_EQ(out.capacity(), out.length());  // allocated with exactly the body's size
    bytes = bufferBytes(out);
    return true;
}

// Decodes from an exact-size buffer (so that a read past the payload is caught).
bool decode(ICommandBodyParser& codec, const Bytes& bytes, CommandBodyList& body) {
    ByteBuffer in;
    fillBuffer(in, bytes);
    // An empty input gets an explicit length of zero, so the codec sees no payload bytes at all.
    if (bytes.empty()) in.setLength(0);
    return codec.parseCommandBody(in, body);
}

// Copies getLength() bytes from getData() into Bytes for comparison. There are two overloads, one
// for DataBuffer and one for ComData.
Bytes dataOf(const DataBuffer& data) { return Bytes(data.getData(), data.getData() + data.getLength()); }
Bytes dataOf(const ComData& data) { return Bytes(data.getData(), data.getData() + data.getLength()); }

// ---- ParamImportReqBodyParser ----------------------------------------------------

TEST(ParamImportReqBody, EncodesLengthAndBytes) {
    ParamImportReqBodyParser codec;
    Bytes bytes;
    // The result record and the second DataBuffer are ignored. Only the first DataBuffer is
    // written, as length 3 followed by its three bytes.
    ASSERT_TRUE(encode(codec, {resultRecord(3), dataBuffer({0x10, 0x20, 0x30}), dataBuffer({0x99})}, bytes));
    EXPECT_EQ(bytes, (Bytes{0x00, 0x00, 0x00, 0x03, 0x10, 0x20, 0x30}));
}

TEST(ParamImportReqBody, DecodesOneDataBuffer) {
    ParamImportReqBodyParser codec;
    CommandBodyList body;
    // Length 2 followed by exactly two bytes decodes to a single DataBuffer, with no result
    // record.
    ASSERT_TRUE(decode(codec, {0x00, 0x00, 0x00, 0x02, 0xAB, 0xCD}, body));
    ASSERT_EQ(body.size(), 1u);
    ASSERT_NE(recordAs<DataBuffer>(body, 0), nullptr);
    EXPECT_EQ(dataOf(*recordAs<DataBuffer>(body, 0)), (Bytes{0xAB, 0xCD}));
}

// ---- FileReadDataCommandBodyParser -----------------------------------------------

TEST(FileReadDataBody, EncodesLengthFlagCodeAndBytes) {
    FileReadDataCommandBodyParser codec;
    Bytes bytes;
    // The layout is length (2), the flag (0x7F) as one byte, the result code (1) as four bytes,
    // then the data.
    ASSERT_TRUE(encode(codec, {resultRecord(1), filePack({'a', 'b'}, 0x7F)}, bytes));
    EXPECT_EQ(bytes, (Bytes{0x00, 0x00, 0x00, 0x02, 0x7F, 0x00, 0x00, 0x00, 0x01, 'a', 'b'}));
}

TEST(FileReadDataBody, EmptyPackEncodesToNineBytes) {
    FileReadDataCommandBodyParser codec;
    Bytes bytes;
    // An empty pack is accepted. Zero length, the flag, and -1 as FF FF FF FF give nine bytes with
    // no data. The pack comes first in the list here, so record order does not matter.
    ASSERT_TRUE(encode(codec, {filePack({}, 1), resultRecord(-1)}, bytes));
    EXPECT_EQ(bytes, (Bytes{0x00, 0x00, 0x00, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(FileReadDataBody, DecodesPackThenResult) {
    FileReadDataCommandBodyParser codec;
    CommandBodyList body;
    // Decoding always yields the pack at index 0 and the result at index 1.
    ASSERT_TRUE(decode(codec, {0x00, 0x00, 0x00, 0x03, 0x02, 0x00, 0x00, 0x00, 0x01, 'x', 'y', 'z'}, body));
    ASSERT_EQ(body.size(), 2u);
    auto* pack = recordAs<EtFileDataPack>(body, 0);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->getPackFlag(), 2);
    EXPECT_EQ(dataOf(pack->getData()), (Bytes{'x', 'y', 'z'}));
    ASSERT_NE(recordAs<EtResult>(body, 1), nullptr);
    EXPECT_EQ(recordAs<EtResult>(body, 1)->getCode(), 1);
}

TEST(FileReadDataBody, ZeroLengthDecodesToAnEmptyPack) {
    FileReadDataCommandBodyParser codec;
    CommandBodyList body;
    // Unlike the ParamImport, COM and snapshot bodies, a zero length is valid here and yields a
    // pack with no data.
    ASSERT_TRUE(decode(codec, {0x00, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00}, body));
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(recordAs<EtFileDataPack>(body, 0)->getData().getLength(), 0);
    EXPECT_EQ(recordAs<EtFileDataPack>(body, 0)->getPackFlag(), 5);
    EXPECT_EQ(recordAs<EtResult>(body, 1)->getCode(), 0);
}

// ---- COMWriteDataCommandBodyParser ------------------------------------------------

TEST(COMWriteDataBody, EncodesLengthBytesAndBothValues) {
    COMWriteDataCommandBodyParser codec;
    Bytes bytes;
    ASSERT_TRUE(encode(codec, {comWrite({0x01, 0x02, 0x03}, 9600, -2)}, bytes));
    // The bytes are length 3, the three data bytes, 9600 as 0x2580, and -2 in two's complement. No
    // result record is involved.
    EXPECT_EQ(bytes, (Bytes{0x00, 0x00, 0x00, 0x03, 0x01, 0x02, 0x03, 0x00, 0x00, 0x25, 0x80, 0xFF, 0xFF, 0xFF, 0xFE}));
}

TEST(COMWriteDataBody, DecodesOneRecord) {
    COMWriteDataCommandBodyParser codec;
    CommandBodyList body;
    // The 13 bytes are length 1, one data byte, then the two values 2 and 3.
    ASSERT_TRUE(decode(codec, {0x00, 0x00, 0x00, 0x01, 0x55, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03}, body));
    ASSERT_EQ(body.size(), 1u);
    auto* write = recordAs<EtCOMWriteData>(body, 0);
    ASSERT_NE(write, nullptr);
    EXPECT_EQ(dataOf(write->getData()), Bytes{0x55});
    EXPECT_EQ(write->getWord1(), 2);
    EXPECT_EQ(write->getWord2(), 3);
}

// ---- PTZOperationBodyParser -------------------------------------------------------

TEST(PTZOperationBody, EncodesAllFields) {
    PTZOperationBodyParser codec;
    Bytes bytes;
    // The bytes show ptzOperation's first two arguments becoming CameraId 2 and PTZId 7. Each text
    // is preceded by its 4-byte length.
    ASSERT_TRUE(encode(codec, {resultRecord(1), ptzOperation(2, 7, "Up", "Cam")}, bytes));
    EXPECT_EQ(bytes, (Bytes{0x00, 0x00, 0x00, 0x01,            // result code
                            0x00, 0x00, 0x00, 0x02,            // CameraId
                            0x00, 0x00, 0x00, 0x02, 'U', 'p',  // L1, PTZOperation
                            0x00, 0x00, 0x00, 0x03, 'C', 'a', 'm',
                            0x00, 0x00, 0x00, 0x07}));  // PTZId
}

TEST(PTZOperationBody, WithoutResultAndTextsEncodesCodeZeroAndLengthsOnly) {
    PTZOperationBodyParser codec;
    Bytes bytes;
    // With no result record the code field is written as 0. The empty texts leave only their zero
    // lengths, giving 20 bytes.
    ASSERT_TRUE(encode(codec, {ptzOperation(1, 1, "", "")}, bytes));
    EXPECT_EQ(bytes, (Bytes{0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

TEST(PTZOperationBody, DecodesWithAndWithoutPTZId) {
    const Bytes withoutId = {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x04,
                             'L',  'e',  'f',  't',  0x00, 0x00, 0x00, 0x01, 'n'};
    struct Case {
        Bytes bytes;
        int ptzId;
    };
    // The first case ends after the second text, and the second case appends a 4-byte PTZId. An
    // absent id decodes as 1, so the id is optional on input.
    for (const Case& c : {Case{withoutId, 1}, Case{concat(withoutId, {0x00, 0x00, 0x00, 0x07}), 7}}) {
        PTZOperationBodyParser codec;
        CommandBodyList body;
        ASSERT_TRUE(decode(codec, c.bytes, body));
        ASSERT_EQ(body.size(), 2u);
        auto* ptz = recordAs<EtPTZOperation>(body, 0);
        ASSERT_NE(ptz, nullptr);
        EXPECT_EQ(ptz->getCameraId(), 4);
        EXPECT_EQ(ptz->getPTZOperation(), "Left");
        EXPECT_EQ(ptz->getName(), "n");
        EXPECT_EQ(ptz->getPTZId(), c.ptzId);
        EXPECT_EQ(recordAs<EtResult>(body, 1)->getCode(), 1);
    }
}

TEST(PTZOperationBody, TextsEndAtTheirFirstZeroByte) {
    PTZOperationBodyParser codec;
    CommandBodyList body;
    // L1 is 3 but the bytes are 'a', 0, 'b', so only "a" is kept. L2 is 0, which gives an empty
    // name. The body ends without a PTZId.
    ASSERT_TRUE(decode(codec, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 3, 'a', 0x00, 'b', 0, 0, 0, 0}, body));
    EXPECT_EQ(recordAs<EtPTZOperation>(body, 0)->getPTZOperation(), "a");
    EXPECT_EQ(recordAs<EtPTZOperation>(body, 0)->getName(), "");
}

// ---- RemoteSnapshotRespBodyParser -------------------------------------------------

TEST(RemoteSnapshotRespBody, EncodesLengthCodeAndBytes) {
    RemoteSnapshotRespBodyParser codec;
    Bytes bytes;
    // The result code sits between the length and the data, not after the data.
    ASSERT_TRUE(encode(codec, {dataBuffer({0xFF, 0xD8}), resultRecord(1)}, bytes));
    EXPECT_EQ(bytes, (Bytes{0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0xFF, 0xD8}));
}

TEST(RemoteSnapshotRespBody, DecodesDataThenResult) {
    RemoteSnapshotRespBodyParser codec;
    CommandBodyList body;
    // FF FF FF F6 is read as the signed code -10.
    ASSERT_TRUE(decode(codec, {0x00, 0x00, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xF6, 0x42}, body));
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(dataOf(*recordAs<DataBuffer>(body, 0)), Bytes{0x42});
    EXPECT_EQ(recordAs<EtResult>(body, 1)->getCode(), -10);
}

// ---- shared rules, as tables ------------------------------------------------------

struct CodecCase {
    const char* name;
    std::function<std::unique_ptr<ICommandBodyParser>()> make;
};

// The Case tables below select codecs by position, so order here matters: 0 is ParamImport and 4
// is RemoteSnapshot.
const CodecCase kCodecs[] = {
    {"ParamImport", [] { return std::make_unique<ParamImportReqBodyParser>(); }},
    {"FileReadData", [] { return std::make_unique<FileReadDataCommandBodyParser>(); }},
    {"COMWriteData", [] { return std::make_unique<COMWriteDataCommandBodyParser>(); }},
    {"PTZOperation", [] { return std::make_unique<PTZOperationBodyParser>(); }},
    {"RemoteSnapshot", [] { return std::make_unique<RemoteSnapshotRespBodyParser>(); }},
};

TEST(BinaryBodies, EncodingFailsWithoutTheRequiredRecordsOrData) {
    struct Case {
        const char* what;
        int codec;  // index into kCodecs
        CommandBodyList body;
    };
    // The cases cover a missing record, a record with no data, and a record of the wrong class.
    // AnyTypeRecord(416) carries a matching id but must not be taken for ParamImport's DataBuffer.
    const Case cases[] = {
        {"import: nothing", 0, {resultRecord(0)}},
        {"import: empty data", 0, {dataBuffer({})}},
        {"file: no result", 1, {filePack({1}, 0)}},
        {"file: no pack", 1, {resultRecord(0)}},
        {"com: nothing", 2, {dataBuffer({1})}},
        {"com: empty data", 2, {comWrite({}, 1, 2)}},
        {"ptz: no operation", 3, {resultRecord(0)}},
        {"snapshot: no result", 4, {dataBuffer({1})}},
        {"snapshot: no data", 4, {resultRecord(0)}},
        {"snapshot: empty data", 4, {dataBuffer({}), resultRecord(0)}},
        // A record whose type id matches but whose class does not is not taken.
        {"import: impostor", 0, {SafePointer<BaseDomain>(new AnyTypeRecord(416))}},
    };
    for (const Case& c : cases) {
        auto codec = kCodecs[c.codec].make();
        ByteBuffer out;
        // A fresh codec per case keeps one case from affecting the next.
        EXPECT_FALSE(codec->createCommandBody(c.body, out)) << c.what;
    }
}

TEST(BinaryBodies, DecodingMalformedBodiesFailsAndAppendsNothing) {
    struct Case {
        const char* what;
        int codec;
        Bytes bytes;
    };
    // Example: "import: huge n" claims 0x7FFFFFFF bytes with only one present. "ptz: 1 byte of
    // PTZId" leaves a partial id after complete texts, and unlike an absent id this fails.
    const Case cases[] = {
        {"import: empty", 0, {}},
        {"import: 3 bytes", 0, {0, 0, 0}},
        {"import: n = 0", 0, {0, 0, 0, 0}},
        {"import: n < 0", 0, {0xFF, 0xFF, 0xFF, 0xFF, 1}},
        {"import: n beyond payload", 0, {0, 0, 0, 3, 1, 2}},
        {"import: huge n", 0, {0x7F, 0xFF, 0xFF, 0xFF, 1}},
        {"file: 8 bytes", 1, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"file: n < 0", 1, {0xFF, 0xFF, 0xFF, 0xFE, 0, 0, 0, 0, 0, 1, 2}},
        {"file: n beyond payload", 1, {0, 0, 0, 4, 0, 0, 0, 0, 0, 1, 2, 3}},
        {"com: n = 0", 2, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 2}},
        {"com: values missing", 2, {0, 0, 0, 1, 9, 0, 0, 0, 1, 0, 0, 0}},
        {"com: n beyond payload", 2, {0, 0, 0, 9, 9, 0, 0, 0, 1, 0, 0, 0, 2}},
        {"ptz: 11 bytes", 3, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
        {"ptz: L1 beyond payload", 3, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 5, 'a', 0, 0, 0, 0}},
        {"ptz: L1 < 0", 3, {0, 0, 0, 0, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}},
        {"ptz: L2 missing", 3, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
        {"ptz: L2 beyond payload", 3, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 'a'}},
        {"ptz: 1 byte of PTZId", 3, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 7}},
        {"ptz: 3 bytes of PTZId", 3, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}},
        {"snapshot: n = 0", 4, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"snapshot: 7 bytes", 4, {0, 0, 0, 1, 0, 0, 0}},
        {"snapshot: n beyond payload", 4, {0, 0, 0, 2, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        auto codec = kCodecs[c.codec].make();
        CommandBodyList body;
        EXPECT_FALSE(decode(*codec, c.bytes, body)) << c.what;
        // A failed decode must leave the list untouched, so no partly built record may be appended
        // before the error is found.
        EXPECT_TRUE(body.empty()) << c.what;
    }
}

TEST(BinaryBodies, ResultCodeOneIsWrittenAndReadBackByEveryCodecThatCarriesIt) {
    struct Case {
        int codec;
        CommandBodyList body;
        std::size_t codeOffset;
        std::size_t resultIndex;
    };
    // codeOffset is where the code's four bytes start in each layout: after length and flag (5)
    // for file data, first (0) for PTZ, and after the length (4) for snapshots. resultIndex is the
    // result's position after decoding.
    const Case cases[] = {
        {1, {filePack({7}, 0), resultRecord(1)}, 5, 1},
        {3, {ptzOperation(1, 1, "a", "b"), resultRecord(1)}, 0, 1},
        {4, {dataBuffer({7}), resultRecord(1)}, 4, 1},
    };
    for (const Case& c : cases) {
        auto codec = kCodecs[c.codec].make();
        Bytes bytes;
        ASSERT_TRUE(encode(*codec, c.body, bytes)) << kCodecs[c.codec].name;
        EXPECT_EQ(Bytes(bytes.begin() + c.codeOffset, bytes.begin() + c.codeOffset + 4), (Bytes{0, 0, 0, 1}));
        CommandBodyList decoded;
        ASSERT_TRUE(decode(*codec, bytes, decoded)) << kCodecs[c.codec].name;
        ASSERT_NE(recordAs<EtResult>(decoded, c.resultIndex), nullptr);
        EXPECT_EQ(recordAs<EtResult>(decoded, c.resultIndex)->getCode(), 1);
    }
}

TEST(BinaryBodies, EncodingTakesTheFirstRecordOfEachType) {
    RemoteSnapshotRespBodyParser codec;
    Bytes bytes;
    // Of the two results and two DataBuffers, only the first of each (code 5, data {1}) is
    // written, giving nine bytes.
    ASSERT_TRUE(encode(codec, {resultRecord(5), dataBuffer({1}), resultRecord(6), dataBuffer({2, 2})}, bytes));
    EXPECT_EQ(bytes, (Bytes{0, 0, 0, 1, 0, 0, 0, 5, 1}));
}

TEST(BinaryBodies, DecodingReadsFromTheCursorAndAppends) {
    ParamImportReqBodyParser codec;
    ByteBuffer in;
    fillBuffer(in, {0xEE, 0xEE, 0x00, 0x00, 0x00, 0x01, 0x33});
    // Skipping the two 0xEE bytes first shows that the codec reads from the current position, not
    // from the buffer's start.
    ASSERT_TRUE(in.consume(2));
    // The list already holds one record, so the decoded DataBuffer must be appended at index 1
    // rather than replacing it.
    CommandBodyList body = {resultRecord(0)};
    ASSERT_TRUE(codec.parseCommandBody(in, body));
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(dataOf(*recordAs<DataBuffer>(body, 1)), Bytes{0x33});
}

}  // namespace
