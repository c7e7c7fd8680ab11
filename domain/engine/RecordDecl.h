#pragma once
// The record engine, declaration side: what a record header includes.
//
// A record is declared ONCE, as a list of its fields in mapping order:
//
//     #define KV_HostNetwork_FIELDS(F)  F(int32_t, NetId)  F(bool, DHCP)
//                                        F(std::string, LocalIp)
//                                        F(uint16_t, Port, kv::def(80))
//     (one entry per line, each line continued with a backslash)
//
//     KV_RECORD(HostNetwork, BaseDomain, 410, KV_HostNetwork_FIELDS)
//
// Each entry is F(type, name, options...). The name is the XML attribute (or
// child tag) and gives the member m_<name> and the accessors get<name> /
// set<name>. From the list the header gets the class with its members,
// accessors, constructors and copy rules, and the declaration of the mapper
// class <Record>Xml; the record's source file adds
//
//     KV_RECORD_IMPL(HostNetwork, KV_HostNetwork_FIELDS [, record options])
//
// which defines the constructors and the whole mapper (see RecordImpl.h; the
// options and their meaning are listed there and in README.md). Options in
// the field list are only evaluated in that source file, where two fields
// written under one name are refused: two attributes, or two child elements
// (the values of one capability child are one child; fields mapped by hand
// are not looked at). Record options go there too: KV_RECORD takes only the
// header facts below, and refuses anything else.
//
// Field types: int32_t, bool, std::string, uint16_t, uint8_t, int64_t,
// float, double, kv::FixedText<N>, std::vector<int32_t> (kv::csv: one
// comma-joined attribute; otherwise one item element per value),
// std::vector<std::string>, std::set<std::string> (kept sorted), a record
// type (nested child element) and std::vector<record> (nested list).
//
// Header facts go after the field list of KV_RECORD / KV_RECORD_BEGIN:
// kv::element("ScanAbilityParamV2"), the element name where it is not the
// class name (for an entity class, "Et" and a capital, the name without "Et":
// EtResult travels as "Result"), kv::noMapper, and kv::baseChild("Tag") for a
// derived record whose base record travels as one child element. Every record
// has a line of its own in the type table (domain/registry/DomainTypeTable.inc),
// which says whether it is a row or travels only inside other records.
//
// A derived record whose base record's fields are written into its own
// element may not give a field an attribute name or a child tag of its base
// (at any level): its source file reads the base's names from the base's
// field list as written in its header (kvFieldsAsWritten below), and the
// base's own source file checks that this reading agrees with its options.
//
// A field whose accessors the class writes itself starts its options with
// KV_OWN_ACCESSORS: it gets its member, but no generated get/set.
//
// A record with operations of its own opens with KV_RECORD_BEGIN(...), adds
// its declarations (they are public), and closes with KV_RECORD_END(Name).
//
// Copy rules: the default, copy and move constructors store the class's own
// type id; assignment copies every field and never the type id.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "BaseDomain.h"
#include "IDomainXml.h"

class TiXmlElement;

namespace kv
{
// A NUL-terminated text in a fixed array of N bytes: at most N-1 characters.
template <std::size_t N>
class FixedText
{
    static_assert(N >= 1, "a fixed text needs room for its terminator");

public:
    static constexpr std::size_t kLimit = N - 1;

    constexpr FixedText() noexcept : m_text{} {}

    const char* c_str() const noexcept { return m_text; }

    // Copies the text with its terminator. A null text or one longer than
    // kLimit is refused: false, the field unchanged.
    bool assign(const char* text) noexcept
    {
        if (text == nullptr)
            return false;
        const std::size_t length = ::strnlen(text, N);
        if (length > kLimit)
            return false;
        std::memcpy(m_text, text, length + 1);
        return true;
    }

    bool operator==(const FixedText& other) const noexcept
    {
        return std::strcmp(m_text, other.m_text) == 0;
    }

private:
    char m_text[N];
};

// Facts of a record class that its header states (after the field list of
// KV_RECORD / KV_RECORD_BEGIN): the registry's, and where its base record
// travels, which the sources of records derived from it need to know.
struct RegistryOpt
{
    // What the option applies to: the record's header only (kv::rec::ToHeader,
    // RecordOptions.h).
    static constexpr unsigned to = 128u;
    const char* elementName = nullptr;
    bool noMapper = false;
    const char* baseChild = nullptr;
    const char* label = nullptr;  // how the option is written, for the compiler's refusals
};
// The element name the record travels under, where the naming rule (the
// class name; for an entity class the name without "Et") does not give it.
constexpr RegistryOpt element(const char* name) { return RegistryOpt{name, false, nullptr, "kv::element"}; }
// No mapper class: the record is only held by other records, never mapped.
inline constexpr RegistryOpt noMapper{nullptr, true, nullptr, "kv::noMapper"};
// A derived record whose base record is one child element of this tag
// instead of attributes and children of the record's own element: written
// first and guarded (a failed base write fails the record's write, the child
// is not appended); read straight into the record, its result not looked at;
// a missing child fails the read without a message. kv::order places it by
// its tag.
constexpr RegistryOpt baseChild(const char* tag) { return RegistryOpt{nullptr, false, tag, "kv::baseChild"}; }
} // namespace kv

