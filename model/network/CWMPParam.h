#pragma once
// The TR-069 (CWMP) client settings of a device: the ACS and the credentials
// toward it, the device side's credentials and port, and the inform period.

#include "RecordDecl.h"

#define KV_CWMPParam_FIELDS(F)    \
    F(std::string, ACSUrl)        \
    F(std::string, ACSIP)         \
    F(int32_t, ACSPort)           \
    F(std::string, ACSUserName)   \
    F(std::string, ACSPassword)   \
    F(std::string, CPEUserName)   \
    F(std::string, CPEPassword)   \
    F(int32_t, CPEListenPort)     \
    F(std::string, CPERegisterID) \
    F(int32_t, InformPeriodic)

KV_RECORD(CWMPParam, BaseDomain, 85, KV_CWMPParam_FIELDS)
