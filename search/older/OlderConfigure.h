#pragma once
// The older protocol's configure command (type 401) and its response (type 5).
//
// Configure body, binary form (111 bytes, then the subclass's part):
//   0    108  DeviceParam: device ID (32), DeviceType, CameraId, ComId,
//             AlarmInId, AlarmOutId, IPProtoVer, ImageFormatId (u32 each),
//             three times (u32 count, 8 bytes), three u32 reserve values
//   108  1    OperatorType
//   109  2    ConfigType
// ConfigureHostNetworkCommand (ConfigType 12) adds the 292-byte host-network
// record of a DeviceNetwork, 403 body bytes in all: with both heads the
// datagram is 24 + 76 + 403 = 503 bytes.
//
// Response body (12 bytes): u32 RequestId (the type answered), u32
// SucceedFlag (0 success), u32 ErrorNo.

#include <cstdint>
#include <string>

#include "DeviceNetwork.h"
#include "OlderFraming.h"

// The parameter block that names the device to be configured.
class DeviceParam
{
public:
    static constexpr int kWireSize = 108;
    static constexpr int kIdSize = 33;
    static constexpr int kReserveSize = 8;

    DeviceParam();

    // Refuse null (false); otherwise the field is cleared and the text copied,
    // cut to 32 characters.
    bool setDeviceId(const char* id);
    const char* getDeviceId() const { return m_deviceId; }
    bool setRequestDeviceId(const char* id);
    const char* getRequestDeviceId() const { return m_requestDeviceId; }

    void setDeviceType(int v) { m_deviceType = v; }
    int getDeviceType() const { return m_deviceType; }
    void setCameraId(int v) { m_cameraId = v; }
    int getCameraId() const { return m_cameraId; }
    void setComId(int v) { m_comId = v; }
    int getComId() const { return m_comId; }
    void setAlarmInId(int v) { m_alarmInId = v; }
    int getAlarmInId() const { return m_alarmInId; }
    void setAlarmOutId(int v) { m_alarmOutId = v; }
    int getAlarmOutId() const { return m_alarmOutId; }
    void setIPProtoVer(int v) { m_ipProtoVer = v; }
    int getIPProtoVer() const { return m_ipProtoVer; }
    void setImageFormatId(int v) { m_imageFormatId = v; }
    int getImageFormatId() const { return m_imageFormatId; }

    // Reserve buffers 1 to 3: refuse null or a negative count (false); the
    // count is cut to 8, the 8 bytes cleared, the bytes copied.
    bool setReserveBuf(int which, const void* data, int count);
    const unsigned char* getReserveBuf(int which) const;
    int getReserveBufLen(int which) const;

    void setReserveValue(int which, int v);
    int getReserveValue(int which) const;

    // The 108-byte wire form (RequestDeviceId is not carried).
    bool encode(ByteBuffer& out) const;
    // Reads 108 bytes; false for null or a negative buffer count.
    bool decode(const unsigned char* data);

private:
    char m_deviceId[kIdSize];
    char m_requestDeviceId[kIdSize];
    std::int32_t m_deviceType;
    std::int32_t m_cameraId;
    std::int32_t m_comId;
    std::int32_t m_alarmInId;
    std::int32_t m_alarmOutId;
    std::int32_t m_ipProtoVer;
    std::int32_t m_imageFormatId;
    unsigned char m_reserveBuf[3][kReserveSize];
    std::int32_t m_reserveBufLen[3];
    std::int32_t m_reserveValue[3];
};

// Common part of every configure command.
class ConfigureCommand : public Command
{
public:
    static constexpr int kBinaryBodyOffset = 187;   // 76 + 108 + 1 + 2
    static constexpr std::uint8_t kBinaryFormat = 1;

    ConfigureCommand();
    ~ConfigureCommand() override;

    // The configure part alone is written and read by encodeConfigure and
    // decodeConfigure; these do nothing.
    int encode(ByteBuffer& out) override;
    int decode(ByteBuffer& in) override;