namespace kv::rec
{
// Specialised by KV_RECORD_IMPL in the record's source file: the field table
// and the record options. It is a friend of every record class.
template <class T>
struct RecordMeta;

struct RegistryFacts
{
    const char* elementName;
    bool noMapper;
    // The tag of the base record's child element (kv::baseChild); null when
    // the base record's fields are written into the record's own element.
    const char* baseChild = nullptr;
    // The first option there that is no header fact, as written (a record
    // option, refused: it belongs in KV_RECORD_IMPL); null when there is none.
    const char* recordOption = nullptr;
};

// The naming rule: an entity class ("Et" followed by a capital) travels under
// its name without "Et", every other class under its own name.
constexpr const char* ruleElementName(const char* className)
{
    const bool entity = className[0] == 'E' && className[1] == 't' && className[2] >= 'A' && className[2] <= 'Z';
    return entity ? className + 2 : className;
}

// How an option is written: the label of the engine's options
// (RecordOptions.h), else a word.
template <class O>
constexpr const char* optionLabel(const O& o)
{
    if constexpr (requires { o.label; }) {
        if (o.label != nullptr)
            return o.label;
    }
    return "an option";
}

// Registry facts from the options after a record's field list. Anything
// else there (a record option) is noted for the refusal below.
template <class... O>
constexpr RegistryFacts registryFacts(const char* className, const O&... options)
{
    RegistryFacts facts{ruleElementName(className), false};
    [[maybe_unused]] const auto note = [&facts](const auto& o) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(o)>, RegistryOpt>) {
            if (o.elementName != nullptr)
                facts.elementName = o.elementName;
            if (o.baseChild != nullptr)
                facts.baseChild = o.baseChild;
            facts.noMapper = facts.noMapper || o.noMapper;
        } else if (facts.recordOption == nullptr) {
            facts.recordOption = optionLabel(o);
        }
    };
    (note(options), ...);
    return facts;
}

// ---- refusals that name what they refuse --------------------------------------
// A text as a template argument. A declaration that does not compile is
// refused by a static_assert inside a template whose arguments are such texts:
// GCC's error then opens with the instantiation, which shows them ("In
// instantiation of '...<kv::rec::Text<11>{"SyslogPort"}>'"); Clang shows
// their character codes.
template <std::size_t N>
struct Text
{
    char c[N];
    constexpr Text(const char (&text)[N]) : c{}
    {
        for (std::size_t i = 0; i < N; ++i)
            c[i] = text[i];
    }
    constexpr Text() : c{} {}
};
constexpr std::size_t textLength(const char* text)
{
    std::size_t n = 0;
    while (text != nullptr && text[n] != '\0')
        ++n;
    return n;
}
template <std::size_t N>
constexpr Text<N> textOf(const char* text)
{
    Text<N> t;
    for (std::size_t i = 0; i + 1 < N; ++i)
        t.c[i] = text[i];
    return t;
}
// The text of a constant C string (null: empty) as a template argument.
#define KV_REC_TEXT(text) ::kv::rec::textOf<::kv::rec::textLength(text) + 1>(text)
// "scope::name" of two constant C strings (both null: empty).
template <std::size_t N>
constexpr Text<N> qualifiedTextOf(const char* scope, const char* name)
{
    Text<N> t;
    if (scope == nullptr && name == nullptr)
        return t;
    std::size_t n = 0;
    for (std::size_t i = 0; i < textLength(scope); ++i)
        t.c[n++] = scope[i];
    t.c[n++] = ':';
    t.c[n++] = ':';
    for (std::size_t i = 0; i < textLength(name); ++i)
        t.c[n++] = name[i];
    return t;
}
#define KV_REC_QUALIFIED_TEXT(scope, name)                                                                   \
    ::kv::rec::qualifiedTextOf<::kv::rec::textLength(scope) + ::kv::rec::textLength(name) +                  \
                               ((scope) == nullptr && (name) == nullptr ? 1 : 3)>(scope, name)

