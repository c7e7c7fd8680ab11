// The compiled part of the record engine: the table builder, the walker that
// writes and reads every record from its table, attribute texts and messages.

#include "RecordTable.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "DomainXmlAccess.h"
#include "DomainXmlNode.h"
#include "DomainXmlText.h"
#include "LogPrint.h"
#include "PrintGate.h"

namespace kv::rec
{
namespace
{
// Joins the values into one attribute as decimal numbers separated by commas, with no spaces: {3,
// -1, 7} becomes "3,-1,7". An empty vector still sets the attribute, with empty text. Each number
// is formatted into the stack buffer first and then appended, so the string grows once per value.
void writeCsv(TiXmlElement& element, const char* name, const std::vector<std::int32_t>& values)
{
    std::string text;
    char buffer[xmltext::kIntTextMax];
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i != 0)
            text += ',';
        // The count that formatInt64 returns is taken as the number of characters it wrote into
        // the buffer, so only those characters are appended. No terminator is needed.
        text.append(buffer, static_cast<std::size_t>(xmltext::formatInt64(values[i], buffer)));
    }
    element.SetAttribute(name, text.c_str());
}

// Parses the text that writeCsv produces. The vector is cleared first, so a null or empty text
// leaves it empty rather than keeping its old values. For example, "4,,9" reads as {4, 0, 9}.
void readCsv(const char* text, std::vector<std::int32_t>& values)
{
    values.clear();
    if (text == nullptr || *text == '\0')
        return;
    // n commas give n + 1 pieces, empty pieces included; each piece reads as
    // its leading number (0 when it has none).
    const char* piece = text;
    for (;;) {
        const char* comma = piece;
        while (*comma != '\0' && *comma != ',')
            ++comma;
        values.push_back(xmltext::parseInt32(piece));  // stops at the comma
        if (*comma == '\0')
            break;
        // Steps past the comma to the next piece. A trailing comma therefore adds one more piece:
        // "5," reads as {5, 0}.
        piece = comma + 1;
    }
}

// Prints one message line, made by `text` only when it prints: a trace line
// when the trace would print it, else a line on standard output; either way
// only when the print gate of a body being decoded admits it.
template <class MakeText>
void emit(const Settings& s, MakeText&& text)
{
    // The trace route is chosen by the field's settings. A null trace file is passed as an empty
    // string, so that both the gate and logPrint always get a valid C string.
    if (s.trace == Tri::Yes) {
        const char* file = s.traceFile != nullptr ? s.traceFile : "";
        if (!PrintGate::admitTrace(s.traceLevel, file))
            return;
        // The text is built only after the gate has admitted it, so a message that is not printed
        // costs nothing. Wrapping the result in std::string lets the lambdas return either a C
        // string or a std::string.
        logPrint(s.traceLevel, file, "%s", std::string(text()).c_str());
    } else if (PrintGate::admit()) {
        std::fputs(std::string(text()).c_str(), stdout);
    }
}

// Plain ASCII range checks. Unlike the <cctype> functions, they do not depend on the locale and
// never see a negative char value.
bool isUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}
bool isLower(char c)
{
    return c >= 'a' && c <= 'z';
}

// "PrivilegeList" -> "PRIVILEGE_LIST", "OSDInfoList" -> "OSD_INFO_LIST":
// capitals, with an underscore before a capital that follows a lower-case
// letter or a digit, and before a capital that ends an acronym (it follows a
// capital and precedes a lower-case letter).
std::string capitalsOf(const char* tag)
{
    std::string out;
    for (const char* p = tag; *p != '\0'; ++p) {
        const char c = *p;
        // The first character never gets an underscore, however it is cased.
        if (isUpper(c) && p != tag) {
            const char prev = p[-1];
            // For "OSDInfo", the 'I' follows the capital 'D' and precedes the lower-case 'n', so
            // it starts a new word: "OSD_INFO". For "Area2Box", the 'B' follows a digit:
            // "AREA2_BOX". Inside "OSD" itself, each capital follows a capital but is not followed
            // by a lower-case letter, so no underscore is added there.
            if (isLower(prev) || (prev >= '0' && prev <= '9') || (isUpper(prev) && isLower(p[1])))
                out += '_';
        }
        // Lower-case letters are shifted to capitals, and every other character, such as a digit
        // or an underscore already present, is copied unchanged.
        out += isLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return out;
}

// Reports an attribute that a read did not find. The name shown is the field's own message name
// when it has one, else the attribute tag. The message style picks the wording: a short line, a
// line naming the mapper, or the field's fixed text. Msg::None and any other value print nothing.
void attributeMissing(const Settings& s, const char* mapperName, const char* attribute)
{
    const char* name = s.msgName != nullptr ? s.msgName : attribute;
    switch (s.msg) {
    case Msg::Short:
        emit(s, [&] { return std::string("getProperty get ") + name + " failed \n"; });
        break;
    case Msg::Named:
        emit(s, [&] { return std::string(mapperName) + "::parseDomainXmlNode get " + name + " failed \n"; });
        break;
    case Msg::Text:
        if (s.msgText != nullptr)
            emit(s, [&] { return s.msgText; });
        break;
    default:
        break;
    }
}

// A field's own message text takes priority. Otherwise, only with nestedMessages set, a line is
// built from the tag's capitals: the tag "PrivilegeList" gives "getConfigNode NODE_PRIVILEGE_LIST
// failed".
void childMissing(const Settings& s, const char* tag)
{
    if (s.msg == Msg::Text && s.msgText != nullptr)
        emit(s, [&] { return s.msgText; });
    else if (s.nestedMessages == Tri::Yes)
        emit(s, [&] { return "getConfigNode NODE_" + capitalsOf(tag) + " failed\n"; });
}

// Reports a child that was present but did not read. The field's failure text takes priority over
// the generic line, which is printed only under nestedMessages.
void childFailed(const Settings& s, const char* tag)
{
    if (s.failText != nullptr)
        emit(s, [&] { return s.failText; });
    else if (s.nestedMessages == Tri::Yes)
        emit(s, [&] { return std::string("parseDomainXmlNode obj") + tag + " failed\n"; });
}

// Writing failures of nested children are reported only under nestedMessages. There is no custom
// text for them.
void childWriteFailed(const Settings& s, const char* tag)
{
    if (s.nestedMessages == Tri::Yes)
        emit(s, [&] { return std::string("createDomainXmlNode ") + tag + " failed \n"; });
}
} // namespace

