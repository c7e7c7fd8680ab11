#pragma once
// Helpers shared by the registry tests.

#include <string>

#include "BaseDomain.h"
#include "DomainContainer.h"

// A record of any type id, whether or not its record area is built.
struct FakeRecord : BaseDomain
{
    explicit FakeRecord(int typeId) : BaseDomain(typeId) {}
};

// An empty list container that names any element type id.
struct FakeList : DomainContainer
{
    explicit FakeList(int elementTypeId) { setElementDomainType(elementTypeId); }
};

// The record types with type ids of their own that are not rows of the type
// table: they travel only inside other records, or only in binary bodies.
inline constexpr int kTypeIdsOutsideTable[] = {
    // time, schedule, maintenance and serial peripherals
    1801, 1802, 1803, 1810, 1915, 5015,
    // network settings
    427, 1912,
    // video streams and encoding
    58, 1851, 1856, 1859, 1863, 1864, 1866, 1867, 1872, 1874, 1969,
    // image, OSD, masks and audio
    1811, 1812, 1813, 1853, 1854, 1890,
    // alarms
    5000, 5107,
    // recording and storage
    5003,
    // analytics
    2000, 2003, 2008, 2011, 2014, 2017, 2020, 2023, 2025, 2029, 2032, 2035, 2036, 2042, 2045,
    // PTZ and fisheye
    244, 1804, 1805, 1806, 1807, 1808, 1809, 1879, 1880, 1881, 1882, 1883, 1884, 1885, 1886,
    1887, 1888, 4511, 4512,
    // live view
    5013, 5251,
    // device information
    5002,
    // without a mapper: binary payloads and parts of other records
    80, 416, 1067, 1125, 2037, 5108,
};

inline int effectiveTypeId(const BaseDomain& record)
{
    return record.getDomainType() == BaseDomain::kListTypeId
               ? static_cast<const DomainContainer&>(record).getElementDomainType()
               : record.getDomainType();
}