// A record option in KV_RECORD / KV_RECORD_BEGIN.
template <Text Record, Text Option>
struct RecordOptionInHeader
{
    static_assert(Option.c[0] == '\0', "record options go after the field list of KV_RECORD_IMPL, not in the "
                                       "record's header: KV_RECORD takes only kv::element, kv::noMapper and "
                                       "kv::baseChild");
};

// Accessor shapes: numbers and bools by value, fixed texts as C strings with a
// checked setter, everything else by const reference.
template <class T>
struct Access
{
    using Get = const T&;
    using Set = const T&;
    static const T& get(const T& field) noexcept { return field; }
    static void set(T& field, const T& value) { field = value; }
};

template <class T>
    requires std::is_arithmetic_v<T>
struct Access<T>
{
    using Get = T;
    using Set = T;
    static T get(T field) noexcept { return field; }
    static void set(T& field, T value) noexcept { field = value; }
};

template <std::size_t N>
struct Access<FixedText<N>>
{
    using Get = const char*;
    using Set = const char*;
    static const char* get(const FixedText<N>& field) noexcept { return field.c_str(); }
    static bool set(FixedText<N>& field, const char* value) noexcept { return field.assign(value); }
};
} // namespace kv::rec

// ---- generated parts -------------------------------------------------------

#define KV_REC_MEMBER_(Type, Name, ...) Type m_##Name;

// A field as written: its type, its name and its options as text. The
// options are not evaluated here (kv::custom names functions that only the
// record's own source file declares); the engine reads the names they give
// from the text (RecordImpl.h, FieldsAsWritten).
#define KV_REC_AS_WRITTEN_(Type, Name, ...) Reader::template field<Type>(#Name, "" #__VA_ARGS__),

// A field's accessors, unless its options start with KV_OWN_ACCESSORS. The
// first option is pasted onto KV_REC_PROBE_ before it is expanded: only the
// marker makes a parenthesised probe.
#define KV_OWN_ACCESSORS ::kv::rec::OwnAccessorsOpt{}
#define KV_REC_PROBE_KV_OWN_ACCESSORS (1)
#define KV_REC_CAT_(a, b) a##b
#define KV_REC_CAT(a, b) KV_REC_CAT_(a, b)
#define KV_REC_FIRST_(a, ...) a
#define KV_REC_SECOND_(a, b, ...) b
#define KV_REC_PAREN_PROBE_(...) ~, 1
#define KV_REC_SECOND(...) KV_REC_SECOND_(__VA_ARGS__)
#define KV_REC_IS_PAREN_(x) KV_REC_SECOND(KV_REC_PAREN_PROBE_ x, 0, 0)
#define KV_REC_ACCESSORS_(Type, Name, ...) KV_REC_ACCESSORS_PROBED_(Type, Name, KV_REC_PROBE_##__VA_ARGS__)
#define KV_REC_ACCESSORS_PROBED_(Type, Name, ...)                                  \
    KV_REC_CAT(KV_REC_ACCESSORS_IF_, KV_REC_IS_PAREN_(KV_REC_FIRST_(__VA_ARGS__, ~)))(Type, Name)
