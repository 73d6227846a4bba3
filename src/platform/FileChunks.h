#pragma once
// A file cut into fixed-size chunks, as the browser build keeps its data folder in IndexedDB
// (platform/web/WebStorage): which chunks of the file as it is now differ from the image last written,
// so that a flush writes those and nothing else.

#include <QByteArray>
#include <QList>

namespace jcyl::platform {

struct FileChunks {
    // How many chunks a file of size bytes has; the last one is shorter when size is not a multiple.
    static int Count(qsizetype size, int chunkSize);
    // The chunks of now (by index) that the image written before does not hold as they are: every chunk
    // when there was none (before null), those whose bytes differ, and the last one when the length
    // changed. Chunks beyond the end of a shorter file are the caller's to delete.
    static QList<int> Changed(const QByteArray* before, const QByteArray& now, int chunkSize);
};

}  // namespace jcyl::platform
