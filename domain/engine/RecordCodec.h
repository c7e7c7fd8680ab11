#pragma once
// The mapper operations of every record, compiled once: the single and list
// forms at element level, their node-handle forms and the two virtual
// operations with the type test. A record reaches them through its
// RecordCodec: a constant of function pointers to a few small typed helpers
// (RecordImpl.h), so that a record's own compiled code stays small.

#include <cstddef>

#include "RecordTable.h"

class BaseDomain;

namespace kv::rec
{
enum class MapperOp
{
    WriteSingle,
    ReadSingle,
    WriteList,
    ReadList,
};

// A record's hooks (RecordHooks<T>); null where the record keeps the default,
// which does nothing (and whose afterWrite/afterRead succeed).
struct RecordHookFns
{
    void (*enter)(MapperOp) = nullptr;
    void (*nodeOk)(MapperOp) = nullptr;
    void (*leave)(MapperOp, bool) = nullptr;
    bool (*afterWrite)(const void* record, TiXmlElement& element) = nullptr;
    bool (*afterRead)(const TiXmlElement& element, void* record) = nullptr;
    void (*beforeListItems)(const void* list) = nullptr;
    void (*beforeListItem)(std::size_t index) = nullptr;
};

// A std::vector of the record type, handled without its type.
struct ListOps
{
    std::size_t (*size)(const void* list);
    const void* (*at)(const void* list, std::size_t index);
    void* (*append)(void* list);  // a default record at the end
    void (*popBack)(void* list);
    void (*reserve)(void* list, std::size_t count);
};

struct RecordCodec
{
    int typeId;
    // The record and a list of it as nested values; their write and read are
    // the mapper's element-level functions (writeElement, readElement,
    // writeListElement, readListElement).
    const NestedOps* record;
    const NestedOps* list;
    ListOps items;
    // The base record's element functions; null when the base is BaseDomain.
    bool (*baseWrite)(const void* record, TiXmlElement& element);
    bool (*baseRead)(const TiXmlElement& element, void* record);
    // The record behind a BaseDomain pointer, and the list of a list container.
    const void* (*fromBase)(const BaseDomain* record);
    void* (*containerList)(BaseDomain* container);
    RecordHookFns hooks;
};

// Element level: the common pattern (RecordImpl.h) from the record's table.
bool codecWriteSingle(const RecordCodec& codec, const RecordTable& table, const void* record,
                      TiXmlElement& element);
bool codecReadSingle(const RecordCodec& codec, const RecordTable& table, const TiXmlElement& element,
                     void* record);
bool codecWriteList(const RecordCodec& codec, const RecordTable& table, const void* list, TiXmlElement& element,
                    const char* itemTag);
bool codecReadList(const RecordCodec& codec, const TiXmlElement& element, void* list);

// Node-handle level, through the mapper's element-level functions: false for
// an empty handle (after the enter hook).
bool glueWriteSingle(const RecordCodec& codec, const void* record, SafePointer<DomainXmlNode>& node);
bool glueReadSingle(const RecordCodec& codec, SafePointer<DomainXmlNode>& node, void* record);
bool glueWriteList(const RecordCodec& codec, const void* list, SafePointer<DomainXmlNode>& node);
bool glueReadList(const RecordCodec& codec, SafePointer<DomainXmlNode>& node, void* list);
// The virtual operations: the type test, then the single or the list form; a
// list container's list is replaced only when the whole list was read.
bool glueVirtualWrite(const RecordCodec& codec, const BaseDomain* record, SafePointer<DomainXmlNode>& node);
bool glueVirtualRead(const RecordCodec& codec, SafePointer<DomainXmlNode>& node, BaseDomain* record);
} // namespace kv::rec
