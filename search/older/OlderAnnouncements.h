#pragma once
// The older protocol's announcements, multicast by older devices to
// 234.5.6.7 port 30003:
//
//   BroadcastCommand       type 16  fixed 210-byte body: identity, versions,
//                                   ports, IP
//   DeviceBaseInfoCommand  type 20  XML text, element "DeviceBaseInfo"
//   MulticastCommand       type 23  XML text, element "DeviceInfo": identity
//                                   and the whole network configuration
//
// An XML body is the text followed by one zero byte (counted in the body
// length); a body without that byte decodes as well.
//
// Type-16 body:
//   0 ID(32)  32 ManufacturerId(32)  64 u32 DeviceType  68 ManufacturerName(32)
//   100 u32 1, u32 1, u32 1   112 HardWareInfo(16)  128 SoftWareInfo(16)
//   144 u32 1, u32 1, u32 1   156 u16 control port  158 u16 register port
//   160 u16 HTTP port         162 IP(48)

#include <cstdint>
#include <memory>
#include <string>

#include "CameraDevice.h"
#include "DeviceBaseInfo.h"
#include "DeviceSummaryInfo.h"
#include "Version.h"
#include "DeviceNetwork.h"
#include "OlderFraming.h"

class TiXmlDocument;
class TiXmlElement;

// ---------------------------------------------------------------------------
// Type 16

class BroadcastCommand : public Command
{
public:
    static constexpr int kBodySize = 210;

    BroadcastCommand();
    ~BroadcastCommand() override;

    int encode(ByteBuffer& out) override;
    // -401 wrong type; -404 a body length that differs from the bytes behind
    // the head, or below 210 (a longer body decodes: only 210 bytes are read).
    int decode(ByteBuffer& in) override;

    // Appends the 210 body bytes; false when `out` holds less than 210 bytes
    // of capacity or an append fails.
    bool encodeBody(ByteBuffer& out) const;
    // Reads 210 body bytes; false for null.
    bool decodeBody(const unsigned char* body);

    DeviceNetwork& deviceNetwork() { return m_deviceNetwork; }
    const DeviceNetwork& deviceNetwork() const { return m_deviceNetwork; }
    DeviceSummaryInfo& summaryInfo() { return m_summaryInfo; }
    const DeviceSummaryInfo& summaryInfo() const { return m_summaryInfo; }

private:
    std::int32_t m_minBodyLength;
    DeviceNetwork m_deviceNetwork;
    DeviceSummaryInfo m_summaryInfo;
    std::int32_t m_bodyCapacity;
};

// ---------------------------------------------------------------------------
// XML documents of the announcement bodies (TinyXML)

// Builds and reads the "Version" element of a DeviceBaseInfo.
class VersionXmlDoc
{
public:
    void setRecord(const Version& version) { m_version = version; }
    const Version& record() const { return m_version; }
    // A new element "Version" with "HardwareVer" and "SoftwareVer".
    TiXmlElement buildElement() const;
    // Reads both attributes (empty text when absent).
    void readElement(const TiXmlElement& element);

private:
    Version m_version;
};

class DeviceBaseInfoXmlDoc
{
public:
    DeviceBaseInfoXmlDoc();
    ~DeviceBaseInfoXmlDoc();

    void setRecord(const DeviceBaseInfo& info) { m_record = info; }
    const DeviceBaseInfo& record() const { return m_record; }
    // Element "DeviceBaseInfo" with its attributes, a "Version" child and an
    // empty "CameraDevcieList", printed with a tab as indent.
    bool toXml();
    // Parses the text; false when it does not parse or its first
    // "DeviceBaseInfo" node is missing or not an element.
    bool fromXml();
    const std::string& getXmlText() const { return m_xmlText; }
    void setXmlText(const std::string& text) { m_xmlText = text; }

private:
    DeviceBaseInfo m_record;
    std::string m_xmlText;
    std::unique_ptr<TiXmlDocument> m_document;
    const TiXmlElement* m_element = nullptr;
};

// The fixed-field device record of a type-23 announcement.
class MulticastDeviceInfo
{
public:
    MulticastDeviceInfo();