// ---- element helpers ------------------------------------------------------------------------
TiXmlElement* newElement(const char* tag)
{
    // The element is created on the heap. It must either be given to appendElement, whose
    // LinkEndChild makes the parent own and later delete it, or be freed with deleteElement.
    return new TiXmlElement(tag);
}

void deleteElement(TiXmlElement* element)
{
    delete element;
}

void appendElement(TiXmlElement& parent, TiXmlElement* child)
{
    parent.LinkEndChild(child);
}

const TiXmlElement* firstChildElement(const TiXmlElement& parent)
{
    return parent.FirstChildElement();
}

const TiXmlElement* nextSiblingElement(const TiXmlElement& element)
{
    return element.NextSiblingElement();
}

// Counts only the direct child elements. Text nodes, comments and grandchildren are not counted,
// and an element without children gives 0.
std::size_t countChildElements(const TiXmlElement& parent)
{
    std::size_t count = 0;
    for (const TiXmlElement* child = parent.FirstChildElement(); child != nullptr; child = child->NextSiblingElement())
        ++count;
    return count;
}

// Gives null both when the pointer holds no node and when the node has no element, so callers need
// only one check.
TiXmlElement* elementOf(SafePointer<DomainXmlNode>& node) noexcept
{
    DomainXmlNode* n = node.get();
    return n != nullptr ? n->element() : nullptr;
}

// ---- the table ------------------------------------------------------------------------------
namespace
{
// Maps a value type to the way it is stored in XML. Nested records and record lists become child
// elements. An int list becomes a single comma-separated attribute only when the settings ask for
// csv, and otherwise becomes item elements. Every other type, including Other, becomes an
// attribute.
Kind kindOf(ValueType type, const Settings& s)
{
    switch (type) {
    case ValueType::Record:
        return Kind::Child;
    case ValueType::RecordList:
        return Kind::ChildList;
    case ValueType::IntList:
        return s.csv == Tri::Yes ? Kind::Csv : Kind::ValueItems;
    case ValueType::StringList:
    case ValueType::StringSet:
        return Kind::ValueItems;
    default:
        return Kind::Attribute;
    }
}

// A field's settings: the defaults of its kind, the record's options (reading
// style for attributes; setter, message sink and strict writing for all),
// then its own options.
Settings resolve(Kind kind, const Settings& record, const Settings& field)
{
    // The layers are applied in order, and each later layer overrides the earlier ones: first the
    // kind's defaults, then the record's options, then the field's own options through the final
    // merge. For example, an attribute field of a record without options resets to zero when its
    // attribute is missing, keeps its value when a read fails, and prints no message.
    Settings base{};
    base.failure = Failure::Keep;
    base.msg = Msg::None;
    // Strict writing is a record-wide choice. It is copied into every field as guarded, which the
    // writers check before dropping a failed child.
    base.guarded = record.strictWrite == Tri::Yes ? Tri::Yes : Tri::No;
    switch (kind) {
    case Kind::Attribute:
    case Kind::Csv:
        base.missing = Missing::Reset;
        // Only attribute and CSV fields take the record's settings through merge here. The other
        // kinds take just the setter and trace options below.
        base = merge(base, record);  // the record's reading style
        break;
    case Kind::ValueItems:
    case Kind::Child:
        base.missing = Missing::Keep;
        break;
    // A list that is missing is emptied rather than kept, and a list that fails to read still
    // stores whatever it produced.
    case Kind::ChildList:
        base.missing = Missing::Reset;
        base.failure = Failure::Store;
        break;
    case Kind::Capability:  // grouped later from attribute fields
        break;
    }
    if (record.viaSetter != Tri::Unset)
        base.viaSetter = record.viaSetter;
    // The trace level and file are copied together with the trace switch, so that a field never
    // mixes its own level with the record's file.
    if (record.trace != Tri::Unset) {
        base.trace = record.trace;
        base.traceLevel = record.traceLevel;
        base.traceFile = record.traceFile;
    }
    return merge(base, field);
}
} // namespace

// Items of a list of these records are tagged with the record's listItemTag option when it is set,
// otherwise with the class name.
TableBuilder::TableBuilder(const char* mapperName, const char* className, const Settings& record)
    : m_record(record)
{
    m_table.mapperName = mapperName;
    m_table.listItemTag = record.listItemTag != nullptr ? record.listItemTag : className;
}

// Only the raw declaration is stored here: the field's kind, resolved settings and tag are filled
// in by finish. The returned reference points into the field vector, so it must be used up before
// the next add, which may reallocate that vector.
FieldDesc& TableBuilder::add(const char* name, std::size_t offset, ValueType type, std::size_t fixedSize,
                             const NestedOps* nested)
{
    FieldDesc& d = m_table.fields.emplace_back();
    d.fieldName = name;
    d.offset = offset;
    d.type = type;
    d.fixedSize = fixedSize;
    d.nested = nested;
    return d;
}

