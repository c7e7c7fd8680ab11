/*
 * Looks up the session id in the process-wide DeviceSessionManager and, only on a hit, stores both
 * the shared session and the id.
 */
#include "BaseController.h"

#include "DeviceSessionManager.h"
#include "SDKSession.h"

BaseController::BaseController() = default;

BaseController::~BaseController() = default;

bool BaseController::attach(int id)
{
    SafePointer<SDKSession> session;
    if (!DeviceSessionManager::instance().findSession(id, session))
        return false;
    m_session = session;
    m_sessionId = id;
    return true;
}
