#include "qt/app/command_line.hpp"

#include <cstdio>

#include <QCommandLineOption>
#include <QFileInfo>

namespace tarven::qt {

namespace {

struct OptionText {
    const char* name;
    const char* valueName;
    const char* help;
};

// The order here is the order --help shows.
constexpr OptionText kOptions[] = {
    {"data-dir", "dir", "Folder for settings and work files (default: ~/.tarven)."},
    {"manifest-file", "file", "Read the brand list from this file (development)."},
    {"appearance", "choice", "Palette: system, dark or light."},
    {"language", "code", "Language code, one the core ships (for example en, ja, ar)."},
    {"page", "page",
     "Open this page first: discover, product, arcade, library, updates, tools, optimize, album, brands, agent, "
     "studio or settings."},
    {"window", "size", "Window size for the smoke frame, WIDTHxHEIGHT (development)."},
    {"smoke", "png", "Render the first frame to this PNG and quit."},
};

}  // namespace

void describeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral("Pelmont store for Windows and Linux"));
    parser.addHelpOption();
    for (const OptionText& option : kOptions) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(option.name), QString::fromLatin1(option.help),
                                            QString::fromLatin1(option.valueName)));
    }
}

QString programName(const QStringList& arguments) {
    const QString name = QFileInfo(arguments.value(0)).fileName();
    return name.isEmpty() ? QStringLiteral("pelmont") : name;
}

std::optional<int> parseCommandLine(QCommandLineParser& parser, const QStringList& arguments) {
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(programName(arguments)), qPrintable(parser.errorText()));
        return 1;
    }
    parser.process(arguments);  // answers --help and --help-all
    return std::nullopt;
}

ProgramOptions readOptions(const QCommandLineParser& parser) {
    const auto value = [&parser](const char* name) { return parser.value(QString::fromLatin1(name)); };
    return {value("data-dir"), value("manifest-file"), value("appearance"), value("language"),
            value("page"),     value("window"),        value("smoke")};
}

QString optionOrEnvironment(const QString& option, const char* variable) {
    return option.isEmpty() ? qEnvironmentVariable(variable) : option;
}

QString firstPageKey(const QString& page) {
    const QString key = page.toLower();
    return key == QLatin1String("product") ? QStringLiteral("discover") : key;
}

std::optional<QSize> parseWindowSize(const QString& value) {
    const QStringList parts = value.split(u'x', Qt::SkipEmptyParts, Qt::CaseSensitive);
    if (parts.size() != 2) return std::nullopt;
    // toInt gives 0 for a part that is no number or does not fit.
    return QSize(parts[0].toInt(nullptr, 10), parts[1].toInt(nullptr, 10));
}

}  // namespace tarven::qt
