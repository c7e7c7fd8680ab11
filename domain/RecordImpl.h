/*
 * Generates at compile time a record's field table (RecordMeta) and its XML mapper. Codec<T> walks
 * the fields in kOrder for the four element-level operations. resolve merges the defaults of a
 * field's kind, the record options and the field's own options into one static Settings per field.
 * MapperGlue adapts the SafePointer and BaseDomain interface to those element functions. Each
 * field's behaviour is chosen by if constexpr on its Settings, so an option changes the generated
 * code rather than a runtime branch. RecordMeta<T> and any RecordHooks<T> specialisation must be
 * visible before Codec<T> is instantiated.
 */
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
// list. The mapper follows the common pattern:
//  - the virtual operations apply the type test, then take the single form
//    or the list form; a list container's list is replaced only when the
//    whole list parsed;
//  - the single writer runs the base record's writer first (when the base is
//    a record), then writes every field in order: attributes through the
//    XML node's value forms, nested records and lists as child elements that
//    are filled before they are appended; it fails only for an empty node or
//    a guarded child write;
//  - the single reader runs the base record's reader first, then reads every
//    field in the same order, each as its options say (README.md);
//  - the list writer tags each item with the record's list item tag (the
//    class name unless kv::listItemTag) and stops at the first failing item;
//    the list reader reads every element child whatever its tag and stops at
//    the first failing one, keeping the items read before it.
//
// Departures get code of their own through: field hooks (kv::afterRead,
// kv::beforeWrite), hand-mapped fields (kv::custom), and RecordHooks<T>
// (specialise it before KV_RECORD_IMPL) for steps around the four operations
// and after the fields, and for presets of the default constructor. A truly
// irregular mapper is written by hand: KV_RECORD_META and
// KV_RECORD_CLASS_IMPL for the record, the four element-level functions
// (writeElement, readElement, writeListElement, readListElement) by hand on
// DomainXmlAccess.h and writeListOf/readListOf, KV_RECORD_MAPPER_GLUE for the
// rest.

#include <tinyxml.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "DomainContainer.h"
#include "DomainVectorContainer.h"
#include "DomainXmlAccess.h"
#include "DomainXmlNode.h"
#include "DomainXmlText.h"
#include "RecordDecl.h"
#include "RecordOptions.h"

namespace kv::rec
{
// ---- non-template helpers (RecordEngine.cpp) ----------------------------------------
namespace io
{
// These declarations match RecordEngineIo.h; a change of signature in RecordEngine.cpp has to be
// made in both places.
void writeInt(TiXmlElement& element, const char* name, std::int64_t value);
void writeBool(TiXmlElement& element, const char* name, bool value);
void writeText(TiXmlElement& element, const char* name, const char* value);
void writeText(TiXmlElement& element, const char* name, const std::string& value);
void writeDouble(TiXmlElement& element, const char* name, double value);
void writeCsv(TiXmlElement& element, const char* name, const std::vector<std::int32_t>& values);
void readCsv(const char* text, std::vector<std::int32_t>& values);

// Message texts, printed to standard output or through the trace.
void attributeMissing(const Settings& s, const char* mapperName, const char* attribute);
void childMissing(const Settings& s, const char* tag);
void childFailed(const Settings& s, const char* tag);
void childWriteFailed(const Settings& s, const char* tag);
} // namespace io

// ---- hooks -------------------------------------------------------------------------------
enum class MapperOp
{
    // Every hook receives the operation, so one specialisation can tell the four apart. A list
    // write or read also runs the single hooks once per item, because Codec's list forms call
    // writeSingle and readSingle.
    WriteSingle,
    ReadSingle,
    WriteList,
    ReadList,
};

// Code of a record's own around the generated parts. Specialise
// RecordHooks<T> for a record, before its KV_RECORD_IMPL, deriving from
// DefaultRecordHooks<T> and hiding what it needs:
//
//     template <> struct kv::rec::RecordHooks<Foo> : kv::rec::DefaultRecordHooks<Foo>
//     {
//         static void construct(Foo& r) { r.setSourceType(1); }
//     };
template <class T>
struct DefaultRecordHooks
{
    // At the end of the default constructor (after the type id is stored):
    // presets, for instance values a derived record gives its base's fields.
    static void construct(T&) {}
    // On entry of each of the four mapper operations, before the node test.
    static void enter(MapperOp) {}
    // After the node test passed.
    static void nodeOk(MapperOp) {}
    // Just before the operation returns (after nodeOk).
    static void leave(MapperOp, bool /*result*/) {}
    // After the fields were written / read; false fails the operation.
    static bool afterWrite(const T&, TiXmlElement&) { return true; }
    // The default passes every read. A specialisation returning false fails readSingle after all
    // fields were already stored.
    static bool afterRead(const TiXmlElement&, T&) { return true; }
    // The list writer, after the node test and before the first item: the
    // whole list (also when empty).
    static void beforeListItems(const std::vector<T>&) {}
    // The list reader, before each item is read: the item's index from 0.
    static void beforeListItem(std::size_t /*index*/) {}
};

// The primary template inherits only the no-op defaults. The constructor and Codec name
// RecordHooks<T> directly, so a specialisation declared after KV_RECORD_IMPL's expansion comes too
// late to be used.
template <class T>
struct RecordHooks : DefaultRecordHooks<T>
{
};

// ---- field table -------------------------------------------------------------------------
template <auto MP>
struct MemberOf;
// Deduces the class and member type from a member pointer: &HostNetwork::m_NetId gives Record
// HostNetwork and Member int32_t.
template <class R, class M, M R::*MP>
struct MemberOf<MP>
{
    using Record = R;
    using Member = M;
};

// Any type derived from BaseDomain counts as a nested record and maps to a child element.
template <class T>
inline constexpr bool kIsRecord = std::is_base_of_v<BaseDomain, T>;
template <class T>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type
{
    using Element = E;
};
template <class T>
struct IsFixedText : std::false_type {};
template <std::size_t N>
struct IsFixedText<FixedText<N>> : std::true_type {};

// True only for a vector whose element is a record: std::vector<HostNetwork> is a record list,
// std::vector<int32_t> is not.
template <class M>
inline constexpr bool kIsRecordList = [] {
    if constexpr (IsVector<M>::value)
        return kIsRecord<typename IsVector<M>::Element>;
    else
        return false;
}();

// NoValue is the Init of records, lists and sets. The static_asserts in applyOption refuse
// kv::def, kv::preset and kv::fallback for such fields.
struct NoValue
{
};
// The type in which defaults, presets and fallbacks are kept at compile time.
template <class M>
using InitOf = std::conditional_t<
    std::is_arithmetic_v<M>, M,
    std::conditional_t<std::is_same_v<M, std::string> || IsFixedText<M>::value, const char*, NoValue>>;

struct NoSetter
{
};

// One entry of the field table, a literal type built during constant evaluation. MP is the member
// pointer, and Setter is the lambda from KV_REC_FIELD_ that calls set<Name>. Options not given
// leave their flag false and their pointer null.
template <auto MP, class Setter = NoSetter>
struct Field
{
    using Record = typename MemberOf<MP>::Record;
    using Member = typename MemberOf<MP>::Member;
    using Init = InitOf<Member>;
    static constexpr auto kMember = MP;

