/*
 * Turns the records of five binary commands into their fixed layouts and back, one
 * createCommandBody and parseCommandBody pair per codec. Encoding picks the records it needs with
 * findRecord and computes the exact body size first. BodyWriter::begin allocates that size once,
 * then the fields are written in layout order. BodyWriter latches the first failed append, so a
 * single ok() at the end covers every write. Decoding walks a wire::Reader over the input and
 * checks each length field before taking its block. Each new record goes into a SafePointer as
 * soon as it is created, and it reaches the body list only after every read and setData has
 * succeeded.
 */
#include "BinaryBodyParsers.h"

#include <climits>
#include <cstring>
#include <string>

#include "ByteBuffer.h"
#include "DataBuffer.h"
#include "EtCOMWriteData.h"
#include "EtFileDataPack.h"
#include "EtPTZOperation.h"
#include "EtResult.h"
#include "WireBytes.h"

namespace {

// The first record of the list whose type id matches and that is a T.
template <class T>
T* findRecord(const CommandBodyList& body, int typeId) {
    // Null entries are skipped. The first match wins, so any later record of the same type is
    // never looked at.
    for (const SafePointer<BaseDomain>& record : body) {
        if (record.get() != nullptr && record->getDomainType() == typeId) {
            // A record whose class does not match its type id is not taken.
            if (auto* typed = dynamic_cast<T*>(record.get())) return typed;
        }
    }
    return nullptr;
}

// Builds a body of exactly `size` bytes.
class BodyWriter
{
public:
    explicit BodyWriter(ByteBuffer& out) : m_out(out) {}

    // Nothing can be written before this succeeds, because m_ok starts false and raw returns early
    // while it is false. A zero or negative size fails, and so does one above INT_MAX, since
    // allocate takes an int. Example: a 100-byte snapshot gives begin(108).
    bool begin(int64_t size) {
        m_ok = size > 0 && size <= INT_MAX && m_out.allocate(static_cast<int>(size));
        return m_ok;
    }
    // The value goes through a 4-byte scratch array so that putI32 decides the byte order, then
    // through raw like any other bytes.
    void i32(int32_t value) {
        uint8_t bytes[4];
        wire::putI32(bytes, value);
        raw(bytes, 4);
    }
    void u8(uint8_t value) { raw(&value, 1); }
    void raw(const void* bytes, int64_t count) {
        // A zero count returns before m_ok is touched. An empty data field therefore writes
        // nothing and neither sets nor clears a failure.
        if (count == 0 || !m_ok) return;
        // Once false, m_ok stays false for every later write. A negative count fails here rather
        // than reaching append.
        m_ok = count > 0 && count <= UINT32_MAX && m_out.append(bytes, static_cast<uint32_t>(count));
    }
    bool ok() const { return m_ok; }

private:
    ByteBuffer& m_out;
    bool m_ok = false;
};

// A null pointer or a length of zero or less both count as no data.
bool hasBytes(const void* data, int32_t length) { return data != nullptr && length > 0; }

wire::Reader readerOf(const ByteBuffer& in) { return wire::Reader(in.data(), in.length()); }

// The bytes of a text field: as many as its length field counts, up to the first
// zero byte among them.
std::string textOf(const uint8_t* bytes, int32_t length) {
    const auto* chars = reinterpret_cast<const char*>(bytes);
    // The text needs no terminator, because strnlen never looks past length. length is never
    // negative here, since readBlock has already rejected negative values. Zero gives an empty
    // string.
    return std::string(chars, strnlen(chars, static_cast<std::size_t>(length)));
}

// A new EtResult record carrying `code`.
SafePointer<BaseDomain> resultRecord(int32_t code) {
    auto* result = new EtResult();
    SafePointer<BaseDomain> record(result);
    result->setCode(code);
    return record;
}

}  // namespace

// ---- ParamImportReqBodyParser: n, data ------------------------------------------

bool ParamImportReqBodyParser::createCommandBody(const CommandBodyList& body, ByteBuffer& out) {
    const DataBuffer* data = findRecord<DataBuffer>(body, DataBuffer::kTypeId);
    // An empty import is refused, the same as on decoding.
    if (data == nullptr || !hasBytes(data->getData(), data->getLength())) return false;
    BodyWriter writer(out);
    // The int64_t keeps 4 plus a length near INT_MAX from overflowing before begin checks it.
    // Example: 10 bytes gives a 14-byte body.
    if (!writer.begin(4 + int64_t{data->getLength()})) return false;
    writer.i32(data->getLength());
    writer.raw(data->getData(), data->getLength());
    return writer.ok();
}

