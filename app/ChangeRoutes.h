#pragma once
// The decisions behind the network change and read routes that need no
// dialog: which route a device takes, the adapter change of the session
// route, and the web address a double click opens.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class HostNetwork;

namespace routes {

// The ways a device's network settings are changed.
enum class ChangeRoute {
    SetNetworkMulticast,   // command 32506 over multicast, then the session route on failure
    OlderConfigure,        // the older protocol's configure command, then the session route
    Session,               // a TCP session only: read the adapter list, change, write back
};

// The device type that is changed over the session route only.
inline constexpr int kSessionOnlyDeviceType = 5;

// False (the older protocol) exactly when the text is longer than two
// characters, starts with v, V, t or T and its second character is 1 or 2.
bool isCurrentProtocolVersion(const std::string& softwareVersion);

// The first route Motify tries for a device of this type and software version.
ChangeRoute chooseChangeRoute(int deviceType, const std::string& softwareVersion);

// The form values that the session route writes into the matching adapter.
struct FormNetwork {
    bool fixedAddress = true;   // radio "use the following IP address" checked
    std::string deviceIP;
    std::string subnetMask;
    std::string gateway;
    std::string primaryDNS;
    std::string spareDNS;
};

// Result of changeMatchingAdapter when no adapter has the device's address.
inline constexpr int kErrNoMatchingAdapter = -16;

// The first adapter whose address is `ip` (exact text) takes the form's values
// (DHCP off when the fixed address is chosen); its NetId, WorkingType and
// IPProtoVer stay. 0, or kErrNoMatchingAdapter with the list unchanged.
int changeMatchingAdapter(const std::string& ip, std::vector<HostNetwork>& adapters, const FormNetwork& form);

// "http://" and the address (IPv6 in brackets), with ":port" when the web port
// is neither 0 nor 80; nothing when the address is not a literal IPv4 or IPv6
// address.
std::optional<std::string> deviceWebUrl(const std::string& address, std::uint16_t webPort);

// The messages of the session route's failure (each followed by a line feed).
inline constexpr const char* kMsgWrongCredentials =
    "For Getting subnet mask and gateway,the device need to fill in the correct user name and password\n";
inline constexpr const char* kMsgSameGateway =
    "For Getting subnet mask and gateway,the device need to work in the same gateway.\n";
// The device's answers to a login it refuses on the session route: -502 (it
// could not use the request), -507 (wrong user name), -508 (wrong password).
inline constexpr int kErrWrongCredentials = -502;
inline constexpr int kErrWrongUserName = -507;
inline constexpr int kErrWrongPassword = -508;

// True for the codes after which the session route asks for other
// credentials (the credentials message instead of the gateway one).
bool isCredentialsRefusal(int code);

} // namespace routes
