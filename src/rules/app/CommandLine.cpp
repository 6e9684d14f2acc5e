#include "rules/app/CommandLine.h"

#include "rules/app/ProductInfo.h"

#include <QDir>

#include <optional>

namespace {

std::optional<CommandLine::Request> optionRequest(const QString &argument)
{
    if (argument == QLatin1String("--help"))
        return CommandLine::Request::Help;
    if (argument == QLatin1String("--version"))
        return CommandLine::Request::Version;
    return std::nullopt;
}

// Qt's own options, which QApplication takes out of the arguments (those of X11 only on X11,
// so they are passed over here on every platform). Each is spelt with one dash or two.
struct QtOption
{
    const char *name;
    bool takesValue; // the argument after it
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowtitle", true},
    {"qwindowicon", true},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"widgetcount", false},
    {"testability", false},
    // X11's
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"visual", true},
    {"nograb", false},
    {"dograb", false},
};
// The ones that also take their value after '=', in the same argument.
constexpr const char *kQtOptionsWithEquals[] = {"style=", "stylesheet=", "qmljsdebugger="};

// How many arguments the Qt option `argument` takes, itself included: 1, or 2 with the value
// that follows it; 0 when it is not one of Qt's.
int qtOptionLength(const QString &argument)
{
    const QStringView name = QStringView(argument).mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    for (const QtOption &option : kQtOptions) {
        if (name == QLatin1String(option.name))
            return option.takesValue ? 2 : 1;
    }
    for (const char *prefix : kQtOptionsWithEquals) {
        if (name.startsWith(QLatin1String(prefix)))
            return 1;
    }
    return 0;
}

// An argument that reads as an option: a dash and more ("-" alone names a file).
bool looksLikeOption(const QString &argument)
{
    return argument.size() > 1 && argument.startsWith(QLatin1Char('-'));
}

QString usage()
{
    return QStringLiteral("Usage: quorvil [FILE]\n"
                          "Shows every character of a font and types the one you click.\n"
                          "\n"
                          "FILE is opened at start-up:\n"
                          "  *.TXT  a text file, put on the TextBoard\n"
                          "  *.QUF  a uniform format file (rich text), put on the TextBoard\n"
                          "  *.QCM  a custom character map, shown in the FontMap\n"
                          "Without FILE, the start-up custom map chosen in the Options, if any.\n"
                          "Blanks between arguments belong to the file's name.\n"
                          "\n"
                          "  --help     show this help and exit\n"
                          "  --version  show the version and exit\n"
                          "  --         end of the options: what follows is the file's name\n");
}

} // namespace

CommandLine readCommandLine(const QStringList &arguments)
{
    CommandLine line;
    bool options = true;
    const QStringList tail = arguments.mid(1);
    for (qsizetype i = 0; i < tail.size(); ++i) {
        const QString &argument = tail.at(i);
        if (!options || !looksLikeOption(argument)) {
            line.pathArguments.append(argument);
            continue;
        }
        if (argument == QLatin1String("--")) {
            options = false;
            continue;
        }
        if (const int length = qtOptionLength(argument)) {
            i += length - 1;
            continue;
        }
        // The first one asks; the program prints one reply.
        if (line.request != CommandLine::Request::Start)
            continue;
        if (const auto request = optionRequest(argument)) {
            line.request = *request;
        } else {
            line.request = CommandLine::Request::UnknownOption;
            line.unknownOption = argument;
        }
    }
    return line;
}

CommandLineReply commandLineReply(const CommandLine &line)
{
    switch (line.request) {
    case CommandLine::Request::Help: return {usage()};
    case CommandLine::Request::Version:
        return {ProductInfo::appName() + QLatin1Char(' ') + ProductInfo::version() + QStringLiteral(QUORVIL_STAGE)
                + QLatin1Char('\n')};
    case CommandLine::Request::UnknownOption:
        return {QStringLiteral("quorvil: unknown option '") + line.unknownOption + QStringLiteral("'\n") + usage(),
                true, 2};
    case CommandLine::Request::Start: break;
    }
    return {};
}

QString commandLinePath(const QStringList &arguments, bool initMap, const QString &initMapPath,
                        const QString &workingFolder)
{
    QString s = readCommandLine(arguments).pathArguments.join(QLatin1Char(' '));
    if (s.isEmpty() && initMap && initMapPath != QLatin1String("None"))
        s = initMapPath;
    if (s.startsWith(QLatin1Char('"')))
        s.remove(0, 1);
    if (s.endsWith(QLatin1Char('"')))
        s.chop(1);
    if (s.isEmpty() || QDir::isAbsolutePath(s))
        return s;
    return QDir::cleanPath(QDir(workingFolder).absoluteFilePath(s));
}
