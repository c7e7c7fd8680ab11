#pragma once
// The option vocabulary of record declarations (see RecordDecl.h and
// README.md). Options are written in a record's field list and after the
// field list of KV_RECORD_IMPL; they are evaluated at compile time, only in
// the record's source file (RecordImpl.h includes this header).
//
// One settings type carries every untyped option; an option sets some of its
// members and leaves the others unset, and later options win. Record-level
// options (after the field list of KV_RECORD_IMPL) are the defaults of the
// record's attribute fields; child elements and lists take their own defaults
// unless a field option says otherwise.

#include <array>
#include <cstddef>
#include <cstdint>

class TiXmlElement;

namespace kv::rec
{
struct CapabilityCodec;  // RecordTable.h

// What reading does when a value is missing (attribute, child element, list
// element or item wrapper).
enum class Missing : std::uint8_t
{
    Unset,
    Reset,  // store the reset value: the read temporary (0 for integers,
            // else the preset), or the fallback when one is given
    Keep,   // leave the field as it was (if-present)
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
    const char* msgText = nullptr;        // Msg::Text, and the child-missing text
    const char* msgName = nullptr;        // the name inside the Short/Named forms
    const char* failText = nullptr;       // a child or list that did not read
    const char* writeFailText = nullptr;  // a child or list that was not written
    Tri nestedMessages = Tri::Unset;      // the standard texts of child elements
    Tri guarded = Tri::Unset;             // a failed child write fails the record's write
    Tri csv = Tri::Unset;                 // int list in one comma-joined attribute
    Tri unmapped = Tri::Unset;            // neither written nor read
    Tri noRead = Tri::Unset;
    Tri noWrite = Tri::Unset;
    Tri readInPlace = Tri::Unset;         // a child read straight into the field
    Tri viaSetter = Tri::Unset;           // values read are stored through the record's setter
    Tri itemsWithoutAttr = Tri::Unset;    // an item without its attribute adds a value
    Tri trace = Tri::Unset;               // messages through logPrint instead of stdout
    int traceLevel = 3;
    const char* traceFile = nullptr;
    const char* itemTag = nullptr;      // items of a value list; items of a nested list
    const char* itemAttr = nullptr;     // attribute of a value list's items (default: item tag)
    const char* listItemTag = nullptr;  // record level: tag of this record's list items
    Tri strictWrite = Tri::Unset;       // record level: child writes guarded by default
    Tri missingAsFailure = Tri::Unset;  // a missing child also takes the failure path
    Tri wrapperRequired = Tri::Unset;   // value list: a missing wrapper fails, one without items keeps
    Tri itemAttrRequired = Tri::Unset;  // value list: an item without its attribute fails the read
    const char* baseChild = nullptr;    // record level: the base record as a child element of this tag
    const char* capability = nullptr;   // the capability child element the field is a value of
    CapRole capRole = CapRole::None;    // which value of it
    const CapabilityCodec* capabilityCodec = nullptr;  // record level (kv::capabilityCodec): writes and reads capability children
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
    if (b.writeFailText) a.writeFailText = b.writeFailText;
    if (b.nestedMessages != Tri::Unset) a.nestedMessages = b.nestedMessages;
    if (b.guarded != Tri::Unset) a.guarded = b.guarded;
    if (b.csv != Tri::Unset) a.csv = b.csv;
    if (b.unmapped != Tri::Unset) a.unmapped = b.unmapped;
    if (b.noRead != Tri::Unset) a.noRead = b.noRead;
    if (b.noWrite != Tri::Unset) a.noWrite = b.noWrite;
    if (b.readInPlace != Tri::Unset) a.readInPlace = b.readInPlace;
    if (b.viaSetter != Tri::Unset) a.viaSetter = b.viaSetter;
    if (b.itemsWithoutAttr != Tri::Unset) a.itemsWithoutAttr = b.itemsWithoutAttr;
    if (b.trace != Tri::Unset) {
        a.trace = b.trace;
        a.traceLevel = b.traceLevel;
        a.traceFile = b.traceFile;
    }
    if (b.itemTag) a.itemTag = b.itemTag;
    if (b.itemAttr) a.itemAttr = b.itemAttr;
    if (b.listItemTag) a.listItemTag = b.listItemTag;
    if (b.strictWrite != Tri::Unset) a.strictWrite = b.strictWrite;
    if (b.missingAsFailure != Tri::Unset) a.missingAsFailure = b.missingAsFailure;
    if (b.wrapperRequired != Tri::Unset) a.wrapperRequired = b.wrapperRequired;
    if (b.itemAttrRequired != Tri::Unset) a.itemAttrRequired = b.itemAttrRequired;
    if (b.baseChild) a.baseChild = b.baseChild;
    if (b.capability) {
        a.capability = b.capability;
        a.capRole = b.capRole;
    }
    if (b.capabilityCodec) a.capabilityCodec = b.capabilityCodec;
    return a;
}

template <class V>
struct DefOpt
{
    V value;
};
template <class V>
struct PresetOpt
{
    V value;
};
template <class V>
struct FallbackOpt
{
    V value;
};
template <class R>
struct AfterReadOpt
{
    void (*fn)(const R&);
};
template <class R>
struct BeforeWriteOpt
{
    void (*fn)(const R&);
};
template <class R>
struct CustomOpt
{
    bool (*write)(const R&, TiXmlElement&);
    bool (*read)(const TiXmlElement&, R&);
};
// Record level: the capability codec. A typed option, so that the address
// it holds is never compared while the options are evaluated at compile time
// (compilers may not fold such a comparison, e.g. under -fsanitize=undefined).
struct CapabilityCodecOpt
{
    const CapabilityCodec* codec;
};
template <std::size_t N>
struct OrderOpt
{
    std::array<const char*, N> names;
};
} // namespace kv::rec

