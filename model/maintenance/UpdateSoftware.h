#pragma once
// The state of one software update: file path, percentage done, status and
// flag. Percent always lies within 0..100 and Flag is always one of 0..4:
// their setters bring any other value into range, and reading stores through
// the same rules. Missing attributes are traced at level 3 under the source
// name "UpdateSoftwareXml" and read as empty or 0.

#include "RecordDecl.h"

// The fields in mapping order; the class writes their accessors itself
// (below) because two of its setters are not plain ones.
#define KV_UpdateSoftware_FIELDS(F)               \
    F(std::string, FilePath, KV_OWN_ACCESSORS)    \
    F(int32_t, Percent, KV_OWN_ACCESSORS)         \
    F(int32_t, Status, KV_OWN_ACCESSORS)          \
    F(int32_t, Flag, KV_OWN_ACCESSORS)

KV_RECORD_BEGIN(UpdateSoftware, BaseDomain, 5152, KV_UpdateSoftware_FIELDS)
    // A copy of the path.
    std::string getFilePath() const { return m_FilePath; }
    void setFilePath(const std::string& path) { m_FilePath = path; }
    int32_t getPercent() const noexcept { return m_Percent; }
    // 0 for any value of 0 or less, 100 for any value of 100 or more.
    void setPercent(int32_t percent) noexcept;
    int32_t getStatus() const noexcept { return m_Status; }
    void setStatus(int32_t status) noexcept { m_Status = status; }
    int32_t getFlag() const noexcept { return m_Flag; }
    // 1, 2, 3 and 4 are kept; every other value stores 0.
    void setFlag(int32_t flag) noexcept;
KV_RECORD_END(UpdateSoftware)
