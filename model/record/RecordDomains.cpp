#include "RecordDomains.h"

#include "BackupDeviceInfo.h"
#include "BackupDeviceName.h"
#include "BackupReq.h"
#include "BackupSettingParameter.h"
#include "BackupStateQueryReq.h"
#include "BackupTask.h"
#include "BackupTaskQueryReq.h"
#include "DeviceRecordStatReport.h"
#include "DiskAbility.h"
#include "DiskAttributeEx.h"
#include "DiskId.h"
#include "DiskParam.h"
#include "DiskReport.h"
#include "DiskStatistic.h"
#include "DiskSummaryInfo.h"
#include "FileSystem.h"
#include "FileSystemAbility.h"
#include "HDStorageInitParam.h"
#include "LocalStorageParam.h"
#include "ManualRecord.h"
#include "ManualRecordParameter.h"
#include "ManualRecordPolicy.h"
#include "ManualRecordStatus.h"
#include "ManualSnapshotParameter.h"
#include "NasStorageParam.h"
#include "PartionalDevice.h"
#include "Percent.h"
#include "PlayException.h"
#include "QueryInfo.h"
#include "RaidAbility.h"
#include "RaidGlobalConfig.h"
#include "RaidInfo.h"
#include "RecordAbility.h"
#include "RecordBackupCondition.h"
#include "RecordBackupParam.h"
#include "RecordChannelReq.h"
#include "RecordDirInfo.h"
#include "RecordDirSpaceInfo.h"
#include "RecordFile.h"
#include "RecordFileEx.h"
#include "RecordFileSearchParam.h"
#include "RecordInfo.h"
#include "RecordMode.h"
#include "RecordPolicy.h"
#include "RecordQualityParam.h"
#include "RecordQueryCondition.h"
#include "RecordQueryInfo.h"
#include "RecordQueryResult.h"
#include "RecordState.h"
#include "RecordStreamCtrlInfo.h"
#include "RecordStreamResponseInfo.h"
#include "RecordSummaryInfo.h"
#include "RecordTimeSegment.h"
#include "RemoteSnapshotParam.h"
#include "SavePolicy.h"
#include "ScheduleRecordParam.h"
#include "ScheduleRecordPolicy.h"
#include "SnapShotConfig.h"
#include "SnapshotFile.h"
#include "SnapshotParam.h"
#include "SnapshotParamEX.h"
#include "SnapshotParameter.h"
#include "SnapshotQueryCondition.h"
#include "SnapshotQueryInfo.h"
#include "SnapshotQueryResult.h"
#include "SnapshotSpaceInfo.h"
#include "SnapshotStatus.h"
#include "SnapshotStorageParam.h"
#include "SnapshotTriggerParameter.h"
#include "SpacePolicy.h"
#include "StorageInitParam.h"
#include "TaskId.h"
#include "WritePolicy.h"

void registerRecordDomains(std::vector<DomainRegistration>& out)
{
    // In type-id order.
        appendDomainRegistrations<BackupTask, DeviceRecordStatReport, DiskAttributeEx, DiskStatistic,
                              FileSystem, FileSystemAbility, ManualRecordParameter,
                              ManualRecordPolicy, ManualRecordStatus, ManualSnapshotParameter,
                              NasStorageParam, PlayException, RecordBackupCondition,
                              RecordBackupParam, RecordDirInfo, RecordDirSpaceInfo, RecordFile,
                              RecordFileEx, RecordFileSearchParam, RecordInfo, RecordQualityParam,
                              RecordQueryCondition, RecordState, RecordStreamCtrlInfo,
                              RecordStreamResponseInfo, RecordSummaryInfo, RemoteSnapshotParam,
                              SavePolicy, ScheduleRecordParam, ScheduleRecordPolicy, SnapShotConfig,
                              SnapshotFile, SnapshotParam, SnapshotParameter, SnapshotParamEX,
                              SnapshotQueryCondition, SnapshotSpaceInfo, SnapshotStatus,
                              SnapshotStorageParam, SnapshotTriggerParameter, SpacePolicy,
                              WritePolicy, RecordPolicy, RecordQueryResult, RecordTimeSegment,
                              HDStorageInitParam, RaidInfo, RaidGlobalConfig, ManualRecord,
                              QueryInfo, SnapshotQueryInfo, SnapshotQueryResult, RecordQueryInfo,
                              TaskId, BackupDeviceInfo, BackupSettingParameter, Percent,
                              RecordChannelReq, BackupReq, BackupTaskQueryReq, BackupStateQueryReq,
                              DiskParam, DiskReport, DiskId, DiskSummaryInfo, DiskAbility,
                              StorageInitParam, RecordMode, BackupDeviceName, RaidAbility,
                              LocalStorageParam>(out);
    // Nested only: no row of the type table.
    appendDomainRegistrations<PartionalDevice, RecordAbility>(out);
}
