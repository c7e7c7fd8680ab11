#pragma once
// The binary body codecs: fixed layouts of big-endian 32-bit fields and raw bytes
// for the few commands that carry a file chunk, serial-port data, a snapshot, an
// imported parameter block or a PTZ operation.
//
// Encoding takes the first record of each required type from the body list.
// Decoding never reads past the unread bytes of the input: a length field that
// claims more than arrived fails, and a failed decoding appends nothing.

#include "ICommandBodyParser.h"

// 33026, 33029: n, then n bytes of a DataBuffer.
class ParamImportReqBodyParser : public ICommandBodyParser
{
public:
    bool createCommandBody(const CommandBodyList& body, ByteBuffer& out) override;
    bool parseCommandBody(ByteBuffer& in, CommandBodyList& body) override;
};

// 15020, 47005: n, the EtFileDataPack's flag byte, the EtResult code, n data bytes.
class FileReadDataCommandBodyParser : public ICommandBodyParser
{
public:
    bool createCommandBody(const CommandBodyList& body, ByteBuffer& out) override;
    bool parseCommandBody(ByteBuffer& in, CommandBodyList& body) override;
};

// 33019: n, n bytes of the EtCOMWriteData's ComData, its first and second value.
class COMWriteDataCommandBodyParser : public ICommandBodyParser
{
public:
    bool createCommandBody(const CommandBodyList& body, ByteBuffer& out) override;
    bool parseCommandBody(ByteBuffer& in, CommandBodyList& body) override;
};

// 14006: EtResult code, CameraId, L1 and the PTZOperation text, L2 and the Name
// text, PTZId (which may be missing on receipt: it then reads as 1).
class PTZOperationBodyParser : public ICommandBodyParser
{
public:
    bool createCommandBody(const CommandBodyList& body, ByteBuffer& out) override;
    bool parseCommandBody(ByteBuffer& in, CommandBodyList& body) override;
};

// 31026, 32743, 33028, 33031: n, the EtResult code, n bytes of a DataBuffer.
class RemoteSnapshotRespBodyParser : public ICommandBodyParser
{
public:
    bool createCommandBody(const CommandBodyList& body, ByteBuffer& out) override;
    bool parseCommandBody(ByteBuffer& in, CommandBodyList& body) override;
};
