// The program's command line and the plain rules that read its values.
#pragma once

#include <optional>

#include <QCommandLineParser>
#include <QSize>
#include <QString>
#include <QStringList>

namespace tarven::qt {

// The eight options' values; an empty value counts as not given.
struct ProgramOptions {
    QString dataDir;
    QString manifestFile;
    QString appearance;
    QString language;
    QString page;
    QString window;
    QString smoke;
    QString smokePages;  // a folder
};

// Sets the description, the help option and the eight options, in order.
void describeCommandLine(QCommandLineParser& parser);

// The name the user started the program by: the file name of the first
// argument ("pelmont"), not the application's display name.
QString programName(const QStringList& arguments);

// Parses `arguments` with the described parser. An unknown option or a
// missing value prints "<program>: <Qt's sentence>" and gives 1; --help and
// --help-all print the help and end the program with 0, as Qt does. A page
// that is none of the twelve keys (in any case) prints one sentence naming
// them and gives 1, as do --smoke and --smoke-pages given together. Gives
// nothing when the program goes on.
std::optional<int> parseCommandLine(QCommandLineParser& parser, const QStringList& arguments);

// The twelve page keys --page takes, in the order --help lists them.
QStringList pageKeys();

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
