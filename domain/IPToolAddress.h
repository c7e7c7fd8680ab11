#pragma once
// Address texts to endpoints: the part of the address utility that the
// session target needs (DeviceInfoEx::getConnectAddr). The full utility with
// the local address lists belongs to the device search.

class InetAddr;

class IPTool
{
public:
    IPTool() = default;
    ~IPTool() = default;

    // An IPv4 literal (checkIPv4Address) becomes the IP text with version 1,
    // an IPv6 literal (checkIPv6Address) with version 2; any other text is
    // resolved by the system resolver and its first address is stored with
    // the version of its family. Only the IP text and the version of `addr`
    // are written, and only on success; a null text or an unresolvable name
    // gives false.
    bool getInetAddr(const char* text, InetAddr& addr) const;

    // Dotted IPv4 text of four parts of 1 to 3 digits, each at most 255 and
    // the last below 255; the last part may carry ":port" (1 to 65535).
    static bool checkIPv4Address(const char* text);
    // Hexadecimal fields of at most 4 digits between colons, at most 8 of
    // them, with an optional "/prefix" of at most 128.
    static bool checkIPv6Address(const char* text);
};
