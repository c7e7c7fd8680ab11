// DetectionAreaV2: a cell grid with a detection bitmap carried as base64.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DetectionAreaV2.h"
#include "DomainFactory.h"
#include "DomainVectorContainer.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace {
using Bytes = std::vector<std::uint8_t>;

// Builds a 4 by 3 record that holds `bytes` as its bitmap, so the read cases can see whether a
// read replaced, emptied or kept it.
DetectionAreaV2 holding(const Bytes& bytes)
{
    DetectionAreaV2 r;
    r.setWidthCellNumber(4);
    r.setHighCellNumber(3);
    // An empty bitmap is what a held one becomes when emptied.
    const std::uint8_t one = 1;
    // Storing one byte first makes the record hold a bitmap, so a zero-length second call empties
    // it instead of leaving it absent, as Bitmap shows with setData(bytes, 0).
    EXPECT_EQ(r.setData(&one, 1), 0);
    // With an empty vector the address of `one` is passed with length 0, since an empty vector's
    // data() may be null.
    EXPECT_EQ(r.setData(bytes.empty() ? &one : bytes.data(), static_cast<int32_t>(bytes.size())), 0);
    return r;
}

// "Data" of `length` base64 characters ("A", then "=" for the last `padding`).
std::string dataText(std::size_t length, std::size_t padding = 0)
{
    // For example, dataText(1380, 2) is 1378 "A" followed by "==". That is a 1380-character text
    // that decodes to 1033 bytes.
    return std::string(length - padding, 'A') + std::string(padding, '=');
}

std::string detectionElement(int dataLength, const std::string& data)
{
    // Only DataLength and Data are given, so a read leaves the width and height cell numbers as
    // they were.
    return "<DetectionAreaV2 DataLength=\"" + std::to_string(dataLength) + "\" Data=\"" + data + "\" />";
}
} // namespace

TEST(DetectionAreaV2, Bitmap)
{
    DetectionAreaV2 r;
    EXPECT_FALSE(r.getData().has_value());
    EXPECT_EQ(r.getDataLength(), 0);
    const std::uint8_t bytes[] = {1, 2, 3};
    // A null pointer or a negative length is refused with -4 and leaves the record without a
    // bitmap.
    EXPECT_EQ(r.setData(nullptr, 3), -4);
    EXPECT_EQ(r.setData(bytes, -1), -4);
    EXPECT_FALSE(r.getData().has_value());
    EXPECT_EQ(r.setData(bytes, 0), 0);  // none stays none
    EXPECT_FALSE(r.getData().has_value());
    EXPECT_EQ(r.setData(bytes, 3), 0);
    EXPECT_EQ(r.getData(), Bytes({1, 2, 3}));
    EXPECT_EQ(r.getDataLength(), 3);
    EXPECT_EQ(r.setData(bytes, 0), 0);  // a held bitmap becomes empty
    ASSERT_TRUE(r.getData().has_value());
    EXPECT_TRUE(r.getData()->empty());
    // Storing again replaces both the bytes and the length: here {2, 3} and length 2.
    EXPECT_EQ(r.setData(bytes + 1, 2), 0);
    EXPECT_EQ(r.getData(), Bytes({2, 3}));

    // Copies duplicate the bitmap; a copy of a record without one drops the
    // target's.
    DetectionAreaV2 copy(r);
    // Changing the source after the copy leaves the copy at {2, 3}, so the copy owns its own
    // bytes.
    r.setData(bytes, 1);
    EXPECT_EQ(copy.getData(), Bytes({2, 3}));
    EXPECT_EQ(copy.getDomainType(), 96);
    // Assigning a default record resets the bitmap to none and the length and cell numbers to 0.
    copy = DetectionAreaV2();
    EXPECT_FALSE(copy.getData().has_value());
    EXPECT_EQ(copy.getDataLength(), 0);
    EXPECT_EQ(copy.getWidthCellNumber(), 0);
}

