#pragma once
// The exception of the base library. It is raised only for programming faults
// (misuse of a SafePointer, for instance) and always by value.

#include <exception>
#include <string>

class KVRuntimeError : public std::exception
{
public:
    // A null text gives an empty message.
    explicit KVRuntimeError(const char* message);
    explicit KVRuntimeError(const std::string& message);
    KVRuntimeError(const KVRuntimeError& other);
    KVRuntimeError& operator=(const KVRuntimeError& other);
    ~KVRuntimeError() override;

    // The message, NUL-terminated, valid while this exception object lives.
    const char* what() const noexcept override;

private:
    std::string m_message;
};
