/*
 * Gives the simulated device its own base64 and RC4 so it can undo the library's credential
 * scrambling. scrambleCredential appends a zero byte, enciphers with rc4WithKey and encodes with
 * base64Encode, and descrambleCredential runs the same steps in reverse. RC4 is its own inverse,
 * so one rc4WithKey serves both directions when both sides use the same key.
 */
#include "SimCredentials.h"

#include <array>

namespace sim {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps a base64 character to its 6-bit value, e.g. 'a' gives 26 and '9' gives 61; -1 marks any
// other character, '=' included.
int alphabetIndex(char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

} // namespace

std::string base64Encode(const Bytes& data)
{
    std::string out;
    std::size_t i = 0;
    // Each full group of three bytes becomes four characters: bytes 0x4D 0x61 0x6E form v =
    // 0x4D616E, whose 6-bit groups 19, 22, 5, 46 give "TWFu".
    for (; i + 3 <= data.size(); i += 3) {
        const unsigned v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    // One leftover byte yields two characters and "==", two yield three characters and "="; the
    // missing low bits are zero, and empty input gives empty text.
    const std::size_t rest = data.size() - i;
    if (rest == 1) {
        const unsigned v = data[i] << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        const unsigned v = (data[i] << 16) | (data[i + 1] << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

bool base64Decode(const std::string& text, Bytes& out)
{
    out.clear();
    if (text.size() % 4 != 0)
        return false;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        // '=' is taken as padding only in the third or fourth place of the final quartet; anywhere
        // else it fails alphabetIndex and the decode returns false.
        const bool last = i + 4 == text.size();
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + static_cast<std::size_t>(k)];
            if (c == '=' && last && k >= 2) {
                v[k] = 0;
                ++pad;
                continue;
            }
            if (pad > 0)
                return false;   // an alphabet character after "="
            v[k] = alphabetIndex(c);
            if (v[k] < 0)
                return false;
        }
        // Padding places count as zero and pad decides how many of the three bytes are real:
        // "TQ==" has pad 2 and yields only 0x4D.
        const unsigned bits = (unsigned(v[0]) << 18) | (unsigned(v[1]) << 12) | (unsigned(v[2]) << 6) | unsigned(v[3]);
        out.push_back(static_cast<std::uint8_t>(bits >> 16));
        if (pad < 2)
            out.push_back(static_cast<std::uint8_t>(bits >> 8));
        if (pad < 1)
            out.push_back(static_cast<std::uint8_t>(bits));
    }
    return true;
}

void rc4WithKey(const std::string& key, Bytes& data)
{
    // The key's characters and its terminating zero byte.
    const std::size_t keyLength = key.size() + 1;
    std::array<std::uint8_t, 256> s{};
    for (int i = 0; i < 256; ++i)
        s[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    std::uint8_t j = 0;
    // Key scheduling shuffles the identity permutation with the key bytes cycled with period
    // keyLength, where position key.size() supplies the zero byte; a 3-character key cycles k0 k1
    // k2 0.
    for (std::size_t i = 0; i < 256; ++i) {
        const std::size_t k = i % keyLength;
        const std::uint8_t keyByte = k < key.size() ? static_cast<std::uint8_t>(key[k]) : 0;
        j = static_cast<std::uint8_t>(j + s[i] + keyByte);
        std::swap(s[i], s[j]);
    }
    std::uint8_t a = 0;
    std::uint8_t b = 0;
    // Each data byte is XORed with the next keystream byte; s is local, so every call starts the
    // stream afresh and a second call with the same key restores the data.
    for (auto& byte : data) {
        a = static_cast<std::uint8_t>(a + 1);
        b = static_cast<std::uint8_t>(b + s[a]);
        std::swap(s[a], s[b]);
        byte ^= s[static_cast<std::uint8_t>(s[a] + s[b])];
    }
}

std::string scrambleCredential(const std::string& plain, const std::string& key)
{
    // An empty credential stays empty text rather than becoming the scrambled form of a lone zero
    // byte.
    if (plain.empty())
        return {};
    Bytes data(plain.begin(), plain.end());
    data.push_back(0);
    rc4WithKey(key, data);
    return base64Encode(data);
}

bool descrambleCredential(const std::string& scrambled, std::string& plain, const std::string& key)
{
    if (scrambled.empty()) {
        plain.clear();
        return true;
    }
    Bytes data;
    if (!base64Decode(scrambled, data) || data.empty())
        return false;
    rc4WithKey(key, data);
    // The deciphered bytes must end in zero and hold no other zero; plain is left untouched on
    // every false return.
    if (data.back() != 0)
        return false;
    for (std::size_t i = 0; i + 1 < data.size(); ++i)
        if (data[i] == 0)
            return false;
    plain.assign(data.begin(), data.end() - 1);
    return true;
}

} // namespace sim