TEST(DetectionAreaV2, EdgeCases)
{
    // DataLength appears in each written case, but Data appears only when the record holds a
    // bitmap. The four bytes ff 00 0f f0 fill two base64 groups, the last ending in "==".
    runWriteCases<DetectionAreaV2>({
        {"no bitmap: no Data", [] {
             DetectionAreaV2 r;
             r.setWidthCellNumber(22);
             r.setHighCellNumber(18);
             return r;
         },
         "<DetectionAreaV2 WidthCellNumber=\"22\" HighCellNumber=\"18\" DataLength=\"0\" />\n"},
        {"an empty bitmap: an empty Data", [] { return holding({}); },
         "<DetectionAreaV2 WidthCellNumber=\"4\" HighCellNumber=\"3\" DataLength=\"0\" Data=\"\" />\n"},
        {"standard base64 with padding", [] { return holding({0xff, 0x00, 0x0f, 0xf0}); },
         "<DetectionAreaV2 WidthCellNumber=\"4\" HighCellNumber=\"3\" DataLength=\"4\" Data=\"/wAP8A==\" />\n"},
    });

    const Bytes twelve(12, 0x55);
    // Each read case starts from a 4 by 3 record holding twelve 0x55 bytes, so "unchanged" can
    // tell a refused read from a partial one.
    const auto held = [&twelve](DetectionAreaV2& r) { r = holding(twelve); };
    const auto unchanged = [&twelve](const DetectionAreaV2& r) {
        EXPECT_EQ(r.getData(), twelve);
        EXPECT_EQ(r.getWidthCellNumber(), 4);
    };
    // DataLength 10 bounds the decoded size. 1376 characters decode to 1376 / 4 * 3 = 1032 bytes
    // and pass, while 1380 give 1035 and fail. 1380 with two "=" fail too, because the estimate
    // 1380 / 4 * 3 = 1035 still counts the padding although only 1033 bytes would decode. A failed
    // read leaves the bitmap and width as held.
    runReadCases<DetectionAreaV2>({
        {"no Data: the bitmap and missing cell numbers kept", held, "<D HighCellNumber=\"9\" />", true,
         [&twelve](const DetectionAreaV2& r) {
             EXPECT_EQ(r.getData(), twelve);
             EXPECT_EQ(r.getWidthCellNumber(), 4);
             EXPECT_EQ(r.getHighCellNumber(), 9);
         }},
        {"the stored length is the decoded one", held, detectionElement(100, "AQI="), true,
         [](const DetectionAreaV2& r) {
             EXPECT_EQ(r.getData(), Bytes({1, 2}));
             EXPECT_EQ(r.getDataLength(), 2);
         }},
        {"DataLength 0: nothing decoded, the bitmap emptied", held, detectionElement(0, "AQI="), true,
         [](const DetectionAreaV2& r) {
             ASSERT_TRUE(r.getData().has_value());
             EXPECT_TRUE(r.getData()->empty());
         }},
        {"DataLength missing: likewise", held, "<D Data=\"AQI=\" />", true,
         [](const DetectionAreaV2& r) { EXPECT_EQ(r.getData(), Bytes()); }},
        {"DataLength 0 on a record without a bitmap: still none", nullptr, detectionElement(0, "AQI="), true,
         [](const DetectionAreaV2& r) { EXPECT_FALSE(r.getData().has_value()); }},
        {"not base64: false, unchanged", held, detectionElement(4, "AQ!="), false, unchanged},
        {"data after padding: false", held, detectionElement(4, "AQ==AQ=="), false, unchanged},
        {"a negative DataLength: false", held, detectionElement(-1, "AQI="), false, unchanged},
        {"1376 characters fit DataLength 10 (1032 bytes)", held, detectionElement(10, dataText(1376)), true,
         [](const DetectionAreaV2& r) { EXPECT_EQ(r.getDataLength(), 1032); }},
        {"1380 characters do not (1035 bytes)", held, detectionElement(10, dataText(1380)), false, unchanged},
        {"the estimate counts padding (1033 bytes decoded)", held, detectionElement(10, dataText(1380, 2)), false, unchanged},
        {"the largest DataLength cannot overflow the bound", held, detectionElement(2147483647, "AQI="), true,
         [](const DetectionAreaV2& r) { EXPECT_EQ(r.getData(), Bytes({1, 2})); }},
    });

    // A record without a bitmap is written without Data and read back so.
    DetectionAreaV2 none;
    none.setWidthCellNumber(1);
    DetectionAreaV2 back;
    // Written without Data, the record reads back with no bitmap rather than an empty one.
    ASSERT_TRUE(readInto(written(none), back));
    EXPECT_FALSE(back.getData().has_value());
    EXPECT_EQ(back.getWidthCellNumber(), 1);
    // Fresh record, DataLength 0 with a Data text: written back without Data.
    DetectionAreaV2 fresh;
    // DataLength 0 on a fresh record skips the Data text, so no bitmap is held and the write omits
    // Data.
    ASSERT_TRUE(readInto(detectionElement(0, "AQI="), fresh));
    EXPECT_EQ(written(fresh), "<DetectionAreaV2 WidthCellNumber=\"0\" HighCellNumber=\"0\" DataLength=\"0\" />\n");
}

TEST(DetectionAreaV2, ByNameAndLists)
{
    // The factory builds the record from its element name; type 96 matches the one Bitmap checks.
    std::unique_ptr<BaseDomain> made(DomainFactory::createDomain("DetectionAreaV2"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getDomainType(), 96);

    DomainVectorContainer<DetectionAreaV2> list;
    // One item with a bitmap and one without, to show both forms inside a list.
    list.domainList() = {holding({7}), DetectionAreaV2()};
    Node node = newNode("DetectionAreaV2List");
    ASSERT_TRUE(virtualWrite<DetectionAreaV2>(list, node));
    const std::string text = print(node);
    EXPECT_EQ(text, "<DetectionAreaV2List>\n"
                    "\t<DetectionAreaV2 WidthCellNumber=\"4\" HighCellNumber=\"3\" DataLength=\"1\" Data=\"Bw==\" />\n"
                    "\t<DetectionAreaV2 WidthCellNumber=\"0\" HighCellNumber=\"0\" DataLength=\"0\" />\n"
                    "</DetectionAreaV2List>\n");
    DomainVectorContainer<DetectionAreaV2> again;
    // The five preset items are dropped: the read replaces the list with the two items of the
    // text.
    again.domainList().resize(5);
    ASSERT_TRUE(virtualRead<DetectionAreaV2>(text, again));
    ASSERT_EQ(again.domainList().size(), 2u);
    EXPECT_EQ(again.domainList()[0].getData(), Bytes({7}));
    EXPECT_FALSE(again.domainList()[1].getData().has_value());

    // A failing item leaves the container as it was.
    EXPECT_FALSE(virtualRead<DetectionAreaV2>("<L><A /><B DataLength=\"1\" Data=\"*\" /></L>", again));
    EXPECT_EQ(again.domainList().size(), 2u);
}