    // Refused (false, unchanged) when null or longer than 32 characters.
    bool setDeviceID(const char* text);
    void setDeviceType(int type) { m_deviceType = type; }
    // Cut to their width less one; false only for null.
    bool setManufacturerName(const char* text);
    bool setProductModel(const char* text);
    bool setMACAddress(const char* text);
    bool setBarCode(const char* text);
    bool setHardwareVer(const char* text);
    bool setSoftwareVer(const char* text);
    // Refused when null or longer than 48 characters.
    bool setDeviceIP(const char* text);
    bool setSubnetMask(const char* text);
    bool setGateway(const char* text);
    bool setPreferredDNSIP(const char* text);
    void setControlPort(std::uint16_t port) { m_controlPort = port; }

    const char* getDeviceID() const { return m_deviceID; }
    int getDeviceType() const { return m_deviceType; }
    const char* getManufacturerName() const { return m_manufacturerName; }
    const char* getProductModel() const { return m_productModel; }
    const char* getMACAddress() const { return m_macAddress; }
    const char* getBarCode() const { return m_barCode; }
    const char* getHardwareVer() const { return m_hardwareVer; }
    const char* getSoftwareVer() const { return m_softwareVer; }
    const char* getDeviceIP() const { return m_deviceIP; }
    const char* getSubnetMask() const { return m_subnetMask; }
    const char* getGateway() const { return m_gateway; }
    const char* getPreferredDNSIP() const { return m_preferredDNSIP; }
    std::uint16_t getControlPort() const { return m_controlPort; }

protected:
    char m_deviceID[33];
    std::int32_t m_deviceType;
    char m_manufacturerName[33];
    char m_productModel[33];
    char m_macAddress[21];
    char m_barCode[17];
    char m_hardwareVer[49];
    char m_softwareVer[49];
    char m_deviceIP[49];
    char m_subnetMask[49];
    char m_gateway[49];
    char m_preferredDNSIP[49];
    std::uint16_t m_controlPort;
};

class MulticastDeviceInfoXmlDoc : public MulticastDeviceInfo
{
public:
    MulticastDeviceInfoXmlDoc();
    ~MulticastDeviceInfoXmlDoc();

    // Element "DeviceInfo" with the thirteen attributes, tab indent.
    bool toXml();
    // Parses the text; each attribute that is present is taken, texts cut to
    // their field; absent ones leave their field. False when the text does
    // not parse or its first "DeviceInfo" node is missing or not an element.
    bool fromXml();
    const std::string& getXmlText() const { return m_xmlText; }
    void setXmlText(const std::string& text) { m_xmlText = text; }

private:
    std::string m_xmlText;
    std::unique_ptr<TiXmlDocument> m_document;
    const TiXmlElement* m_element = nullptr;
};

// Has only its constructor: no operation of the system uses it.
class CameraDeviceXmlDoc
{
public:
    CameraDeviceXmlDoc();
    ~CameraDeviceXmlDoc();

private:
    CameraDevice m_record;
    std::string m_xmlText;
    std::unique_ptr<TiXmlDocument> m_document;
    const TiXmlElement* m_element = nullptr;
};

// ---------------------------------------------------------------------------
// Type 20

class DeviceBaseInfoCommand : public Command
{
public:
    DeviceBaseInfoCommand();
    ~DeviceBaseInfoCommand() override;

    int encode(ByteBuffer& out) override;
    // -401 wrong type; -404 a body length that differs from the bytes behind
    // the head, or XML that does not read.
    int decode(ByteBuffer& in) override;

    DeviceBaseInfo& baseInfo() { return m_baseInfo; }
    const DeviceBaseInfo& baseInfo() const { return m_baseInfo; }

private:
    DeviceBaseInfo m_baseInfo;
};

// ---------------------------------------------------------------------------
// Type 23

class MulticastCommand : public Command
{
public:
    MulticastCommand();
    ~MulticastCommand() override;

    int encode(ByteBuffer& out) override;
    int decode(ByteBuffer& in) override;

    // The thirteen fields (filled by decode; set here to encode).
    const MulticastDeviceInfo& info() const { return m_info; }
    MulticastDeviceInfo& info() { return m_info; }

private:
    MulticastDeviceInfo m_info;
};
