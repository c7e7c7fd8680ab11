/*
 * Reads INI text into a map of sections, each a map from key to value, with names trimmed and
 * ASCII-lowercased by fold so lookups ignore letter case. load reads a whole file as bytes and
 * passes it to loadText, which makes the text UTF-8, drops a byte order mark and parses it line by
 * line. Both clear the map first, so each call replaces the earlier contents. value folds its
 * arguments the same way, and getString and getInt build on it.
 */
#include "IniFile.h"

#include <cerrno>
#include <climits>
#include <fstream>
#include <iconv.h>
#include <sstream>

namespace {

std::string trim(const std::string& s)
{
    // Only these six ASCII whitespace characters are stripped from both ends; an empty or
    // all-whitespace string gives an empty string.
    const char* ws = " \t\r\n\f\v";
    const auto b = s.find_first_not_of(ws);
    if (b == std::string::npos) {
        return {};
    }
    const auto e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

std::string unquote(const std::string& s)
{
    // One pair is removed only when the same quote character is first and last, so 'a b' gives a
    // b, while a lone quote or a mismatched pair such as 'a" stays as it is.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
        return s.substr(1, s.size() - 2);
    }
    return s;
}

bool isValidUtf8(const std::string& s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // C0 and C1 are rejected as two-byte leads and anything above F4 as a four-byte lead; a
        // continuation byte (80 to BF) found here fails too.
        if ((c & 0xE0) == 0xC0 && c >= 0xC2) {
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
        } else if ((c & 0xF8) == 0xF0 && c <= 0xF4) {
            extra = 3;
        } else {
            return false;
        }
        // The sequence must end inside the string, so a lead byte at the end, or one with too few
        // bytes after it, fails.
        if (i + extra >= s.size()) {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += extra + 1;
    }
    return true;
}

// Cuts s after maxChars UTF-8 characters.
std::string cutChars(const std::string& s, std::size_t maxChars)
{
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Only lead bytes count as characters, so the cut never splits a sequence: "héllo" with
        // maxChars 2 counts h and the C3 lead byte, skips A9, meets the next l with chars == 2 and
        // returns the first 3 bytes, "hé".
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (chars == maxChars) {
                return s.substr(0, i);
            }
            ++chars;
        }
    }
    return s;
}

} // namespace

std::string IniFile::toUtf8(const std::string& raw)
{
    if (isValidUtf8(raw)) {
        return raw;
    }
    iconv_t cd = iconv_open("UTF-8", "GBK");
    // If the converter cannot be opened, the bytes are returned unchanged.
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return raw;
    }
    // The buffer starts at twice the input plus 16 bytes; E2BIG below doubles it and keeps the
    // bytes already written.
    std::string out(raw.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(raw.data());
    std::size_t inLeft = raw.size();
    char* dst = out.data();
    std::size_t outLeft = out.size();
    while (inLeft > 0) {
        // A result other than -1 means the rest of the input was converted, so the loop ends.
        if (iconv(cd, &in, &inLeft, &dst, &outLeft) != static_cast<std::size_t>(-1)) {
            break;
        }
        if (errno == E2BIG) {
            const std::size_t used = static_cast<std::size_t>(dst - out.data());
            out.resize(out.size() * 2);
            dst = out.data() + used;
            outLeft = out.size() - used;
        } else {
            // A byte that is not GBK either: keep a replacement mark and go on.
            if (outLeft < 3) {
                // The buffer grows first so that the three bytes of U+FFFD written below fit.
                const std::size_t used = static_cast<std::size_t>(dst - out.data());
                out.resize(out.size() * 2);
                dst = out.data() + used;
                outLeft = out.size() - used;
            }
            *dst++ = '\xEF';
            *dst++ = '\xBF';
            *dst++ = '\xBD';
            outLeft -= 3;
            // Exactly one input byte is skipped after each mark, so every byte that cannot be
            // converted becomes one U+FFFD.
            ++in;
            --inLeft;
        }
    }
    iconv_close(cd);
    // The string is cut to the bytes actually written.
    out.resize(static_cast<std::size_t>(dst - out.data()));
    return out;
}

std::string IniFile::fold(const std::string& name)
{
    std::string out = trim(name);
    for (auto& c : out) {
        // Only ASCII letters are lowered; every other byte, including the bytes of multi-byte
        // UTF-8 characters, stays as it is.
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

bool IniFile::load(const std::string& path)
{
    // The map is cleared before the open, so a file that cannot be opened leaves no keys from an
    // earlier load.
    m_sections.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    loadText(text.str());
    return true;
}

void IniFile::loadText(const std::string& rawText)
{
    m_sections.clear();
    std::string text = toUtf8(rawText);
    // A BOM is valid UTF-8, so it passes through toUtf8 unchanged and is dropped here after
    // conversion.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        text.erase(0, 3);
    }
    std::istringstream lines(text);
    std::string line;
    std::map<std::string, std::string>* current = nullptr;
    // getline splits at \n only; trim then removes the \r of CRLF lines.
    while (std::getline(lines, line)) {
        const std::string t = trim(line);
        if (t.empty() || t.front() == ';') {
            continue;
        }
        if (t.front() == '[') {
            const auto close = t.find(']');
            // The name is what lies up to the first ']', or the rest of the line without one; a
            // repeated name reuses the same map, so its keys merge with the earlier block.
            const std::string name = close == std::string::npos ? t.substr(1) : t.substr(1, close - 1);
            current = &m_sections[fold(name)];
            continue;
        }
        const auto eq = t.find('=');
        // Key lines before the first section header, and lines without '=', are skipped.
        if (current == nullptr || eq == std::string::npos) {
            continue;
        }
        // The key ends at the first '=', so a value may itself contain '='.
        const std::string key = fold(t.substr(0, eq));
        // The first occurrence of a key wins, as with the platform's reader.
        current->emplace(key, unquote(trim(t.substr(eq + 1))));
    }
}

std::optional<std::string> IniFile::value(const std::string& section, const std::string& key) const
{
    const auto s = m_sections.find(fold(section));
    if (s == m_sections.end()) {
        return std::nullopt;
    }
    const auto k = s->second.find(fold(key));
    if (k == s->second.end()) {
        return std::nullopt;
    }
    return k->second;
}

std::string IniFile::getString(const std::string& section, const std::string& key,
                               const std::string& defaultValue, std::size_t maxChars) const
{
    // The default is cut as well as a found value; maxChars 0 gives an empty string.
    return cutChars(value(section, key).value_or(defaultValue), maxChars);
}

int IniFile::getInt(const std::string& section, const std::string& key, int defaultValue) const
{
    const auto v = value(section, key);
    if (!v) {
        return defaultValue;
    }
    const std::string& s = *v;
    // Values were trimmed and unquoted at load, so any sign must be the first character; anything
    // else that is not a digit stops parsing and gives 0.
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    long long n = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        n = n * 10 + (s[i] - '0');
        // Capping the magnitude at INT_MAX + 1 stops long digit strings from overflowing and still
        // lets -2147483648 come out exactly.
        if (n > static_cast<long long>(INT_MAX) + 1) {
            n = static_cast<long long>(INT_MAX) + 1;
        }
    }
    n = negative ? -n : n;
    // Only the positive side needs clamping: "99999999999" becomes INT_MAX, while "-99999999999"
    // is already INT_MIN after negation.
    if (n > INT_MAX) {
        n = INT_MAX;
    }
    return static_cast<int>(n);
}
