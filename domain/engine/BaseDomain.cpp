/*
 * Out-of-line defaulted destructors of the root record and of the list-container base.
 */
#include "BaseDomain.h"
#include "DomainContainer.h"

BaseDomain::~BaseDomain() = default;

DomainContainer::~DomainContainer() = default;
