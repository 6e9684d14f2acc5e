#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for. `--help` and `--version` ask for the usage or the version
// instead of a start, and so does any other option, which is refused; the first of them asks.
// Qt's own options (`-platform xcb`, `-style=fusion`, ...) are left to Qt. `--` ends the
// options (and is dropped), so a file whose name starts with a dash can still be named; every
// other argument is part of the one path, whatever it looks like.
struct CommandLine
{
    enum class Request { Start, Help, Version, UnknownOption };

    Request request = Request::Start;
    QString unknownOption; // the option refused, for UnknownOption
    QStringList pathArguments;
};

// `arguments` as the program got them, its own name first.
CommandLine readCommandLine(const QStringList &arguments);

// What the program answers instead of starting: --help and --version on standard output with
// status 0; an unknown option, with the usage, on standard error with status 2, as Linux
// programs answer one. Lines are ended by LF; the text is empty for a start.
struct CommandLineReply
{
    QString text;
    bool toStandardError = false;
    int exitStatus = 0;
};
CommandLineReply commandLineReply(const CommandLine &line);

// The path that the command line names, before any check. The whole tail (the path arguments,
// joined by blanks) is one path; when it is empty, the start-up custom map when one is set (the
// path "None" stands for no map). A double quote at its start and one at its end are each
// removed. A relative path is taken against `workingFolder`, as the shell that started the
// program meant it.
QString commandLinePath(const QStringList &arguments, bool initMap, const QString &initMapPath,
                        const QString &workingFolder);
