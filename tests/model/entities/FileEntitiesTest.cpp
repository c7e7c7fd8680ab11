// File playback entities: EtFileOpenReq, EtFileSeekReq, EtFileSeekTimeReq,
// EtFilePosition, EtFilePlayedPosResp, EtFileLength, EtFileFormatType,
// EtFileName, EtFileTimeLengthResp, EtTotalFrames, EtDataLength and
// EtDataLengthEx.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "DomainFactory.h"
#include "EtDataLength.h"
#include "EtDataLengthEx.h"
#include "EtFileName.h"
#include "EtFileOpenReq.h"
#include "EtFilePosition.h"
#include "EtFileSeekReq.h"
#include "EtFileSeekTimeReq.h"
#include "EtFileTimeLengthResp.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace {
// A 64-bit value, the text it travels as, and what that text reads back as.
struct FileEntityWide
{
    // The value set on each record before writing, and the value the getter must return after
    // reading the written text back.
    std::int64_t value;
    // The exact decimal text expected in the attribute. It doubles as the SCOPED_TRACE label, so a
    // failing row names itself.
    const char* text;
};

// Positions past 4 GB, past 2 GB, and the int32 limits travel as their full
// decimal value.
const FileEntityWide kFileEntityWide[] = {
    {(std::int64_t{1} << 32) + 5, "4294967301"},
    {std::int64_t{1} << 31, "2147483648"},
    {-1, "-1"},
    {INT32_MAX, "2147483647"},
    {INT32_MIN, "-2147483648"},
    {INT64_MIN, "-9223372036854775808"},
};

// A seek mode byte: the text read and the byte kept.
struct FileEntityByte
{
    const char* text;
    // The byte the getter must return for that text. Each row matches keeping the low eight bits
    // of the parsed number, with non-numeric text giving 0.
    std::uint8_t stored;
};
// Worked rows: 256 is 0x100, whose low byte is 0; -1 gives 0xFF, which is 255; 300 is 0x12C, whose
// low byte 0x2C is 44; "x" parses as no number at all and gives 0.
const FileEntityByte kFileEntityBytes[] = {{"255", 255}, {"256", 0}, {"-1", 255}, {"300", 44}, {"x", 0}};
} // namespace

// Checks the writer and reader of two separate 64-bit records against every row of
// kFileEntityWide.
TEST(FileEntities, SixtyFourBitFieldsTravelWhole)
{
    for (const FileEntityWide& c : kFileEntityWide) {
        SCOPED_TRACE(c.text);
        EtFilePosition p;
        // Values beyond the int32 range check that the field is not narrowed anywhere between the
        // setter and the attribute text.
        p.setPosition(c.value);
        EXPECT_EQ(written(p), std::string("<EtFilePosition Position=\"") + c.text + "\" />\n");
        EtFilePosition back;
        // The reader is fed the writer's own output, so this is a true round trip. ASSERT stops
        // the row before the getter check if the read fails.
        ASSERT_TRUE(readInto(written(p), back));
        EXPECT_EQ(back.getPosition(), c.value);

        EtDataLengthEx d;
        // EtDataLengthEx carries its 64-bit value in DataLength, checked with the same rows as the
        // position.
        d.setDataLength(c.value);
        EXPECT_EQ(written(d), std::string("<EtDataLengthEx DataLength=\"") + c.text + "\" />\n");
        EtDataLengthEx dataBack;
        ASSERT_TRUE(readInto(written(d), dataBack));
        EXPECT_EQ(dataBack.getDataLength(), c.value);
    }
    // The texts of the int32 range read as before; a missing value reads 0.
    runReadCases<EtFilePosition>({
        {"a 32-bit text", {}, "<FilePosition Position=\"-5\" />", true,
         [](const EtFilePosition& p) { EXPECT_EQ(p.getPosition(), -5); }},
        {"missing", [](EtFilePosition& p) { p.setPosition(7); }, "<FilePosition />", true,
         [](const EtFilePosition& p) { EXPECT_EQ(p.getPosition(), 0); }},
    });
}