    // Appends command head and configure part to `out`, which the caller has
    // allocated: -4 when it holds no block, -2 when something does not fit.
    int encodeConfigure(ByteBuffer& out);
    // Reads the command head and the configure part at the cursor: -4 no
    // block, -401 wrong type, -402 too short (binary) or XML that does not
    // read, -404 a parameter block that does not read.
    int decodeConfigure(ByteBuffer& in);
    // Where the subclass's part starts, counted from the command head: 187
    // in the binary form, 76 + text length + 1 in the XML form (the text
    // last written or read; before either, the text the fields give).
    int configureBodyOffset();

    bool encodeDeviceParam(ByteBuffer& out) const;
    bool decodeDeviceParam(const unsigned char* data);

    void setDeviceParam(const DeviceParam& param) { m_deviceParam = param; }
    const DeviceParam& getDeviceParam() const { return m_deviceParam; }
    void setOperatorType(std::uint8_t v) { m_operatorType = v; }
    std::uint8_t getOperatorType() const { return m_operatorType; }
    void setConfigType(std::uint16_t v) { m_configType = v; }
    std::uint16_t getConfigType() const { return m_configType; }
    // 1 binary, any other value XML.
    void setBodyFormat(std::uint8_t v) { m_bodyFormat = v; }
    std::uint8_t getBodyFormat() const { return m_bodyFormat; }

    // The XML form of the configure part (element "ConfigureCommand").
    bool buildXml(std::string& text) const;
    bool parseXml(const std::string& text);

protected:
    std::int32_t m_deviceParamLength;
    std::uint8_t m_operatorType;
    std::uint16_t m_configType;
    std::uint8_t m_bodyFormat;
    DeviceParam m_deviceParam;
    // Length of the XML text last written or read; -1 before.
    int m_xmlTextLength = -1;
};

// The configure command that carries a device's network settings.
class ConfigureHostNetworkCommand : public ConfigureCommand
{
public:
    static constexpr int kHostNetworkSize = 292;
    static constexpr int kConfigTypeHostNetwork = 12;

    ConfigureHostNetworkCommand();
    ~ConfigureHostNetworkCommand() override;

    // 479 bytes in the binary form (command head, 111 configure bytes, 292
    // record bytes); -2 when something does not fit.
    int encode(ByteBuffer& out) override;
    // decodeConfigure, then -401 when ConfigType is not 12, -404 when fewer
    // than 292 record bytes follow or the record does not read.
    int decode(ByteBuffer& in) override;

    void setDeviceNetwork(const DeviceNetwork& network) { m_deviceNetwork = network; }
    const DeviceNetwork& getDeviceNetwork() const { return m_deviceNetwork; }

    bool encodeHostNetwork(ByteBuffer& out) const;
    bool decodeHostNetwork(const unsigned char* data);

private:
    DeviceNetwork m_deviceNetwork;
    std::int32_t m_hostNetworkLength;
};

// A device's answer to a command; its body holds the fields of the domain's
// Response record.
class ResponseCommand : public Command
{
public:
    static constexpr int kBodySize = 12;
    // A response datagram (after the transport head) longer than this is
    // refused.
    static constexpr std::uint32_t kMaxLength = 512;

    ResponseCommand();
    ~ResponseCommand() override;

    int encode(ByteBuffer& out) override;
    // -401 wrong type; -404 more than 512 bytes, a body length that differs
    // from the bytes behind the head, or below 12.
    int decode(ByteBuffer& in) override;

    int getRequestId() const { return m_requestId; }
    int getSucceedFlag() const { return m_succeedFlag; }
    int getErrorNo() const { return m_errorNo; }
    void setRequestId(int v) { m_requestId = v; }
    void setSucceedFlag(int v) { m_succeedFlag = v; }
    void setErrorNo(int v) { m_errorNo = v; }

private:
    std::int32_t m_minBodyLength;
    std::int32_t m_requestId;
    std::int32_t m_succeedFlag;
    std::int32_t m_errorNo;
};
