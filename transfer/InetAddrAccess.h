#pragma once
// The few InetAddr operations the socket and transfer classes use, in one
// place (source files only; headers of this folder forward-declare InetAddr).

#include <string>

#include "InetAddr.h"

namespace inetaddr
{

inline std::string ip(const InetAddr& a)
{
    return a.getIP();
}

inline int port(const InetAddr& a)
{
    return static_cast<int>(a.getPORT());
}

inline int version(const InetAddr& a)
{
    return static_cast<int>(a.getIPProtoVer());
}

inline void assign(InetAddr& a, const std::string& ipText, int portNumber, int ipVersion)
{
    a.setIP(ipText);
    a.setPORT(static_cast<unsigned short>(portNumber));
    a.setIPProtoVer(ipVersion);
}

inline InetAddr make(const std::string& ipText, int portNumber, int ipVersion)
{
    InetAddr a;
    assign(a, ipText, portNumber, ipVersion);
    return a;
}

} // namespace inetaddr
