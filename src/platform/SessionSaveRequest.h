#pragma once

class QSessionManager;

// A desktop session's request that the program commit its data, before the session ends (a
// logout, a shutdown) or at a checkpoint. The program answers through it.
class SessionSaveRequest
{
public:
    virtual ~SessionSaveRequest() = default;

    // Whether the program may ask the user now; may wait until the session manager lets it.
    virtual bool allowsInteraction() = 0;
    // The program has done asking.
    virtual void release() = 0;
    // The user does not want the session to end: the logout is cancelled where the session
    // manager allows it.
    virtual void cancel() = 0;
};

// The request as Qt hands it over (QGuiApplication::commitDataRequest).
class QtSessionSaveRequest final : public SessionSaveRequest
{
public:
    explicit QtSessionSaveRequest(QSessionManager &manager)
        : m_manager(manager)
    {
    }

    bool allowsInteraction() override;
    void release() override;
    void cancel() override;

private:
    QSessionManager &m_manager;
};
