#pragma once
// BaseController: a controller bound to one registered session.

#include "SafePointer.h"

class SDKSession;

class BaseController
{
public:
    BaseController();
    virtual ~BaseController();
    BaseController(const BaseController&) = delete;
    BaseController& operator=(const BaseController&) = delete;

    // -1 until a session is attached.
    int getSessionId() const { return m_sessionId; }
    const SafePointer<SDKSession>& getSession() const { return m_session; }

protected:
    // Shares the session registered under `id`; false (and the controller
    // keeps what it held) when no session has that id.
    bool attach(int id);

    int m_sessionId = -1;
    SafePointer<SDKSession> m_session;
};
