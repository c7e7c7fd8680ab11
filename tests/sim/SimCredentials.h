#pragma once
// The simulated device's side of the credential scrambling: the library sends
// user names and passwords as base64 of the RC4-enciphered text with its
// terminating zero byte. The device reverses that with its own RC4 and base64
// (nothing shared with the library) and so checks what it was sent.

#include <string>

#include "SimWire.h"

namespace sim {

// The credential key the devices use: its characters and one zero byte make
// the RC4 key.
inline constexpr const char* kDefaultCredentialKey = "qwpzmn!%+=[]?<>:;~mNbVcXzQwErTyU##PP";

// Standard base64 (RFC 4648, "=" padding, no line breaks).
std::string base64Encode(const Bytes& data);
// Strict decoder: false on any character outside the alphabet, bad padding or
// a length that is not a multiple of four.
bool base64Decode(const std::string& text, Bytes& out);

// RC4 in place with the key's characters followed by one zero byte.
void rc4WithKey(const std::string& key, Bytes& data);

// The scrambled form of a credential; the empty text stays empty.
std::string scrambleCredential(const std::string& plain, const std::string& key = kDefaultCredentialKey);
// Reverses it. False when the text is not base64 or the deciphered bytes do
// not end in exactly one zero byte. The empty text gives the empty credential.
bool descrambleCredential(const std::string& scrambled, std::string& plain,
                          const std::string& key = kDefaultCredentialKey);

} // namespace sim
