#pragma once
// The option vocabulary of record declarations (see README.md).
//
// Options follow a field in its field list (field options) or the field list
// of KV_RECORD_IMPL (record options: the record's own settings and the
// defaults of its attribute fields). Each option says what it applies to (its
// targets); an option written where it does not apply does not compile, nor
// does an order that names something the record does not have, nor two
// fields written under one attribute name or one child tag. The refusal names
// the option, order entry or name (RecordImpl.h, RecordMeta<T>::Refusal).
// Later options win. Options are evaluated at compile time, only in the
// record's source file (RecordImpl.h includes this header).

#include <array>
#include <cstddef>
#include <cstdint>

class TiXmlElement;

namespace kv::rec
{
struct CapabilityCodec;  // RecordTable.h

// What reading does when a value is missing (attribute, child element, list
// element, item wrapper, or an item's attribute).
enum class Missing : std::uint8_t
{
    Unset,
    Reset,  // store the reset value: the type's zero (0, false, empty), or the fallback
    Keep,   // leave the field as it was (for an item: add nothing)
    Fail,   // stop: the record's read returns false
};

// What reading does when a child element or list is there but its read fails.
enum class Failure : std::uint8_t
{
    Unset,
    Keep,       // the field keeps its value; the parent goes on
    Store,      // the field takes what the child read produced; the parent goes on
    Propagate,  // the parent's read fails too
};

// The message printed for a missing attribute.
enum class Msg : std::uint8_t
{
    Unset,
    None,
    Short,  // "getProperty get <name> failed \n"
    Named,  // "<Record>Xml::parseDomainXmlNode get <name> failed \n"
    Text,   // the given text as it stands
};

enum class Tri : std::uint8_t
{
    Unset,
    No,
    Yes,
};

// The value a field gives to its capability child element (kv::capEnable and
// the others below).
enum class CapRole : std::uint8_t
{
    None,
    Enable,        // bool: "enable"
    Min,           // int32 or float: the range's lower bound
    Max,           // int32 or float: the range's upper bound
    Unit,          // FixedText<N>: the unit (left out when empty)
    EdgeNum,       // int32: a region's number of edges
    MaxRegionNum,  // int32: a region's largest number of regions
};

struct Settings
{
    const char* name = nullptr;  // attribute name or child tag (default: the field's name)
    Missing missing = Missing::Unset;
    Failure failure = Failure::Unset;
    Msg msg = Msg::Unset;
    const char* msgText = nullptr;     // Msg::Text, and the child-missing text
    const char* msgName = nullptr;     // the name inside the Short/Named forms
    const char* failText = nullptr;    // a child or list that did not read
    Tri nestedMessages = Tri::Unset;   // the standard texts of child elements
    Tri guarded = Tri::Unset;          // a failed child write fails the record's write
    Tri csv = Tri::Unset;              // int list in one comma-joined attribute
    Tri unmapped = Tri::Unset;         // neither written nor read here
    const char* mappedWith = nullptr;  // ... because this field's kv::custom maps it
    Tri readInPlace = Tri::Unset;      // a child read straight into the field (the base child)
    Tri viaSetter = Tri::Unset;        // values read are stored through the record's setter
    Missing itemWithoutAttr = Missing::Unset;  // a value list's item without its attribute
    Tri trace = Tri::Unset;            // messages through logPrint instead of stdout
    int traceLevel = 3;
    const char* traceFile = nullptr;
    const char* itemTag = nullptr;      // items of a value list; items of a nested list
    const char* listItemTag = nullptr;  // record level: tag of this record's list items
    Tri strictWrite = Tri::Unset;       // record level: child writes guarded
    Tri missingAsFailure = Tri::Unset;  // a missing child also takes the failure path
    Tri wrapperRequired = Tri::Unset;   // value list: a missing wrapper fails, one without items keeps
    const char* baseChild = nullptr;    // record level: the base record as a child element of this tag
                                        // (from the header's kv::baseChild)
    const char* capability = nullptr;   // the capability child element the field is a value of
    CapRole capRole = CapRole::None;    // which value of it
    const CapabilityCodec* capabilityCodec = nullptr;  // record level: writes and reads capability children
};

// b's set members over a.
constexpr Settings merge(Settings a, const Settings& b)
{
    if (b.name) a.name = b.name;
    if (b.missing != Missing::Unset) a.missing = b.missing;
    if (b.failure != Failure::Unset) a.failure = b.failure;
    if (b.msg != Msg::Unset) a.msg = b.msg;
    if (b.msgText) a.msgText = b.msgText;
    if (b.msgName) a.msgName = b.msgName;
    if (b.failText) a.failText = b.failText;
    if (b.nestedMessages != Tri::Unset) a.nestedMessages = b.nestedMessages;
    if (b.guarded != Tri::Unset) a.guarded = b.guarded;
    if (b.csv != Tri::Unset) a.csv = b.csv;
    if (b.unmapped != Tri::Unset) a.unmapped = b.unmapped;
    if (b.mappedWith) a.mappedWith = b.mappedWith;
    if (b.readInPlace != Tri::Unset) a.readInPlace = b.readInPlace;
    if (b.viaSetter != Tri::Unset) a.viaSetter = b.viaSetter;
    if (b.itemWithoutAttr != Missing::Unset) a.itemWithoutAttr = b.itemWithoutAttr;
    if (b.trace != Tri::Unset) {
        a.trace = b.trace;
        a.traceLevel = b.traceLevel;
        a.traceFile = b.traceFile;
    }
    if (b.itemTag) a.itemTag = b.itemTag;
    if (b.listItemTag) a.listItemTag = b.listItemTag;
    if (b.strictWrite != Tri::Unset) a.strictWrite = b.strictWrite;
    if (b.missingAsFailure != Tri::Unset) a.missingAsFailure = b.missingAsFailure;
    if (b.wrapperRequired != Tri::Unset) a.wrapperRequired = b.wrapperRequired;
    if (b.baseChild) a.baseChild = b.baseChild;
    if (b.capability) {
        a.capability = b.capability;
        a.capRole = b.capRole;
    }
    if (b.capabilityCodec) a.capabilityCodec = b.capabilityCodec;
    return a;
}

// ---- targets: what an option applies to -------------------------------------------
inline constexpr unsigned ToAttribute = 1u;  // a number, bool or text field (one attribute)
inline constexpr unsigned ToCsv = 2u;        // an int list in one attribute (kv::csv)
inline constexpr unsigned ToValues = 4u;     // a value list: one item element per value
inline constexpr unsigned ToChild = 8u;      // a nested record (child element)
inline constexpr unsigned ToList = 16u;      // a nested list of records
inline constexpr unsigned ToOther = 32u;     // a field of another type (mapped by hand)
inline constexpr unsigned ToRecord = 64u;    // the record (options of KV_RECORD_IMPL)
inline constexpr unsigned ToHeader = 128u;   // the record's header only (kv::element, kv::noMapper,
                                             // kv::baseChild: RecordDecl.h)
inline constexpr unsigned ToAnyField = ToAttribute | ToCsv | ToValues | ToChild | ToList | ToOther;
inline constexpr unsigned ToChildren = ToValues | ToChild | ToList;

// An option made of settings.
struct Option
{
    Settings s;
    unsigned to;
    const char* label = nullptr;  // how the option is written, for the compiler's refusals
};

template <class V>
struct DefOpt
{
    static constexpr unsigned to = ToAttribute;
    static constexpr const char* label = "kv::def";
    V value;
};
template <class V>
struct FallbackOpt
{
    static constexpr unsigned to = ToAttribute;
    static constexpr const char* label = "kv::fallback";
    V value;
};
template <class R>
struct AfterReadOpt
{
    static constexpr unsigned to = ToAnyField;
    static constexpr const char* label = "kv::afterRead";
    void (*fn)(const R&);
};
template <class R>
struct BeforeWriteOpt
{
    static constexpr unsigned to = ToAnyField;
    static constexpr const char* label = "kv::beforeWrite";
    void (*fn)(const R&);
};
template <class R>
struct CustomOpt
{
    static constexpr unsigned to = ToAnyField;
    static constexpr const char* label = "kv::custom";
    bool (*write)(const R&, TiXmlElement&);
    bool (*read)(const TiXmlElement&, R&);
};
// The marker of a field whose accessors the class writes itself
// (KV_OWN_ACCESSORS, RecordDecl.h); it does nothing here.
struct OwnAccessorsOpt
{
    static constexpr unsigned to = ToAnyField;
    static constexpr const char* label = "KV_OWN_ACCESSORS";
};
// Record level: the capability codec. A typed option, so that the address
// it holds is never compared while the options are evaluated at compile time
// (compilers may not fold such a comparison, e.g. under -fsanitize=undefined).
struct CapabilityCodecOpt
{
    static constexpr unsigned to = ToRecord;
    static constexpr const char* label = "kv::capabilityCodec";
    const CapabilityCodec* codec;
};
template <std::size_t N>
struct OrderOpt
{
    static constexpr unsigned to = ToRecord;
    static constexpr const char* label = "kv::order";
    std::array<const char*, N> names;
};

constexpr unsigned targetsOf(const Option& o)
{
    return o.to;
}
template <class O>
constexpr unsigned targetsOf(const O&)
{
    return O::to;
}

// One value of a capability child (the kv::cap* options).
constexpr Option capabilityValue(const char* tag, CapRole role, const char* label)
{
    return Option{{.capability = tag, .capRole = role}, ToAttribute, label};
}
} // namespace kv::rec