bool ParamImportReqBodyParser::parseCommandBody(ByteBuffer& in, CommandBodyList& body) {
    wire::Reader reader = readerOf(in);
    int32_t length = 0;
    const uint8_t* bytes = nullptr;
    // Zero-length data is rejected. Bytes after the block are not checked and are left unread.
    if (!reader.readI32(length) || length < 1 || !reader.readBlock(length, bytes)) return false;
    auto* data = new DataBuffer();
    SafePointer<BaseDomain> record(data);
    // If the copy fails, nothing is appended and the record is dropped with its SafePointer.
    if (!data->setData(bytes, length)) return false;
    body.push_back(std::move(record));
    return true;
}

// ---- FileReadDataCommandBodyParser: n, flag, result code, data ------------------

bool FileReadDataCommandBodyParser::createCommandBody(const CommandBodyList& body, ByteBuffer& out) {
    const EtFileDataPack* pack = findRecord<EtFileDataPack>(body, EtFileDataPack::kTypeId);
    const EtResult* result = findRecord<EtResult>(body, EtResult::kTypeId);
    // The result is required, but the data may be empty.
    if (pack == nullptr || result == nullptr) return false;
    const DataBuffer& data = pack->getData();
    // A pack without data encodes as length 0 with no data bytes.
    const int32_t length = hasBytes(data.getData(), data.getLength()) ? data.getLength() : 0;
    BodyWriter writer(out);
    // 9 is the length field (4), the flag byte (1) and the result code (4). Example: 50 data bytes
    // give 59.
    if (!writer.begin(9 + int64_t{length})) return false;
    writer.i32(length);
    writer.u8(pack->getPackFlag());
    writer.i32(result->getCode());
    writer.raw(data.getData(), length);
    return writer.ok();
}

bool FileReadDataCommandBodyParser::parseCommandBody(ByteBuffer& in, CommandBodyList& body) {
    wire::Reader reader = readerOf(in);
    int32_t length = 0;
    uint8_t flag = 0;
    int32_t code = 0;
    if (!reader.readI32(length) || !reader.readU8(flag) || !reader.readI32(code)) return false;
    const uint8_t* bytes = nullptr;
    // Zero length is accepted here, unlike in the import and snapshot bodies.
    if (!reader.readBlock(length, bytes)) return false;  // negative or beyond the payload

    auto* pack = new EtFileDataPack();
    SafePointer<BaseDomain> packRecord(pack);
    // With zero length, setData is not called and the pack keeps the data it was constructed with.
    if (length != 0 && !pack->getData().setData(bytes, length)) return false;
    pack->setPackFlag(flag);
    body.push_back(std::move(packRecord));
    // The result record always follows the pack, so the list order is pack, then result.
    body.push_back(resultRecord(code));
    return true;
}

// ---- COMWriteDataCommandBodyParser: n, data, first value, second value ---------

bool COMWriteDataCommandBodyParser::createCommandBody(const CommandBodyList& body, ByteBuffer& out) {
    const EtCOMWriteData* write = findRecord<EtCOMWriteData>(body, EtCOMWriteData::kTypeId);
    if (write == nullptr) return false;
    const ComData& data = write->getData();
    // Serial-port data must be non-empty to be sent.
    if (!hasBytes(data.getData(), data.getLength())) return false;
    BodyWriter writer(out);
    // 12 is the length field plus the two trailing 32-bit values. Example: 5 data bytes give 17.
    if (!writer.begin(12 + int64_t{data.getLength()})) return false;
    writer.i32(data.getLength());
    writer.raw(data.getData(), data.getLength());
    writer.i32(write->getWord1());
    writer.i32(write->getWord2());
    return writer.ok();
}

bool COMWriteDataCommandBodyParser::parseCommandBody(ByteBuffer& in, CommandBodyList& body) {
    wire::Reader reader = readerOf(in);
    int32_t length = 0;
    const uint8_t* bytes = nullptr;
    int32_t word1 = 0;
    int32_t word2 = 0;
    if (!reader.readI32(length) || length < 1 || !reader.readBlock(length, bytes)) return false;
    // Both values come after the data block, so they are read only once the length is known.
    if (!reader.readI32(word1) || !reader.readI32(word2)) return false;
    auto* write = new EtCOMWriteData();
    SafePointer<BaseDomain> record(write);
    if (!write->getData().setData(bytes, length)) return false;
    write->setWord1(word1);
    write->setWord2(word2);
    body.push_back(std::move(record));
    return true;
}

// ---- PTZOperationBodyParser: code, camera, L1 text, L2 text, PTZ id ------------

