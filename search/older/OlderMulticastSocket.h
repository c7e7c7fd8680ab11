#pragma once
// Linux multicast details of the older-protocol classes, on the raw socket
// handle of a transfer. A receiver binds the wildcard address (or the group)
// on its port, joins the group on one adapter and hears only the groups it
// joined (IP_MULTICAST_ALL / IPV6_MULTICAST_ALL off); a sender picks its
// adapter with IP_MULTICAST_IF / IPV6_MULTICAST_IF.

#include <string>

namespace older_net {

// Leaves an IPv4 group on the adapter the socket sends group traffic from
// (its IP_MULTICAST_IF); nothing is reported.
void dropIPv4Group(int fd, const char* group);

// The index of the local interface that holds the IPv6 address (a scope in
// the text, as in "fe80::1%eth0", wins); 0 when there is none.
unsigned ipv6InterfaceIndex(const std::string& localIp);

// Binds [::]:port, joins `group` on the adapter with address `localIp`,
// sends group traffic from it and hears only the joined groups. False when
// the address is not local, the bind fails or the join fails.
bool initIPv6Receiver(int fd, const char* group, unsigned short port, const std::string& localIp);

// Leaves an IPv6 group on the socket's IPV6_MULTICAST_IF; nothing is reported.
void dropIPv6Group(int fd, const char* group);

} // namespace older_net
