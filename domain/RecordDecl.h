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
// the field list are only evaluated in that source file.
//
// Field types: int32_t, bool, std::string, uint16_t, uint8_t, int64_t,
// float, double, kv::FixedText<N>, std::vector<int32_t> (kv::csv: one
// comma-joined attribute; otherwise one item element per value),
// std::vector<std::string>, std::set<std::string> (kept sorted), a record
// type (nested child element) and std::vector<record> (nested list).
//
// Registry facts go after the field list of KV_RECORD / KV_RECORD_BEGIN:
// kv::element("Result") (element name when it differs from the class name),
// kv::nestedOnly (no row in the type table), kv::noMapper.
//
// A record with operations of its own opens with KV_RECORD_BEGIN(...), adds
// its declarations (they are public), and closes with KV_RECORD_END(Name).
//
// Copy rules: the default, copy and move constructors store the class's own
// type id; assignment copies every field and never the type id.

#include <cstddef>
#include <cstdint>
#include <cstring>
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

// Registry facts of a record class.
struct RegistryOpt
{
    const char* elementName = nullptr;
    unsigned flags = 0;
};
// The element name the record travels under, when it is not the class name.
constexpr RegistryOpt element(const char* name) { return RegistryOpt{name, 0}; }
// No row of the type table: the record travels only inside other records.
inline constexpr RegistryOpt nestedOnly{nullptr, 1u};
// No mapper class.
inline constexpr RegistryOpt noMapper{nullptr, 2u};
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
    unsigned flags;
};

constexpr RegistryFacts registryFacts(const char* className)
{
    return RegistryFacts{className, 0};
}

template <class... O>
constexpr RegistryFacts registryFacts(const char* className, O... options)
{
    RegistryFacts facts{className, 0};
    for (const RegistryOpt& o : {RegistryOpt(options)...}) {
        if (o.elementName != nullptr)
            facts.elementName = o.elementName;
        facts.flags |= o.flags;
    }
    return facts;
}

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

#define KV_REC_ACCESSORS_(Type, Name, ...)                                          \
    ::kv::rec::Access<Type>::Get get##Name() const noexcept                          \
    {                                                                                \
        return ::kv::rec::Access<Type>::get(m_##Name);                              \
    }                                                                                \
    auto set##Name(::kv::rec::Access<Type>::Set value)                               \
    {                                                                                \
        return ::kv::rec::Access<Type>::set(m_##Name, value);                       \
    }

// Opens a record class; the declarations that follow are public. Close it
// with KV_RECORD_END(Name).
#define KV_RECORD_BEGIN(Name, Base, TypeId, FIELDS, ...)                            \
    class Name##Xml;                                                                 \
    class Name : public Base                                                         \
    {                                                                                \
        template <class>                                                             \
        friend struct ::kv::rec::RecordMeta;                                        \
        FIELDS(KV_REC_MEMBER_)                                                       \
    public:                                                                          \
        static constexpr ::kv::rec::RegistryFacts kRegistryFacts =                   \
            ::kv::rec::registryFacts(#Name __VA_OPT__(, ) __VA_ARGS__);              \
        static constexpr int kTypeId = TypeId;                                       \
        static constexpr const char* kClassName = #Name;                             \
        static constexpr const char* kElementName = kRegistryFacts.elementName;      \
        static constexpr unsigned kRegistryFlags = kRegistryFacts.flags;             \
        using Xml = std::conditional_t<(kRegistryFacts.flags & 2u) != 0, void, Name##Xml>; \
        using BaseRecord = Base;                                                     \
        Name();                                                                      \
        Name(const Name& other);                                                     \
        Name(Name&& other) noexcept;                                                 \
        Name& operator=(const Name&) = default;                                      \
        Name& operator=(Name&&) = default;                                           \
        ~Name() override;                                                            \
        FIELDS(KV_REC_ACCESSORS_)

// Closes a record class and declares its mapper class.
#define KV_RECORD_END(Name)                                                         \
    };                                                                               \
    KV_RECORD_MAPPER_DECL(Name)

// A whole record: class and mapper declaration.
#define KV_RECORD(Name, Base, TypeId, FIELDS, ...)                                  \
    KV_RECORD_BEGIN(Name, Base, TypeId, FIELDS __VA_OPT__(, ) __VA_ARGS__)           \
    KV_RECORD_END(Name)

// The mapper class of record Name. Besides the two virtual operations it has
// both spellings of the four one-record and list operations (one
// implementation; createSingle etc. forward), and the element-level entry
// points that mappers of enclosing and derived records call.
#define KV_RECORD_MAPPER_DECL(Name)                                                 \
    class Name##Xml : public IDomainXml                                              \
    {                                                                                \
    public:                                                                          \
        using Record = Name;                                                         \
        static constexpr int kTypeId = Name::kTypeId;                                \
        Name##Xml() = default;                                                       \
        ~Name##Xml() override;                                                       \
        bool createDomainXmlNode(const BaseDomain* record,                           \
                                 SafePointer<DomainXmlNode>& node) override;         \
        bool parseDomainXmlNode(SafePointer<DomainXmlNode>& node,                    \
                                BaseDomain* record) override;                        \
        bool createDomainXmlNode(const Name& record, SafePointer<DomainXmlNode>& node) const; \
        bool parseDomainXmlNode(SafePointer<DomainXmlNode>& node, Name& record) const; \
        bool createDomainXmlNode(const std::vector<Name>& records,                   \
                                 SafePointer<DomainXmlNode>& node) const;            \
        bool parseDomainXmlNode(SafePointer<DomainXmlNode>& node,                    \
                                std::vector<Name>& records) const;                   \
        bool createSingle(const Name& record, SafePointer<DomainXmlNode>& node) const \
        {                                                                            \
            return createDomainXmlNode(record, node);                                \
        }                                                                            \
        bool parseSingle(SafePointer<DomainXmlNode>& node, Name& record) const       \
        {                                                                            \
            return parseDomainXmlNode(node, record);                                 \
        }                                                                            \
        bool createList(const std::vector<Name>& records,                            \
                        SafePointer<DomainXmlNode>& node) const                      \
        {                                                                            \
            return createDomainXmlNode(records, node);                               \
        }                                                                            \
        bool parseList(SafePointer<DomainXmlNode>& node, std::vector<Name>& records) const \
        {                                                                            \
            return parseDomainXmlNode(node, records);                                \
        }                                                                            \
        static bool writeElement(const Name& record, TiXmlElement& element);         \
        static bool readElement(const TiXmlElement& element, Name& record);          \
        /* itemTag: the tag of each item; null for the record's own list tag */      \
        static bool writeListElement(const std::vector<Name>& records,               \
                                     TiXmlElement& element,                          \
                                     const char* itemTag = nullptr);                 \
        static bool readListElement(const TiXmlElement& element,                     \
                                    std::vector<Name>& records);                     \
    };
