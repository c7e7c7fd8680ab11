/*
 * Turns credentials into the text a device expects. scrambleCredential adds the zero byte and
 * sizes the output. scrambleBytes takes a copy of the shared key, enciphers with rc4Transform and
 * base64-encodes the result. The key is one process-wide string behind a mutex and is read as a
 * copy by each scramble, so setCredentialKey affects only later calls. Buffers that hold key or
 * cipher bytes are wiped before they are freed.
 */
#include "CredentialScrambler.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string.h>  // explicit_bzero
#include <vector>

namespace {

// The initial value of the shared key and what defaultCredentialKey returns. setCredentialKey
// replaces only the shared copy, never this array.
const char kDefaultCredentialKey[] = "qwpzmn!%+=[]?<>:;~mNbVcXzQwErTyU##PP";

// Function-local statics are constructed on first use, so the mutex and key exist whenever any
// function here runs.
std::mutex& keyMutex()
{
    static std::mutex m;
    return m;
}

std::string& keyText()
{
    static std::string key = kDefaultCredentialKey;
    return key;
}

// The index is the 6-bit value: 0..25 upper case, 26..51 lower case, 52..61 digits, 62 '+', 63
// '/'. base64Value is its inverse.
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Value of a base64 character, or -1 for any other byte.
int base64Value(unsigned char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Scoped buffer that is wiped before it is freed (it may hold cipher state).
struct WipedBuffer
{
    // The vector starts zero-filled, which scrambleBytes relies on for the key's terminating zero
    // byte.
    explicit WipedBuffer(std::size_t n) : bytes(n, 0) {}
    ~WipedBuffer()
    {
        // explicit_bzero is used so the wipe of memory about to be freed is not dropped as a dead
        // store.
        if (!bytes.empty()) explicit_bzero(bytes.data(), bytes.size());
    }
    std::vector<unsigned char> bytes;
};

} // namespace

void setCredentialKey(const std::string& key)
{
    std::lock_guard<std::mutex> lock(keyMutex());
    keyText() = key;
}

std::string getCredentialKey()
{
    std::lock_guard<std::mutex> lock(keyMutex());
    // The copy is taken under the lock, so a concurrent setCredentialKey cannot change the text a
    // scramble is using.
    return keyText();
}

const char* defaultCredentialKey()
{
    return kDefaultCredentialKey;
}

bool rc4Transform(const void* key, int keyLength, const void* in, void* out, std::size_t n)
{
    // A key length below 1 is refused because the schedule indexes the key modulo its length.
    if (key == nullptr || in == nullptr || out == nullptr || keyLength < 1) return false;
    const auto* k = static_cast<const unsigned char*>(key);
    const auto* src = static_cast<const unsigned char*>(in);
    auto* dst = static_cast<unsigned char*>(out);

    unsigned char s[256];
    for (int i = 0; i < 256; ++i) s[i] = static_cast<unsigned char>(i);
    unsigned j = 0;
    // Key schedule: each of the 256 slots is swapped with one chosen by the running sum of state
    // and key bytes, and the key repeats through i % keyLength.
    for (int i = 0; i < 256; ++i) {
        j = (j + s[i] + k[i % keyLength]) & 0xFF;
        const unsigned char t = s[i];
        s[i] = s[j];
        s[j] = t;
    }
    unsigned a = 0;
    unsigned b = 0;
    for (std::size_t idx = 0; idx < n; ++idx) {
        a = (a + 1) & 0xFF;
        b = (b + s[a]) & 0xFF;
        const unsigned char t = s[a];
        s[a] = s[b];
        s[b] = t;
        // src[idx] is read before dst[idx] is stored, so in and out may be the same buffer.
        dst[idx] = static_cast<unsigned char>(src[idx] ^ s[(s[a] + s[b]) & 0xFF]);
    }
    explicit_bzero(s, sizeof s);
    return true;
}

int base64Encode(const void* data, int length, char* out, int& size)
{
    if (data == nullptr || out == nullptr) return -4;
    if (length <= 0) return 0;

    // Four characters per started group of three bytes, plus the zero byte. Example: length 5
    // gives 4 * ((5 + 2) / 3) + 1 = 9. The sum is computed in 64 bits, and the size reported back
    // is clamped to INT_MAX.
    const std::int64_t needed = 4 * ((static_cast<std::int64_t>(length) + 2) / 3) + 1;
    if (size < needed) {
        size = needed > INT_MAX ? INT_MAX : static_cast<int>(needed);
        return -16;
    }

    const auto* in = static_cast<const unsigned char*>(data);
    char* p = out;
    int i = 0;
    for (; i + 3 <= length; i += 3) {
        const unsigned v = (unsigned(in[i]) << 16) | (unsigned(in[i + 1]) << 8) | in[i + 2];
        *p++ = kAlphabet[(v >> 18) & 0x3F];
        *p++ = kAlphabet[(v >> 12) & 0x3F];
        *p++ = kAlphabet[(v >> 6) & 0x3F];
        *p++ = kAlphabet[v & 0x3F];
    }
    // One or two leftover bytes are zero-padded to 24 bits. Example: byte 0x41 becomes 0x410000,
    // which gives indexes 16 and 16 ("QQ"), then "==".
    const int rest = length - i;
    if (rest == 1) {
        const unsigned v = unsigned(in[i]) << 16;
        *p++ = kAlphabet[(v >> 18) & 0x3F];
        *p++ = kAlphabet[(v >> 12) & 0x3F];
        *p++ = '=';
        *p++ = '=';
    } else if (rest == 2) {
        const unsigned v = (unsigned(in[i]) << 16) | (unsigned(in[i + 1]) << 8);
        *p++ = kAlphabet[(v >> 18) & 0x3F];
        *p++ = kAlphabet[(v >> 12) & 0x3F];
        *p++ = kAlphabet[(v >> 6) & 0x3F];
        *p++ = '=';
    }
    *p = '\0';
    // The count excludes the zero byte, so it is 4 per group: 8 for the 5-byte example.
    size = static_cast<int>(p - out);
    return 0;
}

int base64Decode(const char* text, int length, void* out, int& size)
{
    if (text == nullptr || out == nullptr) return -4;
    if (length <= 0) return 0;

    const auto* in = reinterpret_cast<const unsigned char*>(text);
    // A lone '\n' is skipped. For CR LF the '\r' is skipped here and the '\n' on its own turn. A
    // lone '\r' is not skipped and is then rejected as invalid.
    auto skipped = [&](int i) {
        return in[i] == '\n' || (in[i] == '\r' && i + 1 < length && in[i + 1] == '\n');
    };

    // Check pass: count the characters that take part and reject bad ones.
    std::int64_t counted = 0;
    int padding = 0;
    for (int i = 0; i < length; ++i) {
        if (skipped(i)) continue;
        const unsigned char c = in[i];
        // Up to two '=' are accepted, and any base64 character after one is refused, so padding
        // can only close the text.
        if (c == '=') {
            if (++padding > 2) return -18;
        } else if (c > 127 || base64Value(c) < 0) {
            return -18;
        } else if (padding > 0) {
            return -18;
        }
        ++counted;
    }
    if (counted == 0) return 0;

    // The bits of the counted characters, rounded up to whole bytes. Because '=' is counted, this
    // can exceed what is written: "QQ==" counts 4, asks for (24 + 7) / 8 = 3 bytes and yields 1.
    const std::int64_t needed = (6 * counted + 7) / 8;
    if (size < needed) {
        size = static_cast<int>(needed);
        return -16;
    }

    auto* dst = static_cast<unsigned char*>(out);
    int written = 0;
    unsigned char group[4];
    int inGroup = 0;
    for (int i = 0; i < length; ++i) {
        if (skipped(i)) continue;
        group[inGroup++] = in[i];
        // Only complete groups of four are decoded. Characters left over at the end are dropped.
        if (inGroup < 4) continue;
        inGroup = 0;
        // '=' may only end the text, so a group is "xxxx", "xxx=" or "xx==".
        const unsigned v0 = base64Value(group[0]);
        const unsigned v1 = base64Value(group[1]);
        // The first byte takes 6 bits from the first character and the top 2 from the second. Each
        // later byte joins the next value the same way.
        dst[written++] = static_cast<unsigned char>((v0 << 2) | (v1 >> 4));
        if (group[2] == '=') break;
        const unsigned v2 = base64Value(group[2]);
        dst[written++] = static_cast<unsigned char>(((v1 & 0x0F) << 4) | (v2 >> 2));
        if (group[3] == '=') break;
        const unsigned v3 = base64Value(group[3]);
        dst[written++] = static_cast<unsigned char>(((v2 & 0x03) << 6) | v3);
    }
    size = written;
    return 0;
}

bool scrambleBytes(const void* data, int n, char* out, int outSize, int& outCount)
{
    if (data == nullptr || out == nullptr || n < 0) return false;
    if (n == 0) {
        outCount = 0;
        return true;
    }

    // A local copy, so the key lock is not held while enciphering.
    std::string key = getCredentialKey();
    // The key text and its terminating zero byte make the RC4 key.
    WipedBuffer keyBytes(key.size() + 1);
    std::memcpy(keyBytes.bytes.data(), key.data(), key.size());
    // The local string's copy of the key is cleared at once. keyBytes is wiped by its destructor
    // on every return path.
    explicit_bzero(key.data(), key.size());

    WipedBuffer cipher(static_cast<std::size_t>(n));
    if (!rc4Transform(keyBytes.bytes.data(), static_cast<int>(keyBytes.bytes.size()), data,
                      cipher.bytes.data(), cipher.bytes.size()))
        return false;

    int size = outSize;
    // base64Encode needs 4 * ceil(n / 3) + 1 bytes of outSize. With less it returns -16, and this
    // returns false with outCount unchanged.
    if (base64Encode(cipher.bytes.data(), n, out, size) != 0) return false;
    outCount = size;
    return true;
}

bool scrambleCredential(const std::string& text, std::string& out)
{
    const std::size_t length = text.size();
    // An empty text leaves out as it was and still reports success.
    if (length == 0) return true;
    // Keeps 2 * length + 6 and length + 1 within int for the casts below.
    if (length >= static_cast<std::size_t>(INT_MAX / 2 - 8)) return false;

    // The text with its terminating zero byte; the base64 form of L + 1 bytes
    // always fits in 2L + 6 bytes.
    WipedBuffer work(2 * length + 6);
    int count = 0;
    if (!scrambleBytes(text.c_str(), static_cast<int>(length + 1), reinterpret_cast<char*>(work.bytes.data()),
                       static_cast<int>(work.bytes.size()), count))
        return false;
    // count excludes the encoder's zero byte, so out receives only the base64 characters.
    out.assign(reinterpret_cast<const char*>(work.bytes.data()), static_cast<std::size_t>(count));
    return true;
}