    // The name written in the field list. It is the XML tag unless the field's settings give a
    // name, and kv::order may use either.
    const char* fieldName = nullptr;
    // Calls the record's setter of the field (kv::viaSetter).
    Setter setter{};
    // The field's own settings, still unresolved; resolve merges them last, over the kind defaults
    // and the record settings.
    Settings s{};
    // def does not set the constructor's value here; InitialValue reads DefOpt for that. It also
    // becomes the preset unless kv::preset is given, whichever of the two comes first.
    Init def{};
    bool hasDef = false;
    // The starting value for parsing bools, floats and doubles. It is also stored for a missing
    // attribute under Reset when there is no fallback and the field is not an integer.
    Init preset{};
    bool hasPreset = false;
    // The value stored for a missing attribute under Missing::Reset. When present, it takes
    // precedence over both the integer 0 and the preset.
    Init fallback{};
    bool hasFallback = false;
    // Runs after this field was read successfully. It gets the record, not the value read.
    void (*afterRead)(const Record&) = nullptr;
    void (*beforeWrite)(const Record&) = nullptr;
    // When set, these replace the engine entirely for this field in that direction, and their
    // result becomes the field's result.
    bool (*customWrite)(const Record&, TiXmlElement&) = nullptr;
    bool (*customRead)(const TiXmlElement&, Record&) = nullptr;

