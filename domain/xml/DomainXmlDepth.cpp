#include "DomainXmlDepth.h"

#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace kv::xmltext
{
namespace
{
// Heap bytes of one node of TinyXML's tree, the allocator's header and
// rounding included.
constexpr std::size_t heapBytes(std::size_t size)
{
    return (size + sizeof(std::size_t) + 15) / 16 * 16;
}
constexpr std::size_t kElementBytes = heapBytes(sizeof(TiXmlElement));
constexpr std::size_t kAttributeBytes = heapBytes(sizeof(TiXmlAttribute));
// Text, comments, CDATA, declarations and unknown markup: the largest of them.
constexpr std::size_t kOtherNodeBytes =
    heapBytes(std::max({sizeof(TiXmlText), sizeof(TiXmlComment), sizeof(TiXmlDeclaration), sizeof(TiXmlUnknown)}));

// A walk over the text in the steps of TinyXML's recursive descent parser
// (TiXmlDocument::Parse and the Parse of each node kind), keeping only counts
// of what TinyXML would make. Every function returns where TinyXML's
// counterpart would go on, or null where it would stop with an error (the
// walk also stops, with a null, once a bound is passed). Character classes
// are the C library's of the current locale, as in TinyXML, so both agree
// under any locale.
class Descent
{
public:
    explicit Descent(const ShapeLimits& limits)
        : m_maxDepth(limits.maxDepth > 0 ? limits.maxDepth : INT_MAX),
          m_maxElements(orUnbounded(limits.maxElements)),
          m_maxAttributes(orUnbounded(limits.maxAttributes)),
          m_maxChildren(orUnbounded(limits.maxChildren)),
          m_maxTreeBytes(orUnbounded(limits.maxTreeBytes))
    {
        classifyBytes();
    }

    TextShape run(const char* p)
    {
        const auto* u = reinterpret_cast<const unsigned char*>(p);
        if (u[0] == 0xEFu && u[1] == 0xBBu && u[2] == 0xBFu)
            m_encoding = Encoding::Utf8;
        p = skipWhiteSpace(p);
        while (p != nullptr && *p != '\0') {
            bool utf8 = false;
            const Kind kind = identify(p);
            switch (kind) {
            case Kind::None:
                return m_shape;
            case Kind::Element:
                if (!addChild(m_topLevelElements))
                    return m_shape;
                p = element(p);
                break;
            case Kind::Declaration:
                if (!addOtherNode())
                    return m_shape;
                p = declaration(p, utf8);
                // The first declaration at the top level fixes the encoding.
                if (m_encoding == Encoding::Unknown)
                    m_encoding = utf8 ? Encoding::Utf8 : Encoding::Legacy;
                break;
            case Kind::Comment:
            case Kind::CData:
            case Kind::Unknown:
                if (!addOtherNode())
                    return m_shape;
                p = skipLeaf(kind, p);
                break;
            }
            if (m_shape.over != ShapeBound::None)
                break;
            p = skipWhiteSpace(p);
        }
        return m_shape;
    }

private:
    static std::size_t orUnbounded(std::size_t bound) { return bound != 0 ? bound : SIZE_MAX; }

    // Counting: each returns false once its bound is passed (and notes which).
    bool stop(ShapeBound bound)
    {
        m_shape.over = bound;
        return false;
    }
    // One more element child of a parent whose count is `children`.
    bool addChild(std::size_t& children)
    {
        ++children;
        if (children > m_shape.mostChildren)
            m_shape.mostChildren = children;
        return children <= m_maxChildren || stop(ShapeBound::Children);
    }
    bool addTreeBytes(std::size_t bytes)
    {
        m_shape.treeBytes += bytes;
        return m_shape.treeBytes <= m_maxTreeBytes || stop(ShapeBound::TreeBytes);
    }
    bool addElement()
    {
        ++m_shape.elements;
        if (m_shape.elements > m_maxElements)
            return stop(ShapeBound::Elements);
        return addTreeBytes(kElementBytes);
    }
    bool addAttribute(std::size_t& attributes)
    {
        ++m_shape.attributes;
        ++attributes;
        if (attributes > m_shape.mostAttributes)
            m_shape.mostAttributes = attributes;
        if (attributes > m_maxAttributes)
            return stop(ShapeBound::Attributes);
        return addTreeBytes(kAttributeBytes);
    }
    bool addOtherNode()
    {
        ++m_shape.otherNodes;
        return addTreeBytes(kOtherNodeBytes);
    }

    enum class Kind;
    // Past a node that holds no elements: a comment, CDATA or unknown markup.
    const char* skipLeaf(Kind kind, const char* p) const
    {
        switch (kind) {
        case Kind::Comment:
            return comment(p);
        case Kind::CData:
            return cdata(p);
        default:
            return unknown(p);
        }
    }

    enum class Encoding
    {
        Unknown,
        Utf8,
        Legacy,
    };
    enum class Kind
    {
        None,
        Declaration,
        Comment,
        CData,
        Unknown,
        Element,
    };
    enum class Step
    {
        Open,     // at the '<' of an element
        Content,  // inside an element, after its start tag
        Closed,   // after an element's end
    };

    // The character classes of the C library (TinyXML's isspace, isalpha
    // and isalnum), looked up in glibc's table of the current locale, which is
    // what those functions read.
#if defined(__GLIBC__)
    bool hasClass(unsigned char b, unsigned short cls) const { return (m_ctype[b] & cls) != 0; }
    bool isSpaceClass(unsigned char b) const { return hasClass(b, static_cast<unsigned short>(_ISspace)); }
    bool isAlphaClass(unsigned char b) const { return hasClass(b, static_cast<unsigned short>(_ISalpha)); }
    bool isAlnumClass(unsigned char b) const { return hasClass(b, static_cast<unsigned short>(_ISalnum)); }
#else
    bool isSpaceClass(unsigned char b) const { return std::isspace(b) != 0; }
    bool isAlphaClass(unsigned char b) const { return std::isalpha(b) != 0; }
    bool isAlnumClass(unsigned char b) const { return std::isalnum(b) != 0; }
#endif

    // The classes of every byte, looked up once per walk (the walk reads
    // every byte of the text through them).
    enum : unsigned char
    {
        kSpace = 1,          // TinyXML's white space: isspace, '\n' and '\r'
        kName = 2,           // inside a name: letters and digits (every byte from 127 up), "_-.:"
        kStopLegacy = 4,     // ends a run of plain text bytes: the end, '&'
        kStopUtf8 = 8,       // the same in UTF-8, and the lead byte of a multi-byte sequence
    };
    // The table follows the C library's classes of the locale in force; it is
    // kept per thread for the last class table it was made from (a locale's
    // tables stay where they are once loaded).
    struct ByteClasses
    {
        const void* source = nullptr;
        unsigned char classes[256];
    };
    void classifyBytes()
    {
        thread_local ByteClasses cache;
#if defined(__GLIBC__)
        const void* source = m_ctype;
#else
        const void* source = &cache;  // no table to key on: made every time
        cache.source = nullptr;
#endif
        if (cache.source != source) {
            makeClasses(cache.classes);
            cache.source = source;
        }
        m_class = cache.classes;
    }
    void makeClasses(unsigned char (&table)[256]) const
    {
        for (int i = 0; i < 256; ++i) {
            const auto b = static_cast<unsigned char>(i);
            unsigned char c = 0;
            if (b != 0 && (isSpaceClass(b) || b == '\n' || b == '\r'))
                c |= kSpace;
            if (b != 0 && (b >= 127 || isAlnumClass(b) || b == '_' || b == '-' || b == '.' || b == ':'))
                c |= kName;
            if (b == 0 || b == '&')
                c |= kStopLegacy | kStopUtf8;
            if (TiXmlBase::utf8ByteTable[b] != 1)
                c |= kStopUtf8;
            table[b] = c;
        }
    }
    unsigned char classOf(char c) const { return m_class[static_cast<unsigned char>(c)]; }

    bool isWhiteSpace(char c) const { return (classOf(c) & kSpace) != 0; }
    // Bytes from 127 up count as letters.
    bool isAlpha(char c) const
    {
        const auto b = static_cast<unsigned char>(c);
        return b < 127 ? isAlphaClass(b) : true;
    }
    static bool startsWith(const char* p, const char* tag)
    {
        while (*p != '\0' && *tag != '\0' && *p == *tag) {
            ++p;
            ++tag;
        }
        return *tag == '\0';
    }
    int lower(char c) const
    {
        const auto b = static_cast<unsigned char>(c);
        return (m_encoding == Encoding::Utf8 && b >= 128) ? b : std::tolower(b);
    }
    bool startsWithNoCase(const char* p, const char* tag) const
    {
        while (*p != '\0' && *tag != '\0' && lower(*p) == lower(*tag)) {
            ++p;
            ++tag;
        }
        return *tag == '\0';
    }
    // The comparison of a declaration's encoding name (a C string: a decoded
    // zero ends it).
    static bool startsWithNoCaseLegacy(const char* p, const char* tag)
    {
        while (*p != '\0' && *tag != '\0' &&
               std::tolower(static_cast<unsigned char>(*p)) == std::tolower(static_cast<unsigned char>(*tag))) {
            ++p;
            ++tag;
        }
        return *tag == '\0';
    }

    const char* skipWhiteSpace(const char* p) const
    {
        if (p == nullptr || *p == '\0')
            return nullptr;
        if (m_encoding == Encoding::Utf8) {
            while (*p != '\0') {
                // Byte order marks count as white space.
                const auto* u = reinterpret_cast<const unsigned char*>(p);
                if (u[0] == 0xEFu &&
                    ((u[1] == 0xBBu && u[2] == 0xBFu) || (u[1] == 0xBFu && (u[2] == 0xBEu || u[2] == 0xBFu)))) {
                    p += 3;
                    continue;
                }
                if ((m_class[u[0]] & kSpace) == 0)
                    break;
                ++p;
            }
        } else {
            while (*p != '\0' && isWhiteSpace(*p))
                ++p;
        }
        return p;
    }

    // An '&' sequence: where it ends, and the one byte it stands for outside
    // UTF-8. A numeric reference runs to the next ';' wherever that is, as long
    // as only digits stand between it and the nearest 'x' (or '#') before it.
    static const char* entity(const char* p, char& value)
    {
        if (p[1] == '#' && p[2] != '\0') {
            unsigned long code = 0;
            unsigned factor = 1;
            const char* end = nullptr;
            if (p[2] == 'x') {
                if (p[3] == '\0')
                    return nullptr;
                end = std::strchr(p + 3, ';');
                if (end == nullptr)
                    return nullptr;
                for (const char* q = end - 1; *q != 'x'; --q) {
                    unsigned digit;
                    if (*q >= '0' && *q <= '9')
                        digit = static_cast<unsigned>(*q - '0');
                    else if (*q >= 'a' && *q <= 'f')
                        digit = static_cast<unsigned>(*q - 'a' + 10);
                    else if (*q >= 'A' && *q <= 'F')
                        digit = static_cast<unsigned>(*q - 'A' + 10);
                    else
                        return nullptr;
                    code += factor * digit;
                    factor *= 16;
                }
            } else {
                end = std::strchr(p + 2, ';');
                if (end == nullptr)
                    return nullptr;
                for (const char* q = end - 1; *q != '#'; --q) {
                    if (*q < '0' || *q > '9')
                        return nullptr;
                    code += factor * static_cast<unsigned>(*q - '0');
                    factor *= 10;
                }
            }
            value = static_cast<char>(code);
            return end + 1;
        }
        static constexpr struct
        {
            std::string_view text;
            char value;
        } kNamed[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
        for (const auto& named : kNamed) {
            if (std::strncmp(named.text.data(), p, named.text.size()) == 0) {
                value = named.value;
                return p + named.text.size();
            }
        }
        value = *p;
        return p + 1;
    }

    // One character of text: in UTF-8 as many bytes as the lead byte
    // announces (whatever they are), else one byte or one '&' sequence.
    const char* nextChar(const char* p, char& value) const
    {
        const int length =
            m_encoding == Encoding::Utf8 ? TiXmlBase::utf8ByteTable[static_cast<unsigned char>(*p)] : 1;
        value = '\0';
        if (length > 1)
            return p + length;
        if (length < 1)
            return nullptr;
        if (*p == '&')
            return entity(p, value);
        value = *p;
        return p + 1;
    }

    // Text up to and past a one-character end (a quote, or the '<' after
    // text); `out` (when given) receives it. Steps as TinyXML reads text:
    // white space and other single bytes one at a time, '&' sequences and
    // (in UTF-8) multi-byte sequences whole, whatever they hold.
    const char* readText(const char* p, char end, std::string* out) const
    {
        const bool utf8 = m_encoding == Encoding::Utf8;
        const unsigned char stop = utf8 ? kStopUtf8 : kStopLegacy;
        while (p != nullptr) {
            if (out == nullptr) {
                // A run of plain bytes at once.
                while ((classOf(*p) & stop) == 0 && *p != end)
                    ++p;
            }
            const auto b = static_cast<unsigned char>(*p);
            if (b == 0 || *p == end)
                break;
            if (b == '&' || (utf8 && TiXmlBase::utf8ByteTable[b] != 1)) {
                char c = '\0';
                p = nextChar(p, c);
                if (out != nullptr)
                    *out += c;
            } else {
                if (out != nullptr)
                    *out += *p;
                ++p;
            }
        }
        if (p == nullptr || *p == '\0')
            return nullptr;
        ++p;
        return *p != '\0' ? p : nullptr;
    }

    const char* readName(const char* p) const
    {
        if (p == nullptr || *p == '\0' || !(isAlpha(*p) || *p == '_'))
            return nullptr;
        while ((classOf(*p) & kName) != 0)
            ++p;
        return p;
    }

    // name = 'value' | "value" | value, from the name on (both callers have
    // skipped the white space before it).
    const char* attribute(const char* p, std::string* value) const
    {
        p = readName(p);
        if (p == nullptr || *p == '\0')
            return nullptr;
        // Mostly name="value": nothing to skip around the '='.
        if (*p != '=')
            p = skipWhiteSpace(p);
        if (p == nullptr || *p != '=')
            return nullptr;
        ++p;
        if (*p != '"' && *p != '\'')
            p = skipWhiteSpace(p);
        if (p == nullptr)
            return nullptr;
        if (*p == '\'' || *p == '"')
            return readText(p + 1, *p, value);
        while (*p != '\0' && !isWhiteSpace(*p) && *p != '/' && *p != '>') {
            if (*p == '\'' || *p == '"')
                return nullptr;
            if (value != nullptr)
                *value += *p;
            ++p;
        }
        return p;
    }

    Kind identify(const char* p) const
    {
        p = skipWhiteSpace(p);
        if (p == nullptr || *p != '<')
            return Kind::None;
        if (startsWithNoCase(p, "<?xml"))
            return Kind::Declaration;
        if (startsWith(p, "<!--"))
            return Kind::Comment;
        if (startsWith(p, "<![CDATA["))
            return Kind::CData;
        if (startsWith(p, "<!"))
            return Kind::Unknown;
        if (isAlpha(p[1]) || p[1] == '_')
            return Kind::Element;
        return Kind::Unknown;
    }

    // <?xml version=.. encoding=.. standalone=.. ?>; `utf8` tells whether its
    // encoding (none, or one starting with UTF-8 or UTF8) means UTF-8.
    const char* declaration(const char* p, bool& utf8) const
    {
        utf8 = true;
        p = skipWhiteSpace(p);
        if (p == nullptr || !startsWithNoCase(p, "<?xml"))
            return nullptr;
        p += 5;
        while (p != nullptr && *p != '\0') {
            if (*p == '>')
                return p + 1;
            p = skipWhiteSpace(p);
            if (p == nullptr)
                return nullptr;
            if (startsWithNoCase(p, "version") || startsWithNoCase(p, "standalone")) {
                p = attribute(p, nullptr);
            } else if (startsWithNoCase(p, "encoding")) {
                std::string encoding;
                p = attribute(p, &encoding);
                const char* name = encoding.c_str();
                utf8 = *name == '\0' || startsWithNoCaseLegacy(name, "UTF-8") ||
                       startsWithNoCaseLegacy(name, "UTF8");
            } else {
                while (*p != '\0' && *p != '>' && !isWhiteSpace(*p))
                    ++p;
            }
        }
        return nullptr;
    }

    const char* comment(const char* p) const
    {
        p = skipWhiteSpace(p);
        if (p == nullptr || !startsWith(p, "<!--"))
            return nullptr;
        p += 4;
        while (*p != '\0' && !startsWith(p, "-->"))
            ++p;
        return *p != '\0' ? p + 3 : p;
    }

    const char* cdata(const char* p) const
    {
        if (!startsWith(p, "<![CDATA["))
            return nullptr;
        p += 9;
        while (*p != '\0' && !startsWith(p, "]]>"))
            ++p;
        if (*p == '\0')
            return nullptr;
        p += 3;
        return *p != '\0' ? p : nullptr;
    }

    // <! ... > and anything else that starts with '<' but is no element.
    const char* unknown(const char* p) const
    {
        p = skipWhiteSpace(p);
        if (p == nullptr || *p != '<')
            return nullptr;
        ++p;
        while (*p != '\0' && *p != '>')
            ++p;
        return *p == '>' ? p + 1 : p;
    }

    // An element with everything inside it, one level per nested element.
    const char* element(const char* p)
    {
        const std::size_t outer = m_open.size();
        Step step = Step::Open;
        while (p != nullptr) {
            switch (step) {
            case Step::Open:
                p = startTag(p, step);
                break;
            case Step::Content:
                p = content(p, step);
                break;
            case Step::Closed:
                m_open.pop_back();
                if (m_open.size() == outer)
                    return p;
                step = Step::Content;
                break;
            }
        }
        return nullptr;
    }

    // '<' name attributes ('>' -> Content | '/>' -> Closed).
    const char* startTag(const char* p, Step& step)
    {
        if (static_cast<int>(m_open.size()) >= m_maxDepth) {
            m_shape.depth = m_maxDepth == INT_MAX ? INT_MAX : m_maxDepth + 1;
            stop(ShapeBound::Depth);
            return nullptr;
        }
        // The element counts from here on, even when its start tag then
        // turns out broken (TinyXML keeps what it made up to an error).
        if (!m_open.empty() && !addChild(m_open.back().children))
            return nullptr;
        if (!addElement())
            return nullptr;
        m_open.emplace_back();
        if (static_cast<int>(m_open.size()) > m_shape.depth)
            m_shape.depth = static_cast<int>(m_open.size());
        p = skipWhiteSpace(p);
        if (p == nullptr || *p != '<')
            return nullptr;
        p = skipWhiteSpace(p + 1);
        const char* name = p;
        p = readName(p);
        if (p == nullptr || *p == '\0')
            return nullptr;
        m_open.back().name = std::string_view(name, static_cast<std::size_t>(p - name));
        std::size_t attributes = 0;
        for (;;) {
            p = skipWhiteSpace(p);
            if (p == nullptr)
                return nullptr;
            if (*p == '/') {
                if (p[1] != '>')
                    return nullptr;
                step = Step::Closed;
                return p + 2;
            }
            if (*p == '>') {
                step = Step::Content;
                return p + 1;
            }
            if (!addAttribute(attributes))
                return nullptr;
            p = attribute(p, nullptr);
            if (p == nullptr || *p == '\0')
                return nullptr;
        }
    }

    // Text, comments and the like up to a child element (-> Open) or the
    // element's own end tag (-> Closed).
    const char* content(const char* p, Step& step)
    {
        for (;;) {
            p = skipWhiteSpace(p);
            if (p == nullptr)
                return nullptr;
            if (*p != '<') {
                if (!addOtherNode())  // text that is not all white space
                    return nullptr;
                p = readText(p, '<', nullptr);
                if (p == nullptr)
                    return nullptr;
                --p;  // back on the '<'
                continue;
            }
            if (startsWith(p, "</")) {
                const std::string_view name = m_open.back().name;
                if (std::strncmp(p + 2, name.data(), name.size()) != 0)
                    return nullptr;
                p = skipWhiteSpace(p + 2 + name.size());
                if (p == nullptr || *p != '>')
                    return nullptr;
                step = Step::Closed;
                return p + 1;
            }
            bool utf8 = false;
            const Kind kind = identify(p);
            switch (kind) {
            case Kind::Element:
                step = Step::Open;
                return p;
            case Kind::Declaration:
                if (!addOtherNode())
                    return nullptr;
                p = declaration(p, utf8);
                break;
            case Kind::Comment:
            case Kind::CData:
            case Kind::Unknown:
                if (!addOtherNode())
                    return nullptr;
                p = skipLeaf(kind, p);
                break;
            case Kind::None:
                return nullptr;
            }
        }
    }

    // An element whose start tag was seen and whose end was not.
    struct Open
    {
        std::string_view name;
        std::size_t children = 0;
    };

    const int m_maxDepth;
    const std::size_t m_maxElements;
    const std::size_t m_maxAttributes;
    const std::size_t m_maxChildren;
    const std::size_t m_maxTreeBytes;
#if defined(__GLIBC__)
    const unsigned short* const m_ctype = *__ctype_b_loc();
#endif
    const unsigned char* m_class = nullptr;
    Encoding m_encoding = Encoding::Unknown;
    TextShape m_shape;
    std::size_t m_topLevelElements = 0;
    // The elements open now, outermost first: a stack kept per thread, so
    // that a walk allocates nothing once the thread has walked a text as deep.
    std::vector<Open>& m_open = openStack();

    static std::vector<Open>& openStack()
    {
        thread_local std::vector<Open> stack;
        stack.clear();
        return stack;
    }
};
} // namespace

TextShape scanTextShape(const char* text, const ShapeLimits& limits)
{
    if (text == nullptr)
        return TextShape{};
    return Descent(limits).run(text);
}

int parseNestingDepth(const char* text, int stopAbove)
{
    ShapeLimits limits;
    limits.maxDepth = stopAbove;
    return scanTextShape(text, limits).depth;
}
} // namespace kv::xmltext