namespace kv
{
using rec::CapRole;
using rec::Failure;
using rec::Missing;
using rec::Msg;
using rec::Option;
using rec::Settings;
using rec::Tri;

// Without options a record reads silently: a missing attribute reads as its
// type's zero (or its fallback), a missing child keeps its field, a missing
// list empties it, and nothing is printed.

// ---- reading styles of attributes (field, or record: the default of its attributes) ----
// if-present: a missing attribute leaves the field as it was.
inline constexpr Option ifPresent{
    {.missing = Missing::Keep, .msg = Msg::None}, rec::ToAttribute | rec::ToCsv | rec::ToRecord, "kv::ifPresent"};
// reporting: a missing attribute is reset and "getProperty get <name> failed \n" printed.
inline constexpr Option reporting{{.missing = Missing::Reset, .msg = Msg::Short},
                                  rec::ToAttribute | rec::ToCsv | rec::ToRecord, "kv::reporting"};
// The same with "<Record>Xml::parseDomainXmlNode get <name> failed \n".
inline constexpr Option reportingNamed{{.missing = Missing::Reset, .msg = Msg::Named},
                                       rec::ToAttribute | rec::ToCsv | rec::ToRecord, "kv::reportingNamed"};
// strict: a missing attribute stops the read (false) with the class-named text.
inline constexpr Option strict{
    {.missing = Missing::Fail, .msg = Msg::Named}, rec::ToAttribute | rec::ToCsv | rec::ToRecord, "kv::strict"};
// fail-fast: a missing attribute stops the read without a message.
inline constexpr Option failFast{
    {.missing = Missing::Fail, .msg = Msg::None}, rec::ToAttribute | rec::ToCsv | rec::ToRecord, "kv::failFast"};
// The exact text printed when the value is missing.
constexpr Option message(const char* text)
{
    return Option{{.msg = Msg::Text, .msgText = text},
                  rec::ToAttribute | rec::ToCsv | rec::ToChildren | rec::ToRecord,
                  "kv::message"};
}
// The name printed inside the reporting and strict texts.
constexpr Option messageName(const char* name)
{
    return Option{{.msgName = name}, rec::ToAttribute | rec::ToCsv, "kv::messageName"};
}
// Messages through the trace (logPrint) at a level, with a source name.
constexpr Option toTrace(int level, const char* file)
{
    return Option{
        {.trace = Tri::Yes, .traceLevel = level, .traceFile = file}, rec::ToAnyField | rec::ToRecord, "kv::toTrace"};
}

// ---- the missing rule alone (the message stays the style's) ----------------------------
// Reset (the zero or fallback; an empty record or list), keep the field, or
// fail the read.
inline constexpr Option resetIfMissing{
    {.missing = Missing::Reset}, rec::ToAttribute | rec::ToCsv | rec::ToChildren, "kv::resetIfMissing"};
inline constexpr Option keepIfMissing{
    {.missing = Missing::Keep}, rec::ToAttribute | rec::ToCsv | rec::ToChildren, "kv::keepIfMissing"};
inline constexpr Option failIfMissing{
    {.missing = Missing::Fail}, rec::ToAttribute | rec::ToCsv | rec::ToChildren, "kv::failIfMissing"};

// ---- children: value lists, nested records and nested lists --------------------------
// The standard texts of a child: "getConfigNode NODE_<TAG IN CAPITALS> failed\n"
// when it is missing, "parseDomainXmlNode obj<tag> failed\n" when it did not read.
inline constexpr Option nestedMessages{{.nestedMessages = Tri::Yes}, rec::ToChildren, "kv::nestedMessages"};
// The text printed when a child or list did not read.
constexpr Option failMessage(const char* text)
{
    return Option{{.failText = text}, rec::ToChild | rec::ToList, "kv::failMessage"};
}
// A missing child or list is read as if it were there and failed: after the
// missing text (if any) the failure text is printed and the failure rule
// applies (storeOnFailure and lists store an empty value).
inline constexpr Option missingCountsAsFailed{
    {.missingAsFailure = Tri::Yes}, rec::ToChild | rec::ToList, "kv::missingCountsAsFailed"};
// A list whose absence is reported as a failed read, with the standard texts.
inline constexpr Option reportedList{
    {.nestedMessages = Tri::Yes, .missingAsFailure = Tri::Yes}, rec::ToList, "kv::reportedList"};
// A child that fails to read: the field takes what it read / the parent fails.
inline constexpr Option storeOnFailure{{.failure = Failure::Store}, rec::ToChild | rec::ToList, "kv::storeOnFailure"};
inline constexpr Option propagateFailure{
    {.failure = Failure::Propagate}, rec::ToChild | rec::ToList, "kv::propagateFailure"};
// A list kept when missing or failing.
inline constexpr Option keepingList{
    {.missing = Missing::Keep, .failure = Failure::Keep}, rec::ToList, "kv::keepingList"};

// ---- names and forms -----------------------------------------------------------------
// Attribute name / child tag where it differs from the field's name.
constexpr Option name(const char* text)
{
    return Option{{.name = text}, rec::ToAttribute | rec::ToCsv | rec::ToChildren, "kv::name"};
}
// Tag of the items of a value list (their attribute has the same name) or of a
// nested list.
constexpr Option itemTag(const char* tag)
{
    return Option{{.itemTag = tag}, rec::ToValues | rec::ToList, "kv::itemTag"};
}
// A value list's item without its attribute: Missing::Reset adds the type's
// zero, Missing::Fail fails the read (the list keeps its old values); by
// default such an item adds nothing.
constexpr Option itemsWithoutAttr(Missing rule)
{
    return Option{{.itemWithoutAttr = rule}, rec::ToValues, "kv::itemsWithoutAttr"};
}
// A value list whose wrapper element must be there (its absence fails the
// read, without a message), while a wrapper without items keeps the list.
inline constexpr Option wrapperRequired{{.wrapperRequired = Tri::Yes}, rec::ToValues, "kv::wrapperRequired"};
// An int list kept in one comma-joined attribute.
inline constexpr Option csv{{.csv = Tri::Yes}, rec::ToCsv, "kv::csv"};
// A field that is not in XML.
inline constexpr Option unmapped{{.unmapped = Tri::Yes}, rec::ToAnyField, "kv::unmapped"};
// A field that the kv::custom mapping of another field writes and reads.
constexpr Option mappedWith(const char* field)
{
    return Option{{.unmapped = Tri::Yes, .mappedWith = field}, rec::ToAnyField, "kv::mappedWith"};
}
// Values read are stored through the record's setter set<Name> (for setters
// with logic of their own).
inline constexpr Option viaSetter{{.viaSetter = Tri::Yes}, rec::ToAnyField | rec::ToRecord, "kv::viaSetter"};

// ---- record level ----------------------------------------------------------------------
// Tag of the items of this record's list form (default: the class name).
constexpr Option listItemTag(const char* tag)
{
    return Option{{.listItemTag = tag}, rec::ToRecord, "kv::listItemTag"};
}
// Strict writer: a child that is not written fails the record's write.
inline constexpr Option strictWrite{{.strictWrite = Tri::Yes}, rec::ToRecord, "kv::strictWrite"};
// Strict reader and strict writer at once.
inline constexpr Option strictReadWrite{{.missing = Missing::Fail, .msg = Msg::Named, .strictWrite = Tri::Yes},
                                        rec::ToRecord, "kv::strictReadWrite"};
// (A base record as a child element, kv::baseChild, is stated in the
// record's header: RecordDecl.h.)
// The writer and reader of the record's capability child elements.
constexpr rec::CapabilityCodecOpt capabilityCodec(const rec::CapabilityCodec* codec)
{
    return rec::CapabilityCodecOpt{codec};
}
// Write and read order by field names (or tags; a capability child by its
// tag), when it differs from the list's order. It names every one once.
template <class... S>
constexpr rec::OrderOpt<sizeof...(S)> order(S... names)
{
    return rec::OrderOpt<sizeof...(S)>{{names...}};
}

// ---- capability fields -----------------------------------------------------------------
// A field that is one value of a capability child element `tag` (an ability's
// region, switch or range). The fields naming one tag form one child, written
// and read as a whole by the record's kv::capabilityCodec, at the place of
// its first field (kv::order places it by its tag). The values present give
// the child's form: edge and region numbers a region; a minimum or maximum a
// range (float fields a float range); else a switch; each with a unit when a
// unit field is given. Values read are stored whatever the child held (the
// codec gives its defaults); a unit through its length check, so an
// over-long one leaves the field as it was.
constexpr Option capEnable(const char* tag) { return rec::capabilityValue(tag, CapRole::Enable, "kv::capEnable"); }
constexpr Option capMin(const char* tag) { return rec::capabilityValue(tag, CapRole::Min, "kv::capMin"); }
constexpr Option capMax(const char* tag) { return rec::capabilityValue(tag, CapRole::Max, "kv::capMax"); }
constexpr Option capUnit(const char* tag) { return rec::capabilityValue(tag, CapRole::Unit, "kv::capUnit"); }
constexpr Option capEdgeNum(const char* tag) { return rec::capabilityValue(tag, CapRole::EdgeNum, "kv::capEdgeNum"); }
constexpr Option capMaxRegionNum(const char* tag)
{
    return rec::capabilityValue(tag, CapRole::MaxRegionNum, "kv::capMaxRegionNum");
}

// ---- values ------------------------------------------------------------------------------
// The field's default: what the constructor stores, and what text that does
// not convert (a bool, float or double) reads as. The same for every type.
template <class V>
constexpr rec::DefOpt<V> def(V value)
{
    return {value};
}
// The value a missing attribute reads as (else the type's zero), under a
// style that resets it.
template <class V>
constexpr rec::FallbackOpt<V> fallback(V value)
{
    return {value};
}
// Hooks around one field: after it was read, before it is written.
template <class R>
constexpr rec::AfterReadOpt<R> afterRead(void (*fn)(const R&))
{
    return {fn};
}
template <class R>
constexpr rec::BeforeWriteOpt<R> beforeWrite(void (*fn)(const R&))
{
    return {fn};
}
// A field mapped by hand: write and read functions of the whole record and
// the record's element. The read returns false to stop the record's read.
// Fields that these functions map as well say so with kv::mappedWith.
template <class R>
constexpr rec::CustomOpt<R> custom(bool (*write)(const R&, TiXmlElement&), bool (*read)(const TiXmlElement&, R&))
{
    return {write, read};
}
} // namespace kv
