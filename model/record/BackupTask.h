#pragma once
// One backup task: ids, creation time and type codes, the user, password and
// address of the device, a camera, what is backed up (the child
// "RecordBackupCondition"), and the backup's user, state, file type and path.
// The password travels in the device's own clear form; message-body traces
// mask it.

#include "RecordBackupCondition.h"
#include "RecordDecl.h"

#define KV_BackupTask_FIELDS(F)                       \
    F(int32_t, TaskId)                                \
    F(int32_t, BackupDiskId)                          \
    F(int32_t, CreateTime)                            \
    F(int32_t, Type)                                  \
    F(int32_t, DiskType)                              \
    F(int32_t, SubDirType)                            \
    F(int32_t, FileSize)                              \
    F(std::string, UserName)                          \
    F(std::string, PassWord)                          \
    F(std::string, DeviceId)                          \
    F(std::string, DeviceIp)                          \
    F(uint16_t, DevicePort)                           \
    F(int32_t, CameraId)                              \
    F(RecordBackupCondition, RecordBackupCondition)   \
    F(bool, CommonFile)                               \
    F(std::string, BackupUserName)                    \
    F(bool, Finish)                                   \
    F(int32_t, BackupFileType)                        \
    F(std::string, BackupPath)                        \
    F(int32_t, BackupPathMode)

KV_RECORD(BackupTask, BaseDomain, 47, KV_BackupTask_FIELDS)
