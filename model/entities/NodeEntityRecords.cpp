// Device node, module, parameter and system command entities.

#include "EtAddressReq.h"
#include "EtCommunicationMode.h"
#include "EtDeviceConfigurXmlString.h"
#include "EtDeviceNodeFile.h"
#include "EtDeviceNodeInfo.h"
#include "EtModuleInfo.h"
#include "EtParamMode.h"
#include "EtParameters.h"
#include "EtScheme.h"
#include "EtState.h"
#include "EtSystemReq.h"
#include "EtSystemResp.h"
#include "EtWebServerPort.h"
#include "RecordImpl.h"

// Each line defines a record that its header declares with KV_RECORD, passing that header's own
// field-list macro. Adding or removing a field in a header's macro therefore changes the
// declaration and the definition together. None of these lines adds options, unlike the strict
// records in PTZConfigEntityRecords.cpp and StreamEntityRecords.cpp, so each record here reads and
// writes with the default handling.
KV_RECORD_IMPL(EtAddressReq, KV_EtAddressReq_FIELDS)
KV_RECORD_IMPL(EtState, KV_EtState_FIELDS)
KV_RECORD_IMPL(EtSystemReq, KV_EtSystemReq_FIELDS)
KV_RECORD_IMPL(EtSystemResp, KV_EtSystemResp_FIELDS)
KV_RECORD_IMPL(EtWebServerPort, KV_EtWebServerPort_FIELDS)
KV_RECORD_IMPL(EtCommunicationMode, KV_EtCommunicationMode_FIELDS)
KV_RECORD_IMPL(EtDeviceConfigurXmlString, KV_EtDeviceConfigurXmlString_FIELDS)
KV_RECORD_IMPL(EtParameters, KV_EtParameters_FIELDS)
KV_RECORD_IMPL(EtParamMode, KV_EtParamMode_FIELDS)
KV_RECORD_IMPL(EtScheme, KV_EtScheme_FIELDS)
KV_RECORD_IMPL(EtDeviceNodeInfo, KV_EtDeviceNodeInfo_FIELDS)
KV_RECORD_IMPL(EtDeviceNodeFile, KV_EtDeviceNodeFile_FIELDS)
KV_RECORD_IMPL(EtModuleInfo, KV_EtModuleInfo_FIELDS)