namespace kv
{
using rec::CapRole;
using rec::Failure;
using rec::Missing;
using rec::Msg;
using rec::Settings;
using rec::Tri;

// ---- reading styles (missing-attribute behaviour with its message) ---------
// silent: a missing attribute stores the reset value, no message (default).
inline constexpr Settings silent{.missing = Missing::Reset, .msg = Msg::None};
// reporting: as silent, and "getProperty get <name> failed \n" is printed.
inline constexpr Settings reporting{.missing = Missing::Reset, .msg = Msg::Short};
// reporting with the class-named text.
inline constexpr Settings reportingNamed{.missing = Missing::Reset, .msg = Msg::Named};
// strict: "<Record>Xml::parseDomainXmlNode get <name> failed \n", read fails.
inline constexpr Settings strict{.missing = Missing::Fail, .msg = Msg::Named};
// strict with the short text.
inline constexpr Settings strictShort{.missing = Missing::Fail, .msg = Msg::Short};
// fail-fast: the read fails without a message.
inline constexpr Settings failFast{.missing = Missing::Fail, .msg = Msg::None};
// if-present: a missing value leaves the field as it was, no message.
inline constexpr Settings ifPresent{.missing = Missing::Keep, .msg = Msg::None};

// ---- single aspects -------------------------------------------------------------
inline constexpr Settings resetIfMissing{.missing = Missing::Reset};
inline constexpr Settings keepIfMissing{.missing = Missing::Keep};
inline constexpr Settings failIfMissing{.missing = Missing::Fail};
inline constexpr Settings noMessage{.msg = Msg::None};
inline constexpr Settings shortMessage{.msg = Msg::Short};
inline constexpr Settings namedMessage{.msg = Msg::Named};
// The exact text printed when the value is missing.
constexpr Settings message(const char* text) { return Settings{.msg = Msg::Text, .msgText = text}; }
// The name printed inside the short and class-named texts.
constexpr Settings messageName(const char* name) { return Settings{.msgName = name}; }
// Child elements and lists: the texts printed when the child did not read or
// was not written. nestedMessages gives the standard texts:
//   missing:  "getConfigNode NODE_<TAG IN CAPITALS> failed\n"
//   read:     "parseDomainXmlNode obj<tag> failed\n"
//   write:    "createDomainXmlNode <tag> failed \n"
constexpr Settings failMessage(const char* text) { return Settings{.failText = text}; }
constexpr Settings writeFailMessage(const char* text) { return Settings{.writeFailText = text}; }
inline constexpr Settings nestedMessages{.nestedMessages = Tri::Yes};
// Messages through the trace (logPrint) at a level, with a source name.
constexpr Settings toTrace(int level, const char* file)
{
    return Settings{.trace = Tri::Yes, .traceLevel = level, .traceFile = file};
}

// A missing child or list is read as if it were there and failed: after the
// missing text (if any) the failure text is printed and the failure rule applies
// (storeOnFailure stores an empty value), as a mapper does that reads the child
// from an empty node.
inline constexpr Settings missingCountsAsFailed{.missingAsFailure = Tri::Yes};

inline constexpr Settings keepOnFailure{.failure = Failure::Keep};
inline constexpr Settings storeOnFailure{.failure = Failure::Store};
inline constexpr Settings propagateFailure{.failure = Failure::Propagate};
// The keeping list parse: a missing or failing list leaves the field.
inline constexpr Settings keepingList{.missing = Missing::Keep, .failure = Failure::Keep};
// A child read straight into the field (no temporary record).
inline constexpr Settings readInPlace{.readInPlace = Tri::Yes};
// Values read are stored through the record's setter set<Name> (for setters
// with logic of their own); field or record level.
inline constexpr Settings viaSetter{.viaSetter = Tri::Yes};

inline constexpr Settings guarded{.guarded = Tri::Yes};
inline constexpr Settings unguarded{.guarded = Tri::No};

// ---- names and forms --------------------------------------------------------------
// Attribute name / child tag when it differs from the field's name.
constexpr Settings name(const char* text) { return Settings{.name = text}; }
// Tag of the items of a nested list or of a value list.
constexpr Settings itemTag(const char* tag) { return Settings{.itemTag = tag}; }
// Attribute of a value list's items (default: the item tag).
constexpr Settings itemAttr(const char* attr) { return Settings{.itemAttr = attr}; }
// A value list's item without its attribute adds the preset value (else it
// adds nothing).
inline constexpr Settings itemsWithoutAttr{.itemsWithoutAttr = Tri::Yes};
// Value lists: a missing wrapper element fails the read (no message), while a
// wrapper without items leaves the list as it was.
inline constexpr Settings wrapperRequired{.wrapperRequired = Tri::Yes};
// Value lists: an item without its attribute fails the read; the list keeps
// its old values.
inline constexpr Settings itemAttrRequired{.itemAttrRequired = Tri::Yes};
// An int list kept in one comma-joined attribute.
inline constexpr Settings csv{.csv = Tri::Yes};
inline constexpr Settings unmapped{.unmapped = Tri::Yes};
inline constexpr Settings noRead{.noRead = Tri::Yes};
inline constexpr Settings noWrite{.noWrite = Tri::Yes};

// ---- record level ------------------------------------------------------------------
// Tag of the items of this record's list form (default: the class name).
constexpr Settings listItemTag(const char* tag) { return Settings{.listItemTag = tag}; }
// Strict writer: child writes are guarded unless a field says otherwise.
inline constexpr Settings strictWrite{.strictWrite = Tri::Yes};
// A derived record whose base record is one child element of this tag
// instead of attributes of its own element: written first and guarded (a
// failed base write fails the record's write, the child is not appended);
// read straight into the record, its result not looked at; a missing child
// fails the read without a message. kv::order places it by its tag.
constexpr Settings baseChild(const char* tag) { return Settings{.baseChild = tag}; }
// The writer and reader of the record's capability child elements.
constexpr rec::CapabilityCodecOpt capabilityCodec(const rec::CapabilityCodec* codec)
{
    return rec::CapabilityCodecOpt{codec};
}
// Write and read order by field names, when it differs from the list's order.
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
constexpr Settings capEnable(const char* tag) { return Settings{.capability = tag, .capRole = CapRole::Enable}; }
constexpr Settings capMin(const char* tag) { return Settings{.capability = tag, .capRole = CapRole::Min}; }
constexpr Settings capMax(const char* tag) { return Settings{.capability = tag, .capRole = CapRole::Max}; }
constexpr Settings capUnit(const char* tag) { return Settings{.capability = tag, .capRole = CapRole::Unit}; }
constexpr Settings capEdgeNum(const char* tag) { return Settings{.capability = tag, .capRole = CapRole::EdgeNum}; }
constexpr Settings capMaxRegionNum(const char* tag)
{
    return Settings{.capability = tag, .capRole = CapRole::MaxRegionNum};
}

// ---- typed options -----------------------------------------------------------------
// The constructor's default, also the start of the read temporary.
template <class V>
constexpr rec::DefOpt<V> def(V value) { return {value}; }
// The start of the read temporary only.
template <class V>
constexpr rec::PresetOpt<V> preset(V value) { return {value}; }
// The value stored when the attribute is missing (with resetIfMissing).
template <class V>
constexpr rec::FallbackOpt<V> fallback(V value) { return {value}; }
// Hooks around one field: after it was read, before it is written.
template <class R>
constexpr rec::AfterReadOpt<R> afterRead(void (*fn)(const R&)) { return {fn}; }
template <class R>
constexpr rec::BeforeWriteOpt<R> beforeWrite(void (*fn)(const R&)) { return {fn}; }
// A field mapped by hand: write and read functions of the whole record and
// the record's element. The read returns false to stop the record's read.
template <class R>
constexpr rec::CustomOpt<R> custom(bool (*write)(const R&, TiXmlElement&),
                                   bool (*read)(const TiXmlElement&, R&))
{
    return {write, read};
}
} // namespace kv
