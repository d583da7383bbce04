#include "qt/app/command_line.hpp"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include <QCommandLineOption>
#include <QFileInfo>

namespace tarven::qt {

namespace {

struct OptionText {
    const char* name;
    const char* valueName;
    const char* help;
};

// The order here is the order --help shows; the page option's text is made
// from the page keys below.
constexpr OptionText kOptions[] = {
    {"data-dir", "dir", "Folder for settings and work files (default: ~/.tarven)."},
    {"manifest-file", "file", "Read the brand list from this file (development)."},
    {"appearance", "choice", "Palette: system, dark or light."},
    {"language", "code", "Language code, one the core ships (for example en, ja, ar)."},
    {"page", "page", nullptr},
    {"window", "size", "Window size for the smoke frame, WIDTHxHEIGHT (development)."},
    {"smoke", "png", "Render the first frame to this PNG and quit."},
    {"smoke-pages", "folder", "Render every page's first frame into this folder as <page>.png and quit (development)."},
};

// What --page takes, in the order --help lists it; "product" opens Discover.
constexpr const char* kPageKeys[] = {"discover", "product", "arcade", "library", "updates", "tools",
                                     "optimize", "album",   "brands", "agent",   "studio",  "settings"};

// "discover, product, … studio or settings".
QString pageKeyList() {
    QStringList keys = pageKeys();
    const QString last = keys.takeLast();
    return keys.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

bool isPageKey(const QString& page) {
    const QString key = page.toLower();
    return std::any_of(std::begin(kPageKeys), std::end(kPageKeys),
                       [&key](const char* known) { return key == QLatin1String(known); });
}

}  // namespace

void describeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral("Pelmont store for Windows and Linux"));
    parser.addHelpOption();
    for (const OptionText& option : kOptions) {
        const QString help = option.help ? QString::fromLatin1(option.help)
                                         : QStringLiteral("Open this page first: %1.").arg(pageKeyList());
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(option.name), help, QString::fromLatin1(option.valueName)));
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
    // A mistyped page is a mistake like a mistyped option, not a wish for
    // the first page.
    const QString page = parser.value(QStringLiteral("page"));
    if (!page.isEmpty() && !isPageKey(page)) {
        std::fprintf(stderr, "%s: Unknown page '%s'; --page takes %s.\n", qPrintable(programName(arguments)),
                     qPrintable(page), qPrintable(pageKeyList()));
        return 1;
    }
    // A run through every page saves every page: a single frame or a page
    // beside it would be silently passed over.
    if (parser.isSet(QStringLiteral("smoke-pages"))) {
        for (const char* single : {"smoke", "page"}) {
            if (!parser.isSet(QString::fromLatin1(single))) continue;
            std::fprintf(stderr, "%s: --%s and --smoke-pages cannot be given together.\n",
                         qPrintable(programName(arguments)), single);
            return 1;
        }
    }
    return std::nullopt;
}

ProgramOptions readOptions(const QCommandLineParser& parser) {
    const auto value = [&parser](const char* name) { return parser.value(QString::fromLatin1(name)); };
    return {value("data-dir"), value("manifest-file"), value("appearance"), value("language"),
            value("page"),     value("window"),        value("smoke"),      value("smoke-pages")};
}

QStringList pageKeys() {
    QStringList keys;
    for (const char* key : kPageKeys) keys.append(QString::fromLatin1(key));
    return keys;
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
