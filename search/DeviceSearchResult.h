#pragma once
// One device found by a search, as the range sweep reports it and as the
// tool keeps it per row of its list. A plain value: copied whole, compared
// field by field.

#include <cstdint>
#include <string>

#include "Version.h"

class DeviceSearchResult
{
public:
    DeviceSearchResult();
    DeviceSearchResult(const DeviceSearchResult& other);
    DeviceSearchResult& operator=(const DeviceSearchResult& other);
    ~DeviceSearchResult();

    // All ten fields equal; the versions compare as Version records do.
    bool operator==(const DeviceSearchResult& other) const;
    bool operator!=(const DeviceSearchResult& other) const { return !(*this == other); }

    const std::string& getDeviceId() const { return deviceId; }
    void setDeviceId(const std::string& value) { deviceId = value; }
    int32_t getDeviceType() const { return deviceType; }
    void setDeviceType(int32_t value) { deviceType = value; }
    const std::string& getDeviceIP() const { return deviceIP; }
    void setDeviceIP(const std::string& value) { deviceIP = value; }
    uint16_t getDevicePort() const { return devicePort; }
    void setDevicePort(uint16_t value) { devicePort = value; }
    uint16_t getWebPort() const { return webPort; }
    void setWebPort(uint16_t value) { webPort = value; }
    const Version& getVersion() const { return version; }
    void setVersion(const Version& value) { version = value; }
    const std::string& getReserve1() const { return reserve1; }
    void setReserve1(const std::string& value) { reserve1 = value; }
    const std::string& getReserve2() const { return reserve2; }
    void setReserve2(const std::string& value) { reserve2 = value; }
    const std::string& getReserve3() const { return reserve3; }
    void setReserve3(const std::string& value) { reserve3 = value; }
    const std::string& getProductModel() const { return productModel; }
    void setProductModel(const std::string& value) { productModel = value; }

    // The fields are public: the code that builds a result fills them directly.
    std::string deviceId;
    int32_t deviceType = 0;
    std::string deviceIP;          // dotted IPv4 text
    uint16_t devicePort = 0;       // the port the device was reached on
    uint16_t webPort = 0;          // never filled: always 0
    Version version;               // hardware, then software version text
    std::string reserve1;          // never filled: always empty
    std::string reserve2;
    std::string reserve3;
    std::string productModel;
};