    // The settings' name wins over the field name, so the member and its XML tag can differ.
    constexpr const char* tag() const { return s.name != nullptr ? s.name : fieldName; }
};

template <class F>
constexpr void applyOption(F& f, const Settings& o)
{
    // Each Settings option is merged into the field's in the order the options are listed.
    f.s = merge(f.s, o);
}
template <class F, class V>
constexpr void applyOption(F& f, const DefOpt<V>& o)
{
    static_assert(!std::is_same_v<typename F::Init, NoValue>, "kv::def is for numbers and texts");
    // The value is converted to the Init type, so kv::def(80) on a uint16_t field is kept as
    // uint16_t 80, and a text default as const char*.
    f.def = static_cast<typename F::Init>(o.value);
    f.hasDef = true;
    if (!f.hasPreset)
        f.preset = f.def;
}
template <class F, class V>
constexpr void applyOption(F& f, const PresetOpt<V>& o)
{
    static_assert(!std::is_same_v<typename F::Init, NoValue>, "kv::preset is for numbers and texts");
    f.preset = static_cast<typename F::Init>(o.value);
    f.hasPreset = true;
}
template <class F, class V>
constexpr void applyOption(F& f, const FallbackOpt<V>& o)
{
    static_assert(!std::is_same_v<typename F::Init, NoValue>, "kv::fallback is for numbers and texts");
    f.fallback = static_cast<typename F::Init>(o.value);
    f.hasFallback = true;
}
template <class F, class R>
constexpr void applyOption(F& f, const AfterReadOpt<R>& o)
{
    f.afterRead = o.fn;
}
template <class F, class R>
constexpr void applyOption(F& f, const BeforeWriteOpt<R>& o)
{
    f.beforeWrite = o.fn;
}
template <class F, class R>
constexpr void applyOption(F& f, const CustomOpt<R>& o)
{
    f.customWrite = o.write;
    f.customRead = o.read;
}

template <auto MP, class Setter, class... O>
constexpr Field<MP, Setter> field(const char* name, Setter setter, const O&... options)
{
    Field<MP, Setter> f{};
    f.fieldName = name;
    f.setter = setter;
    (applyOption(f, options), ...);
    return f;
}

// An empty first argument. Every KV_REC_FIELD_ expansion begins with a comma, so without this the
// argument list would open with a comma.
struct FieldListStart
{
};
template <class... F>
constexpr std::tuple<F...> makeFields(FieldListStart, F... fields)
{
    return std::tuple<F...>(fields...);
}

// The constructor's value of a field.
template <class M>
struct InitialValue
{
    // Value-initialised: 0, false, an empty string or an empty fixed text. Only a DefOpt changes
    // it; the generic apply ignores every other option.
    M value{};
    template <class O>
    void apply(const O&) {}
    template <class V>
    void apply(const DefOpt<V>& o)
    {
        // A fixed-text default longer than its limit is refused by assign, so the member stays
        // empty.
        if constexpr (IsFixedText<M>::value)
            value.assign(o.value);
        else
            value = static_cast<M>(o.value);
    }
};
template <class M, class... O>
M initialValue(const O&... options)
{
    // With no options, KV_REC_INIT_ passes nothing and the member gets the value-initialised M{}.
    InitialValue<M> v;
    (v.apply(options), ...);
    return std::move(v.value);
}

// Record options: defaults for the fields, record-level settings, order.
template <std::size_t N>
struct RecordSpec
{
    // N is the number of names in kv::order, or 0 when the record has none; computeOrder then uses
    // declaration order.
    Settings s{};
    std::array<const char*, N> order{};
};
template <class Spec>
constexpr void applyRecordOption(Spec& spec, const Settings& o)
{
    spec.s = merge(spec.s, o);
}
template <class Spec, std::size_t N>
constexpr void applyRecordOption(Spec& spec, const OrderOpt<N>& o)
{
    spec.order = o.names;
}
// Finds the first OrderOpt among the record options and takes its N. recordOptions(settings, an
// order of three names) gives 3, and no order gives 0.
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

// Resolved settings of a field, with the defaults of its kind.
enum class Kind
{
    Attribute,   // numbers, bools, texts, fixed texts
    Csv,         // int list in one attribute
    ValueItems,  // int or string list / string set, one item element per value
    Child,       // nested record
    ChildList,   // nested list of records
};

// std::vector<int32_t> is the only type whose kind depends on settings: kv::csv makes it one
// attribute, and otherwise it becomes item elements.
template <class M>
constexpr Kind kindOf(const Settings& s)
{
    if constexpr (kIsRecord<M>)
        return Kind::Child;
    else if constexpr (kIsRecordList<M>)
        return Kind::ChildList;
    else if constexpr (std::is_same_v<M, std::vector<std::int32_t>>)
        return s.csv == Tri::Yes ? Kind::Csv : Kind::ValueItems;
    else if constexpr (std::is_same_v<M, std::vector<std::string>> ||
                       std::is_same_v<M, std::set<std::string>>)
        return Kind::ValueItems;
    else
        return Kind::Attribute;
}

// Builds a field's settings in three layers: the defaults of its kind, then the full record
// settings for attributes and CSV only, then the field's own settings. An int field gets missing
// Reset, failure Keep and msg None. A nested record keeps missing Keep whatever the record's
// reading style says.
constexpr Settings resolve(Kind kind, const Settings& record, const Settings& field)
{
    Settings base{};
    base.failure = Failure::Keep;
    base.msg = Msg::None;
    // Only the record's strictWrite decides the guarded default, so a failing child write fails
    // the record only under strict writing unless the field says otherwise.
    base.guarded = record.strictWrite == Tri::Yes ? Tri::Yes : Tri::No;
    switch (kind) {
    case Kind::Attribute:
    case Kind::Csv:
        base.missing = Missing::Reset;
        base = merge(base, record);  // the record's reading style
        break;
    case Kind::ValueItems:
        base.missing = Missing::Keep;
        break;
    case Kind::Child:
        base.missing = Missing::Keep;
        break;
    case Kind::ChildList:
        base.missing = Missing::Reset;
        base.failure = Failure::Store;
        break;
    }
    // viaSetter and the trace sink pass from the record to fields of every kind, including
    // children and lists that skip the full record merge.
    if (record.viaSetter != Tri::Unset)
        base.viaSetter = record.viaSetter;
    // The record's message sink holds for every field.
    if (record.trace != Tri::Unset) {
        base.trace = record.trace;
        base.traceLevel = record.traceLevel;
        base.traceFile = record.traceFile;
    }
    return merge(base, field);
}

// Maps each position to the field index processed there. Without kv::order this is the identity.
// With fields a and b and kv::order("b", "a"), the result is {1, 0}, so b is written and read
// first. Each name may be a field name or its tag.
template <class Tuple, std::size_t N>
constexpr std::array<std::size_t, std::tuple_size_v<Tuple>> computeOrder(
    const Tuple& fields, const std::array<const char*, N>& names)
{
    constexpr std::size_t count = std::tuple_size_v<Tuple>;
    std::array<std::size_t, count> order{};
    if constexpr (N == 0) {
        for (std::size_t i = 0; i < count; ++i)
            order[i] = i;
    } else {
        // The count must match exactly; an order that leaves out a field fails to compile.
        static_assert(N == count, "kv::order must name every field once");
        std::array<const char*, count> fieldNames{};
        std::array<const char*, count> tags{};
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            ((fieldNames[I] = std::get<I>(fields).fieldName, tags[I] = std::get<I>(fields).tag()), ...);
        }(std::make_index_sequence<count>{});
        for (std::size_t i = 0; i < N; ++i) {
            bool found = false;
            for (std::size_t j = 0; j < count; ++j) {
                if (std::string_view(names[i]) == fieldNames[j] || std::string_view(names[i]) == tags[j]) {
                    order[i] = j;
                    found = true;
                    break;
                }
            }
            // kOrder is constexpr, so a throw reached during constant evaluation makes compilation
            // fail instead of throwing at run time.
            if (!found)
                throw "kv::order names a field that the record does not have";
        }
    }
    return order;
}

// ---- the codec of one record -------------------------------------------------------------
template <class T>
struct Codec
{
    using Meta = RecordMeta<T>;
    using Hooks = RecordHooks<T>;
    static constexpr std::size_t kCount = std::tuple_size_v<std::remove_cv_t<decltype(Meta::fields)>>;
    static constexpr auto kOrder = computeOrder(Meta::fields, Meta::options.order);
    // The tag given to each item of a written list when no itemTag is passed: kv::listItemTag, or
    // else the class name.
    static constexpr const char* kListItemTag =
        Meta::options.s.listItemTag != nullptr ? Meta::options.s.listItemTag : T::kClassName;

    template <std::size_t I>
    static constexpr const auto& fieldAt()
    {
        return std::get<I>(Meta::fields);
    }

