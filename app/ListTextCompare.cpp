/*
 * Orders the texts of list rows. compareTexts treats a pair as IPv4 addresses only when isIPv4Text
 * accepts both; otherwise it compares unsigned bytes and puts a shorter prefix first.
 */
#include "ListTextCompare.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <cstring>

namespace listsort {

bool isIPv4Text(const std::string& text)
{
    if (text.empty() || text.size() < 7 || text.size() > 15) {
        return false;
    }
    in_addr addr{};
    // inet_pton needs four dotted decimal parts; INADDR_NONE is the all-ones address, which is
    // rejected here.
    if (inet_pton(AF_INET, text.c_str(), &addr) != 1 || addr.s_addr == INADDR_NONE) {
        return false;
    }
    // The scan then allows only digits and dots and needs exactly three dots, each with a digit on
    // both sides.
    int dots = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            if (i == 0 || i + 1 == text.size() || text[i - 1] == '.') {
                return false;
            }
            ++dots;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return dots == 3;
}

int compareIPv4(const std::string& a, const std::string& b)
{
    int pa[4] = {0, 0, 0, 0};
    int pb[4] = {0, 0, 0, 0};
    auto split = [](const std::string& t, int (&out)[4]) {
        std::size_t start = 0;
        for (int i = 0; i < 4; ++i) {
            const std::size_t dot = t.find('.', start);
            // Each part is read with atoi; split stops early when it finds fewer dots, and the
            // later parts stay 0.
            out[i] = std::atoi(t.substr(start, dot == std::string::npos ? std::string::npos : dot - start).c_str());
            if (dot == std::string::npos) {
                break;
            }
            start = dot + 1;
        }
    };
    split(a, pa);
    split(b, pb);
    for (int i = 0; i < 4; ++i) {
        if (pa[i] != pb[i]) {
            return pa[i] - pb[i];
        }
    }
    return 0;
}

int compareTexts(const std::string& a, const std::string& b)
{
    // A mixed pair, such as an address and a host name, falls through to the byte comparison.
    if (isIPv4Text(a) && isIPv4Text(b)) {
        return compareIPv4(a, b);
    }
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    if (a.size() == b.size()) {
        return 0;
    }
    return a.size() < b.size() ? -1 : 1;
}

std::string cutBeforeMark(const std::string& title, const std::string& mark)
{
    const std::size_t at = title.find(mark);
    return at == std::string::npos ? title : title.substr(0, at);
}

} // namespace listsort
