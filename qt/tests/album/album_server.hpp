// The album tests' Python server (album_server.py) in a child process: its
// own folder of site files, certificate, event log, open-request count and
// hold gate. The site files are made by make_fixtures.py at start.
#pragma once

#include <memory>

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tarven::test {

class AlbumServer {
public:
    AlbumServer();
    ~AlbumServer();
    AlbumServer(const AlbumServer&) = delete;
    AlbumServer& operator=(const AlbumServer&) = delete;

    bool started() const { return httpsPort != 0; }
    QString https(const QString& path = QString()) const;
    QString http(const QString& path = QString()) const;
    QList<QSslCertificate> certificate() const;

    // The folder the server serves, for files made or changed by a test.
    QString files() const;
    void putFile(const QString& relativePath, const QByteArray& bytes) const;
    void removeFile(const QString& relativePath) const;

    // Paths of the requests that arrived, in order.
    QStringList requests() const;
    // Whole lines of the event log ("GET\t/x", "sent\t/x", "cut\t/x\t<n>").
    QStringList events() const;
    int openNow() const;
    int openPeak() const;

    // From now on requests wait at the gate until released.
    void hold() const;
    void release(const QString& path) const;
    void releaseAll() const;

private:
    QList<int> openCounts() const;

    QTemporaryDir folder;
    QProcess process;
    int httpsPort = 0;
    int httpPort = 0;
};

// Runs make_fixtures.py on a folder: the site's master, overlays and PNGs.
bool makeSiteFiles(const QString& folder);

// A 127.0.0.1 port that refuses connections (bound once, then closed).
int closedPort();

}  // namespace tarven::test