    // ---- single form
    static bool writeSingle(const T& record, TiXmlElement& element)
    {
        // nodeOk follows enter directly, because the test for an empty node is made in MapperGlue
        // before writeElement is called.
        Hooks::enter(MapperOp::WriteSingle);
        Hooks::nodeOk(MapperOp::WriteSingle);
        // The base record's fields go into the same element first; their result is ignored, so a
        // failing base write does not fail this record.
        if constexpr (!std::is_same_v<typename T::BaseRecord, BaseDomain>)
            (void)T::BaseRecord::Xml::writeElement(record, element);
        // The fold stops at the first field that returns false, so later fields are not written
        // and afterWrite is skipped.
        bool ok = writeFields(record, element, std::make_index_sequence<kCount>{});
        if (ok)
            ok = Hooks::afterWrite(record, element);
        Hooks::leave(MapperOp::WriteSingle, ok);
        return ok;
    }

    static bool readSingle(const TiXmlElement& element, T& record)
    {
        Hooks::enter(MapperOp::ReadSingle);
        Hooks::nodeOk(MapperOp::ReadSingle);
        // As with writing, the base record's read result is discarded and only this record's
        // fields decide the result.
        if constexpr (!std::is_same_v<typename T::BaseRecord, BaseDomain>)
            (void)T::BaseRecord::Xml::readElement(element, record);
        bool ok = readFields(element, record, std::make_index_sequence<kCount>{});
        if (ok)
            ok = Hooks::afterRead(element, record);
        Hooks::leave(MapperOp::ReadSingle, ok);
        return ok;
    }

    // ---- list form
    static bool writeList(const std::vector<T>& records, TiXmlElement& element, const char* itemTag)
    {
        Hooks::enter(MapperOp::WriteList);
        Hooks::nodeOk(MapperOp::WriteList);
        Hooks::beforeListItems(records);
        // An explicit itemTag, as passed for a nested list field's kv::itemTag, overrides the
        // record's own list item tag.
        const char* tag = itemTag != nullptr ? itemTag : kListItemTag;
        for (const T& record : records) {
            // Each item is built in a detached element and linked only after it was written. A
            // failing item is deleted, while items before it stay in the element.
            auto* child = new TiXmlElement(tag);
            if (!writeSingle(record, *child)) {
                delete child;
                Hooks::leave(MapperOp::WriteList, false);
                return false;
            }
            element.LinkEndChild(child);
        }
        Hooks::leave(MapperOp::WriteList, true);
        return true;
    }

    static bool readList(const TiXmlElement& element, std::vector<T>& records)
    {
        Hooks::enter(MapperOp::ReadList);
        Hooks::nodeOk(MapperOp::ReadList);
        // records is appended to, never cleared. With three children where the second fails, one
        // item is added, the failed one is popped, and false is returned.
        std::size_t index = 0;
        for (const TiXmlElement* child = element.FirstChildElement(); child != nullptr;
             child = child->NextSiblingElement()) {
            Hooks::beforeListItem(index++);
            records.emplace_back();
            if (!readSingle(*child, records.back())) {
                records.pop_back();
                Hooks::leave(MapperOp::ReadList, false);
                return false;
            }
        }
        Hooks::leave(MapperOp::ReadList, true);
        return true;
    }

private:
    template <std::size_t... I>
    static bool writeFields(const T& record, TiXmlElement& element, std::index_sequence<I...>)
    {
        // Fields run in kOrder, not declaration order, and the && fold stops at the first failure.
        return (writeField<kOrder[I]>(record, element) && ...);
    }
    template <std::size_t... I>
    static bool readFields(const TiXmlElement& element, T& record, std::index_sequence<I...>)
    {
        return (readField<kOrder[I]>(element, record) && ...);
    }

    template <std::size_t I>
    static bool writeField(const T& record, TiXmlElement& element)
    {
        constexpr const auto& f = fieldAt<I>();
        using F = std::remove_cvref_t<decltype(f)>;
        using M = typename F::Member;
        constexpr Kind kind = kindOf<M>(f.s);
        // Settings must be a static constexpr object, because helpers take it as a const Settings&
        // template argument, which needs static storage.
        static constexpr Settings s = resolve(kind, Meta::options.s, f.s);
        // An unmapped or write-suppressed field writes nothing, and its beforeWrite hook does not
        // run either.
        if constexpr (s.unmapped == Tri::Yes || s.noWrite == Tri::Yes) {
            return true;
        } else {
            // beforeWrite gets the record as const and runs before a custom writer as well as
            // before the engine's own.
            if constexpr (f.beforeWrite != nullptr)
                f.beforeWrite(record);
            if constexpr (f.customWrite != nullptr) {
                return f.customWrite(record, element);
            } else {
                const M& value = record.*F::kMember;
                constexpr const char* tag = f.tag();
                if constexpr (kind == Kind::Attribute) {
                    // Attribute, CSV and value-item writes cannot fail; only nested records and
                    // lists can return false.
                    writeAttribute(element, tag, value);
                    return true;
                } else if constexpr (kind == Kind::Csv) {
                    io::writeCsv(element, tag, value);
                    return true;
                } else if constexpr (kind == Kind::ValueItems) {
                    writeValueItems<s>(element, tag, value);
                    return true;
                } else if constexpr (kind == Kind::Child) {
                    // The child is always allocated; appendChild then either links it or deletes
                    // it, so it does not leak.
                    auto* child = new TiXmlElement(tag);
                    const bool ok = M::Xml::writeElement(value, *child);
                    return appendChild<s>(element, child, ok, tag);
                } else {
                    using E = typename IsVector<M>::Element;
                    auto* child = new TiXmlElement(tag);
                    // s.itemTag may be null, in which case the list writer uses the listed
                    // record's own list item tag.
                    const bool ok = E::Xml::writeListElement(value, *child, s.itemTag);
                    return appendChild<s>(element, child, ok, tag);
                }
            }
        }
    }

