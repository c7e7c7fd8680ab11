#pragma once
// SDK_DeviceSessionCreator: opens and closes device sessions.
//
// createSession connects to the device (TCP, 3000 ms), logs in with the
// scrambled user name and password of the target (command 11001), registers
// the session with DeviceSessionManager under a new session id (1, 2, 3, ...
// in the order of successful logins) and hands the id out. closeSession logs
// out (11003; its result does not stop the close), closes the connection and
// forgets the id. Credentials travel only in scrambled form. A new session
// is first heartbeaten more than 60 seconds after its login.

#include "SafePointer.h"

class DeviceInfoEx;
class SDKSession;
class UserParam;

class SDK_DeviceSessionCreator
{
public:
    SDK_DeviceSessionCreator() = delete;

    // 0 and the new id in `sessionId`, or an error code (connect: -217, -2,
    // -202, -204, -4; request codes; the device's login code; -501 for a login
    // reply without a session id; -663 when scrambling fails). `sessionId` is
    // written only on success.
    static int createSession(const DeviceInfoEx& device, int requestTimeoutMs, int& sessionId);
    // 0, or -3 when no session has that id.
    static int closeSession(int sessionId);

    static int login(const SafePointer<SDKSession>& session);
    static int logout(const SafePointer<SDKSession>& session);

    // The next session id (under the creator's own mutex).
    static int nextSessionId();
    // Replaces UserName and Password by their scrambled forms; false when
    // scrambling fails (the user name may already be replaced then).
    static bool scrambleUserParam(UserParam& param);
};
