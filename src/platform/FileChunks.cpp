#include "platform/FileChunks.h"

#include <algorithm>
#include <cstring>

namespace jcyl::platform {

int FileChunks::Count(qsizetype size, int chunkSize) {
    return static_cast<int>((size + chunkSize - 1) / chunkSize);
}

QList<int> FileChunks::Changed(const QByteArray* before, const QByteArray& now, int chunkSize) {
    QList<int> changed;
    const int count = Count(now.size(), chunkSize);
    for (int i = 0; i < count; ++i) {
        const qsizetype from = qsizetype(i) * chunkSize;
        const qsizetype length = std::min<qsizetype>(chunkSize, now.size() - from);
        // The chunk as it was written: its bytes, and as long as it is now (a last chunk grows or shrinks).
        const qsizetype beforeLength = before ? std::min<qsizetype>(chunkSize, before->size() - from) : 0;
        if (before && beforeLength == length &&
            std::memcmp(before->constData() + from, now.constData() + from, size_t(length)) == 0)
            continue;
        changed.append(i);
    }
    return changed;
}

}  // namespace jcyl::platform