    template <const Settings& s>
    static bool appendChild(TiXmlElement& element, TiXmlElement* child, bool ok, const char* tag)
    {
        // A failed child write prints the message. Unguarded, the partly written child is still
        // linked and the field reports success; guarded, it is deleted and the record's write
        // fails.
        if (!ok) {
            io::childWriteFailed(s, tag);
            if constexpr (s.guarded == Tri::Yes) {
                delete child;
                return false;
            }
        }
        element.LinkEndChild(child);
        return true;
    }

    template <class M>
    static void writeAttribute(TiXmlElement& element, const char* name, const M& value)
    {
        // bool is tested before is_integral because bool is integral. uint8_t and the other narrow
        // integers go through writeInt as numbers, not characters.
        if constexpr (std::is_same_v<M, bool>)
            io::writeBool(element, name, value);
        else if constexpr (std::is_integral_v<M>)
            io::writeInt(element, name, static_cast<std::int64_t>(value));
        else if constexpr (std::is_floating_point_v<M>)
            io::writeDouble(element, name, static_cast<double>(value));
        else if constexpr (IsFixedText<M>::value)
            io::writeText(element, name, value.c_str());
        else
            io::writeText(element, name, value);
    }

    template <const Settings& s, class M>
    static void writeValueItems(TiXmlElement& element, const char* tag, const M& values)
    {
        static_assert(s.itemTag != nullptr, "a value list needs kv::itemTag");
        // The attribute name defaults to the item tag, so item tag "Id" gives <Wrapper><Id
        // Id="5"/></Wrapper>.
        constexpr const char* attr = s.itemAttr != nullptr ? s.itemAttr : s.itemTag;
        // The wrapper is written even for an empty collection, as an element without children.
        auto* wrapper = new TiXmlElement(tag);
        for (const auto& value : values) {
            auto* item = new TiXmlElement(s.itemTag);
            writeAttribute(*item, attr, value);
            wrapper->LinkEndChild(item);
        }
        element.LinkEndChild(wrapper);
    }

    template <std::size_t I>
    static bool readField(const TiXmlElement& element, T& record)
    {
        constexpr const auto& f = fieldAt<I>();
        using F = std::remove_cvref_t<decltype(f)>;
        using M = typename F::Member;
        constexpr Kind kind = kindOf<M>(f.s);
        static constexpr Settings s = resolve(kind, Meta::options.s, f.s);
        // Unmapped or read-suppressed fields keep their current value and count as read.
        if constexpr (s.unmapped == Tri::Yes || s.noRead == Tri::Yes) {
            return true;
        } else {
            bool ok;
            // A custom reader takes the place of the engine's reader for every kind, yet afterRead
            // still follows it.
            if constexpr (f.customRead != nullptr)
                ok = f.customRead(element, record);
            else if constexpr (kind == Kind::Attribute)
                ok = readAttribute<I, s>(element, record);
            else if constexpr (kind == Kind::Csv)
                ok = readCsv<I, s>(element, record);
            else if constexpr (kind == Kind::ValueItems)
                ok = readValueItems<I, s>(element, record);
            else if constexpr (kind == Kind::Child)
                ok = readChild<I, s>(element, record);
            else
                ok = readChildList<I, s>(element, record);
            if constexpr (f.afterRead != nullptr) {
                if (ok)
                    f.afterRead(record);
            }
            return ok;
        }
    }

    // Stores a value read for field I: through the record's setter under
    // kv::viaSetter, else straight into the member (a fixed text through its
    // length check, whose refusal leaves the field as it was).
    template <std::size_t I, const Settings& s, class V>
    static void store(T& record, V&& value)
    {
        constexpr const auto& f = fieldAt<I>();
        using F = std::remove_cvref_t<decltype(f)>;
        using M = typename F::Member;
        // Under viaSetter the value goes through set<Name>; for a fixed text the setter's bool
        // result is dropped, just as the direct assign's is below.
        if constexpr (s.viaSetter == Tri::Yes)
            f.setter(record, value);
        else if constexpr (IsFixedText<M>::value)
            (void)(record.*F::kMember).assign(value);
        else
            record.*F::kMember = std::forward<V>(value);
    }

    // A default, preset or fallback as a value of the member's type (texts as
    // C strings).
    template <class M, class V>
    static auto initValue(const V& value)
    {
        // A null text default becomes "", so a string or fixed text is never given a null pointer.
        if constexpr (IsFixedText<M>::value || std::is_same_v<M, std::string>)
            return value != nullptr ? value : "";
        else
            return static_cast<M>(value);
    }

    template <std::size_t I, const Settings& s>
    static bool readAttribute(const TiXmlElement& element, T& record)
    {
        constexpr const auto& f = fieldAt<I>();
        using F = std::remove_cvref_t<decltype(f)>;
        using M = typename F::Member;
        constexpr const char* tag = f.tag();
        const char* text = element.Attribute(tag);
        // A missing attribute applies the missing rule: Keep leaves the member, Fail fails the
        // record, and Reset stores a value. With kv::def(80) and no fallback, a missing int field
        // becomes 0, not 80, while a bool field with kv::def(true) becomes true.
        if (text == nullptr) {
            io::attributeMissing(s, Meta::kMapperName, tag);
            if constexpr (s.missing == Missing::Keep)
                return true;
            else if constexpr (s.missing == Missing::Fail)
                return false;
            else if constexpr (f.hasFallback)
                store<I, s>(record, initValue<M>(f.fallback));
            else if constexpr (std::is_integral_v<M> && !std::is_same_v<M, bool>)
                store<I, s>(record, M(0));  // the integer read gives 0 for a missing attribute
            else
                store<I, s>(record, initValue<M>(f.preset));
            return true;
        }
        if constexpr (std::is_same_v<M, bool>) {
            // The value starts from the preset, which is what gets stored if parseBool leaves it
            // unchanged.
            bool value = f.preset;
            xmltext::parseBool(text, value);
            store<I, s>(record, value);
        } else if constexpr (std::is_same_v<M, std::int64_t>) {
            store<I, s>(record, xmltext::parseInt64(text));
        } else if constexpr (std::is_integral_v<M>) {
            // Narrow fields keep the low bits of the int read.
            store<I, s>(record, static_cast<M>(static_cast<std::uint32_t>(xmltext::parseInt32(text))));
        } else if constexpr (std::is_same_v<M, double>) {
            double value = f.preset;
            xmltext::parseDouble(text, value);
            store<I, s>(record, value);
        } else if constexpr (std::is_same_v<M, float>) {
            float value = f.preset;
            xmltext::parseFloat(text, value);
            store<I, s>(record, value);
        } else if constexpr (IsFixedText<M>::value) {
            // A text longer than the fixed text's limit is refused by assign, and the field keeps
            // its previous value.
            store<I, s>(record, static_cast<const char*>(text));
        } else if constexpr (s.viaSetter == Tri::Yes) {
            store<I, s>(record, std::string(text));
        } else {
            // Plain assignment from const char* reuses the string's existing buffer; the viaSetter
            // branch above has to build a temporary instead.
            record.*F::kMember = text;  // reuses the string's storage
        }
        return true;
    }

