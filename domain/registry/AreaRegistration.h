#pragma once
// The registration function of a record area, made from the type table.
//
// An area's registration file lists nothing by hand:
//
//     #define KV_AREA_Alarm              // the area whose lines it lists
//     #include "alarm_headers.inc"       // every header of the folder (made by the build)
//     #include "AreaRegistration.h"
//
//     void registerAlarmDomains(std::vector<DomainRegistration>& out)
//     {
//     #include "DomainTypeTable.inc"
//     }
//     KV_AREA_CHECK_DECLARED_RECORDS();
//
// The table's lines of the area become entries appended to `out`, in the
// table's order: the rows by type id, then the lines without a row by type
// id; the lines of other areas become nothing. While compiling, naming the
// record, it checks:
//  - that every line's class is declared, with the line's type id and (for a
//    row) the line's element name;
//  - that every record declared in the headers compiled with it has a line of
//    its own in the table: a record without a line, or a second record for a
//    line, does not compile.

#include <string_view>
#include <utility>
#include <vector>

#include "DomainRegistration.h"

namespace kv::reg
{
struct TableLine
{
    int typeId;
    const char* className;
};

inline constexpr TableLine kTableLines[] = {
#define KV_ROW(typeId, element, Class, listKey, area) {typeId, #Class},
#define KV_NESTED(typeId, Class, area) {typeId, #Class},
#include "DomainTypeTable.inc"
#undef KV_ROW
#undef KV_NESTED
};

constexpr bool sameText(const char* a, const char* b)
{
    return std::string_view(a) == std::string_view(b);
}

// The table's line of this type id names this class.
constexpr bool hasOwnLine(int typeId, const char* className)
{
    for (const TableLine& line : kTableLines)
        if (line.typeId == typeId)
            return sameText(line.className, className);
    return false;
}

// The record has its line (the compiler names the record in "Record = ...").
template <class Record>
constexpr bool recordHasLine()
{
    static_assert(hasOwnLine(Record::kTypeId, Record::kClassName),
                  "a record declared here has no line of its own in the type table (DomainTypeTable.inc)");
    return true;
}

// The record declared N-th in this unit (RecordDecl.h), if any, has its line.
template <int N>
constexpr bool declaredRecordHasLine()
{
    if constexpr (requires { typename KvDeclaredRecord<N>::Type; })
        return recordHasLine<typename KvDeclaredRecord<N>::Type>();
    else
        return true;
}

template <int... N>
constexpr bool everyDeclaredRecordHasLine(std::integer_sequence<int, N...>)
{
    return (declaredRecordHasLine<N>() && ...);
}
} // namespace kv::reg

// After the registration function: every record declared in this unit has
// its line.
#define KV_AREA_CHECK_DECLARED_RECORDS()                                                                    \
    static_assert(::kv::reg::everyDeclaredRecordHasLine(std::make_integer_sequence<int, __COUNTER__>{}))

// The lines of the area being registered, and none of the others.
#define KV_AREA_PICK_(area, ...) KV_AREA_PICK_##area(__VA_ARGS__)
#ifdef KV_AREA_Core
#define KV_AREA_PICK_Core(...) __VA_ARGS__
#else
#define KV_AREA_PICK_Core(...)
#endif
#ifdef KV_AREA_Maintenance
#define KV_AREA_PICK_Maintenance(...) __VA_ARGS__
#else
#define KV_AREA_PICK_Maintenance(...)
#endif
#ifdef KV_AREA_Network
#define KV_AREA_PICK_Network(...) __VA_ARGS__
#else
#define KV_AREA_PICK_Network(...)
#endif
#ifdef KV_AREA_Users
#define KV_AREA_PICK_Users(...) __VA_ARGS__
#else
#define KV_AREA_PICK_Users(...)
#endif
#ifdef KV_AREA_Video
#define KV_AREA_PICK_Video(...) __VA_ARGS__
#else
#define KV_AREA_PICK_Video(...)
#endif
#ifdef KV_AREA_Image
#define KV_AREA_PICK_Image(...) __VA_ARGS__
#else
#define KV_AREA_PICK_Image(...)
#endif
#ifdef KV_AREA_Alarm
#define KV_AREA_PICK_Alarm(...) __VA_ARGS__
#else
#define KV_AREA_PICK_Alarm(...)
#endif
#ifdef KV_AREA_Record
#define KV_AREA_PICK_Record(...) __VA_ARGS__
#else
#define KV_AREA_PICK_Record(...)
#endif
#ifdef KV_AREA_Analytics
#define KV_AREA_PICK_Analytics(...) __VA_ARGS__
#else
#define KV_AREA_PICK_Analytics(...)
#endif
#ifdef KV_AREA_Ptz
#define KV_AREA_PICK_Ptz(...) __VA_ARGS__
#else
#define KV_AREA_PICK_Ptz(...)
#endif
#ifdef KV_AREA_Liveview
#define KV_AREA_PICK_Liveview(...) __VA_ARGS__
#else
#define KV_AREA_PICK_Liveview(...)
#endif
#ifdef KV_AREA_Device
#define KV_AREA_PICK_Device(...) __VA_ARGS__
#else
#define KV_AREA_PICK_Device(...)
#endif
#ifdef KV_AREA_Entities
#define KV_AREA_PICK_Entities(...) __VA_ARGS__
#else
#define KV_AREA_PICK_Entities(...)
#endif

#define KV_AREA_ROW_ENTRY_(typeId, element, Class)                                                                   \
    static_assert(Class::kTypeId == typeId, "the type table's line of " #Class " has another type id");              \
    static_assert(::kv::rec::HasMapperType<Class>, "the record of a row of the type table needs a mapper: " #Class); \
    static_assert(::kv::reg::sameText(Class::kElementName, element),                                                 \
                  "the type table's element name of " #Class " is not the one the record travels under");            \
    out.push_back(makeDomainRegistration<Class, false>());
#define KV_AREA_NESTED_ENTRY_(typeId, Class)                                                                \
    static_assert(Class::kTypeId == typeId, "the type table's line of " #Class " has another type id");      \
    out.push_back(makeDomainRegistration<Class, true>());

// The table's lines, as entries (inside the registration function).
#define KV_ROW(typeId, element, Class, listKey, area) KV_AREA_PICK_(area, KV_AREA_ROW_ENTRY_(typeId, element, Class))
#define KV_NESTED(typeId, Class, area) KV_AREA_PICK_(area, KV_AREA_NESTED_ENTRY_(typeId, Class))
