#pragma once
// The compiled half of the record engine: a record's field list as a table
// of descriptions, and the one walker that writes and reads every record from
// its table (RecordEngine.cpp). RecordImpl.h builds a table per record from
// the record's field list; nothing here is a template.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "RecordOptions.h"

class TiXmlElement;
class DomainXmlNode;
template <class T>
class SafePointer;

namespace kv::rec
{
// What a field holds.
enum class ValueType : std::uint8_t
{
    Int32,
    Bool,
    String,
    UInt16,
    UInt8,
    Int64,
    Float,
    Double,
    Fixed,       // FixedText<N>: N bytes with their terminator
    IntList,     // std::vector<int32_t>
    StringList,  // std::vector<std::string>
    StringSet,   // std::set<std::string>
    Record,      // a nested record
    RecordList,  // std::vector of a record type
    Other,       // only hand-mapped (kv::custom) or unmapped
};

// How a field is written and read.
enum class Kind : std::uint8_t
{
    Attribute,   // numbers, bools, texts, fixed texts
    Csv,         // int list in one attribute
    ValueItems,  // int or string list / string set, one item element per value
    Child,       // nested record
    ChildList,   // nested list of records
    Capability,  // the fields of one capability child element (kv::capEnable and others)
};

// ---- capability children ------------------------------------------------------------------
// The forms of a capability child element, after the values a record keeps
// of it.
enum class CapForm : std::uint8_t
{
    Switch,          // enable
    SwitchUnit,      // enable, unit
    Range,           // enable, min, max (int)
    RangeUnit,       // enable, min, max (int), unit
    FloatRangeUnit,  // enable, min, max (float), unit (a float range without unit field: empty)
    Region,          // enable, edge count, region count
};

// The values of one capability child. The writer gets the record's values (an
// empty unit when the record keeps none); the reader starts from these
// defaults and leaves in it what the child gave.
struct CapabilityValues
{
    bool enable = false;
    std::int32_t min = 0;
    std::int32_t max = 0;
    float minFloat = 0.0f;
    float maxFloat = 0.0f;
    std::int32_t edgeNum = 0;
    std::int32_t maxRegionNum = 0;
    std::string unit;
};

// Writer and reader of capability children, named by a record option
// (kv::capabilityCodec). `write` appends the child `tag` to `parent`; false
// fails the record's write only when the field is guarded. `read` reads the
// child `tag` of `parent`.
struct CapabilityCodec
{
    bool (*write)(TiXmlElement& parent, const char* tag, CapForm form, const CapabilityValues& values);
    void (*read)(const TiXmlElement& parent, const char* tag, CapForm form, CapabilityValues& values);
};

// Where a capability child's values lie in the record (kNoPart: not kept).
struct CapabilityDesc
{
    static constexpr std::size_t kNoPart = static_cast<std::size_t>(-1);
    const CapabilityCodec* codec = nullptr;
    CapForm form = CapForm::Switch;
    bool floatRange = false;
    std::size_t enable = kNoPart;
    std::size_t min = kNoPart;
    std::size_t max = kNoPart;
    std::size_t unit = kNoPart;
    std::size_t unitSize = 0;  // FixedText<N>: N
    std::size_t edgeNum = kNoPart;
    std::size_t maxRegionNum = kNoPart;
};

// Operations on a nested record or record list, whose type the walker does
// not know. `read` of a list appends to it; `write` of a list tags its items
// with itemTag (null: the item record's own list tag).
struct NestedOps
{
    std::size_t size;
    std::size_t align;
    void (*construct)(void* at);
    void (*destroy)(void* at);
    void (*moveAssign)(void* to, void* from);
    bool (*write)(const void* value, TiXmlElement& element, const char* itemTag);
    bool (*read)(const TiXmlElement& element, void* value);
    bool (*equal)(const void* a, const void* b);  // null: the type has no equality
};

// A default, preset or fallback: an integer (bools as 0/1), a floating value
// or a text, after the member's type.
struct Scalar
{
    std::int64_t integer = 0;
    double real = 0.0;
    const char* text = nullptr;
};

using ErasedFn = void (*)();
using SetterFn = void (*)(void* record, const void* value);

struct FieldDesc
{
    const char* fieldName = nullptr;
    const char* tag = nullptr;  // attribute name or child tag
    std::string tagName;        // the same, for TinyXML's attribute lookups by string
    std::size_t offset = 0;     // of the member within the record
    std::size_t fixedSize = 0;  // FixedText<N>: N
    ValueType type = ValueType::Int32;
    Kind kind = Kind::Attribute;
    Settings raw{};  // the field's own options
    Settings s{};    // resolved with the record's options and the kind's defaults
    bool hasDef = false;
    bool hasFallback = false;
    Scalar preset{};  // the default (kv::def): what text that does not convert reads as
    Scalar fallback{};
    const NestedOps* nested = nullptr;
    SetterFn setter = nullptr;  // kv::viaSetter
    // Field hooks and hand-mapped fields, called through typed callers.
    void (*hookCall)(ErasedFn fn, const void* record) = nullptr;
    ErasedFn afterRead = nullptr;
    ErasedFn beforeWrite = nullptr;
    bool (*customWriteCall)(ErasedFn fn, const void* record, TiXmlElement& element) = nullptr;
    bool (*customReadCall)(ErasedFn fn, const TiXmlElement& element, void* record) = nullptr;
    ErasedFn customWrite = nullptr;
    ErasedFn customRead = nullptr;
    std::size_t capability = 0;  // Kind::Capability: index into RecordTable::capabilities
};

struct RecordTable
{
    const char* mapperName = nullptr;   // "<Record>Xml", for messages
    const char* listItemTag = nullptr;  // tag of this record's list items
    std::vector<FieldDesc> fields;      // in write and read order
    std::vector<CapabilityDesc> capabilities;
};

// Collects a record's fields, then resolves their options and order.
class TableBuilder
{
public:
    TableBuilder(const char* mapperName, const char* className, const Settings& record);
    FieldDesc& add(const char* name, std::size_t offset, ValueType type, std::size_t fixedSize,
                   const NestedOps* nested);
    // `order`: field names or tags giving the write and read order (count 0:
    // the declaration order); a capability child counts as one field, named
    // by its tag. The order, the capability fields and their codec are checked
    // while the declaration compiles (RecordImpl.h).
    RecordTable finish(const char* const* order, std::size_t count);

private:
    void groupCapabilities();

    RecordTable m_table;
    Settings m_record;
};

// The fields of `record` (the object the table was built for) into the
// element, and back. False as the record's options say (guarded child
// writes; strict reads, failing children that propagate).
bool writeFields(const RecordTable& table, const void* record, TiXmlElement& element);
bool readFields(const RecordTable& table, const TiXmlElement& element, void* record);
// Every field equal (nested records through their own equality).
bool tableFieldsEqual(const RecordTable& table, const void* a, const void* b);

// Element helpers, so that the engine's templates need no TinyXML header.
TiXmlElement* newElement(const char* tag);
void deleteElement(TiXmlElement* element);
void appendElement(TiXmlElement& parent, TiXmlElement* child);  // takes ownership
const TiXmlElement* firstChildElement(const TiXmlElement& parent);
const TiXmlElement* nextSiblingElement(const TiXmlElement& element);
std::size_t countChildElements(const TiXmlElement& parent);
// The element a node handle holds; null for an empty handle.
TiXmlElement* elementOf(SafePointer<DomainXmlNode>& node) noexcept;
} // namespace kv::rec
