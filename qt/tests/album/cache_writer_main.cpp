// Helper for the crash test: writes two values in turn under one key of a
// disk cache, for ever, until it is killed, starting with the value the last
// argument names (0 or 1) and printing "w" after each completed write.
#include <cstdio>

#include <QFile>
#include <QString>

#include "qt/album/disk_cache.hpp"

namespace {

QByteArray readWhole(const char* path) {
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr,
                     "usage: %s <cache folder> <key> <first value> <second value> <0|1>\n",
                     argv[0]);
        return 2;
    }
    const QByteArray values[] = {readWhole(argv[3]), readWhole(argv[4])};
    tarven::qt::album::AlbumDiskCache cache(QString::fromLocal8Bit(argv[1]), 33554432);
    const QString key = QString::fromLocal8Bit(argv[2]);
    for (unsigned round = argv[5][0] == '1' ? 1 : 0;; ++round) {
        if (!cache.write(key, values[round % 2])) {
            std::fprintf(stderr, "write refused\n");
            return 1;
        }
        std::fputc('w', stdout);
        std::fflush(stdout);
    }
}
