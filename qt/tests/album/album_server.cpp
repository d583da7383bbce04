/*
 * Runs the album tests' Python server as a child process in its own temporary folder and lets
 * tests drive it. The constructor fills the folder through make_fixtures.py, starts
 * album_server.py on it and reads both ports from its first line; any failure leaves the ports at
 * 0, which started() reports. After that, tests reach the server's state only through files in
 * that folder: served files, events.log, open.txt, the hold file and release marks.
 */
#include "album_server.hpp"

#include <algorithm>
#include <chrono>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>

namespace tarven::test {
namespace {

QString scriptPath(const char* name) {
    return QStringLiteral(TARVEN_TEST_SOURCE_DIR "/") + QString::fromLatin1(name);
}

QStringList linesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // A file that cannot be opened reads as no lines, and empty lines are dropped, so a trailing
    // newline adds no entry.
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace

bool makeSiteFiles(const QString& folder) {
    return QProcess::execute(QStringLiteral("/usr/bin/python3"), {scriptPath("make_fixtures.py"), folder}) == 0;
}

int closedPort() {
    QTcpServer server;
    // Port 0 lets the system pick a free port; the server closes when it leaves scope, so nothing
    // listens there afterwards. A failed listen gives 0.
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

AlbumServer::AlbumServer() {
    // Every early return leaves httpsPort at 0, so started() is false.
    if (!folder.isValid() || !makeSiteFiles(files())) return;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral("/usr/bin/python3"), {scriptPath("album_server.py"), folder.path()});
    // Ready is the server's own "ports" line, however long a busy machine
    // takes to print it; the deadline only ends a server that hangs, and a
    // server that dies ends the wait at once.
    const QDeadlineTimer hangGuard(std::chrono::minutes(2));
    if (!process.waitForStarted(static_cast<int>(hangGuard.remainingTime()))) return;
    while (!process.canReadLine()) {
        if (process.state() != QProcess::Running || hangGuard.hasExpired()) return;
        // At least 1 ms, so a deadline that has just run out never passes 0 here; the next turn of
        // the loop sees it expired and returns.
        process.waitForReadyRead(static_cast<int>(std::max<qint64>(hangGuard.remainingTime(), 1)));
    }
    // Expects a line such as "ports 40123 40124\n": httpsPort becomes 40123, and httpPort 40124
    // once the newline is trimmed.
    const QStringList fields = QString::fromLatin1(process.readLine()).split(u' ');
    if (fields.size() != 3 || fields[0] != u"ports") return;
    httpsPort = fields[1].toInt();
    httpPort = fields[2].trimmed().toInt();
}

AlbumServer::~AlbumServer() {
    // Waiting lets the killed child end before the temporary folder it serves from is deleted with
    // the members.
    process.kill();
    process.waitForFinished(60000);
}

QString AlbumServer::https(const QString& path) const {
    return QStringLiteral("https://127.0.0.1:%1%2").arg(httpsPort).arg(path);
}

QString AlbumServer::http(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(httpPort).arg(path);
}

QList<QSslCertificate> AlbumServer::certificate() const {
    return QSslCertificate::fromPath(folder.filePath(QStringLiteral("cert.pem")));
}

QString AlbumServer::files() const {
    return folder.filePath(QStringLiteral("files"));
}

void AlbumServer::putFile(const QString& relativePath, const QByteArray& bytes) const {
    const QString path = QDir(files()).filePath(relativePath);
    // Parent folders are made first so nested paths such as exact/data/recipes.json work; a failed
    // open writes nothing and reports nothing.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

void AlbumServer::removeFile(const QString& relativePath) const {
    QFile::remove(QDir(files()).filePath(relativePath));
}

QStringList AlbumServer::events() const {
    return linesOf(folder.filePath(QStringLiteral("events.log")));
}

QStringList AlbumServer::requests() const {
    QStringList paths;
    for (const QString& line : events()) {
        // "GET\t" is four characters, so mid(4) leaves the request path.
        if (line.startsWith(u"GET\t")) paths.append(line.mid(4));
    }
    return paths;
}

QList<int> AlbumServer::openCounts() const {
    const QStringList lines = linesOf(folder.filePath(QStringLiteral("open.txt")));
    // No counts file yet reads as nothing open and a peak of 0; a missing field also reads as 0
    // through value() and toInt().
    if (lines.isEmpty()) return {0, 0};
    const QStringList fields = lines.first().split(u' ');
    return {fields.value(0).toInt(), fields.value(1).toInt()};
}

int AlbumServer::openNow() const { return openCounts().at(0); }
int AlbumServer::openPeak() const { return openCounts().at(1); }

void AlbumServer::hold() const {
    // The release folder is made before the hold file, so marks from release() always have a place
    // to go.
    QDir(folder.path()).mkpath(QStringLiteral("release"));
    QFile gate(folder.filePath(QStringLiteral("hold")));
    gate.open(QIODevice::WriteOnly);
}

void AlbumServer::release(const QString& path) const {
    QString name = path;
    // Slashes become underscores so a request path names one flat file: "/data/recipes.json"
    // becomes "_data_recipes.json".
    name.replace(u'/', u'_');
    QFile mark(folder.filePath(QStringLiteral("release/") + name));
    mark.open(QIODevice::WriteOnly);
}

void AlbumServer::releaseAll() const {
    QFile::remove(folder.filePath(QStringLiteral("hold")));
}

}  // namespace tarven::test
