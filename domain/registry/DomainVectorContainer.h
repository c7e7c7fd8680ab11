#pragma once
// The list container: a list of records of one type T, held by value.
//
// Its type id is 99999 for every T; its element type id is the type id that a
// default-constructed T reports (T::kTypeId for declared records), set in the constructor. It has no
// list operations of its own: its users read and replace domainList()
// directly (the mappers' list forms assign a whole parsed list in one step).

#include <utility>
#include <vector>

#include "DomainContainer.h"

template <class T>
class DomainVectorContainer : public DomainContainer
{
public:
    using value_type = T;

    DomainVectorContainer()
    {
        if constexpr (requires { T::kTypeId; }) {
            setElementDomainType(T::kTypeId);  // what every constructor of T stores
        } else {
            const T sample;
            setElementDomainType(sample.getDomainType());
        }
    }

    // Holds copies of the given records, in order (only where
    // kDomainListFromVector<T> allows it: the HostNetwork list).
    explicit DomainVectorContainer(const std::vector<T>& records)
        requires kDomainListFromVector<T>
        : DomainVectorContainer()
    {
        m_domainList = records;
    }

    ~DomainVectorContainer() override = default;

    std::vector<T>& domainList() noexcept { return m_domainList; }
    const std::vector<T>& domainList() const noexcept { return m_domainList; }

private:
    std::vector<T> m_domainList;
};
