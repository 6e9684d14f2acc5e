#pragma once

#include <QObject>

#include <signal.h>

#include <array>

class QSocketNotifier;

// SIGTERM (the system or a logout ending the program), SIGHUP (its terminal closed) and SIGINT
// (Ctrl+C in it) as a Qt signal: each arrives through the event loop, where the program can ask
// its exit question and save its settings, instead of the process ending at once. SIGQUIT keeps
// its default: the way to end the program at once.
//
// The handlers are the process's while the object lives; one object at a time.
class TerminationSignals final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TerminationSignals)

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    static constexpr std::array<int, 3> kSignals = {SIGTERM, SIGHUP, SIGINT};

Q_SIGNALS:
    void received(int signalNumber);

private:
    void readPending();

    int m_readEnd = -1;
    QSocketNotifier *m_notifier = nullptr;
    std::array<struct sigaction, kSignals.size()> m_previous{};
};