// Covers byte conversion on read for three request records, byte formatting on write, the two-int
// time length, the FileName naming clash, and the factory's two data-length names.
TEST(FileEntities, EdgeCases)
{
    for (const FileEntityByte& c : kFileEntityBytes) {
        SCOPED_TRACE(c.text);
        EtFileSeekReq seek;
        // Offset is supplied so that only SeekMode varies between rows.
        ASSERT_TRUE(readInto(std::string("<FileSeekReq Offset=\"1\" SeekMode=\"") + c.text + "\" />", seek));
        EXPECT_EQ(seek.getSeekMode(), c.stored);
        EtFileSeekTimeReq seekTime;
        ASSERT_TRUE(readInto(std::string("<FileSeekTimeReq SeekMode=\"") + c.text + "\" />", seekTime));
        EXPECT_EQ(seekTime.getSeekMode(), c.stored);
        EtFileOpenReq open;
        // The same text goes into both byte attributes of the open request, so both must convert
        // the same way.
        ASSERT_TRUE(readInto(std::string("<FileOpenReq FileOpenMode=\"") + c.text + "\" FileType=\"" + c.text +
                                 "\" />",
                             open));
        EXPECT_EQ(open.getFileOpenMode(), c.stored);
        EXPECT_EQ(open.getFileType(), c.stored);
    }

    // A default request still writes all five attributes, including an empty FileName and zero
    // times.
    runWriteCases<EtFileOpenReq>({
        {"bytes as numbers, never characters", [] { return EtFileOpenReq(); },
         "<EtFileOpenReq FileName=\"\" BeginTime=\"0\" EndTime=\"0\" FileOpenMode=\"0\" FileType=\"0\" />\n"},
        {"the largest byte",
         [] {
             EtFileOpenReq r;
             r.setFileName("a.mp4");
             r.setFileOpenMode(255);
             // 65 would print as a letter if the field were streamed as a character; the expected
             // text requires the digits "65".
             r.setFileType(65);
             return r;
         },
         "<EtFileOpenReq FileName=\"a.mp4\" BeginTime=\"0\" EndTime=\"0\" FileOpenMode=\"255\" FileType=\"65\" />\n"},
    });
    runWriteCases<EtFileSeekReq>({
        {"seek mode 255",
         [] {
             EtFileSeekReq r;
             // 255 must come out as "255", which shows the seek mode is written as an unsigned
             // number, not as -1.
             r.setSeekMode(255);
             return r;
         },
         "<EtFileSeekReq Offset=\"0\" SeekMode=\"255\" />\n"},
    });
    // High and low halves are written as two separate signed ints; the low -1 is not merged into a
    // 64-bit value.
    runWriteCases<EtFileTimeLengthResp>({
        {"two ints, the low half negative",
         [] {
             EtFileTimeLengthResp r;
             r.setTimeLengthHigh32(3);
             r.setTimeLengthLow32(-1);
             return r;
         },
         "<EtFileTimeLengthResp TimeLengthHigh32=\"3\" TimeLengthLow32=\"-1\" />\n"},
    });
    // Only the low half is present, so the missing high half reads 0 while the low half keeps its
    // sign.
    runReadCases<EtFileTimeLengthResp>({
        {"each half on its own", {}, "<FileTimeLengthResp TimeLengthLow32=\"-1\" />", true,
         [](const EtFileTimeLengthResp& r) {
             EXPECT_EQ(r.getTimeLengthHigh32(), 0);
             EXPECT_EQ(r.getTimeLengthLow32(), -1);
         }},
    });

    // "FileName" is both the body element and the attribute.
    EtFileName empty;
    // The node is created with tag FileName; createDomainXmlNode then adds an attribute of the
    // same name to it.
    Node node = newNode("FileName");
    // An empty name is still written, as an empty attribute rather than being omitted.
    ASSERT_TRUE(EtFileNameXml().createDomainXmlNode(empty, node));
    EXPECT_EQ(print(node), "<FileName FileName=\"\" />\n");

    // "DataLength" and "DataLengthEx" are two records with different attributes.
    std::unique_ptr<BaseDomain> length(DomainFactory::createDomain("DataLength"));
    // ASSERT so that the type check and the static_cast below never dereference a null pointer.
    ASSERT_NE(length, nullptr);
    // "DataLength" gives type 1126 and "DataLengthEx" gives 1127 below, so the two names yield
    // distinct records.
    EXPECT_EQ(length->getDomainType(), 1126);
    // The text carries both attributes. EtDataLength reads Length, and the check below expects 12.
    ASSERT_TRUE(virtualRead<EtDataLength>("<DataLength Length=\"12\" DataLength=\"99\" />", *length));
    // The cast assumes the factory built an EtDataLength for this name; the domain type check
    // above is the only guard.
    EXPECT_EQ(static_cast<EtDataLength&>(*length).getLength(), 12);
    std::unique_ptr<BaseDomain> lengthEx(DomainFactory::createDomain("DataLengthEx"));
    ASSERT_NE(lengthEx, nullptr);
    EXPECT_EQ(lengthEx->getDomainType(), 1127);
    // Given the same two attributes, EtDataLengthEx takes DataLength, 99, instead of Length.
    ASSERT_TRUE(virtualRead<EtDataLengthEx>("<DataLengthEx Length=\"12\" DataLength=\"99\" />", *lengthEx));
    EXPECT_EQ(static_cast<EtDataLengthEx&>(*lengthEx).getDataLength(), 99);
}
