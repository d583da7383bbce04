// The settings file reader, the strict date reading and the report's text
// and address redaction, as tables.
#include <QFile>

#include <gtest/gtest.h>

#include "qt/tests/support/qt_printers.hpp"
#include "qt/store/diagnostics_report.hpp"
#include "qt/store/iso_date.hpp"
#include "qt/store/settings_file.hpp"
#include "core/tests/support/temp_dir.hpp"

namespace tarven::test {
namespace {

// Table tests for the settings-file reader, strict ISO date parsing, address redaction and the
// diagnostics report text. readJsonString gives a value only when the file's top level is an
// object and the member is a string; every other shape gives "". The same cases go through
// savedAppearance, which reads settings.json from a folder. Date parsing accepts padding but
// rejects impossible dates, other separators, times and non-ASCII digits.
TEST(ReadJsonString, GivesOnlyAStringMemberOfATopLevelObject) {
    const TempDir dir;
    const struct {
        const char* content;  // nullptr: no file
        const char* expected;
    } cases[] = {
        {R"({"appearance":"dark","other":1})", "dark"},
        {R"({"appearance": 3})", ""},
        {R"(["appearance", "dark"])", ""},
        {R"({"appearance": null})", ""},
        {"appearance=dark", ""},
        {"", ""},
        {nullptr, ""},
    };
    for (const auto& c : cases) {
        const QString path = QString::fromStdString(dir.path() + "/settings.json");
        // The file is removed first so the no-file case cannot read a file left over from the case
        // before it.
        QFile::remove(path);
        if (c.content != nullptr) dir.write("settings.json", c.content);
        EXPECT_EQ(qt::readJsonString(path, "appearance"), QString(c.expected)) << (c.content ? c.content : "no file");
        EXPECT_EQ(qt::savedAppearance(QString::fromStdString(dir.path())), QString(c.expected));
    }
    // The language comes from a separate launcher-config.json in the same folder.
    dir.write("launcher-config.json", R"({"language":"pt-br"})");
    EXPECT_EQ(qt::savedLanguage(QString::fromStdString(dir.path())), QString("pt-br"));
}

TEST(ParseIsoDate, TakesOnlyARealCalendarDate) {
    const struct {
        const char* text;
        QDate expected;
    } cases[] = {
        {"2024-03-05", QDate(2024, 3, 5)},
        {"  2024-02-29\n", QDate(2024, 2, 29)},
        {"2023-02-29", QDate()},
        {"2024-13-01", QDate()},
        {"2024/01/02", QDate()},
        {"2024-01-02T10:00", QDate()},
        {"2024-1-02", QDate()},
        {"２０２４-01-02", QDate()},
        {"", QDate()},
        {"no", QDate()},
    };
    // fromUtf8 keeps the multi-byte full-width digits intact, so the refusal is tested on real
    // characters.
    for (const auto& c : cases) EXPECT_EQ(qt::parseIsoDate(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// User info, the query and the fragment are dropped and padding is trimmed. A file: address or
// text without a web scheme gets a placeholder, and an empty address stays empty.
TEST(RedactAddress, KeepsSchemeHostPortAndPathOnly) {
    const struct {
        const char* address;
        const char* expected;
    } cases[] = {
        {"https://user:pw@example.com:8443/a/b?token=x#f", "https://example.com:8443/a/b"},
        {"  https://example.com/list.json  ", "https://example.com/list.json"},
        {"not a url", "(not a web address)"},
        {"example", "(not a web address)"},
        {"file:///x", "(not a web address)"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(qt::redactAddress(c.address), QString(c.expected)) << c.address;
}

TEST(DiagnosticsText, TwelveLinesWithNotSetAndYesNo) {
    // Fields left unset print as "not set", or "no" for the yes/no field; the report always has
    // the same twelve lines.
    qt::DiagnosticsReport report;
    report.coreVersion = "0.9.0";
    report.system = "Debian GNU/Linux 12 (bookworm)";
    report.language = "de";
    report.appearance = "dark";
    report.autoUpdate = true;
    report.written = "2026-12-14T17:00:00Z";
    EXPECT_EQ(qt::diagnosticsText(report),
              QString("Pelmont diagnostics\n"
                      "Written: 2026-12-14T17:00:00Z\n"
                      "Tarven.Core: 0.9.0\n"
                      "System: Debian GNU/Linux 12 (bookworm)\n"
                      "Language: de\n"
                      "Appearance: dark\n"
                      "Automatic updates: yes\n"
                      "Product list address: not set\n"
                      "Minecraft folder: not set\n"
                      "Latest pack: not set\n"
                      "Pelmont Agent folder chosen: no\n"
                      "This file stays on this computer. Nothing in it is sent anywhere.\n"));
}

}  // namespace
}  // namespace tarven::test
