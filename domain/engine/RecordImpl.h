#pragma once
// The record engine, implementation side. Include this header only in the
// source file of a record (or of a few records), never in a header.
//
//     #include "HostNetwork.h"
//     #include "RecordImpl.h"
//     KV_RECORD_IMPL(HostNetwork, KV_HostNetwork_FIELDS)
//
// KV_RECORD_IMPL(Name, FIELDS, record options...) defines the record's
// constructors and destructor and the whole mapper Name##Xml from the field
// list. The field list becomes a table of field descriptions (RecordTable.h:
// offset, value type, tag, resolved options), built once on first use; one
// compiled walker (RecordEngine.cpp) writes and reads every record from its
// table, so a record costs little more to compile than its class. The mapper
// follows the common pattern:
//  - the virtual operations apply the type test, then take the single form
//    or the list form; a list container's list is replaced only when the
//    whole list parsed;
//  - the single writer runs the base record's writer first (when the base is
//    a record), then writes every field in order: attributes through the
//    XML node's value forms, nested records and lists as child elements that
//    are filled before they are appended; it fails only for an empty node or
//    a child that is not written under kv::strictWrite;
//  - the single reader runs the base record's reader first, then reads every
//    field in the same order, each as its options say (README.md);
//  - under kv::baseChild the base record is not chained into the record's
//    own element but is one child element, an entry of the table like a field
//    (first unless kv::order places it elsewhere);
//  - capability fields (kv::capEnable and the others) form one child element
//    per capability, written and read by the record's kv::capabilityCodec;
//  - the list writer tags each item with the record's list item tag (the
//    class name unless kv::listItemTag) and stops at the first failing item;
//    the list reader reads every element child whatever its tag and stops at
//    the first failing one, keeping the items read before it.
//
// Departures get code of their own through: field hooks (kv::afterRead,
// kv::beforeWrite), hand-mapped fields (kv::custom), and RecordHooks<T>
// (specialise it before KV_RECORD_IMPL) for steps around the four operations
// and after the fields, around the items of lists, and for presets of the
// default constructor. A truly irregular mapper is written by hand:
// KV_RECORD_META and KV_RECORD_CLASS_IMPL for the record, the four
// element-level functions (writeElement, readElement, writeListElement,
// readListElement) by hand on DomainXmlAccess.h and writeListOf/readListOf,
// KV_RECORD_MAPPER_GLUE for the rest. Hand-written code that works on
// TinyXML elements directly includes <tinyxml.h> itself.

#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "DecodeBudget.h"
#include "DomainContainer.h"
#include "DomainVectorContainer.h"
#include "DomainXmlAccess.h"
#include "RecordDecl.h"
#include "RecordCodec.h"
#include "RecordOptions.h"
#include "RecordTable.h"

// Field offsets are taken with offsetof on record classes, which are not
// standard-layout (they have a virtual destructor); with single, non-virtual
// inheritance both GCC and Clang give the member's offset.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

