#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include <sys/resource.h>

// What a start-up program under measurement reports: the moments of its phases on the
// monotonic clock (the one its launcher reads before it starts the program), one
// "phase <name> <nanoseconds>" line each, ending with the window mapped and the first
// complete frame; then it quits.
namespace StartupProbe {

inline void mark(const char *phase)
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("phase %s %lld\n", phase, static_cast<long long>(std::chrono::nanoseconds(now).count()));
    std::fflush(stdout);
}

// The processor time the process's threads have used so far, as one "memory <name>
// <microseconds>" line: a figure that a loaded machine disturbs less than the time on the clock.
inline void markCpu(const char *name)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const long cpu =
        (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000L + usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    std::printf("memory %s %ld\n", name, cpu);
    std::fflush(stdout);
}

// The processor time so far ("memory cpu") and the resident memory now, as one "memory rss
// <kilobytes>" line.
inline void markMemory()
{
    markCpu("cpu");
    long kilobytes = 0;
    if (std::FILE *status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, "VmRSS:", 6) == 0)
                kilobytes = std::atol(line + 6);
        std::fclose(status);
    }
    std::printf("memory rss %ld\n", kilobytes);
    std::fflush(stdout);
}

// Watches for the first expose of a window: that is when the window is mapped and the first
// frame is painted into it; the frame is complete once the events posted meanwhile (the paints
// they ask for) have run. By default the window is the first top-level one, and the program
// quits after its frame; `prefix` goes before the phases' names.
class FirstFrame final : public QObject
{
public:
    using Which = std::function<bool(QWindow *)>;
    using Then = std::function<void(QWindow *)>;

    static bool topLevel(QWindow *window) { return !window->transientParent(); }
    static void quit(QWindow *) { QCoreApplication::exit(0); }

    explicit FirstFrame(Which which = topLevel, Then then = quit, const char *prefix = "")
        : m_which(std::move(which))
        , m_then(std::move(then))
        , m_prefix(prefix)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWindow *>(watched);
        if (m_seen || event->type() != QEvent::Expose || !window || !window->isVisible() || !m_which(window))
            return false;
        m_seen = true;
        mark((m_prefix + "mapped").constData());
        QTimer::singleShot(0, this, [this, window] {
            mark((m_prefix + "frame").constData());
            markMemory();
            m_then(window);
        });
        return false;
    }

private:
    Which m_which;
    Then m_then;
    QByteArray m_prefix;
    bool m_seen = false;
};

} // namespace StartupProbe
