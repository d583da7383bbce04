/*
 * Writes through QSaveFile and commits only after every byte was written; a short write cancels,
 * keeping the old file.
 */
#include "qt/store/whole_file.hpp"

#include <QSaveFile>

namespace tarven::qt {

bool saveWholeFile(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace tarven::qt