namespace
{
// Sets the place of field `d` among the values of its capability child (its
// role, type and codec are checked while the declaration compiles).
void placeCapabilityPart(CapabilityDesc& c, const FieldDesc& d)
{
    // Each role stores the byte offset of its member in the record. A member that has no role in
    // the group leaves the offsets unchanged.
    switch (d.raw.capRole) {
    case CapRole::Enable:
        c.enable = d.offset;
        break;
    case CapRole::Min:
    case CapRole::Max:
        (d.raw.capRole == CapRole::Min ? c.min : c.max) = d.offset;
        // The type of the min or max member decides whether the range is read and written as float
        // or as int32, both in the walker and in the equality check.
        c.floatRange = d.type == ValueType::Float;
        break;
    case CapRole::Unit:
        c.unit = d.offset;
        // The unit is a fixed text, so its buffer size is kept along with its offset for the
        // length check used when reading.
        c.unitSize = d.fixedSize;
        break;
    case CapRole::EdgeNum:
        c.edgeNum = d.offset;
        break;
    case CapRole::MaxRegionNum:
        c.maxRegionNum = d.offset;
        break;
    case CapRole::None:
        break;
    }
}

// The checks are made in priority order. Any region part makes the form Region. Otherwise any min
// or max makes it a range form, and the float type wins over the unit. Otherwise it is a switch.
// For example, enable plus int min, int max and a unit gives RangeUnit, while enable alone gives
// Switch.
CapForm capabilityForm(const CapabilityDesc& c)
{
    const bool unit = c.unit != CapabilityDesc::kNoPart;
    if (c.edgeNum != CapabilityDesc::kNoPart || c.maxRegionNum != CapabilityDesc::kNoPart)
        return CapForm::Region;
    if (c.min != CapabilityDesc::kNoPart || c.max != CapabilityDesc::kNoPart) {
        if (c.floatRange)
            return CapForm::FloatRangeUnit;
        return unit ? CapForm::RangeUnit : CapForm::Range;
    }
    return unit ? CapForm::SwitchUnit : CapForm::Switch;
}
} // namespace

// The fields of one capability child become one entry, at the place of the
// first of them.
void TableBuilder::groupCapabilities()
{
    // Rebuilds the field list so that each capability tag appears once, as an entry of kind
    // Capability. Ordinary fields keep their relative order. The fields that are moved from stay
    // in m_table.fields until the final move replaces the list.
    std::vector<FieldDesc> grouped;
    grouped.reserve(m_table.fields.size());
    for (FieldDesc& d : m_table.fields) {
        if (d.raw.capability == nullptr) {
            grouped.push_back(std::move(d));
            continue;
        }
        std::size_t at = grouped.size();
        // Finds an existing group with the same tag by a linear search with strcmp. When there is
        // none, at stays equal to the size, and a new group is created.
        for (std::size_t i = 0; i < grouped.size(); ++i) {
            if (grouped[i].kind == Kind::Capability && std::strcmp(grouped[i].tag, d.raw.capability) == 0) {
                at = i;
                break;
            }
        }
        if (at == grouped.size()) {
            FieldDesc& g = grouped.emplace_back();
            g.fieldName = d.raw.capability;
            g.tag = d.raw.capability;
            g.type = ValueType::Other;
            g.kind = Kind::Capability;
            // The group takes its settings and codec from the first member field it meets. The
            // settings of later members are not consulted.
            g.s = d.s;
            // The index is taken before the capability is added, so it equals the position of the
            // new entry.
            g.capability = m_table.capabilities.size();
            m_table.capabilities.emplace_back().codec = d.s.capabilityCodec;
        }
        placeCapabilityPart(m_table.capabilities[grouped[at].capability], d);
    }
    for (CapabilityDesc& c : m_table.capabilities)
        c.form = capabilityForm(c);
    m_table.fields = std::move(grouped);
}

// The settings must be resolved before grouping, because groupCapabilities copies the resolved
// settings into each group. The tag becomes the field's name option when it is set, otherwise the
// member name. With a count of 0, the declaration order is kept.
RecordTable TableBuilder::finish(const char* const* order, std::size_t count)
{
    bool capabilities = false;
    for (FieldDesc& d : m_table.fields) {
        d.kind = kindOf(d.type, d.raw);
        d.s = resolve(d.kind, m_record, d.raw);
        d.tag = d.s.name != nullptr ? d.s.name : d.fieldName;
        d.tagName = d.tag;
        capabilities = capabilities || d.raw.capability != nullptr;
    }
    if (capabilities)
        groupCapabilities();
    if (count != 0) {
        // The order names every entry once (checked while the declaration compiles).
        std::vector<FieldDesc> ordered;
        ordered.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::string_view name(order[i]);
            for (const FieldDesc& d : m_table.fields) {
                // An entry matches either its member name or its tag, so a capability group, whose
                // field name is its tag, can be ordered by that tag. The first match wins, and the
                // table becomes exactly the listed entries in the listed order.
                if (name == d.fieldName || name == d.tag) {
                    ordered.push_back(d);
                    break;
                }
            }
        }
        m_table.fields = std::move(ordered);
    }
    // The table is moved out, which leaves the builder without it. The builder is meant for one
    // finish call.
    return std::move(m_table);
}

