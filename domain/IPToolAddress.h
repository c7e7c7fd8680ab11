#pragma once
// IPTool: the address utility. It lists the local addresses of one family,
// gives the local host's address, tells IPv4 from IPv6 texts and turns an
// address text or a host name into an InetAddr.
//
// The session target (DeviceInfoEx::getConnectAddr) needs only the address
// checks and name resolution, so those are defined here in the domain library
// (IPToolAddress.cpp); the members that list local addresses are defined by
// the search library (search/IPTool.cpp). The special members are inline, so
// that a user of the domain part alone needs nothing of the search library.

class InetAddr;

class IPTool
{
public:
    static constexpr int kMaxAddresses = 30;
    // Characters of one stored address text (without its terminating zero).
    static constexpr int kAddressTextLength = 48;

    // Table filled with zero bytes, count 0.
    IPTool() = default;
    ~IPTool() = default;
    IPTool(const IPTool& other) = default;
    // Copies table and count.
    IPTool& operator=(const IPTool& other) = default;

    // The first address of the local host name, as dotted text, into `out`
    // (16 characters); false when the name or its address cannot be had.
    bool getLocalIP(int unused, char* out);
    // Fills the table with the local addresses of a family: 1 IPv4, any other
    // value IPv6 (loopback ::1 left out). At most 30 are kept, each cut to 48
    // characters. False when the address list cannot be read.
    bool enumIPList(int family);
    int getEnumIPNum() const;
    // Entry `index` into `out` (49 characters); false for an index outside
    // the table or a null `out`.
    bool getEnumIP(int index, char* out) const;

    // An IPv4 literal gives the text with version 1, an IPv6 literal version
    // 2, anything else is resolved (getIPbyHostname). The port is not
    // touched.
    bool getInetAddr(const char* text, InetAddr& addr) const;
    // The first address the system resolver gives for the name; its text and
    // version (1 IPv4, 2 IPv6). False when it does not resolve.
    bool getIPbyHostname(const char* name, InetAddr& addr) const;
    // IPv4 text: version 1; else IPv6 text: version 2; else false with the
    // version unchanged (also for null).
    bool checkIPAddress(const char* text, int& version) const;

    // The literal checks: four dotted parts
    // of 1 to 3 digits (none above 255, the last not 255) with an optional
    // ":port" of 1 to 65535; hexadecimal fields of at most 4 digits, at most
    // 8 of them, with an optional "/prefix" of at most 128.
    static bool checkIPv4Address(const char* text);
    static bool checkIPv6Address(const char* text);

    // Binary digits of a value, most significant first, without a
    // terminating zero; their number (0 for 0), or -1 for a negative value.
    static int dtob(int value, char* out);

    // Kept for callers of the exported class: they report success and
    // write nothing.
    bool getEthIP(int unused, char* out);
    bool get3GIP(int unused, char* out);
    bool getAdslIP(int unused, char* out);
    bool getIpv6Mask(int& mask);
    bool getMacAddr(char* out);

private:
    char m_addresses[kMaxAddresses][kAddressTextLength + 1] = {};
    int m_count = 0;
};
