#pragma once
// DeviceNetwork: the settings of one adapter of a device that speaks the older
// binary protocol, held in fixed character arrays so that it maps directly onto
// the 292-byte host-network record of the older configure command.
//
// A plain value class of the search library's public interface: no base
// class, no virtual operations, no heap memory. Every character array holds a
// zero-terminated text of at most its width less one (32 characters for the
// device ID, 48 for the others); a setter clears the whole array before it
// copies, so nothing of an earlier, longer text survives behind the new one.

#include <cstdint>

class DeviceNetwork
{
public:
    static constexpr int kDeviceIdSize = 33;   // 32 characters and the terminator
    static constexpr int kTextSize = 49;       // 48 characters and the terminator

    DeviceNetwork();
    DeviceNetwork(const DeviceNetwork& other);
    ~DeviceNetwork();
    DeviceNetwork& operator=(const DeviceNetwork& other);

    // Device IDs compare case-sensitively, the address texts ignoring letter
    // case; texts compare up to their terminator.
    bool operator==(const DeviceNetwork& other) const;
    bool operator!=(const DeviceNetwork& other) const { return !(*this == other); }

    // Every array zero, network ID, flags and ports 0, IP version and adapter
    // type 1.
    void reset();

    // Text setters refuse (false, field unchanged) a null pointer or a text
    // longer than 32 (device ID) or 48 characters.
    bool setDeviceId(const char* id);
    const char* getDeviceId() const { return m_deviceId; }

    void setNetId(int id) { m_netId = id; }
    int getNetId() const { return m_netId; }

    void setAutoGetIpFlag(bool on) { m_autoGetIp = on; }
    bool getAutoGetIpFlag() const { return m_autoGetIp; }

    bool setLocalIp(const char* ip);
    const char* getLocalIp() const { return m_localIp; }

    bool setLocalSubnetMask(const char* mask);
    const char* getLocalSubnetMask() const { return m_subnetMask; }

    bool setGateway(const char* gateway);
    const char* getGateway() const { return m_gateway; }

    void setAutoGetDNSFlag(bool on) { m_autoGetDns = on; }
    bool getAutoGetDNSFlag() const { return m_autoGetDns; }

    bool setPrimaryDNSIp(const char* ip);
    const char* getPrimaryDNSIp() const { return m_primaryDns; }

    bool setSpareDNSIp(const char* ip);
    const char* getSpareDNSIp() const { return m_spareDns; }

    void setControlPort(unsigned short port) { m_controlPort = port; }
    unsigned short getControlPort() const { return m_controlPort; }

    void setRegisterPort(unsigned short port) { m_registerPort = port; }
    unsigned short getRegisterPort() const { return m_registerPort; }

    void setHttpPort(unsigned short port) { m_httpPort = port; }
    unsigned short getHttpPort() const { return m_httpPort; }

    // 1 IPv4, 2 IPv6.
    void setIPProtoVer(int version) { m_ipProtoVer = version; }
    int getIPProtoVer() const { return m_ipProtoVer; }

    void setAdapterType(int type) { m_adapterType = type; }
    int getAdapterType() const { return m_adapterType; }

private:
    char m_deviceId[kDeviceIdSize];
    std::int32_t m_netId;
    bool m_autoGetIp;
    char m_reserved[kTextSize];   // carried by the record, cleared only by reset
    char m_localIp[kTextSize];
    char m_subnetMask[kTextSize];
    char m_gateway[kTextSize];
    bool m_autoGetDns;
    char m_primaryDns[kTextSize];
    char m_spareDns[kTextSize];
    std::uint16_t m_controlPort;
    std::uint16_t m_registerPort;
    std::uint16_t m_httpPort;
    std::int32_t m_ipProtoVer;
    std::int32_t m_adapterType;
};
