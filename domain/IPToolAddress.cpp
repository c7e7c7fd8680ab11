/*
 * Checks address texts and turns a text into an InetAddr. getInetAddr tries the IPv4 check, then
 * the IPv6 check, and only when both refuse does it ask the system resolver through
 * getIPbyHostname. The two checks are static, share the digit helpers and decimalOf in the unnamed
 * namespace, and never read the table of local addresses. A literal is stored exactly as given,
 * while a resolved name is stored as the text inet_ntop writes, with version 1 for IPv4 and 2 for
 * IPv6.
 */
#include "IPToolAddress.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "InetAddr.h"

namespace
{
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A decimal number of the whole text, or -1 when it is none (or too long).
long decimalOf(const std::string& text)
{
    // The limit of 9 digits keeps the value at or below 999999999, so the loop cannot overflow a
    // long. Empty text gives -1, the same as text with a non-digit.
    if (text.empty() || text.size() > 9)
        return -1;
    long value = 0;
    for (char c : text) {
        if (!isDigit(c))
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// A part of three digits above 255 is refused.
bool partInRange(const std::string& part)
{
    // One or two digits never pass 99. Three digits are compared as text, one place at a time, so
    // "256" fails on the third digit, "300" on the first, and "249" passes at the second.
    if (part.size() < 3)
        return true;
    if (part[0] > '2')
        return false;
    if (part[0] == '2') {
        if (part[1] > '5')
            return false;
        if (part[1] == '5' && part[2] > '5')
            return false;
    }
    return true;
}
} // namespace

bool IPTool::checkIPv4Address(const char* text)
{
    if (text == nullptr)
        return false;
    // This first pass refuses any character other than a digit, a dot or a colon, before the text
    // is split into parts.
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p != '.' && *p != ':' && !isDigit(*p))
            return false;
    }
    const std::string s(text);
    std::size_t start = 0;
    for (int index = 0; index < 4; ++index) {
        std::size_t end = s.find('.', start);
        const bool last = index == 3;
        if (last) {
            if (end != std::string::npos)
                return false;  // a fifth part
            end = s.size();
            const std::size_t colon = s.find(':', start);
            if (colon != std::string::npos) {
                // decimalOf gives -1 for an empty or non-digit port, and the range test refuses
                // it; ":0" and ":65536" fail too.
                const long port = decimalOf(s.substr(colon + 1));
                if (port < 1 || port > 65535)
                    return false;
                end = colon;
            }
        } else if (end == std::string::npos) {
            return false;  // fewer than four parts
        }
        const std::string part = s.substr(start, end - start);
        if (part.empty() || part.size() > 3)
            return false;
        if (!partInRange(part))
            return false;
        // Only the fourth part is refused at exactly "255"; "254" passes, and "255" is allowed in
        // the first three parts.
        if (last && part == "255")
            return false;
        // Moves past the dot that ended this part, so the next find starts on the next part's
        // first character.
        start = end + 1;
    }
    return true;
}

bool IPTool::checkIPv6Address(const char* text)
{
    if (text == nullptr)
        return false;
    std::string s(text);
    // rfind takes the last slash, so only the text after it is read as the prefix. "fe80::1/64"
    // checks 64 and then goes on with "fe80::1".
    const std::size_t slash = s.rfind('/');
    if (slash != std::string::npos) {
        const long prefix = decimalOf(s.substr(slash + 1));
        if (prefix < 0 || prefix > 128)
            return false;
        s.resize(slash);
    }
    // Fields are counted by colons: n colons give n + 1 fields, empty ones included. "::1" counts
    // three fields, two of them empty, and each field is limited to 4 hex digits.
    int fields = 1;
    int fieldLength = 0;
    for (char c : s) {
        if (c == ':') {
            ++fields;
            fieldLength = 0;
            continue;
        }
        if (!isHexDigit(c))
            return false;
        if (++fieldLength > 4)
            return false;
    }
    return fields <= 8;
}

bool IPTool::getInetAddr(const char* text, InetAddr& addr) const
{
    if (text == nullptr)
        return false;
    if (checkIPv4Address(text)) {
        addr.setIP(text);
        addr.setIPProtoVer(1);
        return true;
    }
    if (checkIPv6Address(text)) {
        addr.setIP(text);
        addr.setIPProtoVer(2);
        return true;
    }
    return getIPbyHostname(text, addr);
}

bool IPTool::getIPbyHostname(const char* name, InetAddr& addr) const
{
    if (name == nullptr)
        return false;
    addrinfo* results = nullptr;
    // No hints are given, so any family may come back. Only the first result is used, and a first
    // result of another family leaves ok false.
    if (getaddrinfo(name, nullptr, nullptr, &results) != 0 || results == nullptr)
        return false;
    bool ok = false;
    char buffer[INET6_ADDRSTRLEN] = {};
    if (results->ai_family == AF_INET) {
        const auto* sin = reinterpret_cast<const sockaddr_in*>(results->ai_addr);
        ok = inet_ntop(AF_INET, &sin->sin_addr, buffer, sizeof buffer) != nullptr;
        if (ok) {
            addr.setIP(buffer);
            addr.setIPProtoVer(1);
        }
    } else if (results->ai_family == AF_INET6) {
        const auto* sin6 = reinterpret_cast<const sockaddr_in6*>(results->ai_addr);
        ok = inet_ntop(AF_INET6, &sin6->sin6_addr, buffer, sizeof buffer) != nullptr;
        if (ok) {
            addr.setIP(buffer);
            addr.setIPProtoVer(2);
        }
    }
    // The list is freed on every path that follows a successful getaddrinfo, whether or not the
    // conversion worked.
    freeaddrinfo(results);
    return ok;
}