    template <std::size_t I, const Settings& s>
    static bool readCsv(const TiXmlElement& element, T& record)
    {
        constexpr const auto& f = fieldAt<I>();
        constexpr const char* tag = f.tag();
        // Under Reset, a missing attribute falls through with a null text, readCsv returns an
        // empty vector, and that empty vector replaces the field.
        const char* text = element.Attribute(tag);
        if (text == nullptr) {
            io::attributeMissing(s, Meta::kMapperName, tag);
            if constexpr (s.missing == Missing::Keep)
                return true;
            else if constexpr (s.missing == Missing::Fail)
                return false;
        }
        std::vector<std::int32_t> values;
        io::readCsv(text, values);
        store<I, s>(record, std::move(values));
        return true;
    }

    template <std::size_t I, const Settings& s>
    static bool readValueItems(const TiXmlElement& element, T& record)
    {
        constexpr const auto& f = fieldAt<I>();
        using F = std::remove_cvref_t<decltype(f)>;
        using M = typename F::Member;
        using V = typename M::value_type;
        static_assert(s.itemTag != nullptr, "a value list needs kv::itemTag");
        constexpr const char* tag = f.tag();
        constexpr const char* attr = s.itemAttr != nullptr ? s.itemAttr : s.itemTag;
        const TiXmlElement* wrapper = element.FirstChildElement(tag);
        // Only the first wrapper with the tag is used, and only its children with the item tag
        // count as items.
        const TiXmlElement* item = wrapper != nullptr ? wrapper->FirstChildElement(s.itemTag) : nullptr;
        // With wrapperRequired, a missing wrapper fails the record, while a wrapper without items
        // succeeds and keeps the old value.
        if constexpr (s.wrapperRequired == Tri::Yes) {
            if (wrapper == nullptr) {
                io::childMissing(s, tag);
                return false;
            }
            if (item == nullptr)
                return true;
        }
        // The missing rule applies both when the wrapper is absent and when it is present but
        // empty; the message is printed only in the first case.
        if (item == nullptr) {
            if (wrapper == nullptr)
                io::childMissing(s, tag);
            if constexpr (s.missing == Missing::Keep) {
                return true;
            } else if constexpr (s.missing == Missing::Fail) {
                return false;
            } else {
                store<I, s>(record, M());
                return true;
            }
        }
        M values;
        // NextSiblingElement with the item tag skips children with other tags, so they never reach
        // the collection.
        for (; item != nullptr; item = item->NextSiblingElement(s.itemTag)) {
            const char* text = item->Attribute(attr);
            if constexpr (s.itemAttrRequired == Tri::Yes) {
                if (text == nullptr)
                    return false;
            }
            // Items without the attribute are skipped unless itemsWithoutAttr is set, in which
            // case they add "" or 0.
            if (text == nullptr && s.itemsWithoutAttr != Tri::Yes)
                continue;
            V value{};
            if constexpr (std::is_same_v<V, std::string>)
                value = text != nullptr ? text : "";
            else
                value = text != nullptr ? xmltext::parseInt32(text) : 0;
            // A set sorts its texts and drops duplicates, so items "b", "a", "b" store {"a", "b"}.
            if constexpr (std::is_same_v<M, std::set<std::string>>)
                values.insert(std::move(value));
            else
                values.push_back(std::move(value));
        }
        // The collection read replaces the member entirely; nothing is merged with what was there
        // before.
        store<I, s>(record, std::move(values));
        return true;
    }

    template <std::size_t I>
    using MemberAt = typename std::remove_cvref_t<decltype(fieldAt<I>())>::Member;

    // A child element or list that is not there: its missing rule, or, with
    // missingCountsAsFailed, its failure rule on an empty value.
    template <std::size_t I, const Settings& s>
    static bool missingChild(T& record, const char* tag)
    {
        // The message is always printed. missingAsFailure takes precedence over the missing rule
        // and passes a default-constructed value as the failed read.
        io::childMissing(s, tag);
        if constexpr (s.missingAsFailure == Tri::Yes) {
            return failedChild<I, s>(record, tag, MemberAt<I>());
        } else if constexpr (s.missing == Missing::Fail) {
            return false;
        } else {
            if constexpr (s.missing == Missing::Reset)
                store<I, s>(record, MemberAt<I>());
            return true;
        }
    }

    // A child or list that is there but did not read: its failure rule, where
    // `fresh` is what the read produced.
    template <std::size_t I, const Settings& s>
    static bool failedChild(T& record, const char* tag, MemberAt<I>&& fresh)
    {
        // Under Failure::Store the partly read value replaces the field. The field fails only
        // under Propagate, so Keep and Store both let the record go on.
        io::childFailed(s, tag);
        if constexpr (s.failure == Failure::Store)
            store<I, s>(record, std::move(fresh));
        return s.failure != Failure::Propagate;
    }

