#pragma once
// Helpers for the protocol's trace lines.

#include <string>
#include <string_view>
#include <typeinfo>

// True when a trace message of this level would be printed (so that costly
// trace arguments are built only then).
bool traceLevelOn(int level);

// A copy of a message body fit for a trace: the values of attributes that carry
// credentials or tokens (names containing "password", "passwd", "pwd", "user",
// "session", "key", "token" or "secret", in any letter case, and the whole names
// "PuPW" and "DDNSAccounts") are replaced by "***". Inside "AlarmPushParam"
// elements "ChannelID" is masked as well: there it is an app's push token
// (elsewhere a channel number).
// Everything else, text that is not XML included, is kept as it is.
std::string maskSecretAttributes(std::string_view body);

// The readable form of a type name as std::type_info gives it.
std::string demangledTypeName(const char* mangled);

// The class name of an object, for trace lines ("SDKNormalXmlBodyParser").
template <typename T>
std::string traceClassName(const T& object) {
    return demangledTypeName(typeid(object).name());
}
