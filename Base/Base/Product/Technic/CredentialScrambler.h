#pragma once
// Credential scrambler: user names and passwords travel to a device as the
// base64 text of their bytes (with the terminating zero byte) enciphered with
// RC4 under the credential key. The base64 coder is also offered on its own.
//
// Result codes of base64Encode / base64Decode (callers treat any non-zero
// result as failure):
//     0   success
//    -4   a null data/text or output pointer
//   -16   the output buffer is too small; `size` is set to the size needed
//   -18   (decode) a character that base64 text may not hold

#include <cstddef>
#include <string>

// The credential key: its characters followed by one zero byte make the RC4
// key. Devices decode with the same key, so it only changes for a device
// family that uses another one. The default is the standard key.
void setCredentialKey(const std::string& key);
std::string getCredentialKey();
const char* defaultCredentialKey();

// Scrambles `text` into `out` (base64 of RC4(key, text bytes + one zero byte)).
// An empty text returns true and leaves `out` untouched. False (out untouched)
// only when scrambling fails.
bool scrambleCredential(const std::string& text, std::string& out);

// Scrambles `n` bytes of `data` into `out` (capacity `outSize` bytes, a zero
// byte follows the text); `outCount` receives the number of characters.
// False for null pointers or a buffer that is too small; n == 0 writes
// nothing and sets outCount to 0.
bool scrambleBytes(const void* data, int n, char* out, int outSize, int& outCount);

// RC4 of `n` bytes of `in` into `out` (the two may be the same buffer), keyed
// with `keyLength` bytes of `key` (standard key schedule; a key shorter than
// 256 bytes repeats). False, with nothing written, for null pointers or a key
// length below 1.
bool rc4Transform(const void* key, int keyLength, const void* in, void* out, std::size_t n);

// Standard base64 (RFC 4648 alphabet, "=" padding, no line breaks) of `length`
// bytes into `out`, followed by a zero byte. `size`: in, the capacity of `out`;
// out, the number of characters written. A length of 0 or less writes nothing
// and leaves `size` as it is.
int base64Encode(const void* data, int length, char* out, int& size);

// Decodes `length` characters of base64 text into `out`. Line feeds and CR LF
// pairs are skipped. `size`: in, the capacity of `out`; out, the number of
// bytes written (no terminating zero). A trailing group of fewer than four
// characters decodes to nothing.
int base64Decode(const char* text, int length, void* out, int& size);
