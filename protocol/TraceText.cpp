#include "TraceText.h"

#include <cxxabi.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <memory>

#include "LogPrint.h"

bool traceLevelOn(int level) { return traceEnabled() && traceThreshold() >= level; }

namespace {

bool isNameChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) != 0 || c == '_' || c == '-' || c == ':' || c == '.' || u >= 0x80;
}

bool isSecretName(std::string_view name) {
    static constexpr std::array<std::string_view, 8> kParts = {"password", "passwd", "pwd",   "user",
                                                               "session",  "key",    "token", "secret"};
    // Credentials whose names hold none of the parts above, matched whole.
    static constexpr std::string_view kWholeNames[] = {
        "pupw",          // a device's password on an outside platform
        "ddnsaccounts",  // the account at a DDNS provider
    };
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::string_view part : kParts) {
        if (lower.find(part) != std::string::npos) return true;
    }
    for (std::string_view whole : kWholeNames) {
        if (lower == whole) return true;
    }
    return false;
}

// Attributes that are secret only inside one element: "ChannelID" of an app
// registered for alarm push is its push token (elsewhere it is a channel
// number).
bool isSecretIn(std::string_view element, std::string_view name) {
    struct Scoped {
        std::string_view element;
        std::string_view name;
    };
    static constexpr std::array<Scoped, 1> kScoped = {{{"AlarmPushParam", "ChannelID"}}};
    for (const Scoped& s : kScoped) {
        if (s.element == element && s.name == name) return true;
    }
    return false;
}

// The name of the element whose tag opens at `open` ("<name"), or empty.
std::string_view elementNameAt(std::string_view text, std::size_t open) {
    std::size_t end = open + 1;
    while (end < text.size() && isNameChar(text[end])) ++end;
    return text.substr(open + 1, end - open - 1);
}

// The attribute name in front of a quote at `quote` ("name = "), or empty.
std::string_view attributeNameBefore(std::string_view text, std::size_t quote) {
    std::size_t i = quote;
    while (i > 0 && std::isspace(static_cast<unsigned char>(text[i - 1])) != 0) --i;
    if (i == 0 || text[i - 1] != '=') return {};
    --i;
    while (i > 0 && std::isspace(static_cast<unsigned char>(text[i - 1])) != 0) --i;
    const std::size_t end = i;
    while (i > 0 && isNameChar(text[i - 1])) --i;
    return text.substr(i, end - i);
}

}  // namespace

std::string maskSecretAttributes(std::string_view body) {
    static constexpr std::string_view kMask = "***";
    std::string out;
    out.reserve(body.size());
    bool inTag = false;
    std::string_view element;
    std::size_t i = 0;
    while (i < body.size()) {
        const char c = body[i];
        if (!inTag) {
            if (c == '<') {
                inTag = true;
                element = elementNameAt(body, i);
            }
            out.push_back(c);
            ++i;
            continue;
        }
        if (c == '>') {
            inTag = false;
            out.push_back(c);
            ++i;
            continue;
        }
        if (c != '"' && c != '\'') {
            out.push_back(c);
            ++i;
            continue;
        }
        // A quoted value: [i] is the opening quote.
        std::size_t close = body.find(c, i + 1);
        const bool closed = close != std::string_view::npos;
        if (!closed) close = body.size();
        out.push_back(c);
        const std::string_view name = attributeNameBefore(body, i);
        if (isSecretName(name) || isSecretIn(element, name)) {
            out.append(kMask);
        } else {
            out.append(body.substr(i + 1, close - i - 1));
        }
        if (closed) out.push_back(c);
        i = closed ? close + 1 : close;
    }
    return out;
}

std::string demangledTypeName(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    if (status == 0 && name) return name.get();
    return mangled;
}
