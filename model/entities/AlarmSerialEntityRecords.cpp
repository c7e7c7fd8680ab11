// Alarm and serial port entities: alarm outputs, stops, replies, the
// extended alarm log and its collection; serial port ids, open and close
// requests, RS-485 data headers and channels.

#include "EtAlarmInfoExRecordSet.h"
#include "EtAlarmLogCollect.h"
#include "EtAlarmOut.h"
#include "EtAlarmOutId.h"
#include "EtAlarmResp.h"
#include "EtAlarmStop.h"
#include "EtCOMCloseReq.h"
#include "EtCOMOpenReq.h"
#include "EtComId.h"
#include "EtRS485ChannelClose.h"
#include "EtRS485ChannelReq.h"
#include "EtRS485Data.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(EtAlarmOut, KV_EtAlarmOut_FIELDS)
KV_RECORD_IMPL(EtAlarmOutId, KV_EtAlarmOutId_FIELDS)
KV_RECORD_IMPL(EtAlarmStop, KV_EtAlarmStop_FIELDS)
KV_RECORD_IMPL(EtAlarmResp, KV_EtAlarmResp_FIELDS)
KV_RECORD_IMPL(EtAlarmInfoExRecordSet, KV_EtAlarmInfoExRecordSet_FIELDS)
KV_RECORD_IMPL(EtAlarmLogCollect, KV_EtAlarmLogCollect_FIELDS)
KV_RECORD_IMPL(EtComId, KV_EtComId_FIELDS)
KV_RECORD_IMPL(EtCOMOpenReq, KV_EtCOMOpenReq_FIELDS)
KV_RECORD_IMPL(EtCOMCloseReq, KV_EtCOMCloseReq_FIELDS)
KV_RECORD_IMPL(EtRS485Data, KV_EtRS485Data_FIELDS)
KV_RECORD_IMPL(EtRS485ChannelReq, KV_EtRS485ChannelReq_FIELDS)
KV_RECORD_IMPL(EtRS485ChannelClose, KV_EtRS485ChannelClose_FIELDS)
