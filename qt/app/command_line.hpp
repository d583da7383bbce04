// The program's command line and the plain rules that read its values.
#pragma once

#include <optional>

#include <QCommandLineParser>
#include <QSize>
#include <QString>

namespace tarven::qt {

// The seven options' values; an empty value counts as not given.
struct ProgramOptions {
    QString dataDir;
    QString manifestFile;
    QString appearance;
    QString language;
    QString page;
    QString window;
    QString smoke;
};

// Sets the description, the help option and the seven options, in order.
void describeCommandLine(QCommandLineParser& parser);

// The values of a processed parser.
ProgramOptions readOptions(const QCommandLineParser& parser);

// `option` when it is not empty, else the environment variable's value.
QString optionOrEnvironment(const QString& option, const char* variable);

// The page key for the window's showPage: lower-cased, "product" as "discover".
QString firstPageKey(const QString& page);

// "WIDTHxHEIGHT" split at every lower-case "x", empty parts dropped; only two
// parts give a size, a part that is no 32-bit number counting as 0.
std::optional<QSize> parseWindowSize(const QString& value);

}  // namespace tarven::qt