    template <std::size_t I, const Settings& s>
    static bool readChild(const TiXmlElement& element, T& record)
    {
        constexpr const auto& f = fieldAt<I>();
        using F = std::remove_cvref_t<decltype(f)>;
        using M = typename F::Member;
        constexpr const char* tag = f.tag();
        const TiXmlElement* child = element.FirstChildElement(tag);
        if (child == nullptr)
            return missingChild<I, s>(record, tag);
        // readInPlace reads straight into the member, so a failed read can leave it partly
        // updated, and no failure rule stores anything.
        if constexpr (s.readInPlace == Tri::Yes) {
            if (M::Xml::readElement(*child, record.*F::kMember))
                return true;
            io::childFailed(s, tag);
            return s.failure != Failure::Propagate;
        } else {
            // The value is read into a default-constructed record, so the field is replaced only
            // on success or under Failure::Store.
            M fresh;
            if (M::Xml::readElement(*child, fresh)) {
                store<I, s>(record, std::move(fresh));
                return true;
            }
            return failedChild<I, s>(record, tag, std::move(fresh));
        }
    }

    template <std::size_t I, const Settings& s>
    static bool readChildList(const TiXmlElement& element, T& record)
    {
        constexpr const auto& f = fieldAt<I>();
        using M = MemberAt<I>;
        using E = typename IsVector<M>::Element;
        constexpr const char* tag = f.tag();
        const TiXmlElement* child = element.FirstChildElement(tag);
        if (child == nullptr)
            return missingChild<I, s>(record, tag);
        // For lists the kind's default is Store, so if the third of three items fails, the field
        // gets the first two and the read goes on.
        M fresh;
        if (E::Xml::readListElement(*child, fresh)) {
            store<I, s>(record, std::move(fresh));
            return true;
        }
        return failedChild<I, s>(record, tag, std::move(fresh));
    }
};

// ---- the SafePointer side of a mapper, common to generated and hand-written ones ----------
inline TiXmlElement* elementOf(SafePointer<DomainXmlNode>& node) noexcept
{
    // A null SafePointer or a node without an element both give null, which each glue function
    // treats as failure.
    DomainXmlNode* n = node.get();
    return n != nullptr ? n->element() : nullptr;
}

template <class T>
struct MapperGlue
{
    using X = typename T::Xml;
    using Hooks = RecordHooks<T>;

    static bool writeSingle(const T& record, SafePointer<DomainXmlNode>& node)
    {
        TiXmlElement* element = elementOf(node);
        // With no element, only the enter hook fires; nodeOk and leave never run for this call.
        if (element == nullptr) {
            Hooks::enter(MapperOp::WriteSingle);
            return false;
        }
        return X::writeElement(record, *element);
    }
    static bool readSingle(SafePointer<DomainXmlNode>& node, T& record)
    {
        TiXmlElement* element = elementOf(node);
        if (element == nullptr) {
            Hooks::enter(MapperOp::ReadSingle);
            return false;
        }
        return X::readElement(*element, record);
    }
    static bool writeList(const std::vector<T>& records, SafePointer<DomainXmlNode>& node)
    {
        TiXmlElement* element = elementOf(node);
        if (element == nullptr) {
            Hooks::enter(MapperOp::WriteList);
            return false;
        }
        return X::writeListElement(records, *element);
    }
    static bool readList(SafePointer<DomainXmlNode>& node, std::vector<T>& records)
    {
        TiXmlElement* element = elementOf(node);
        if (element == nullptr) {
            Hooks::enter(MapperOp::ReadList);
            return false;
        }
        return X::readListElement(*element, records);
    }
    static bool virtualWrite(const BaseDomain* record, SafePointer<DomainXmlNode>& node)
    {
        bool isList = false;
        // checkDomainType decides whether the record is this type or a list container of it, and
        // reports which through isList.
        if (!IDomainXml::checkDomainType(record, T::kTypeId, isList))
            return false;
        if (isList)
            return writeList(static_cast<const DomainVectorContainer<T>*>(record)->domainList(), node);
        return writeSingle(*static_cast<const T*>(record), node);
    }
    static bool virtualRead(SafePointer<DomainXmlNode>& node, BaseDomain* record)
    {
        bool isList = false;
        if (!IDomainXml::checkDomainType(record, T::kTypeId, isList))
            return false;
        if (!isList)
            return readSingle(node, *static_cast<T*>(record));
        // Items are read into a local vector, so the container's list changes only when every item
        // parsed; a failure leaves it as it was.
        std::vector<T> records;
        if (!readList(node, records))
            return false;
        static_cast<DomainVectorContainer<T>*>(record)->domainList() = std::move(records);
        return true;
    }
};

// Generic list forms for hand-written mappers.
template <class T>
bool writeListOf(const std::vector<T>& records, TiXmlElement& element, const char* itemTag)
{
    // Unlike Codec's list forms, these run no hooks and need an explicit itemTag.
    for (const T& record : records) {
        auto* child = new TiXmlElement(itemTag);
        if (!T::Xml::writeElement(record, *child)) {
            delete child;
            return false;
        }
        element.LinkEndChild(child);
    }
    return true;
}
template <class T>
bool readListOf(const TiXmlElement& element, std::vector<T>& records)
{
    for (const TiXmlElement* child = element.FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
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
// declaration order, stopping at the first difference.
template <class T>
bool fieldsEqual(const T& a, const T& b)
{
    // The BaseDomain parts are compared first, so records with different type ids are unequal even
    // when every field matches.
    if (!(static_cast<const BaseDomain&>(a) == static_cast<const BaseDomain&>(b)))
        return false;
    return std::apply(
        [&](const auto&... f) {
            // The && fold stops at the first member that differs. Each member type needs
            // operator==, and FixedText compares with strcmp.
            return ((a.*std::remove_cvref_t<decltype(f)>::kMember ==
                     b.*std::remove_cvref_t<decltype(f)>::kMember) && ...);
        },
        RecordMeta<T>::fields);
}
} // namespace kv::rec

// ---- the generating macros -------------------------------------------------------------------

#define KV_REC_FIELD_(Type, Name, ...)                                                \
    , ::kv::rec::field<&Self::m_##Name>(                                                \
          #Name, [](Self& record, const auto& value) { record.set##Name(value); }       \
          __VA_OPT__(, ) __VA_ARGS__)