// ---- the walker -----------------------------------------------------------------------------
namespace
{
// A field is addressed as the record's base address plus its stored offset. The caller must choose
// M to match the field's type, since nothing here checks it.
template <class M>
M& at(void* record, const FieldDesc& f)
{
    return *reinterpret_cast<M*>(static_cast<char*>(record) + f.offset);
}
template <class M>
const M& at(const void* record, const FieldDesc& f)
{
    return *reinterpret_cast<const M*>(static_cast<const char*>(record) + f.offset);
}

// A fixed text's bytes: at most fixedSize - 1 characters and the terminator.
bool assignFixed(char* field, std::size_t size, const char* text)
{
    if (text == nullptr)
        return false;
    // The scan is bounded by the size, and a length equal to the size means the text does not fit.
    // With a size of 8, "abcdefg" is copied with its terminator, while "abcdefgh" returns false
    // and leaves the field untouched.
    const std::size_t length = ::strnlen(text, size);
    if (length + 1 > size)
        return false;
    std::memcpy(field, text, length + 1);
    return true;
}

// Stores a value read for a field: through the record's setter under
// kv::viaSetter, else straight into the member (a fixed text through its
// length check, whose refusal leaves the field as it was).
template <class M>
void store(const FieldDesc& f, void* record, M&& value)
{
    using V = std::remove_cvref_t<M>;
    // The setter receives the address of the local value, and the member itself is assigned only
    // when the setter route is not taken.
    if (f.setter != nullptr && f.s.viaSetter == Tri::Yes)
        f.setter(record, &value);
    else
        at<V>(record, f) = std::forward<M>(value);
}
void storeText(const FieldDesc& f, void* record, std::string_view text)
{
    if (f.type == ValueType::Fixed) {
        // The text is a whole C string (an attribute's value or a preset).
        const char* chars = text.data();
        // A setter of a fixed field receives the address of a const char pointer, while a setter
        // of a string field receives a std::string.
        if (f.setter != nullptr && f.s.viaSetter == Tri::Yes)
            f.setter(record, &chars);
        else
            (void)assignFixed(&at<char>(record, f), f.fixedSize, chars);
    } else if (f.setter != nullptr && f.s.viaSetter == Tri::Yes) {
        const std::string value(text);
        f.setter(record, &value);
    } else {
        at<std::string>(record, f).assign(text.data(), text.size());  // reuses the string's storage
    }
}

// An integral value into a field of one of the integer types (narrow fields
// keep the low bits).
void storeInteger(const FieldDesc& f, void* record, std::int64_t value)
{
    // The integer is narrowed with a cast. A UInt8 field given 300 stores 44. Types other than the
    // four integer types are ignored.
    switch (f.type) {
    case ValueType::Int32:
        store(f, record, static_cast<std::int32_t>(value));
        break;
    case ValueType::UInt16:
        store(f, record, static_cast<std::uint16_t>(value));
        break;
    case ValueType::UInt8:
        store(f, record, static_cast<std::uint8_t>(value));
        break;
    case ValueType::Int64:
        store(f, record, value);
        break;
    default:
        break;
    }
}

// A fresh value of a nested record or list, on the stack when it is small.
class Fresh
{
public:
    // A value of up to 512 bytes, with alignment no stricter than max_align_t, is built in the
    // object itself. A larger or more strictly aligned value gets its own heap block. The value is
    // constructed at once and destroyed with the object, and copying is deleted because m_value
    // may point into m_local.
    explicit Fresh(const NestedOps& ops) : m_ops(ops)
    {
        if (ops.size <= sizeof(m_local) && ops.align <= alignof(std::max_align_t)) {
            m_value = m_local;
        } else {
            m_heap.reset(static_cast<unsigned char*>(::operator new(ops.size, std::align_val_t(ops.align))));
            m_value = m_heap.get();
        }
        ops.construct(m_value);
    }
    ~Fresh() { m_ops.destroy(m_value); }
    Fresh(const Fresh&) = delete;
    Fresh& operator=(const Fresh&) = delete;

    void* get() const noexcept { return m_value; }

private:
    struct AlignedDelete
    {
        std::size_t align;
        void operator()(unsigned char* p) const noexcept { ::operator delete(p, std::align_val_t(align)); }
    };
    const NestedOps& m_ops;
    alignas(std::max_align_t) unsigned char m_local[512];
    // This initialiser reads m_ops, which is declared earlier and so is already bound. The deleter
    // frees the block with the same alignment that was used to allocate it.
    std::unique_ptr<unsigned char, AlignedDelete> m_heap{nullptr, AlignedDelete{m_ops.align}};
    void* m_value = nullptr;
};

void storeNested(const FieldDesc& f, void* record, Fresh& fresh)
{
    if (f.setter != nullptr && f.s.viaSetter == Tri::Yes)
        f.setter(record, fresh.get());
    else
        f.nested->moveAssign(static_cast<char*>(record) + f.offset, fresh.get());
}

// The attributes of one element as its fields look them up. A record's
// attributes are written in the order of its fields, so the one after the
// last found is the usual next hit; any other is looked up from the first.
// Attribute names are unique within an element, so this finds what the
// element's own lookup finds.
class AttributeCursor
{
public:
    // m_next is a guess at the next attribute wanted, and it starts at the first attribute.
    explicit AttributeCursor(const TiXmlElement& element) : m_element(element), m_next(element.FirstAttribute()) {}

    // When fields are read in the order they were written, each lookup hits m_next at once. An
    // attribute out of order, or one whose expected predecessor is missing, costs one scan from
    // the start, after which the cursor follows the attribute found.
    const TiXmlAttribute* find(const char* name)
    {
        if (m_next != nullptr && std::strcmp(m_next->Name(), name) == 0)
            return take(m_next);
        for (const TiXmlAttribute* a = m_element.FirstAttribute(); a != nullptr; a = a->Next()) {
            if (std::strcmp(a->Name(), name) == 0)
                return take(a);
        }
        return nullptr;
    }

private:
    const TiXmlAttribute* take(const TiXmlAttribute* found)
    {
        m_next = found->Next();
        return found;
    }

