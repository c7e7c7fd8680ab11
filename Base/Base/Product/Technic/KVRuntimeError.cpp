/*
 * Holds its message in a std::string, so what() points into storage owned by this exception, and
 * each copy keeps its own string that stays valid independently.
 */
#include "KVRuntimeError.h"

KVRuntimeError::KVRuntimeError(const char* message)
    : m_message(message != nullptr ? message : "")
{
}

KVRuntimeError::KVRuntimeError(const std::string& message)
    : m_message(message)
{
}

KVRuntimeError::KVRuntimeError(const KVRuntimeError& other)
    : std::exception(other), m_message(other.m_message)
{
}

KVRuntimeError& KVRuntimeError::operator=(const KVRuntimeError& other)
{
    std::exception::operator=(other);
    m_message = other.m_message;
    return *this;
}

KVRuntimeError::~KVRuntimeError() = default;

const char* KVRuntimeError::what() const noexcept
{
    return m_message.c_str();
}
