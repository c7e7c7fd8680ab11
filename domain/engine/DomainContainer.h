#pragma once
// The base of every list container: type id 99999 (BaseDomain::kListTypeId)
// and the type id of the records in the list. The list itself lives in
// DomainVectorContainer<T> (domain/registry/DomainVectorContainer.h).

#include "BaseDomain.h"

class DomainContainer : public BaseDomain
{
public:
    DomainContainer() noexcept : BaseDomain(kListTypeId), m_elementDomainType(0) {}
    ~DomainContainer() override;

    // A whole container is never copied; only its element list is.
    DomainContainer(const DomainContainer&) = delete;
    DomainContainer& operator=(const DomainContainer&) = delete;

    int getElementDomainType() const noexcept { return m_elementDomainType; }

protected:
    // Set once, by the derived container's constructor.
    void setElementDomainType(int typeId) noexcept { m_elementDomainType = typeId; }

private:
    int m_elementDomainType;
};

// True for the one record type whose list container can also be built from a
// vector of records (HostNetwork specialises it).
template <class T>
inline constexpr bool kDomainListFromVector = false;