namespace kv::rec
{
// ---- hooks -------------------------------------------------------------------------------

// Code of a record's own around the generated parts. Specialise
// RecordHooks<T> for a record, before its KV_RECORD_IMPL, deriving from
// DefaultRecordHooks<T> and hiding what it needs:
//
//     template <> struct kv::rec::RecordHooks<Foo> : kv::rec::DefaultRecordHooks<Foo>
//     {
//         static void construct(Foo& r) { r.setSourceType(1); }
//     };
// The defaults take an extra tag parameter, so that a hook that a record
// declares itself is told apart from the default by its type alone.
struct DefaultHook
{
};

template <class T>
struct DefaultRecordHooks
{
    // At the end of the default constructor (after the type id is stored):
    // presets, for instance values a derived record gives its base's fields.
    static void construct(T&) {}
    // On entry of each of the four mapper operations, before the node test.
    static void enter(MapperOp, DefaultHook = {}) {}
    // After the node test passed.
    static void nodeOk(MapperOp, DefaultHook = {}) {}
    // Just before the operation returns (after nodeOk).
    static void leave(MapperOp, bool /*result*/, DefaultHook = {}) {}
    // After the fields were written / read; false fails the operation.
    static bool afterWrite(const T&, TiXmlElement&, DefaultHook = {}) { return true; }
    static bool afterRead(const TiXmlElement&, T&, DefaultHook = {}) { return true; }
    // The list writer, after the node test and before the first item: the
    // whole list (also when empty).
    static void beforeListItems(const std::vector<T>&, DefaultHook = {}) {}
    // The list reader, before each item is read: the item's index from 0.
    static void beforeListItem(std::size_t /*index*/, DefaultHook = {}) {}
};

template <class T>
struct RecordHooks : DefaultRecordHooks<T>
{
};

// Hooks whose default constructor stores one preset through a setter, as
// derived records do for a field of their base:
//
//     template <> struct kv::rec::RecordHooks<Foo>
//         : kv::rec::ConstructPreset<Foo, &FooBase::setSourceType, 1> {};
template <class T, auto Setter, auto Value>
struct ConstructPreset : DefaultRecordHooks<T>
{
    static void construct(T& record) { (record.*Setter)(Value); }
};

// ---- value types ---------------------------------------------------------------------------
template <class T>
inline constexpr bool kIsRecord = std::is_base_of_v<BaseDomain, T>;
template <class T>
struct IsVector : std::false_type
{
};
template <class E>
struct IsVector<std::vector<E>> : std::true_type
{
    using Element = E;
};
template <class T>
struct IsFixedText : std::false_type
{
};
template <std::size_t N>
struct IsFixedText<FixedText<N>> : std::true_type
{
    static constexpr std::size_t kSize = N;
};

template <class M>
inline constexpr bool kIsRecordList = [] {
    if constexpr (IsVector<M>::value)
        return kIsRecord<typename IsVector<M>::Element>;
    else
        return false;
}();

template <class M>
constexpr ValueType valueTypeOf()
{
    if constexpr (std::is_same_v<M, std::int32_t>)
        return ValueType::Int32;
    else if constexpr (std::is_same_v<M, bool>)
        return ValueType::Bool;
    else if constexpr (std::is_same_v<M, std::string>)
        return ValueType::String;
    else if constexpr (std::is_same_v<M, std::uint16_t>)
        return ValueType::UInt16;
    else if constexpr (std::is_same_v<M, std::uint8_t>)
        return ValueType::UInt8;
    else if constexpr (std::is_same_v<M, std::int64_t>)
        return ValueType::Int64;
    else if constexpr (std::is_same_v<M, float>)
        return ValueType::Float;
    else if constexpr (std::is_same_v<M, double>)
        return ValueType::Double;
    else if constexpr (IsFixedText<M>::value)
        return ValueType::Fixed;
    else if constexpr (std::is_same_v<M, std::vector<std::int32_t>>)
        return ValueType::IntList;
    else if constexpr (std::is_same_v<M, std::vector<std::string>>)
        return ValueType::StringList;
    else if constexpr (std::is_same_v<M, std::set<std::string>>)
        return ValueType::StringSet;
    else if constexpr (kIsRecord<M>)
        return ValueType::Record;
    else if constexpr (kIsRecordList<M>)
        return ValueType::RecordList;
    else
        return ValueType::Other;
}

// What a setter receives for a field: fixed texts take a C string.
template <class M>
struct StoreOf
{
    using Type = M;
};
template <std::size_t N>
struct StoreOf<FixedText<N>>
{
    using Type = const char*;
};
template <class M>
using StoreType = typename StoreOf<M>::Type;

// The nested operations of a record type E and of a list of E.
template <class V>
struct NestedOpsOf
{
    static void construct(void* at) { ::new (at) V(); }
    static void destroy(void* at) { static_cast<V*>(at)->~V(); }
    static void moveAssign(void* to, void* from) { *static_cast<V*>(to) = std::move(*static_cast<V*>(from)); }
    static bool equal(const void* a, const void* b)
    {
        if constexpr (requires(const V& x) { x == x; })
            return *static_cast<const V*>(a) == *static_cast<const V*>(b);
        else
            return false;
    }
};
// A record type with a mapper (kv::noMapper records have none; they can only
// be held unmapped).
template <class E>
concept HasMapper = !std::is_void_v<typename E::Xml>;

template <class E>
struct RecordOps : NestedOpsOf<E>
{
    static bool write(const void* value, TiXmlElement& element, const char*)
    {
        return E::Xml::writeElement(*static_cast<const E*>(value), element);
    }
    static bool read(const TiXmlElement& element, void* value)
    {
        return E::Xml::readElement(element, *static_cast<E*>(value));
    }
    static constexpr NestedOps kOps{sizeof(E), alignof(E), &RecordOps::construct, &RecordOps::destroy,
                                   &RecordOps::moveAssign, &RecordOps::write, &RecordOps::read,
                                   (requires(const E& x) { x == x; }) ? &RecordOps::equal : nullptr};
};
template <class E>
    requires(!HasMapper<E>)
struct RecordOps<E> : NestedOpsOf<E>
{
    static constexpr NestedOps kOps{sizeof(E), alignof(E), &RecordOps::construct, &RecordOps::destroy,
                                   &RecordOps::moveAssign, nullptr, nullptr,
                                   (requires(const E& x) { x == x; }) ? &RecordOps::equal : nullptr};
};
template <class E>
struct RecordListOps : NestedOpsOf<std::vector<E>>
{
    using V = std::vector<E>;
    static constexpr NestedOps kOps{sizeof(V), alignof(V), &RecordListOps::construct, &RecordListOps::destroy,
                                   &RecordListOps::moveAssign, nullptr, nullptr,
                                   (requires(const E& x) { x == x; }) ? &RecordListOps::equal : nullptr};
};
template <class E>
    requires HasMapper<E>
struct RecordListOps<E> : NestedOpsOf<std::vector<E>>
{
    using V = std::vector<E>;
    static bool write(const void* value, TiXmlElement& element, const char* itemTag)
    {
        return E::Xml::writeListElement(*static_cast<const V*>(value), element, itemTag);
    }
    static bool read(const TiXmlElement& element, void* value)
    {
        return E::Xml::readListElement(element, *static_cast<V*>(value));
    }
    static constexpr NestedOps kOps{sizeof(V), alignof(V), &RecordListOps::construct, &RecordListOps::destroy,
                                   &RecordListOps::moveAssign, &RecordListOps::write, &RecordListOps::read,
                                   (requires(const E& x) { x == x; }) ? &RecordListOps::equal : nullptr};
};

// The base record of T as a child element (kv::baseChild): the value is the
// record itself, written and read as its base.
template <class T>
struct BaseChildOps
{
    using B = typename T::BaseRecord;
    static void construct(void* at) { ::new (at) B(); }
    static void destroy(void* at) { static_cast<B*>(at)->~B(); }
    static void moveAssign(void* to, void* from)
    {
        static_cast<B&>(*static_cast<T*>(to)) = std::move(*static_cast<B*>(from));
    }
    static bool write(const void* value, TiXmlElement& element, const char*)
    {
        return B::Xml::writeElement(*static_cast<const T*>(value), element);
    }
    static bool read(const TiXmlElement& element, void* value)
    {
        return B::Xml::readElement(element, *static_cast<T*>(value));
    }
    static bool equal(const void* a, const void* b)
    {
        return static_cast<const B&>(*static_cast<const T*>(a)) == static_cast<const B&>(*static_cast<const T*>(b));
    }
    static constexpr NestedOps kOps{sizeof(B), alignof(B), &BaseChildOps::construct, &BaseChildOps::destroy,
                                   &BaseChildOps::moveAssign, &BaseChildOps::write, &BaseChildOps::read,
                                   &BaseChildOps::equal};
};

// The table entry of the base child, first in the declaration order.
template <class T, bool AsChild>
struct BaseChildField
{
    static void add(TableBuilder&, const Settings&) {}
};
template <class T>
struct BaseChildField<T, true>
{
    static void add(TableBuilder& b, const Settings& record)
    {
        using B = typename T::BaseRecord;
        static_assert(!std::is_same_v<B, BaseDomain> && HasMapper<B>, "kv::baseChild needs a base record with a mapper");
        FieldDesc& d = b.add(record.baseChild, 0, ValueType::Record, 0, &BaseChildOps<T>::kOps);
        d.raw = Settings{.name = record.baseChild, .missing = Missing::Fail, .failure = Failure::Keep,
                         .msg = Msg::None, .guarded = Tri::Yes, .readInPlace = Tri::Yes};
    }
};

template <class M>
constexpr const NestedOps* nestedOpsOf()
{
    if constexpr (kIsRecord<M>)
        return &RecordOps<M>::kOps;
    else if constexpr (kIsRecordList<M>)
        return &RecordListOps<typename IsVector<M>::Element>::kOps;
    else
        return nullptr;
}

// ---- field options applied to a description ------------------------------------------------
template <class M, class V>
Scalar scalarOf(const V& value)
{
    Scalar out{};
    if constexpr (IsFixedText<M>::value || std::is_same_v<M, std::string>)
        out.text = value;
    else if constexpr (std::is_floating_point_v<M>)
        out.real = static_cast<double>(static_cast<M>(value));
    else if constexpr (std::is_arithmetic_v<M>)
        out.integer = static_cast<std::int64_t>(static_cast<M>(value));
    return out;
}

template <class M>
inline void applyOption(FieldDesc& d, const Option& o)
{
    d.raw = merge(d.raw, o.s);
}
template <class M>
inline void applyOption(FieldDesc&, const OwnAccessorsOpt&)
{
}
// Record options and header facts written after a field are refused by the
// record's verdict; here they change nothing.
template <class M>
inline void applyOption(FieldDesc&, const RegistryOpt&)
{
}
template <class M>
inline void applyOption(FieldDesc&, const CapabilityCodecOpt&)
{
}
template <class M, std::size_t N>
inline void applyOption(FieldDesc&, const OrderOpt<N>&)
{
}
template <class M, class V>
void applyOption(FieldDesc& d, const DefOpt<V>& o)
{
    d.hasDef = true;
    d.preset = scalarOf<M>(o.value);
}
template <class M, class V>
void applyOption(FieldDesc& d, const FallbackOpt<V>& o)
{
    d.fallback = scalarOf<M>(o.value);
    d.hasFallback = true;
}

// Typed callers of the hooks and hand-mapped fields, which are kept as
// untyped function pointers in the description.
template <class R>
struct FieldThunks
{
    static void hook(ErasedFn fn, const void* record)
    {
        reinterpret_cast<void (*)(const R&)>(fn)(*static_cast<const R*>(record));
    }
    static bool write(ErasedFn fn, const void* record, TiXmlElement& element)
    {
        return reinterpret_cast<bool (*)(const R&, TiXmlElement&)>(fn)(*static_cast<const R*>(record), element);
    }
    static bool read(ErasedFn fn, const TiXmlElement& element, void* record)
    {
        return reinterpret_cast<bool (*)(const TiXmlElement&, R&)>(fn)(element, *static_cast<R*>(record));
    }
};
template <class M, class R>
void applyOption(FieldDesc& d, const AfterReadOpt<R>& o)
{
    d.hookCall = &FieldThunks<R>::hook;
    d.afterRead = reinterpret_cast<ErasedFn>(o.fn);
}
template <class M, class R>
void applyOption(FieldDesc& d, const BeforeWriteOpt<R>& o)
{
    d.hookCall = &FieldThunks<R>::hook;
    d.beforeWrite = reinterpret_cast<ErasedFn>(o.fn);
}
template <class M, class R>
void applyOption(FieldDesc& d, const CustomOpt<R>& o)
{
    d.customWriteCall = &FieldThunks<R>::write;
    d.customReadCall = &FieldThunks<R>::read;
    d.customWrite = reinterpret_cast<ErasedFn>(o.write);
    d.customRead = reinterpret_cast<ErasedFn>(o.read);
}

// Compile-time facts of a field's options: whether reads go through the
// setter, whether the field is mapped by hand, whether a value list names
// its item tag.
struct FieldFacts
{
    Settings s{};
    bool custom = false;
};
constexpr void noteOption(FieldFacts& f, const Option& o)
{
    f.s = merge(f.s, o.s);
}
template <class R>
constexpr void noteOption(FieldFacts& f, const CustomOpt<R>&)
{
    f.custom = true;
}
template <class O>
constexpr void noteOption(FieldFacts&, const O&)
{
}
template <class... O>
constexpr FieldFacts fieldFacts(const O&... options)
{
    FieldFacts f{};
    (noteOption(f, options), ...);
    return f;
}
template <class M, class... O>
constexpr bool wantsSetter(const Settings& record, const O&... options)
{
    const FieldFacts f = fieldFacts(options...);
    if (f.s.viaSetter != Tri::Unset)
        return f.s.viaSetter == Tri::Yes;
    return record.viaSetter == Tri::Yes;
}
// ---- checks of a declaration, while compiling ----------------------------------------------
// A field's type and options are valid together.
template <class M>
constexpr bool fieldIsValid(const FieldFacts& f)
{
    if (f.custom || f.s.unmapped == Tri::Yes)
        return true;
    constexpr ValueType type = valueTypeOf<M>();
    if (type == ValueType::Other)
        return false;  // only a hand-mapped or unmapped field may have another type
    if constexpr (kIsRecord<M>) {
        if constexpr (!HasMapper<M>)
            return false;  // a record without mapper is held unmapped
    } else if constexpr (kIsRecordList<M>) {
        if constexpr (!HasMapper<typename IsVector<M>::Element>)
            return false;
    }
    if (type == ValueType::StringList || type == ValueType::StringSet ||
        (type == ValueType::IntList && f.s.csv != Tri::Yes))
        return f.s.itemTag != nullptr;  // a value list needs kv::itemTag
    return true;
}

// What a field is, for the targets of its options.
template <class M>
constexpr unsigned fieldTarget(const FieldFacts& f)
{
    switch (valueTypeOf<M>()) {
    case ValueType::IntList:
        return f.s.csv == Tri::Yes ? ToCsv : ToValues;
    case ValueType::StringList:
    case ValueType::StringSet:
        return ToValues;
    case ValueType::Record:
        return ToChild;
    case ValueType::RecordList:
        return ToList;
    case ValueType::Other:
        return ToOther;
    default:
        return ToAttribute;
    }
}
// A capability role on a field of the type that the role holds.
template <class M>
constexpr bool capabilityRoleFits(const FieldFacts& f)
{
    constexpr ValueType type = valueTypeOf<M>();
    switch (f.s.capRole) {
    case CapRole::None:
        return true;
    case CapRole::Enable:
        return type == ValueType::Bool;
    case CapRole::Min:
    case CapRole::Max:
        return type == ValueType::Int32 || type == ValueType::Float;
    case CapRole::Unit:
        return type == ValueType::Fixed;
    case CapRole::EdgeNum:
    case CapRole::MaxRegionNum:
        return type == ValueType::Int32;
    }
    return false;
}

// The problems a record's declaration can have. Each refusal names the field
// and the name it concerns (RecordMeta<T>::Refusal, below).
enum class RecordProblem
{
    None,
    FieldInvalid,            // a value list without kv::itemTag; another type, or a record without mapper, mapped
    FieldOptionMisplaced,    // a field option that does not apply to a field of this kind
    RecordOptionAtField,     // a record option after a field
    CapabilityRoleMismatch,  // a capability value of another type
    RecordOptionMisplaced,   // a field option after the field list of KV_RECORD_IMPL
    CapabilityWithoutCodec,  // capability fields and no kv::capabilityCodec
    CapabilityRoleTwice,     // two fields give one capability child the same value
    CapabilityMixedRange,    // an int minimum with a float maximum, or the other way round
    MappedWithNoCustom,      // kv::mappedWith names no field mapped by hand
    AttributeNameTwice,      // two attributes of one element under one name
    ChildTagTwice,           // two children of one element under one tag
    OrderUnknownName,        // kv::order names something the record does not have
    OrderIncomplete,         // kv::order leaves something out or names it twice
    HeaderOptionElsewhere,   // a header fact (kv::element, kv::noMapper, kv::baseChild) after a field or in
                             // KV_RECORD_IMPL
    OtherFieldList,          // KV_RECORD_IMPL maps another field list than the header declares
    NotAsWritten,            // a field's names read from its header's text differ from what its options give
    BaseAttributeName,       // an attribute under the name of an attribute of the base record
    BaseChildTag,            // a child under the tag of a child of the base record
};
static_assert(ToHeader == RegistryOpt::to);

// Where a field is written in the record's element.
enum class Place : std::uint8_t
{
    None,             // nowhere: unmapped, or mapped by another field's kv::custom
    Attribute,        // an attribute (kv::csv lists too), named by its tag
    Child,            // a child element (value list, record, list), named by its tag
    CapabilityChild,  // one value of a capability child; the fields naming one tag are one child
    Custom,           // whatever its kv::custom functions write
};

// What the record checks need of a field.
struct FieldFact
{
    const char* name = nullptr;  // null: the end of the list
    const char* tag = nullptr;
    const char* capability = nullptr;
    CapRole role = CapRole::None;
    bool floatValue = false;
    bool custom = false;
    const char* mappedWith = nullptr;
    Place place = Place::None;
    RecordProblem problem = RecordProblem::None;  // of the field alone
    const char* option = nullptr;                 // a misplaced option, as written
};
// Where a field of type M is written, from its options.
template <class M>
constexpr Place placeOf(const FieldFacts& f)
{
    const unsigned target = fieldTarget<M>(f);
    if (f.s.unmapped == Tri::Yes)
        return Place::None;
    if (f.custom)
        return Place::Custom;
    if (f.s.capability != nullptr)
        return Place::CapabilityChild;
    if (target == ToAttribute || target == ToCsv)
        return Place::Attribute;
    return target != ToOther ? Place::Child : Place::None;
}

template <class M, class... O>
constexpr FieldFact fieldFact(const char* name, const O&... options)
{
    const FieldFacts f = fieldFacts(options...);
    FieldFact fact{name,        f.s.name != nullptr ? f.s.name : name, f.s.capability, f.s.capRole,
                   valueTypeOf<M>() == ValueType::Float, f.custom, f.s.mappedWith};
    const unsigned target = fieldTarget<M>(f);
    fact.place = placeOf<M>(f);
    // Every option applies to a field of its kind; the first that does not is named.
    [[maybe_unused]] const auto misplaced = [&fact, target](const auto& option) {
        if (fact.option == nullptr && (targetsOf(option) & target) == 0) {
            fact.option = optionLabel(option);
            fact.problem = targetsOf(option) == ToRecord   ? RecordProblem::RecordOptionAtField
                           : targetsOf(option) == ToHeader ? RecordProblem::HeaderOptionElsewhere
                                                           : RecordProblem::FieldOptionMisplaced;
        }
    };
    if (!fieldIsValid<M>(f)) {
        fact.problem = RecordProblem::FieldInvalid;
    } else {
        (misplaced(options), ...);
        if (fact.problem == RecordProblem::None && !capabilityRoleFits<M>(f))
            fact.problem = RecordProblem::CapabilityRoleMismatch;
    }
    return fact;
}

// The first record option that does not apply to a record, as written (null
// when all apply), and whether it is a fact of the record's header.
struct MisplacedOption
{
    const char* label = nullptr;
    bool headerFact = false;
};
template <class... O>
constexpr MisplacedOption misplacedRecordOption(const O&... options)
{
    MisplacedOption first{};
    [[maybe_unused]] const auto note = [&first](const auto& option) {
        if (first.label == nullptr && (targetsOf(option) & ToRecord) == 0)
            first = {optionLabel(option), targetsOf(option) == ToHeader};
    };
    (note(options), ...);
    return first;
}

constexpr bool sameName(const char* a, const char* b)
{
    if (a == nullptr || b == nullptr)
        return false;
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// ---- a field list as written in a header ----------------------------------------------------
// The source file of a derived record cannot evaluate its base record's field
// options (kv::custom names functions that only the base's source declares),
// so it reads the names they give from their text: the header keeps each
// field as its type, its name and its options as written
// (RecordDecl.h, kvFieldsAsWritten). The reading knows the options that
// change a name or a place: kv::name("..."), kv::csv, kv::unmapped,
// kv::mappedWith, kv::custom and the capability options (kv::capEnable("...")
// and the others); it skips every other option. The base's own source file
// checks that the reading gives what the options give (RecordProblem::NotAsWritten).

// A field read from its text: where it is written and under which name.
struct WrittenField
{
    const char* name = nullptr;  // null: the end of the list
    std::string_view tag{};
    std::string_view capability{};
    Place place = Place::None;
};

namespace written
{
constexpr bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
constexpr std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}
// The first string literal of an option's text, without its quotes; the
// text between the quotes as it stands (a name holds no escapes).
constexpr std::string_view firstLiteral(std::string_view option)
{
    const std::size_t open = option.find('"');
    if (open == std::string_view::npos)
        return {};
    const std::size_t close = option.find('"', open + 1);
    if (close == std::string_view::npos)
        return {};
    return option.substr(open + 1, close - open - 1);
}
// Whether an option's text is a call of `head` (the head followed by its
// argument list) or, with `bare`, the head alone.
constexpr bool isOption(std::string_view option, std::string_view head, bool bare)
{
    if (option.starts_with("::"))
        option.remove_prefix(2);
    if (!option.starts_with(head))
        return false;
    const std::string_view rest = trimmed(option.substr(head.size()));
    return bare ? rest.empty() : rest.starts_with("(");
}
// Calls `each` with every option of a field's options text: the pieces
// between commas outside brackets, string and character literals.
template <class Each>
constexpr void forEachOption(std::string_view text, Each&& each)
{
    int depth = 0;
    char quote = '\0';
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quote != '\0') {
            if (c == '\\')
                ++i;
            else if (c == quote)
                quote = '\0';
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            --depth;
        } else if (c == ',' && depth == 0) {
            each(trimmed(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    const std::string_view last = trimmed(text.substr(start));
    if (!last.empty())
        each(last);
}
inline constexpr std::string_view kCapabilityHeads[] = {"kv::capEnable", "kv::capMin",     "kv::capMax",
                                                        "kv::capUnit",   "kv::capEdgeNum", "kv::capMaxRegionNum"};
} // namespace written

// The reader that a record's kvFieldsAsWritten is instantiated with.
struct FieldsAsWritten
{
    template <class M>
    static constexpr WrittenField field(const char* name, const char* options)
    {
        WrittenField out{name, name};
        bool unmapped = false;
        bool custom = false;
        bool csv = false;
        written::forEachOption(options, [&](std::string_view option) {
            if (written::isOption(option, "kv::name", false))
                out.tag = written::firstLiteral(option);
            else if (written::isOption(option, "kv::csv", true))
                csv = true;
            else if (written::isOption(option, "kv::unmapped", true) ||
                     written::isOption(option, "kv::mappedWith", false))
                unmapped = true;
            else if (written::isOption(option, "kv::custom", false))
                custom = true;
            for (std::string_view head : written::kCapabilityHeads)
                if (written::isOption(option, head, false))
                    out.capability = written::firstLiteral(option);
        });
        // The place as the options would give it (placeOf), from what was read.
        FieldFacts f{};
        f.s.unmapped = unmapped ? Tri::Yes : Tri::Unset;
        f.s.csv = csv ? Tri::Yes : Tri::Unset;
        f.s.capability = out.capability.empty() ? nullptr : "";
        f.custom = custom;
        out.place = placeOf<M>(f);
        return out;
    }
    static constexpr WrittenField end() { return {}; }
    template <class... F>
    static constexpr std::array<WrittenField, sizeof...(F)> list(const F&... fields)
    {
        return {fields...};
    }
};

// A name that a derived record's element already holds through its base
// records: an attribute or a child (a capability child by its tag), and the
// field it comes from (a base child: "kv::baseChild").
struct InheritedName
{
    const char* record = nullptr;
    const char* field = nullptr;
    std::string_view name{};
    bool child = false;
};

// A record derived from another record (not BaseDomain itself).
template <class T>
inline constexpr bool kHasBaseRecord = [] {
    if constexpr (requires { typename T::BaseRecord; })
        return !std::is_same_v<typename T::BaseRecord, BaseDomain>;
    else
        return false;
}();

// A record derived from a record declared by this engine, whose header
// facts and field list are known.
template <class T>
inline constexpr bool kDerivedRecord = [] {
    if constexpr (kHasBaseRecord<T>)
        return requires { T::BaseRecord::kRegistryFacts; };
    else
        return false;
}();

template <class B>
constexpr auto namesAbove();

// The names of record B's element: its fields', then those of its base
// (the base's fields, or the base child's tag).
template <class B>
constexpr auto elementNames()
{
    constexpr auto fields = B::template kvFieldsAsWritten<FieldsAsWritten>();
    constexpr auto above = namesAbove<B>();
    constexpr std::size_t own = [&] {
        std::size_t n = 0;
        for (const WrittenField& f : fields)
            n += f.place == Place::Attribute || f.place == Place::Child || f.place == Place::CapabilityChild;
        return n;
    }();
    std::array<InheritedName, own + above.size()> out{};
    std::size_t n = 0;
    for (const WrittenField& f : fields) {
        if (f.place == Place::Attribute)
            out[n++] = {B::kClassName, f.name, f.tag, false};
        else if (f.place == Place::Child)
            out[n++] = {B::kClassName, f.name, f.tag, true};
        else if (f.place == Place::CapabilityChild)
            out[n++] = {B::kClassName, f.name, f.capability, true};
    }
    for (const InheritedName& a : above)
        out[n++] = a;
    return out;
}
template <class B>
constexpr auto namesAbove()
{
    if constexpr (!kDerivedRecord<B>)
        return std::array<InheritedName, 0>{};
    else if constexpr (B::kRegistryFacts.baseChild != nullptr)
        return std::array<InheritedName, 1>{{{B::kClassName, "kv::baseChild", B::kRegistryFacts.baseChild, true}}};
    else
        return elementNames<typename B::BaseRecord>();
}
// The names that record T's element holds through its base records: none
// when T is not derived or writes its base as a child element.
template <class T>
constexpr auto inheritedNames()
{
    if constexpr (!kDerivedRecord<T> || T::kRegistryFacts.baseChild != nullptr)
        return std::array<InheritedName, 0>{};
    else
        return elementNames<typename T::BaseRecord>();
}

// A record's verdict: its first problem, the field it concerns (if any) and
// the name (an option, a tag, an order entry).
struct RecordVerdict
{
    RecordProblem problem = RecordProblem::None;
    const char* field = nullptr;
    const char* name = nullptr;
    // The base record's field that the name belongs to already.
    const char* baseRecord = nullptr;
    const char* baseField = nullptr;
};

template <std::size_t F, std::size_t N, std::size_t W, std::size_t I>
constexpr RecordVerdict recordVerdict(const std::array<FieldFact, F>& facts, const Settings& record,
                                      bool capabilityCodec, const std::array<const char*, N>& order,
                                      MisplacedOption misplacedOption, const std::array<WrittenField, W>& written,
                                      const std::array<InheritedName, I>& inherited)
{
    // Each field by itself, then the record's own options.
    for (std::size_t i = 0; facts[i].name != nullptr; ++i)
        if (facts[i].problem != RecordProblem::None)
            return {facts[i].problem, facts[i].name, facts[i].option};
    if (misplacedOption.label != nullptr)
        return {misplacedOption.headerFact ? RecordProblem::HeaderOptionElsewhere
                                           : RecordProblem::RecordOptionMisplaced,
                nullptr, misplacedOption.label};
    // The field list of the header is the one mapped here, and the names that
    // derived records read from it as written are what the options give.
    for (std::size_t i = 0; i < F && i < W; ++i) {
        const FieldFact& f = facts[i];
        const WrittenField& w = written[i];
        if (f.name == nullptr || w.name == nullptr || !sameName(f.name, w.name)) {
            if (f.name == nullptr && w.name == nullptr)
                break;
            return {RecordProblem::OtherFieldList, f.name != nullptr ? f.name : w.name, nullptr};
        }
        const bool same = f.place == w.place &&
                          ((f.place != Place::Attribute && f.place != Place::Child) || std::string_view(f.tag) == w.tag) &&
                          (f.place != Place::CapabilityChild || std::string_view(f.capability) == w.capability);
        if (!same)
            return {RecordProblem::NotAsWritten, f.name, nullptr};
    }
    // Capability children: a codec, each value once, one kind of range.
    for (std::size_t i = 0; facts[i].name != nullptr; ++i) {
        const FieldFact& a = facts[i];
        if (a.capability == nullptr)
            continue;
        if (!capabilityCodec)
            return {RecordProblem::CapabilityWithoutCodec, a.name, a.capability};
        for (std::size_t j = i + 1; facts[j].name != nullptr; ++j) {
            const FieldFact& b = facts[j];
            if (!sameName(a.capability, b.capability))
                continue;
            if (a.role == b.role)
                return {RecordProblem::CapabilityRoleTwice, b.name, b.capability};
            const bool bothBounds = (a.role == CapRole::Min || a.role == CapRole::Max) &&
                                    (b.role == CapRole::Min || b.role == CapRole::Max);
            if (bothBounds && a.floatValue != b.floatValue)
                return {RecordProblem::CapabilityMixedRange, b.name, b.capability};
        }
    }
    // Fields mapped with another: that field is mapped by hand.
    for (std::size_t i = 0; facts[i].name != nullptr; ++i) {
        if (facts[i].mappedWith == nullptr)
            continue;
        bool found = false;
        for (std::size_t j = 0; facts[j].name != nullptr; ++j)
            found = found || (sameName(facts[j].name, facts[i].mappedWith) && facts[j].custom);
        if (!found)
            return {RecordProblem::MappedWithNoCustom, facts[i].name, facts[i].mappedWith};
    }
    // No two attributes under one name, no two children under one tag (the
    // base child among them). The values of one capability child are one
    // child; fields mapped by hand, or by another's kv::custom, are not looked at.
    const auto childTag = [](const FieldFact& f) {
        return f.place == Place::CapabilityChild ? f.capability : f.place == Place::Child ? f.tag : nullptr;
    };
    for (std::size_t i = 0; facts[i].name != nullptr; ++i) {
        const FieldFact& b = facts[i];
        if (b.place == Place::Attribute) {
            for (std::size_t j = 0; j < i; ++j)
                if (facts[j].place == Place::Attribute && sameName(facts[j].tag, b.tag))
                    return {RecordProblem::AttributeNameTwice, b.name, b.tag};
        } else if (const char* tag = childTag(b)) {
            if (sameName(tag, record.baseChild))
                return {RecordProblem::ChildTagTwice, b.name, tag};
            for (std::size_t j = 0; j < i; ++j) {
                const bool oneCapability = b.place == Place::CapabilityChild && facts[j].place == Place::CapabilityChild;
                if (!oneCapability && sameName(childTag(facts[j]), tag))
                    return {RecordProblem::ChildTagTwice, b.name, tag};
            }
        }
    }
    // Nor an attribute or a child under a name that the element holds through
    // its base records already.
    for (std::size_t i = 0; facts[i].name != nullptr; ++i) {
        const FieldFact& b = facts[i];
        const bool attribute = b.place == Place::Attribute;
        const char* name = attribute ? b.tag : childTag(b);
        if (name == nullptr)
            continue;
        for (const InheritedName& a : inherited)
            if (a.child != attribute && a.name == std::string_view(name))
                return {attribute ? RecordProblem::BaseAttributeName : RecordProblem::BaseChildTag, b.name, name,
                        a.record, a.field};
    }
    if constexpr (N == 0) {
        return {};
    } else {
        // The entries of the table: the base child, every field but the values
        // of a capability child, and each capability child once.
        std::size_t entries = record.baseChild != nullptr ? 1 : 0;
        for (std::size_t i = 0; facts[i].name != nullptr; ++i) {
            bool counted = false;
            for (std::size_t j = 0; j < i && facts[i].capability != nullptr; ++j)
                counted = counted || sameName(facts[j].capability, facts[i].capability);
            if (!counted)
                ++entries;
        }
        if (entries != N)
            return {RecordProblem::OrderIncomplete, nullptr, nullptr};
        for (std::size_t k = 0; k < N; ++k) {
            const char* name = order[k];
            bool known = sameName(name, record.baseChild);
            for (std::size_t i = 0; facts[i].name != nullptr; ++i) {
                const FieldFact& f = facts[i];
                known = known || (f.capability != nullptr ? sameName(name, f.capability)
                                                          : sameName(name, f.name) || sameName(name, f.tag));
            }
            if (!known)
                return {RecordProblem::OrderUnknownName, nullptr, name};
            for (std::size_t m = 0; m < k; ++m)
                if (sameName(order[m], name))
                    return {RecordProblem::OrderIncomplete, nullptr, name};
        }
        return {};
    }
}

// The facts of a record's fields, ended by an empty fact (the declaration
// passes it last, after the comma of the last field).
template <class... F>
constexpr std::array<FieldFact, sizeof...(F)> factList(const F&... facts)
{
    return {facts...};
}

// The setter caller of a field read through its setter; null otherwise. The
// lambda is generic, so that its body is only compiled for fields that use it.
template <bool Wanted>
struct SetterOf
{
    template <class Self, class L>
    static constexpr SetterFn get(L)
    {
        return nullptr;
    }
};
template <>
struct SetterOf<true>
{
    template <class Self, class L>
    static void call(void* record, const void* value)
    {
        L{}(*static_cast<Self*>(record), value);
    }
    template <class Self, class L>
    static SetterFn get(L)
    {
        return &call<Self, L>;
    }
};

template <class M, class... O>
void addField(TableBuilder& b, const char* name, std::size_t offset, SetterFn setter, const O&... options)
{
    std::size_t fixedSize = 0;
    if constexpr (IsFixedText<M>::value)
        fixedSize = IsFixedText<M>::kSize;
    FieldDesc& d = b.add(name, offset, valueTypeOf<M>(), fixedSize, nestedOpsOf<M>());
    d.setter = setter;
    (applyOption<M>(d, options), ...);
}

// The constructor's value of a field.
template <class M>
struct InitialValue
{
    M value{};
    template <class O>
    void apply(const O&)
    {
    }
    template <class V>
    void apply(const DefOpt<V>& o)
    {
        if constexpr (IsFixedText<M>::value)
            value.assign(o.value);
        else
            value = static_cast<M>(o.value);
    }
};
template <class M, class... O>
M initialValue(const O&... options)
{
    InitialValue<M> v;
    (v.apply(options), ...);
    return std::move(v.value);
}

// Record options: defaults for the fields, record-level settings, order.
template <std::size_t N>
struct RecordSpec
{
    Settings s{};
    std::array<const char*, N> order{};
    // Whether kv::capabilityCodec was given; noted apart, as the address it
    // holds cannot be compared while compiling under every compiler setting.
    bool capabilityCodec = false;
};
template <class Spec>
constexpr void applyRecordOption(Spec& spec, const Option& o)
{
    spec.s = merge(spec.s, o.s);
}
template <class Spec, std::size_t N>
constexpr void applyRecordOption(Spec& spec, const OrderOpt<N>& o)
{
    spec.order = o.names;
}
template <class Spec>
constexpr void applyRecordOption(Spec& spec, const CapabilityCodecOpt& o)
{
    spec.s.capabilityCodec = o.codec;
    spec.capabilityCodec = true;
}
// The facts of the record's header that its mapper follows.
template <class Spec>
constexpr void applyRecordOption(Spec& spec, const RegistryFacts& facts)
{
    spec.s.baseChild = facts.baseChild;
}
// A field option here is refused by the record's verdict; it changes nothing.
template <class Spec, class O>
constexpr void applyRecordOption(Spec&, const O&)
{
}
template <class... O>
struct OrderCount : std::integral_constant<std::size_t, 0>
{
};
template <std::size_t N, class... O>
struct OrderCount<OrderOpt<N>, O...> : std::integral_constant<std::size_t, N>
{
};
template <class First, class... O>
struct OrderCount<First, O...> : OrderCount<O...>
{
};
template <class... O>
constexpr auto recordOptions(const O&... options)
{
    RecordSpec<OrderCount<O...>::value> spec{};
    (applyRecordOption(spec, options), ...);
    return spec;
}

// ---- the codec of one record -------------------------------------------------------------
// The few typed helpers that the compiled mapper operations (RecordCodec.h)
// call for a record type T.
template <class T>
struct CodecThunks
{
    using List = std::vector<T>;
    static std::size_t size(const void* list) { return static_cast<const List*>(list)->size(); }
    static const void* at(const void* list, std::size_t index)
    {
        return static_cast<const List*>(list)->data() + index;
    }
    static void* append(void* list) { return &static_cast<List*>(list)->emplace_back(); }
    static void popBack(void* list) { static_cast<List*>(list)->pop_back(); }
    static void reserve(void* list, std::size_t count)
    {
        List& l = *static_cast<List*>(list);
        l.reserve(l.size() + count);
    }
    static const void* fromBase(const BaseDomain* record) { return static_cast<const T*>(record); }
    static void* containerList(BaseDomain* container)
    {
        return &static_cast<DomainVectorContainer<T>*>(container)->domainList();
    }
    static bool baseWrite(const void* record, TiXmlElement& element)
    {
        return T::BaseRecord::Xml::writeElement(*static_cast<const T*>(record), element);
    }
    static bool baseRead(const TiXmlElement& element, void* record)
    {
        return T::BaseRecord::Xml::readElement(element, *static_cast<T*>(record));
    }
};

template <class T>
struct HookThunks
{
    using H = RecordHooks<T>;
    static bool afterWrite(const void* record, TiXmlElement& element)
    {
        return H::afterWrite(*static_cast<const T*>(record), element);
    }
    static bool afterRead(const TiXmlElement& element, void* record)
    {
        return H::afterRead(element, *static_cast<T*>(record));
    }
    static void beforeListItems(const void* list) { H::beforeListItems(*static_cast<const std::vector<T>*>(list)); }
};

// The hooks that a record's specialisation of RecordHooks<T> declares itself
// (their type differs from the default's); the others stay null.
template <class T>
constexpr RecordHookFns hookFnsOf()
{
    using H = RecordHooks<T>;
    using D = DefaultRecordHooks<T>;
    RecordHookFns f{};
    if constexpr (!std::is_same_v<decltype(&H::enter), decltype(&D::enter)>)
        f.enter = &H::enter;
    if constexpr (!std::is_same_v<decltype(&H::nodeOk), decltype(&D::nodeOk)>)
        f.nodeOk = &H::nodeOk;
    if constexpr (!std::is_same_v<decltype(&H::leave), decltype(&D::leave)>)
        f.leave = &H::leave;
    if constexpr (!std::is_same_v<decltype(&H::afterWrite), decltype(&D::afterWrite)>)
        f.afterWrite = &HookThunks<T>::afterWrite;
    if constexpr (!std::is_same_v<decltype(&H::afterRead), decltype(&D::afterRead)>)
        f.afterRead = &HookThunks<T>::afterRead;
    if constexpr (!std::is_same_v<decltype(&H::beforeListItems), decltype(&D::beforeListItems)>)
        f.beforeListItems = &HookThunks<T>::beforeListItems;
    if constexpr (!std::is_same_v<decltype(&H::beforeListItem), decltype(&D::beforeListItem)>)
        f.beforeListItem = &H::beforeListItem;
    return f;
}

// A base record chained into the record's own element: not under
// kv::baseChild, where it is an entry of the record's table.
template <class T>
inline constexpr bool kChainsBaseRecord = [] {
    if constexpr (!kHasBaseRecord<T>)
        return false;
    else if constexpr (requires { RecordMeta<T>::kBaseAsChild; })
        return !RecordMeta<T>::kBaseAsChild;
    else
        return true;
}();

template <class T>
constexpr RecordCodec makeCodec()
{
    using X = CodecThunks<T>;
    RecordCodec c{};
    c.typeId = T::kTypeId;
    c.record = &RecordOps<T>::kOps;
    c.list = &RecordListOps<T>::kOps;
    c.items = ListOps{&X::size, &X::at, &X::append, &X::popBack, &X::reserve};
    if constexpr (kChainsBaseRecord<T>) {
        c.baseWrite = &X::baseWrite;
        c.baseRead = &X::baseRead;
    }
    c.fromBase = &X::fromBase;
    c.containerList = &X::containerList;
    c.hooks = hookFnsOf<T>();
    return c;
}

template <class T>
inline constexpr RecordCodec kCodec = makeCodec<T>();

// Generic list forms for hand-written mappers.
template <class T>
bool writeListOf(const std::vector<T>& records, TiXmlElement& element, const char* itemTag)
{
    for (const T& record : records) {
        TiXmlElement* child = newElement(itemTag);
        if (!T::Xml::writeElement(record, *child)) {
            deleteElement(child);
            return false;
        }
        appendElement(element, child);
    }
    return true;
}
template <class T>
bool readListOf(const TiXmlElement& element, std::vector<T>& records)
{
    // A received body pays for every item it makes (DecodeBudget.h).
    const std::size_t count = countChildElements(element);
    if (!DecodeBudget::chargeCurrent(count * sizeof(T)))
        return false;
    records.reserve(records.size() + count);
    for (const TiXmlElement* child = firstChildElement(element); child != nullptr;
         child = nextSiblingElement(*child)) {
        records.emplace_back();
        if (!T::Xml::readElement(*child, records.back())) {
            records.pop_back();
            return false;
        }
    }
    return true;
}

// Field-by-field equality for records that declare operator==: the
// BaseDomain part (type ids) first, then every mapped and unmapped field in
// table order, stopping at the first difference.
template <class T>
bool fieldsEqual(const T& a, const T& b)
{
    if (!(static_cast<const BaseDomain&>(a) == static_cast<const BaseDomain&>(b)))
        return false;
    return tableFieldsEqual(RecordMeta<T>::table(), &a, &b);
}
} // namespace kv::rec

// ---- the generating macros -------------------------------------------------------------------

#define KV_REC_FIELD_(Type, Name, ...)                                                           \
    ::kv::rec::addField<Type>(                                                                    \
        builder, #Name, offsetof(Self, m_##Name),                                                 \
        ::kv::rec::SetterOf<::kv::rec::wantsSetter<Type>(options.s __VA_OPT__(, ) __VA_ARGS__)>:: \
            template get<Self>([](auto& record, const void* value) {                              \
                record.set##Name(*static_cast<const ::kv::rec::StoreType<Type>*>(value));         \
            }) __VA_OPT__(, ) __VA_ARGS__);
#define KV_REC_FACT_(Type, Name, ...) ::kv::rec::fieldFact<Type>(#Name __VA_OPT__(, ) __VA_ARGS__),
#define KV_REC_INIT_(Type, Name, ...) , m_##Name(::kv::rec::initialValue<Type>(__VA_ARGS__))
#define KV_REC_COPY_(Type, Name, ...) , m_##Name(other.m_##Name)
#define KV_REC_MOVE_(Type, Name, ...) , m_##Name(std::move(other.m_##Name))

// The field table and options of a record (for hand-written mappers that
// still want fieldsEqual, or the engine's Codec).
#define KV_RECORD_META(Name, FIELDS, ...)                                                                            \
    template <>                                                                                                      \
    struct kv::rec::RecordMeta<Name>                                                                                 \
    {                                                                                                                \
        using Self = Name;                                                                                           \
        static constexpr const char* kMapperName = #Name "Xml";                                                      \
        static constexpr auto options = ::kv::rec::recordOptions(Name::kRegistryFacts __VA_OPT__(, ) __VA_ARGS__);    \
        static constexpr bool kBaseAsChild = options.s.baseChild != nullptr;                                         \
        static const ::kv::rec::RecordTable& table();                                                                \
        static constexpr auto kFacts = ::kv::rec::factList(FIELDS(KV_REC_FACT_)::kv::rec::FieldFact{});              \
        static constexpr auto kWritten = Name::template kvFieldsAsWritten<::kv::rec::FieldsAsWritten>();             \
        static constexpr auto kInherited = ::kv::rec::inheritedNames<Name>();                                        \
        static constexpr ::kv::rec::RecordVerdict kVerdict = ::kv::rec::recordVerdict(                               \
            kFacts, options.s, options.capabilityCodec, options.order,                                               \
            ::kv::rec::misplacedRecordOption(__VA_ARGS__), kWritten, kInherited);                                    \
        /* The refusal of a declaration, instantiated with the problem, the field and the name it concerns */        \
        /* (and the base record's field that has the name) so that the compiler's error shows them */                \
        /* (GCC: "In instantiation of ...Refusal<...>"). */                                                          \
        template <::kv::rec::RecordProblem P, ::kv::rec::Text Field, ::kv::rec::Text What, ::kv::rec::Text BaseField> \
        struct Refusal                                                                                               \
        {                                                                                                            \
            using Problem = ::kv::rec::RecordProblem;                                                                \
            static_assert(P != Problem::FieldInvalid,                                                                \
                          "record " #Name ": a value list needs kv::itemTag; a record without mapper or another "    \
                          "type needs kv::custom or kv::unmapped (the field: Refusal's arguments)");                 \
            static_assert(P != Problem::FieldOptionMisplaced,                                                        \
                          "record " #Name ": an option does not apply to a field of this kind (its targets: "        \
                          "RecordOptions.h; the field and the option: Refusal's arguments)");                        \
            static_assert(P != Problem::RecordOptionAtField,                                                         \
                          "record " #Name ": a record option after a field; record options go after the field list " \
                          "of KV_RECORD_IMPL (the field and the option: Refusal's arguments)");                      \
            static_assert(P != Problem::CapabilityRoleMismatch,                                                      \
                          "record " #Name ": a capability value of another type (enable: bool; min, max: int32 or "  \
                          "float; unit: FixedText; edge and region numbers: int32)");                                \
            static_assert(P != Problem::RecordOptionMisplaced,                                                       \
                          "record " #Name ": an option does not apply to a record (its targets: RecordOptions.h; "   \
                          "the option: Refusal's arguments)");                                                       \
            static_assert(P != Problem::CapabilityWithoutCodec,                                                      \
                          "record " #Name ": capability fields need the record option kv::capabilityCodec");         \
            static_assert(P != Problem::CapabilityRoleTwice,                                                         \
                          "record " #Name ": two fields give one capability child the same value");                  \
            static_assert(P != Problem::CapabilityMixedRange,                                                        \
                          "record " #Name ": a capability range of an int and a float bound");                       \
            static_assert(P != Problem::MappedWithNoCustom,                                                          \
                          "record " #Name ": kv::mappedWith names no field of the record mapped by kv::custom");     \
            static_assert(P != Problem::AttributeNameTwice,                                                          \
                          "record " #Name ": two attributes of one element have the same name (the second field and" \
                          " the name: Refusal's arguments)");                                                        \
            static_assert(P != Problem::ChildTagTwice,                                                               \
                          "record " #Name ": two children of one element have the same tag (the second field and "   \
                          "the tag: Refusal's arguments)");                                                          \
            static_assert(P != Problem::OrderUnknownName,                                                            \
                          "record " #Name ": kv::order names something the record does not have (the entry: "        \
                          "Refusal's arguments)");                                                                   \
            static_assert(P != Problem::OrderIncomplete,                                                             \
                          "record " #Name ": kv::order must name every field (a capability child by its tag) once"); \
            static_assert(P != Problem::HeaderOptionElsewhere,                                                       \
                          "record " #Name ": kv::element, kv::noMapper and kv::baseChild go after the field list of "\
                          "KV_RECORD in the record's header, not in KV_RECORD_IMPL or after a field (the option: "   \
                          "Refusal's arguments)");                                                                   \
            static_assert(P != Problem::OtherFieldList,                                                              \
                          "record " #Name ": KV_RECORD_IMPL maps another field list than the record's header "       \
                          "declares (the first field that differs: Refusal's arguments)");                           \
            static_assert(P != Problem::NotAsWritten,                                                                \
                          "record " #Name ": a field's names as written in the header are not what its options "     \
                          "give; records derived from it read them from there: write kv::name, kv::csv, "            \
                          "kv::unmapped, kv::mappedWith, kv::custom and the capability options in the field list "   \
                          "itself, names as plain string literals (the field: Refusal's arguments)");                \
            static_assert(P != Problem::BaseAttributeName,                                                           \
                          "record " #Name ": a field has the name of an attribute that its base record writes into " \
                          "the same element (the field, the name and the base's field: Refusal's arguments)");      \
            static_assert(P != Problem::BaseChildTag,                                                                \
                          "record " #Name ": a field has the tag of a child that its base record writes into the "   \
                          "same element (the field, the tag and the base's field: Refusal's arguments)");           \
        };                                                                                                           \
        static_assert(sizeof(Refusal<kVerdict.problem, KV_REC_TEXT(kVerdict.field), KV_REC_TEXT(kVerdict.name),      \
                                     KV_REC_QUALIFIED_TEXT(kVerdict.baseRecord, kVerdict.baseField)>) != 0);         \
    };                                                                                                               \
    const ::kv::rec::RecordTable& kv::rec::RecordMeta<Name>::table()                                                 \
    {                                                                                                                \
        static const ::kv::rec::RecordTable built = [] {                                                             \
            ::kv::rec::TableBuilder builder(kMapperName, Name::kClassName, options.s);                               \
            ::kv::rec::BaseChildField<Self, kBaseAsChild>::add(builder, options.s);                                  \
            FIELDS(KV_REC_FIELD_)                                                                                    \
            return builder.finish(options.order.data(), options.order.size());                                       \
        }();                                                                                                         \
        return built;                                                                                                \
    }

// Constructors and destructor of a record class.
#define KV_RECORD_CLASS_IMPL(Name, FIELDS)                                                \
    Name::Name() : BaseRecord() FIELDS(KV_REC_INIT_)                                      \
    {                                                                                     \
        setDomainType(kTypeId);                                                           \
        ::kv::rec::RecordHooks<Name>::construct(*this);                                   \
    }                                                                                     \
    Name::Name(const Name& other) : BaseRecord(other) FIELDS(KV_REC_COPY_)                \
    {                                                                                     \
        setDomainType(kTypeId);                                                           \
    }                                                                                     \
    Name::Name(Name&& other) noexcept : BaseRecord(std::move(other)) FIELDS(KV_REC_MOVE_) \
    {                                                                                     \
        setDomainType(kTypeId);                                                           \
    }                                                                                     \
    Name::~Name() = default;

// Everything of a mapper class but writeElement and readElement.
#define KV_RECORD_MAPPER_GLUE(Name)                                                          \
    Name##Xml::~Name##Xml() = default;                                                       \
    bool Name##Xml::createDomainXmlNode(const BaseDomain* record,                            \
                                        SafePointer<DomainXmlNode>& node)                    \
    {                                                                                        \
        return ::kv::rec::glueVirtualWrite(::kv::rec::kCodec<Name>, record, node);           \
    }                                                                                        \
    bool Name##Xml::parseDomainXmlNode(SafePointer<DomainXmlNode>& node, BaseDomain* record) \
    {                                                                                        \
        return ::kv::rec::glueVirtualRead(::kv::rec::kCodec<Name>, node, record);            \
    }                                                                                        \
    bool Name##Xml::createDomainXmlNode(const Name& record,                                  \
                                        SafePointer<DomainXmlNode>& node) const              \
    {                                                                                        \
        return ::kv::rec::glueWriteSingle(::kv::rec::kCodec<Name>, &record, node);           \
    }                                                                                        \
    bool Name##Xml::parseDomainXmlNode(SafePointer<DomainXmlNode>& node, Name& record) const \
    {                                                                                        \
        return ::kv::rec::glueReadSingle(::kv::rec::kCodec<Name>, node, &record);            \
    }                                                                                        \
    bool Name##Xml::createDomainXmlNode(const std::vector<Name>& records,                    \
                                        SafePointer<DomainXmlNode>& node) const              \
    {                                                                                        \
        return ::kv::rec::glueWriteList(::kv::rec::kCodec<Name>, &records, node);            \
    }                                                                                        \
    bool Name##Xml::parseDomainXmlNode(SafePointer<DomainXmlNode>& node,                     \
                                       std::vector<Name>& records) const                     \
    {                                                                                        \
        return ::kv::rec::glueReadList(::kv::rec::kCodec<Name>, node, &records);             \
    }

// The whole record: field table, constructors and mapper.
#define KV_RECORD_IMPL(Name, FIELDS, ...)                                                                   \
    KV_RECORD_META(Name, FIELDS __VA_OPT__(, ) __VA_ARGS__)                                                 \
    KV_RECORD_CLASS_IMPL(Name, FIELDS)                                                                      \
    KV_RECORD_MAPPER_GLUE(Name)                                                                             \
    bool Name##Xml::writeElement(const Name& record, TiXmlElement& element)                                 \
    {                                                                                                       \
        return ::kv::rec::codecWriteSingle(::kv::rec::kCodec<Name>,                                         \
                                           ::kv::rec::RecordMeta<Name>::table(), &record, element);         \
    }                                                                                                       \
    bool Name##Xml::readElement(const TiXmlElement& element, Name& record)                                  \
    {                                                                                                       \
        return ::kv::rec::codecReadSingle(::kv::rec::kCodec<Name>,                                          \
                                          ::kv::rec::RecordMeta<Name>::table(), element, &record);          \
    }                                                                                                       \
    bool Name##Xml::writeListElement(const std::vector<Name>& records,                                      \
                                     TiXmlElement& element, const char* itemTag)                            \
    {                                                                                                       \
        return ::kv::rec::codecWriteList(::kv::rec::kCodec<Name>,                                           \
                                         ::kv::rec::RecordMeta<Name>::table(), &records, element, itemTag); \
    }                                                                                                       \
    bool Name##Xml::readListElement(const TiXmlElement& element, std::vector<Name>& records)                \
    {                                                                                                       \
        return ::kv::rec::codecReadList(::kv::rec::kCodec<Name>, element, &records);                        \
    }
