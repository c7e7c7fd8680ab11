/*
 * Turns DomainTypeTable.inc into a compile-time array of rows ordered by type id, plus two sorted
 * indexes of those rows by record key and by list key. Lookups by type id, record key or list key
 * are binary searches over them. Static assertions stop the build when ids are out of order or
 * repeated, when an id is both a row and a line without a row, or when either key column repeats a
 * text.
 */
#include "DomainTypeTable.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace {

// Only KV_ROW lines become rows; KV_NESTED expands to nothing here.
constexpr DomainTypeRow kRows[] = {
#define KV_ROW(typeId, element, Class, listKey, area) {typeId, element, #Class, listKey, DomainArea::area},
#define KV_NESTED(typeId, Class, area)
#include "DomainTypeTable.inc"
#undef KV_ROW
#undef KV_NESTED
};
constexpr std::size_t kRowCount = std::size(kRows);

// The type ids of the records without a row.
constexpr int kNestedTypeIds[] = {
#define KV_ROW(typeId, element, Class, listKey, area)
#define KV_NESTED(typeId, Class, area) typeId,
#include "DomainTypeTable.inc"
#undef KV_ROW
#undef KV_NESTED
};

// A strictly ascending list is ordered and free of repeats at once; each list is checked on its
// own, and overlaps between the two are caught by nestedIdsAreNoRows. findDomainTypeRow's binary
// search depends on this order.
constexpr bool typeIdsAscend()
{
    for (std::size_t i = 1; i < kRowCount; ++i)
        if (kRows[i - 1].typeId >= kRows[i].typeId)
            return false;
    for (std::size_t i = 1; i < std::size(kNestedTypeIds); ++i)
        if (kNestedTypeIds[i - 1] >= kNestedTypeIds[i])
            return false;
    return true;
}
static_assert(typeIdsAscend(), "rows, and the lines without a row, must be ordered by type id, each id once");

// Compares every nested id with every row's id.
constexpr bool nestedIdsAreNoRows()
{
    for (int id : kNestedTypeIds)
        for (const DomainTypeRow& row : kRows)
            if (row.typeId == id)
                return false;
    return true;
}
static_assert(nestedIdsAreNoRows(), "a type id is a row and a line without a row at once");

// Row positions ordered by one text column, built while compiling.
struct KeyIndex
{
    // Positions into kRows, held as 16-bit values; only the first count are used.
    std::array<std::uint16_t, kRowCount> rows{};
    std::size_t count = 0;
};

using KeyColumn = const char* (*)(const DomainTypeRow&);

// Rows whose column is null are not collected, so such a row can never be found through this
// index; the kept positions are then sorted by the column's text.
constexpr KeyIndex makeKeyIndex(KeyColumn column)
{
    KeyIndex index;
    for (std::size_t i = 0; i < kRowCount; ++i)
        if (column(kRows[i]) != nullptr)
            index.rows[index.count++] = static_cast<std::uint16_t>(i);
    std::sort(index.rows.begin(), index.rows.begin() + index.count,
              [column](std::uint16_t a, std::uint16_t b) {
                  return std::string_view(column(kRows[a])) < std::string_view(column(kRows[b]));
              });
    return index;
}

constexpr bool keysDistinct(const KeyIndex& index, KeyColumn column)
{
    // The index is sorted, so equal keys would sit next to each other and comparing neighbours
    // finds any repeat.
    for (std::size_t i = 1; i < index.count; ++i)
        if (std::string_view(column(kRows[index.rows[i - 1]])) ==
            std::string_view(column(kRows[index.rows[i]])))
            return false;
    return true;
}

// A row's record key is its element name, unless another row wins that name.
constexpr const char* recordKey(const DomainTypeRow& row)
{
    // A row for which createdByName() is false gets null and so stays out of kRecordKeys.
    return row.createdByName() ? row.elementName : nullptr;
}
constexpr const char* listKey(const DomainTypeRow& row) { return row.listKey; }

// Both indexes are computed while compiling, so no sorting happens at run time.
constexpr KeyIndex kRecordKeys = makeKeyIndex(recordKey);
constexpr KeyIndex kListKeys = makeKeyIndex(listKey);
static_assert(keysDistinct(kRecordKeys, recordKey), "record keys must be distinct");
static_assert(keysDistinct(kListKeys, listKey), "list keys must be distinct");

const DomainTypeRow* findByKey(const KeyIndex& index, KeyColumn column, std::string_view name)
{
    const auto end = index.rows.begin() + index.count;
    // lower_bound finds the first key not less than name; with keys "a" and "c", the name "b"
    // lands on "c" and the equality check below gives null.
    const auto it = std::lower_bound(index.rows.begin(), end, name,
                                     [column](std::uint16_t row, std::string_view key) {
                                         return std::string_view(column(kRows[row])) < key;
                                     });
    if (it == end || std::string_view(column(kRows[*it])) != name)
        return nullptr;
    return &kRows[*it];
}

}  // namespace

const char* domainAreaName(DomainArea area)
{
    static constexpr const char* kNames[kDomainAreaCount] = {
        "core",   "maintenance", "network",   "users", "video",  "image",   "alarm",
        "record", "analytics",   "ptz",       "liveview", "device", "entities"};
    // Names are indexed by the enum's value; a value past the array gives an empty text.
    const auto i = static_cast<std::size_t>(area);
    return i < std::size(kNames) ? kNames[i] : "";
}

std::span<const DomainTypeRow> domainTypeRows() { return kRows; }

const DomainTypeRow* findDomainTypeRow(int typeId)
{
    const auto* end = std::end(kRows);
    // With row ids 10, 20 and 30, a search for 25 lands on 30 and one for 40 lands on end; both
    // give null.
    const auto* it = std::lower_bound(std::begin(kRows), end, typeId,
                                      [](const DomainTypeRow& row, int id) { return row.typeId < id; });
    return (it != end && it->typeId == typeId) ? it : nullptr;
}

const DomainTypeRow* findDomainTypeRowByRecordKey(std::string_view name)
{
    return findByKey(kRecordKeys, recordKey, name);
}

const DomainTypeRow* findDomainTypeRowByListKey(std::string_view name)
{
    return findByKey(kListKeys, listKey, name);
}
