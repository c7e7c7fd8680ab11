// Registration with a central management server, fixed-slot form:
// CMSRegisterParam with CMSExternConfigParam and CMSRegisterServerParam, and
// the register switch RegisterParam.

#include "CMSExternConfigParam.h"
#include "CMSRegisterParam.h"
#include "CMSRegisterServerParam.h"
#include "RecordImpl.h"
#include "RegisterParam.h"

KV_RECORD_IMPL(CMSExternConfigParam, KV_CMSExternConfigParam_FIELDS)
KV_RECORD_IMPL(CMSRegisterParam, KV_CMSRegisterParam_FIELDS)
KV_RECORD_IMPL(CMSRegisterServerParam, KV_CMSRegisterServerParam_FIELDS)
KV_RECORD_IMPL(RegisterParam, KV_RegisterParam_FIELDS)
