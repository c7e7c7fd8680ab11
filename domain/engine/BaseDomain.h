#pragma once
// The root of every record and of every list container.
//
// A record carries an int type id that names its kind. The id is fixed by the
// record's class: every constructor of a class stores the class's own id, and
// neither copying nor assignment ever carries an id from one object to another
// (the BaseDomain part of a copy starts at 0 and the derived constructor
// stores its own id; BaseDomain's assignment copies nothing).

class BaseDomainXml;

class BaseDomain
{
public:
    // Type id that marks a list container, whatever its element type.
    static constexpr int kListTypeId = 99999;

    // Registration facts of the bare root type (see DomainRegistration.h).
    static constexpr int kTypeId = 0;
    static constexpr const char* kClassName = "BaseDomain";
    static constexpr const char* kElementName = "BaseDomain";
    using Xml = BaseDomainXml;

    BaseDomain() noexcept : m_domainType(kTypeId) {}
    // The type id is never copied: the copy starts at 0.
    BaseDomain(const BaseDomain&) noexcept : m_domainType(kTypeId) {}
    // Copies nothing; the target keeps its own type id.
    BaseDomain& operator=(const BaseDomain&) noexcept { return *this; }
    virtual ~BaseDomain();

    int getDomainType() const noexcept { return m_domainType; }

    // Compares the type ids only; records with an equality of their own
    // start with it.
    bool operator==(const BaseDomain& other) const noexcept
    {
        return m_domainType == other.m_domainType;
    }

protected:
    explicit BaseDomain(int typeId) noexcept : m_domainType(typeId) {}
    // For constructors of derived classes only: nothing changes the id of a
    // constructed object.
    void setDomainType(int typeId) noexcept { m_domainType = typeId; }

private:
    int m_domainType;
};