bool PTZOperationBodyParser::createCommandBody(const CommandBodyList& body, ByteBuffer& out) {
    const EtPTZOperation* operation = findRecord<EtPTZOperation>(body, EtPTZOperation::kTypeId);
    if (operation == nullptr) return false;
    // The result is optional. Without one, the code is written as 0 (see below).
    const EtResult* result = findRecord<EtResult>(body, EtResult::kTypeId);
    const std::string& text = operation->getPTZOperation();
    const std::string& name = operation->getName();
    // Capping each string at INT_MAX/4 (536,870,911) keeps the total under INT_MAX. Two such
    // strings plus 20 come to 1,073,741,842, which begin accepts.
    if (text.size() > INT_MAX / 4 || name.size() > INT_MAX / 4) return false;
    const auto textLength = static_cast<int32_t>(text.size());
    const auto nameLength = static_cast<int32_t>(name.size());
    BodyWriter writer(out);
    // 20 covers the five 32-bit fields: code, camera, L1, L2 and PTZ id. Example: text "UP" and
    // name "cam" give 25 bytes.
    if (!writer.begin(20 + int64_t{textLength} + nameLength)) return false;
    writer.i32(result != nullptr ? result->getCode() : 0);
    writer.i32(operation->getCameraId());
    writer.i32(textLength);
    writer.raw(text.data(), textLength);
    writer.i32(nameLength);
    writer.raw(name.data(), nameLength);
    writer.i32(operation->getPTZId());
    return writer.ok();
}

bool PTZOperationBodyParser::parseCommandBody(ByteBuffer& in, CommandBodyList& body) {
    wire::Reader reader = readerOf(in);
    int32_t code = 0;
    int32_t cameraId = 0;
    int32_t textLength = 0;
    int32_t nameLength = 0;
    const uint8_t* text = nullptr;
    const uint8_t* name = nullptr;
    if (!reader.readI32(code) || !reader.readI32(cameraId)) return false;
    // readBlock rejects a negative length or one longer than what is left. A zero length yields an
    // empty text.
    if (!reader.readI32(textLength) || !reader.readBlock(textLength, text)) return false;
    if (!reader.readI32(nameLength) || !reader.readBlock(nameLength, name)) return false;
    // The PTZ id may be missing; a partial field is malformed.
    int32_t ptzId = 1;
    // With no bytes left, ptzId keeps 1. With one to three bytes left, readI32 fails. Bytes after
    // a full PTZ id are left unread.
    if (reader.remaining() != 0 && !reader.readI32(ptzId)) return false;

    auto* operation = new EtPTZOperation();
    SafePointer<BaseDomain> operationRecord(operation);
    operation->setCameraId(cameraId);
    operation->setPTZId(ptzId);
    operation->setPTZOperation(textOf(text, textLength));
    operation->setName(textOf(name, nameLength));
    body.push_back(std::move(operationRecord));
    // The list order is operation, then result.
    body.push_back(resultRecord(code));
    return true;
}

// ---- RemoteSnapshotRespBodyParser: n, result code, data ------------------------

bool RemoteSnapshotRespBodyParser::createCommandBody(const CommandBodyList& body, ByteBuffer& out) {
    const DataBuffer* data = findRecord<DataBuffer>(body, DataBuffer::kTypeId);
    const EtResult* result = findRecord<EtResult>(body, EtResult::kTypeId);
    // The snapshot data must be non-empty, and both records are required.
    if (data == nullptr || result == nullptr || !hasBytes(data->getData(), data->getLength())) return false;
    BodyWriter writer(out);
    // 8 is the length field and the result code. Example: a 100-byte snapshot gives 108.
    if (!writer.begin(8 + int64_t{data->getLength()})) return false;
    writer.i32(data->getLength());
    writer.i32(result->getCode());
    writer.raw(data->getData(), data->getLength());
    return writer.ok();
}

bool RemoteSnapshotRespBodyParser::parseCommandBody(ByteBuffer& in, CommandBodyList& body) {
    wire::Reader reader = readerOf(in);
    int32_t length = 0;
    int32_t code = 0;
    const uint8_t* bytes = nullptr;
    if (!reader.readI32(length) || !reader.readI32(code)) return false;
    // The length is checked only after the code is read, because the code sits between the length
    // and the data on the wire.
    if (length < 1 || !reader.readBlock(length, bytes)) return false;
    auto* data = new DataBuffer();
    SafePointer<BaseDomain> dataRecord(data);
    if (!data->setData(bytes, length)) return false;
    body.push_back(std::move(dataRecord));
    body.push_back(resultRecord(code));
    return true;
}