#define KV_REC_ACCESSORS_IF_1(Type, Name)
#define KV_REC_ACCESSORS_IF_0(Type, Name)                                            \
    ::kv::rec::Access<Type>::Get get##Name() const noexcept                          \
    {                                                                                \
        return ::kv::rec::Access<Type>::get(m_##Name);                               \
    }                                                                                \
    auto set##Name(::kv::rec::Access<Type>::Set value)                               \
    {                                                                                \
        return ::kv::rec::Access<Type>::set(m_##Name, value);                        \
    }

// Only header facts after the field list of a header (a record declared
// with none pays nothing for the check).
#define KV_REC_HEADER_OPTIONS_CHECK_(Name)                                           \
    static_assert(sizeof(::kv::rec::RecordOptionInHeader<                            \
                         #Name, KV_REC_TEXT(kRegistryFacts.recordOption)>) != 0);

// Opens a record class; the declarations that follow are public. Close it
// with KV_RECORD_END(Name).
#define KV_RECORD_BEGIN(Name, Base, TypeId, FIELDS, ...)                             \
    class Name##Xml;                                                                 \
    class Name : public Base                                                         \
    {                                                                                \
        template <class>                                                             \
        friend struct ::kv::rec::RecordMeta;                                         \
        FIELDS(KV_REC_MEMBER_)                                                       \
    public:                                                                          \
        static constexpr ::kv::rec::RegistryFacts kRegistryFacts =                   \
            ::kv::rec::registryFacts(#Name __VA_OPT__(, ) __VA_ARGS__);              \
        __VA_OPT__(KV_REC_HEADER_OPTIONS_CHECK_(Name))                               \
        /* The field list as written, for the sources of derived records. */       \
        template <class Reader>                                                      \
        static constexpr auto kvFieldsAsWritten()                                    \
        {                                                                            \
            return Reader::list(FIELDS(KV_REC_AS_WRITTEN_) Reader::end());          \
        }                                                                            \
        static constexpr int kTypeId = TypeId;                                       \
        static constexpr const char* kClassName = #Name;                             \
        static constexpr const char* kElementName = kRegistryFacts.elementName;      \
        using Xml = std::conditional_t<kRegistryFacts.noMapper, void, Name##Xml>;    \
        using BaseRecord = Base;                                                     \
        Name();                                                                      \
        Name(const Name& other);                                                     \
        Name(Name&& other) noexcept;                                                 \
        Name& operator=(const Name&) = default;                                      \
        Name& operator=(Name&&) = default;                                           \
        ~Name() override;                                                            \
        FIELDS(KV_REC_ACCESSORS_)

// Closes a record class and declares its mapper class.
#define KV_RECORD_END(Name)                                                          \
    };                                                                               \
    KV_RECORD_MAPPER_DECL(Name)                                                      \
    KV_RECORD_DECLARED_(Name)

// Every record declared in a translation unit, numbered, so that the area
// registration can check each against the type table (AreaRegistration.h).
// The numbering is the unit's own (an unnamed namespace per unit).
namespace
{
template <int N>
struct KvDeclaredRecord;
}
#define KV_RECORD_DECLARED_(Name)                                                    \
    namespace                                                                        \
    {                                                                                \
    template <>                                                                      \
    struct KvDeclaredRecord<__COUNTER__>                                             \
    {                                                                                \
        using Type = Name;                                                           \
    };                                                                               \
    }

// A whole record: class and mapper declaration.
#define KV_RECORD(Name, Base, TypeId, FIELDS, ...)                                  \
    KV_RECORD_BEGIN(Name, Base, TypeId, FIELDS __VA_OPT__(, ) __VA_ARGS__)           \
    KV_RECORD_END(Name)

// The mapper class of record Name. Besides the two virtual operations it has
// both spellings of the four one-record and list operations (one
// implementation; createSingle etc. forward), and the element-level entry
// points that mappers of enclosing and derived records call.
#define KV_RECORD_MAPPER_DECL(Name)                                                           \
    class Name##Xml : public IDomainXml                                                       \
    {                                                                                         \
    public:                                                                                   \
        using Record = Name;                                                                  \
        static constexpr int kTypeId = Name::kTypeId;                                         \
        Name##Xml() = default;                                                                \
        ~Name##Xml() override;                                                                \
        bool createDomainXmlNode(const BaseDomain* record,                                    \
                                 SafePointer<DomainXmlNode>& node) override;                  \
        bool parseDomainXmlNode(SafePointer<DomainXmlNode>& node,                             \
                                BaseDomain* record) override;                                 \
        bool createDomainXmlNode(const Name& record, SafePointer<DomainXmlNode>& node) const; \
        bool parseDomainXmlNode(SafePointer<DomainXmlNode>& node, Name& record) const;        \
        bool createDomainXmlNode(const std::vector<Name>& records,                            \
                                 SafePointer<DomainXmlNode>& node) const;                     \
        bool parseDomainXmlNode(SafePointer<DomainXmlNode>& node,                             \
                                std::vector<Name>& records) const;                            \
        bool createSingle(const Name& record, SafePointer<DomainXmlNode>& node) const         \
        {                                                                                     \
            return createDomainXmlNode(record, node);                                         \
        }                                                                                     \
        bool parseSingle(SafePointer<DomainXmlNode>& node, Name& record) const                \
        {                                                                                     \
            return parseDomainXmlNode(node, record);                                          \
        }                                                                                     \
        bool createList(const std::vector<Name>& records,                                     \
                        SafePointer<DomainXmlNode>& node) const                               \
        {                                                                                     \
            return createDomainXmlNode(records, node);                                        \
        }                                                                                     \
        bool parseList(SafePointer<DomainXmlNode>& node, std::vector<Name>& records) const    \
        {                                                                                     \
            return parseDomainXmlNode(node, records);                                         \
        }                                                                                     \
        static bool writeElement(const Name& record, TiXmlElement& element);                  \
        static bool readElement(const TiXmlElement& element, Name& record);                   \
        /* itemTag: the tag of each item; null for the record's own list tag */               \
        static bool writeListElement(const std::vector<Name>& records,                        \
                                     TiXmlElement& element,                                   \
                                     const char* itemTag = nullptr);                          \
        static bool readListElement(const TiXmlElement& element,                              \
                                    std::vector<Name>& records);                              \
    };
