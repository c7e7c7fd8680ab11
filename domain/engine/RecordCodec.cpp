// The mapper operations of every record, compiled once (RecordCodec.h).

#include "RecordCodec.h"

#include <cstddef>
#include <new>

#include "DecodeBudget.h"
#include "IDomainXml.h"

namespace kv::rec
{
namespace
{
// Hooks left at their default are null pointers in RecordHookFns, so each hook call is skipped for
// them.
void enter(const RecordCodec& c, MapperOp op)
{
    if (c.hooks.enter != nullptr)
        c.hooks.enter(op);
}
void nodeOk(const RecordCodec& c, MapperOp op)
{
    if (c.hooks.nodeOk != nullptr)
        c.hooks.nodeOk(op);
}
// Returns result unchanged, so a caller can hand its outcome to the leave hook and return it in
// one step.
bool leave(const RecordCodec& c, MapperOp op, bool result)
{
    if (c.hooks.leave != nullptr)
        c.hooks.leave(op, result);
    return result;
}

// A fresh, empty list of the record type on the stack.
class FreshList
{
public:
    // Builds the list in a 64-byte aligned buffer through the erased construct. A list type that
    // is too large or too strictly aligned throws std::bad_alloc rather than overrun the buffer.
    explicit FreshList(const NestedOps& ops) : m_ops(ops)
    {
        static_assert(sizeof(m_storage) >= 3 * sizeof(void*));
        if (ops.size > sizeof(m_storage) || ops.align > alignof(std::max_align_t))
            throw std::bad_alloc();  // a std::vector never is
        ops.construct(m_storage);
    }
    // Destroys through the same ops, whether or not the list was moved from.
    ~FreshList() { m_ops.destroy(m_storage); }
    FreshList(const FreshList&) = delete;
    FreshList& operator=(const FreshList&) = delete;
    void* get() noexcept { return m_storage; }

private:
    const NestedOps& m_ops;
    alignas(std::max_align_t) unsigned char m_storage[64];
};
} // namespace

bool codecWriteSingle(const RecordCodec& c, const RecordTable& table, const void* record, TiXmlElement& element)
{
    enter(c, MapperOp::WriteSingle);
    nodeOk(c, MapperOp::WriteSingle);
    // The base record's fields go into the same element first, but their result is dropped. Only
    // this record's fields decide the outcome, and then afterWrite, which runs only after they
    // succeed.
    if (c.baseWrite != nullptr)
        (void)c.baseWrite(record, element);
    bool ok = writeFields(table, record, element);
    if (ok && c.hooks.afterWrite != nullptr)
        ok = c.hooks.afterWrite(record, element);
    return leave(c, MapperOp::WriteSingle, ok);
}

bool codecReadSingle(const RecordCodec& c, const RecordTable& table, const TiXmlElement& element, void* record)
{
    enter(c, MapperOp::ReadSingle);
    nodeOk(c, MapperOp::ReadSingle);
    // As on the write side, a failing base read does not fail this read.
    if (c.baseRead != nullptr)
        (void)c.baseRead(element, record);
    bool ok = readFields(table, element, record);
    if (ok && c.hooks.afterRead != nullptr)
        ok = c.hooks.afterRead(element, record);
    return leave(c, MapperOp::ReadSingle, ok);
}

bool codecWriteList(const RecordCodec& c, const RecordTable& table, const void* list, TiXmlElement& element,
                    const char* itemTag)
{
    enter(c, MapperOp::WriteList);
    nodeOk(c, MapperOp::WriteList);
    if (c.hooks.beforeListItems != nullptr)
        c.hooks.beforeListItems(list);
    const char* tag = itemTag != nullptr ? itemTag : table.listItemTag;
    const std::size_t count = c.items.size(list);
    for (std::size_t i = 0; i < count; ++i) {
        // Each item is written into a detached element and appended only on success. A failed item
        // is deleted, while the children already appended stay.
        TiXmlElement* child = newElement(tag);
        if (!c.record->write(c.items.at(list, i), *child, nullptr)) {
            deleteElement(child);
            return leave(c, MapperOp::WriteList, false);
        }
        appendElement(element, child);
    }
    return leave(c, MapperOp::WriteList, true);
}

bool codecReadList(const RecordCodec& c, const TiXmlElement& element, void* list)
{
    enter(c, MapperOp::ReadList);
    nodeOk(c, MapperOp::ReadList);
    // Every child becomes an item: room for all at once, and a received body
    // pays for them before any is made (DecodeBudget.h).
    const std::size_t count = countChildElements(element);
    // The charge comes before the reserve: 1000 children of a 200-byte record cost 200000 bytes up
    // front. A body whose children do not fit fails before any item is made.
    if (!DecodeBudget::chargeCurrent(count * c.record->size))
        return leave(c, MapperOp::ReadList, false);
    c.items.reserve(list, count);
    std::size_t index = 0;
    for (const TiXmlElement* child = firstChildElement(element); child != nullptr;
         child = nextSiblingElement(*child)) {
        if (c.hooks.beforeListItem != nullptr)
            c.hooks.beforeListItem(index);
        ++index;
        // A failed item is popped, but the items before it stay in list. glueVirtualRead reads
        // into a fresh list so that a container keeps its old one.
        void* item = c.items.append(list);
        if (!c.record->read(*child, item)) {
            c.items.popBack(list);
            return leave(c, MapperOp::ReadList, false);
        }
    }
    return leave(c, MapperOp::ReadList, true);
}

bool glueWriteSingle(const RecordCodec& c, const void* record, SafePointer<DomainXmlNode>& node)
{
    TiXmlElement* element = elementOf(node);
    // An empty handle fires only the enter hook, with no leave, and fails. A valid one goes
    // through the record's element-level write.
    if (element == nullptr) {
        enter(c, MapperOp::WriteSingle);
        return false;
    }
    return c.record->write(record, *element, nullptr);
}

bool glueReadSingle(const RecordCodec& c, SafePointer<DomainXmlNode>& node, void* record)
{
    TiXmlElement* element = elementOf(node);
    if (element == nullptr) {
        enter(c, MapperOp::ReadSingle);
        return false;
    }
    return c.record->read(*element, record);
}

bool glueWriteList(const RecordCodec& c, const void* list, SafePointer<DomainXmlNode>& node)
{
    TiXmlElement* element = elementOf(node);
    if (element == nullptr) {
        enter(c, MapperOp::WriteList);
        return false;
    }
    return c.list->write(list, *element, nullptr);
}

bool glueReadList(const RecordCodec& c, SafePointer<DomainXmlNode>& node, void* list)
{
    TiXmlElement* element = elementOf(node);
    if (element == nullptr) {
        enter(c, MapperOp::ReadList);
        return false;
    }
    return c.list->read(*element, list);
}

bool glueVirtualWrite(const RecordCodec& c, const BaseDomain* record, SafePointer<DomainXmlNode>& node)
{
    bool isList = false;
    if (!IDomainXml::checkDomainType(record, c.typeId, isList))
        return false;
    if (isList)
        return glueWriteList(c, c.containerList(const_cast<BaseDomain*>(record)), node);
    return glueWriteSingle(c, c.fromBase(record), node);
}

bool glueVirtualRead(const RecordCodec& c, SafePointer<DomainXmlNode>& node, BaseDomain* record)
{
    bool isList = false;
    if (!IDomainXml::checkDomainType(record, c.typeId, isList))
        return false;
    if (!isList)
        return glueReadSingle(c, node, const_cast<void*>(c.fromBase(record)));
    // The list form reads into a fresh list and moves it in only on success. If the third of five
    // items fails, the container keeps its old list untouched.
    FreshList fresh(*c.list);
    if (!glueReadList(c, node, fresh.get()))
        return false;
    c.list->moveAssign(c.containerList(record), fresh.get());
    return true;
}
} // namespace kv::rec
