/*
 * Defines the albumLog category that album_log.hpp declares.
 */
#include "qt/album/album_log.hpp"

namespace tarven::qt::album {

Q_LOGGING_CATEGORY(albumLog, "tarven.album")

}  // namespace tarven::qt::album
