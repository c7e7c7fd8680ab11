// DetectionAreaV2: a mapper of its own, as the bitmap travels as base64 text.
//
// Written: "WidthCellNumber", "HighCellNumber", "DataLength", then "Data"
// only when a bitmap is held (an empty one as an empty text).
// Read: the cell numbers only when present; "DataLength" (0 when missing)
// bounds the bitmap that "Data" may carry: its decoded size, estimated from
// the text as six bits per character, "=" included, may exceed DataLength by
// at most 1024 bytes. The stored length is the decoded one. An empty or
// missing "Data" keeps the bitmap; with DataLength 0 "Data" is not decoded and
// the bitmap becomes empty (a record holding none keeps none). A text that is
// not base64, a decoded size over the bound or a negative DataLength fail the
// read with the bitmap unchanged. The decode buffer is sized from the text.

#include "DetectionAreaV2.h"

#include <tinyxml.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "CredentialScrambler.h"
#include "RecordImpl.h"

KV_RECORD_CLASS_IMPL(DetectionAreaV2, KV_DetectionAreaV2_FIELDS)
KV_RECORD_MAPPER_GLUE(DetectionAreaV2)

int32_t DetectionAreaV2::getDataLength() const noexcept
{
    return m_Data ? static_cast<int32_t>(m_Data->size()) : 0;
}

int DetectionAreaV2::setData(const void* bytes, int32_t length)
{
    if (bytes == nullptr || length < 0)
        return -4;
    if (length == 0 && !m_Data)
        return 0;
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    m_Data.emplace(first, first + length);
    return 0;
}

namespace
{
constexpr std::int64_t kDecodeSlack = 1024;

bool writeBitmap(const std::vector<std::uint8_t>& bitmap, TiXmlElement& element)
{
    if (bitmap.empty()) {
        kv::rec::xml::setProperty(element, "Data", "");
        return true;
    }
    const std::int64_t capacity = 4 * ((static_cast<std::int64_t>(bitmap.size()) + 2) / 3) + 1;
    if (bitmap.size() > static_cast<std::size_t>(INT_MAX) || capacity > INT_MAX)
        return false;
    std::string text(static_cast<std::size_t>(capacity), '\0');
    int size = static_cast<int>(capacity);
    if (base64Encode(bitmap.data(), static_cast<int>(bitmap.size()), text.data(), size) != 0)
        return false;
    text.resize(static_cast<std::size_t>(size));
    kv::rec::xml::setProperty(element, "Data", text);
    return true;
}

// Decodes `text` into `out`, refusing a decoded size over `limit` before
// anything is allocated.
bool decodeBitmap(const char* text, std::int64_t limit, std::vector<std::uint8_t>& out)
{
    const std::size_t length = std::strlen(text);
    if (length > static_cast<std::size_t>(INT_MAX))
        return false;
    // With no room the coder checks the text and reports the size it needs
    // (it needs none for a text without base64 characters).
    std::uint8_t probe = 0;
    int needed = 0;
    const int check = base64Decode(text, static_cast<int>(length), &probe, needed);
    if (check == 0) {
        out.clear();
        return true;
    }
    if (check != -16 || needed > limit)
        return false;
    out.assign(static_cast<std::size_t>(needed), 0);
    int size = needed;
    if (base64Decode(text, static_cast<int>(length), out.data(), size) != 0)
        return false;
    out.resize(static_cast<std::size_t>(size));
    return true;
}
} // namespace

bool DetectionAreaV2Xml::writeElement(const DetectionAreaV2& record, TiXmlElement& element)
{
    using kv::rec::xml::setProperty;
    setProperty(element, "WidthCellNumber", record.getWidthCellNumber());
    setProperty(element, "HighCellNumber", record.getHighCellNumber());
    setProperty(element, "DataLength", record.getDataLength());
    if (!record.getData())
        return true;
    return writeBitmap(*record.getData(), element);
}

bool DetectionAreaV2Xml::readElement(const TiXmlElement& element, DetectionAreaV2& record)
{
    using kv::rec::xml::getProperty;
    int value = 0;
    if (getProperty(element, "WidthCellNumber", value))
        record.setWidthCellNumber(value);
    if (getProperty(element, "HighCellNumber", value))
        record.setHighCellNumber(value);
    int dataLength = 0;
    (void)getProperty(element, "DataLength", dataLength);
    if (dataLength < 0)
        return false;
    const char* text = element.Attribute("Data");
    if (text == nullptr || *text == '\0')
        return true;
    if (dataLength == 0) {
        (void)record.setData(text, 0);
        return true;
    }
    std::vector<std::uint8_t> bitmap;
    if (!decodeBitmap(text, static_cast<std::int64_t>(dataLength) + kDecodeSlack, bitmap))
        return false;
    static const std::uint8_t kNone = 0;
    (void)record.setData(bitmap.empty() ? &kNone : bitmap.data(), static_cast<int32_t>(bitmap.size()));
    return true;
}

bool DetectionAreaV2Xml::writeListElement(const std::vector<DetectionAreaV2>& records,
                                          TiXmlElement& element, const char* itemTag)
{
    return kv::rec::writeListOf(records, element,
                                itemTag != nullptr ? itemTag : DetectionAreaV2::kClassName);
}

bool DetectionAreaV2Xml::readListElement(const TiXmlElement& element,
                                         std::vector<DetectionAreaV2>& records)
{
    return kv::rec::readListOf(element, records);
}