// Options that are not DefOpt, such as a name or a hook, reach initialValue too and are ignored
// there.
#define KV_REC_INIT_(Type, Name, ...) , m_##Name(::kv::rec::initialValue<Type>(__VA_ARGS__))
// The copy and move constructors copy or move every field and then store the class's own type id,
// whatever the source's type id was.
#define KV_REC_COPY_(Type, Name, ...) , m_##Name(other.m_##Name)
#define KV_REC_MOVE_(Type, Name, ...) , m_##Name(std::move(other.m_##Name))

// The field table and options of a record (for hand-written mappers that
// still want fieldsEqual, or the engine's Codec).
#define KV_RECORD_META(Name, FIELDS, ...)                                              \
    template <>                                                                         \
    struct kv::rec::RecordMeta<Name>                                                    \
    {                                                                                   \
        using Self = Name;                                                              \
        static constexpr const char* kMapperName = #Name "Xml";                         \
        static constexpr auto options = ::kv::rec::recordOptions(__VA_ARGS__);          \
        static constexpr auto fields =                                                  \
            ::kv::rec::makeFields(::kv::rec::FieldListStart{} FIELDS(KV_REC_FIELD_));   \
    };

// Constructors and destructor of a record class.
#define KV_RECORD_CLASS_IMPL(Name, FIELDS)                                             \
    Name::Name() : BaseRecord() FIELDS(KV_REC_INIT_)                                   \
    {                                                                                   \
        setDomainType(kTypeId);                                                         \
        ::kv::rec::RecordHooks<Name>::construct(*this);                                 \
    }                                                                                   \
    Name::Name(const Name& other) : BaseRecord(other) FIELDS(KV_REC_COPY_)              \
    {                                                                                   \
        setDomainType(kTypeId);                                                         \
    }                                                                                   \
    Name::Name(Name&& other) noexcept : BaseRecord(std::move(other)) FIELDS(KV_REC_MOVE_) \
    {                                                                                   \
        setDomainType(kTypeId);                                                         \
    }                                                                                   \
    Name::~Name() = default;

// Everything of a mapper class but writeElement and readElement.
#define KV_RECORD_MAPPER_GLUE(Name)                                                    \
    Name##Xml::~Name##Xml() = default;                                                  \
    bool Name##Xml::createDomainXmlNode(const BaseDomain* record,                       \
                                        SafePointer<DomainXmlNode>& node)               \
    {                                                                                   \
        return ::kv::rec::MapperGlue<Name>::virtualWrite(record, node);                 \
    }                                                                                   \
    bool Name##Xml::parseDomainXmlNode(SafePointer<DomainXmlNode>& node, BaseDomain* record) \
    {                                                                                   \
        return ::kv::rec::MapperGlue<Name>::virtualRead(node, record);                  \
    }                                                                                   \
    bool Name##Xml::createDomainXmlNode(const Name& record,                             \
                                        SafePointer<DomainXmlNode>& node) const         \
    {                                                                                   \
        return ::kv::rec::MapperGlue<Name>::writeSingle(record, node);                  \
    }                                                                                   \
    bool Name##Xml::parseDomainXmlNode(SafePointer<DomainXmlNode>& node, Name& record) const \
    {                                                                                   \
        return ::kv::rec::MapperGlue<Name>::readSingle(node, record);                   \
    }                                                                                   \
    bool Name##Xml::createDomainXmlNode(const std::vector<Name>& records,               \
                                        SafePointer<DomainXmlNode>& node) const         \
    {                                                                                   \
        return ::kv::rec::MapperGlue<Name>::writeList(records, node);                   \
    }                                                                                   \
    bool Name##Xml::parseDomainXmlNode(SafePointer<DomainXmlNode>& node,                \
                                       std::vector<Name>& records) const                \
    {                                                                                   \
        return ::kv::rec::MapperGlue<Name>::readList(node, records);                    \
    }

// The whole record: field table, constructors and mapper.
#define KV_RECORD_IMPL(Name, FIELDS, ...)                                              \
    KV_RECORD_META(Name, FIELDS __VA_OPT__(, ) __VA_ARGS__)                             \
    KV_RECORD_CLASS_IMPL(Name, FIELDS)                                                  \
    KV_RECORD_MAPPER_GLUE(Name)                                                         \
    bool Name##Xml::writeElement(const Name& record, TiXmlElement& element)             \
    {                                                                                   \
        return ::kv::rec::Codec<Name>::writeSingle(record, element);                    \
    }                                                                                   \
    bool Name##Xml::readElement(const TiXmlElement& element, Name& record)              \
    {                                                                                   \
        return ::kv::rec::Codec<Name>::readSingle(element, record);                     \
    }                                                                                   \
    bool Name##Xml::writeListElement(const std::vector<Name>& records,                  \
                                     TiXmlElement& element, const char* itemTag)        \
    {                                                                                   \
        return ::kv::rec::Codec<Name>::writeList(records, element, itemTag);            \
    }                                                                                   \
    bool Name##Xml::readListElement(const TiXmlElement& element, std::vector<Name>& records) \
    {                                                                                   \
        return ::kv::rec::Codec<Name>::readList(element, records);                      \
    }