    const TiXmlElement& m_element;
    const TiXmlAttribute* m_next;
};

// ---- writing
void writeAttribute(const FieldDesc& f, const void* record, TiXmlElement& element)
{
    // The tag is passed as the std::string kept in tagName for the setProperty overloads. The
    // record's member is read with the C++ type that matches the field type.
    const std::string& tag = f.tagName;
    switch (f.type) {
    case ValueType::Int32:
        xml::setProperty(element, tag, at<std::int32_t>(record, f));
        break;
    case ValueType::Bool:
        xml::setProperty(element, tag, at<bool>(record, f));
        break;
    case ValueType::String:
        xml::setProperty(element, tag, at<std::string>(record, f));
        break;
    case ValueType::UInt16:
        xml::setProperty(element, tag, at<std::uint16_t>(record, f));
        break;
    case ValueType::UInt8:
        xml::setProperty(element, tag, at<std::uint8_t>(record, f));
        break;
    case ValueType::Int64:
        xml::setProperty(element, tag, at<std::int64_t>(record, f));
        break;
    case ValueType::Float:
        // A float is written through the double overload after widening it.
        xml::setProperty(element, tag, static_cast<double>(at<float>(record, f)));
        break;
    case ValueType::Double:
        xml::setProperty(element, tag, at<double>(record, f));
        break;
    case ValueType::Fixed:
        xml::setProperty(element, tag, &at<char>(record, f));
        break;
    default:
        break;
    }
}

// Writes one wrapper element named by the field's tag, with one item per value, each carrying the
// value in an attribute named like the item. With the tag "Ports", the item tag "Port" and the
// values {1, 2}, this gives <Ports><Port Port="1"/><Port Port="2"/></Ports>. An empty container
// still writes an empty wrapper, and a set writes its values in sorted order.
void writeValueItems(const FieldDesc& f, const void* record, TiXmlElement& element)
{
    const Settings& s = f.s;
    const char* attr = s.itemTag;  // an item's attribute is named like the item
    auto* wrapper = new TiXmlElement(f.tag);
    auto item = [&](auto&& write) {
        auto* e = new TiXmlElement(s.itemTag);
        write(*e);
        wrapper->LinkEndChild(e);
    };
    if (f.type == ValueType::IntList) {
        for (std::int32_t v : at<std::vector<std::int32_t>>(record, f))
            item([&](TiXmlElement& e) { xml::setProperty(e, attr, v); });
    } else if (f.type == ValueType::StringList) {
        for (const std::string& v : at<std::vector<std::string>>(record, f))
            item([&](TiXmlElement& e) { xml::setProperty(e, attr, v); });
    } else {
        for (const std::string& v : at<std::set<std::string>>(record, f))
            item([&](TiXmlElement& e) { xml::setProperty(e, attr, v); });
    }
    element.LinkEndChild(wrapper);
}

// When a child did not write, a guarded field deletes it and returns false, which stops
// writeFields. An unguarded field reports the failure but still links the partial child and lets
// the write go on.
bool appendChild(const FieldDesc& f, TiXmlElement& element, TiXmlElement* child, bool ok)
{
    if (!ok) {
        childWriteFailed(f.s, f.tag);
        if (f.s.guarded == Tri::Yes) {
            delete child;
            return false;
        }
    }
    element.LinkEndChild(child);
    return true;
}

// A capability child from its fields, through the record's codec.
bool writeCapability(const RecordTable& table, const FieldDesc& f, const void* record, TiXmlElement& element)
{
    // Collects the group's parts from the record into one CapabilityValues. The range is read as
    // float or as int32 according to floatRange, and the unit is passed as the address of its
    // fixed text.
    const CapabilityDesc& c = table.capabilities[f.capability];
    const auto part = [record](std::size_t offset) { return static_cast<const char*>(record) + offset; };
    CapabilityValues v;
    if (c.enable != CapabilityDesc::kNoPart)
        v.enable = *reinterpret_cast<const bool*>(part(c.enable));
    if (c.floatRange) {
        if (c.min != CapabilityDesc::kNoPart)
            v.minFloat = *reinterpret_cast<const float*>(part(c.min));
        if (c.max != CapabilityDesc::kNoPart)
            v.maxFloat = *reinterpret_cast<const float*>(part(c.max));
    } else {
        if (c.min != CapabilityDesc::kNoPart)
            v.min = *reinterpret_cast<const std::int32_t*>(part(c.min));
        if (c.max != CapabilityDesc::kNoPart)
            v.max = *reinterpret_cast<const std::int32_t*>(part(c.max));
    }
    if (c.edgeNum != CapabilityDesc::kNoPart)
        v.edgeNum = *reinterpret_cast<const std::int32_t*>(part(c.edgeNum));
    if (c.maxRegionNum != CapabilityDesc::kNoPart)
        v.maxRegionNum = *reinterpret_cast<const std::int32_t*>(part(c.maxRegionNum));
    if (c.unit != CapabilityDesc::kNoPart)
        v.unit = part(c.unit);
    // The codec builds the element for the group's form. Its false result is handled like a failed
    // child write.
    if (c.codec->write(element, f.tag, c.form, v))
        return true;
    childWriteFailed(f.s, f.tag);
    return f.s.guarded != Tri::Yes;
}

// The steps run in this order. An unmapped field is skipped entirely. A beforeWrite hook runs
// before any writing, including a custom writer, and a custom writer replaces the built-in kinds.
// A false result stops the whole record.
bool writeField(const RecordTable& table, const FieldDesc& f, const void* record, TiXmlElement& element)
{
    if (f.s.unmapped == Tri::Yes)
        return true;
    if (f.beforeWrite != nullptr)
        f.hookCall(f.beforeWrite, record);
    if (f.customWrite != nullptr)
        return f.customWriteCall(f.customWrite, record, element);
    const void* member = static_cast<const char*>(record) + f.offset;
    switch (f.kind) {
    case Kind::Attribute:
        writeAttribute(f, record, element);
        return true;
    case Kind::Csv:
        writeCsv(element, f.tag, at<std::vector<std::int32_t>>(record, f));
        return true;
    case Kind::ValueItems:
        writeValueItems(f, record, element);
        return true;
    case Kind::Child: {
        auto* child = new TiXmlElement(f.tag);
        const bool ok = f.nested->write(member, *child, nullptr);
        return appendChild(f, element, child, ok);
    }
    case Kind::ChildList: {
        auto* child = new TiXmlElement(f.tag);
        // Only a list passes its item tag to the nested writer. A single child passes null.
        const bool ok = f.nested->write(member, *child, f.s.itemTag);
        return appendChild(f, element, child, ok);
    }
    case Kind::Capability:
        return writeCapability(table, f, record, element);
    }
    return true;
}

// ---- reading
// A missing attribute read as the field's reset value: its fallback when it
// has one, else its type's zero.
void storeMissing(const FieldDesc& f, void* record)
{
    // A field without a fallback uses a default Scalar, so that numbers are read as zero, a bool
    // as false and text as empty.
    const Scalar v = f.hasFallback ? f.fallback : Scalar{};
    switch (f.type) {
    case ValueType::Int32:
    case ValueType::UInt16:
    case ValueType::UInt8:
    case ValueType::Int64:
        // The integer read gives 0 for a missing attribute.
        storeInteger(f, record, f.hasFallback ? v.integer : 0);
        break;
    case ValueType::Bool:
        store(f, record, v.integer != 0);
        break;
    case ValueType::Float:
        store(f, record, static_cast<float>(v.real));
        break;
    case ValueType::Double:
        store(f, record, v.real);
        break;
    case ValueType::String:
    case ValueType::Fixed:
        // A null fallback text is stored as an empty text, so the field is always assigned.
        storeText(f, record, v.text != nullptr ? v.text : "");
        break;
    default:
        break;
    }
}

// The text of a present attribute into its field.
void storePresent(const FieldDesc& f, void* record, const char* text)
{
    // Bool, double and float values start from the field's preset. That preset is what gets stored
    // if parsing leaves the value as it was.
    switch (f.type) {
    case ValueType::Bool: {
        bool value = f.preset.integer != 0;
        xmltext::parseBool(text, value);
        store(f, record, value);
        break;
    }
    case ValueType::Int64:
        store(f, record, xmltext::parseInt64(text));
        break;
    case ValueType::Int32:
    case ValueType::UInt16:
    case ValueType::UInt8:
        // Narrow fields keep the low bits of the int read.
        storeInteger(f, record, static_cast<std::uint32_t>(xmltext::parseInt32(text)));
        break;
    case ValueType::Double: {
        double value = f.preset.real;
        xmltext::parseDouble(text, value);
        store(f, record, value);
        break;
    }
    case ValueType::Float: {
        float value = static_cast<float>(f.preset.real);
        xmltext::parseFloat(text, value);
        store(f, record, value);
        break;
    }
    case ValueType::String:
    case ValueType::Fixed:
        storeText(f, record, text);  // up to a zero byte that an entity may have made
        break;
    default:
        break;
    }
}

// A found attribute is always stored. A missing one is reported first and then follows the field's
// rule: Keep leaves the member, Fail stops the record's read, and Reset stores the fallback or
// zero.
bool readAttribute(const RecordTable& table, const FieldDesc& f, AttributeCursor& attributes, void* record)
{
    const Settings& s = f.s;
    const TiXmlAttribute* attribute = attributes.find(f.tag);
    if (attribute != nullptr) {
        storePresent(f, record, attribute->Value());
        return true;
    }
    attributeMissing(s, table.mapperName, f.tag);
    if (s.missing == Missing::Keep)
        return true;
    if (s.missing == Missing::Fail)
        return false;
    storeMissing(f, record);
    return true;
}

// Under Reset, a missing attribute falls through with a null text, which readCsv turns into an
// empty vector. A present but empty attribute also stores an empty vector.
bool readCsv(const RecordTable& table, const FieldDesc& f, AttributeCursor& attributes, void* record)
{
    const TiXmlAttribute* attribute = attributes.find(f.tag);
    const char* text = attribute != nullptr ? attribute->Value() : nullptr;
    if (text == nullptr) {
        attributeMissing(f.s, table.mapperName, f.tag);
        if (f.s.missing == Missing::Keep)
            return true;
        if (f.s.missing == Missing::Fail)
            return false;
    }
    std::vector<std::int32_t> values;
    readCsv(text, values);
    store(f, record, std::move(values));
    return true;
}

// Walks only the sibling elements tagged with the item tag. An item without the attribute stops
// the read under Fail, adds 0 or an empty string under Reset, and is otherwise skipped. The
// collected container replaces the field as a whole, and duplicate texts in a set collapse into
// one.
template <class M>
bool readItems(const FieldDesc& f, const TiXmlElement* item, const char* attr, void* record)
{
    const Settings& s = f.s;
    M values;
    for (; item != nullptr; item = item->NextSiblingElement(s.itemTag)) {
        const char* text = item->Attribute(attr);
        if (text == nullptr) {
            if (s.itemWithoutAttr == Missing::Fail)
                return false;
            if (s.itemWithoutAttr != Missing::Reset)
                continue;  // the item adds nothing
        }
        typename M::value_type value{};
        if constexpr (std::is_same_v<typename M::value_type, std::string>)
            value = text != nullptr ? text : "";
        else
            value = text != nullptr ? xmltext::parseInt32(text) : 0;
        if constexpr (std::is_same_v<M, std::set<std::string>>)
            values.insert(std::move(value));
        else
            values.push_back(std::move(value));
    }
    store(f, record, std::move(values));
    return true;
}

// With wrapperRequired set, a missing wrapper fails the read, while a wrapper without items leaves
// the field as it was. Otherwise no items follows the missing rule. Under Reset, readItems runs
// with a null item and stores an empty container.
bool readValueItems(const FieldDesc& f, const TiXmlElement& element, void* record)
{
    const Settings& s = f.s;
    const char* attr = s.itemTag;
    const TiXmlElement* wrapper = element.FirstChildElement(f.tag);
    const TiXmlElement* item = wrapper != nullptr ? wrapper->FirstChildElement(s.itemTag) : nullptr;
    if (s.wrapperRequired == Tri::Yes) {
        if (wrapper == nullptr) {
            childMissing(s, f.tag);
            return false;
        }
        if (item == nullptr)
            return true;
    }
    if (item == nullptr) {
        if (wrapper == nullptr)
            childMissing(s, f.tag);
        if (s.missing == Missing::Keep)
            return true;
        if (s.missing == Missing::Fail)
            return false;
    }
    switch (f.type) {
    case ValueType::IntList:
        return readItems<std::vector<std::int32_t>>(f, item, attr, record);
    case ValueType::StringList:
        return readItems<std::vector<std::string>>(f, item, attr, record);
    default:
        return readItems<std::set<std::string>>(f, item, attr, record);
    }
}

// A child or list that is there but did not read: its failure rule, where
// `fresh` is what the read produced.
bool failedChild(const FieldDesc& f, void* record, Fresh& fresh)
{
    // Under Store, whatever the nested read produced replaces the member. Keep leaves the member
    // unchanged and lets the record go on. Propagate fails the whole record.
    childFailed(f.s, f.tag);
    if (f.s.failure == Failure::Store)
        storeNested(f, record, fresh);
    return f.s.failure != Failure::Propagate;
}

// A child element or list that is not there: its missing rule, or, with
// missingCountsAsFailed, its failure rule on an empty value.
bool missingChild(const FieldDesc& f, void* record)
{
    const Settings& s = f.s;
    childMissing(s, f.tag);
    // With missingAsFailure set, a default-constructed value stands for what the read produced, so
    // Store empties the member.
    if (s.missingAsFailure == Tri::Yes) {
        Fresh empty(*f.nested);
        return failedChild(f, record, empty);
    }
    if (s.missing == Missing::Fail)
        return false;
    if (s.missing == Missing::Reset) {
        Fresh empty(*f.nested);
        storeNested(f, record, empty);
    }
    return true;
}

bool readChild(const FieldDesc& f, const TiXmlElement& element, void* record)
{
    const TiXmlElement* child = element.FirstChildElement(f.tag);
    if (child == nullptr)
        return missingChild(f, record);
    // Reading in place skips the temporary and the setter. On failure, whatever the nested read
    // changed stays in the member whatever the failure rule, and only Propagate stops the record.
    if (f.kind == Kind::Child && f.s.readInPlace == Tri::Yes) {
        if (f.nested->read(*child, static_cast<char*>(record) + f.offset))
            return true;
        childFailed(f.s, f.tag);
        return f.s.failure != Failure::Propagate;
    }
    // Otherwise the child is read into a temporary, and the member changes only on success or
    // through the failure rule.
    Fresh fresh(*f.nested);
    if (f.nested->read(*child, fresh.get())) {
        storeNested(f, record, fresh);
        return true;
    }
    return failedChild(f, record, fresh);
}

// A capability child into its fields: every value the codec gives is stored,
// the unit through its length check.
void readCapability(const RecordTable& table, const FieldDesc& f, const TiXmlElement& element, void* record)
{
    // The codec's result is not checked, and readField leaves ok true for a capability, so a
    // capability never fails the record's read.
    const CapabilityDesc& c = table.capabilities[f.capability];
    const auto part = [record](std::size_t offset) { return static_cast<char*>(record) + offset; };
    CapabilityValues v;
    c.codec->read(element, f.tag, c.form, v);
    if (c.enable != CapabilityDesc::kNoPart)
        *reinterpret_cast<bool*>(part(c.enable)) = v.enable;
    if (c.floatRange) {
        if (c.min != CapabilityDesc::kNoPart)
            *reinterpret_cast<float*>(part(c.min)) = v.minFloat;
        if (c.max != CapabilityDesc::kNoPart)
            *reinterpret_cast<float*>(part(c.max)) = v.maxFloat;
    } else {
        if (c.min != CapabilityDesc::kNoPart)
            *reinterpret_cast<std::int32_t*>(part(c.min)) = v.min;
        if (c.max != CapabilityDesc::kNoPart)
            *reinterpret_cast<std::int32_t*>(part(c.max)) = v.max;
    }
    if (c.edgeNum != CapabilityDesc::kNoPart)
        *reinterpret_cast<std::int32_t*>(part(c.edgeNum)) = v.edgeNum;
    if (c.maxRegionNum != CapabilityDesc::kNoPart)
        *reinterpret_cast<std::int32_t*>(part(c.maxRegionNum)) = v.maxRegionNum;
    // A unit text too long for its buffer leaves the unit field as it was.
    if (c.unit != CapabilityDesc::kNoPart)
        (void)assignFixed(part(c.unit), c.unitSize, v.unit.c_str());
}

// A custom reader replaces the built-in kinds, and it gets the element rather than the attribute
// cursor. The afterRead hook runs only when the field read succeeded.
bool readField(const RecordTable& table, const FieldDesc& f, const TiXmlElement& element, AttributeCursor& attributes,
               void* record)
{
    if (f.s.unmapped == Tri::Yes)
        return true;
    bool ok = true;
    if (f.customRead != nullptr) {
        ok = f.customReadCall(f.customRead, element, record);
    } else {
        switch (f.kind) {
        case Kind::Attribute:
            ok = readAttribute(table, f, attributes, record);
            break;
        case Kind::Csv:
            ok = readCsv(table, f, attributes, record);
            break;
        case Kind::ValueItems:
            ok = readValueItems(f, element, record);
            break;
        case Kind::Child:
        case Kind::ChildList:
            ok = readChild(f, element, record);
            break;
        case Kind::Capability:
            readCapability(table, f, element, record);
            break;
        }
    }
    if (ok && f.afterRead != nullptr)
        f.hookCall(f.afterRead, record);
    return ok;
}

// ---- equality
bool capabilityEqual(const CapabilityDesc& c, const void* a, const void* b)
{
    const auto same = [a, b](std::size_t offset, std::size_t size) {
        return offset == CapabilityDesc::kNoPart ||
               std::memcmp(static_cast<const char*>(a) + offset, static_cast<const char*>(b) + offset, size) == 0;
    };
    const auto sameFloat = [a, b](std::size_t offset) {
        return offset == CapabilityDesc::kNoPart ||
               *reinterpret_cast<const float*>(static_cast<const char*>(a) + offset) ==
                   *reinterpret_cast<const float*>(static_cast<const char*>(b) + offset);
    };
    const bool unitSame =
        c.unit == CapabilityDesc::kNoPart ||
        std::strcmp(static_cast<const char*>(a) + c.unit, static_cast<const char*>(b) + c.unit) == 0;
    const bool rangeSame = c.floatRange ? sameFloat(c.min) && sameFloat(c.max)
                                        : same(c.min, sizeof(std::int32_t)) && same(c.max, sizeof(std::int32_t));
    return unitSame && rangeSame && same(c.enable, sizeof(bool)) && same(c.edgeNum, sizeof(std::int32_t)) &&
           same(c.maxRegionNum, sizeof(std::int32_t));
}

// Unmapped fields are compared like the others. A fixed text is compared only up to its
// terminator, so bytes after it are ignored. A nested value without an equal operation counts as
// different.
bool fieldEqual(const RecordTable& table, const FieldDesc& f, const void* a, const void* b)
{
    if (f.kind == Kind::Capability)
        return capabilityEqual(table.capabilities[f.capability], a, b);
    switch (f.type) {
    case ValueType::Int32:
        return at<std::int32_t>(a, f) == at<std::int32_t>(b, f);
    case ValueType::Bool:
        return at<bool>(a, f) == at<bool>(b, f);
    case ValueType::String:
        return at<std::string>(a, f) == at<std::string>(b, f);
    case ValueType::UInt16:
        return at<std::uint16_t>(a, f) == at<std::uint16_t>(b, f);
    case ValueType::UInt8:
        return at<std::uint8_t>(a, f) == at<std::uint8_t>(b, f);
    case ValueType::Int64:
        return at<std::int64_t>(a, f) == at<std::int64_t>(b, f);
    case ValueType::Float:
        return at<float>(a, f) == at<float>(b, f);
    case ValueType::Double:
        return at<double>(a, f) == at<double>(b, f);
    case ValueType::Fixed:
        return std::strcmp(&at<char>(a, f), &at<char>(b, f)) == 0;
    case ValueType::IntList:
        return at<std::vector<std::int32_t>>(a, f) == at<std::vector<std::int32_t>>(b, f);
    case ValueType::StringList:
        return at<std::vector<std::string>>(a, f) == at<std::vector<std::string>>(b, f);
    case ValueType::StringSet:
        return at<std::set<std::string>>(a, f) == at<std::set<std::string>>(b, f);
    case ValueType::Record:
    case ValueType::RecordList:
    case ValueType::Other:
        return f.nested != nullptr && f.nested->equal != nullptr &&
               f.nested->equal(static_cast<const char*>(a) + f.offset, static_cast<const char*>(b) + f.offset);
    }
    return false;
}
} // namespace

// Writes the fields in table order and stops at the first failure. Whatever the earlier fields
// appended stays in the element.
bool writeFields(const RecordTable& table, const void* record, TiXmlElement& element)
{
    for (const FieldDesc& f : table.fields) {
        if (!writeField(table, f, record, element))
            return false;
    }
    return true;
}

// One cursor serves all the fields, which is why it finds attributes quickly when they appear in
// table order. On failure, the fields read before the failing one keep their new values.
bool readFields(const RecordTable& table, const TiXmlElement& element, void* record)
{
    AttributeCursor attributes(element);
    for (const FieldDesc& f : table.fields) {
        if (!readField(table, f, element, attributes, record))
            return false;
    }
    return true;
}

// Compares the fields in table order and stops at the first difference. A table without fields
// gives true.
bool tableFieldsEqual(const RecordTable& table, const void* a, const void* b)
{
    for (const FieldDesc& f : table.fields) {
        if (!fieldEqual(table, f, a, b))
            return false;
    }
    return true;
}
} // namespace kv::rec
