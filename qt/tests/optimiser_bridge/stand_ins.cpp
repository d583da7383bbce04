#include "stand_ins.hpp"

#include <QFile>

namespace tarven::test {

namespace {

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

void writeText(const QString& path, const QString& text) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(text.toUtf8());
}

QStringList lines(const QString& text) {
    QStringList all = text.split(QLatin1Char('\n'));
    // Drops the empty piece after a final newline: "a\nb\n" gives two entries, and empty text
    // gives none rather than one empty string.
    if (!all.isEmpty() && all.last().isEmpty()) all.removeLast();
    return all;
}

}  // namespace

StandIns::StandIns() {
    QFile::link(QStringLiteral(TARVEN_STAND_INS "/privilege_helper"), path(QStringLiteral("privilege_helper")));
    QFile::link(QStringLiteral(TARVEN_STAND_INS "/sound_player"), path(QStringLiteral("sound_player")));
}

QString StandIns::helper() const { return path(QStringLiteral("privilege_helper")); }
QString StandIns::soundPlayer() const { return path(QStringLiteral("sound_player")); }
QString StandIns::missing() const { return path(QStringLiteral("no-such-program")); }

void StandIns::helperExits(int code) { writeText(path(QStringLiteral("helper.exit")), QString::number(code)); }
void StandIns::helperSleeps(int seconds) { writeText(path(QStringLiteral("helper.sleep")), QString::number(seconds)); }

QStringList StandIns::helperArguments() const { return lines(readText(path(QStringLiteral("helper.argv")))); }
qint64 StandIns::helperPid() const { return readText(path(QStringLiteral("helper.pid"))).trimmed().toLongLong(); }
QStringList StandIns::soundPlays() const { return lines(readText(path(QStringLiteral("sound.log")))); }

}  // namespace tarven::test
