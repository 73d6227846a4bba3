// The browser build writes a file's chunks that changed since its last flush, and only those.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/FileChunks.h"

namespace jcyl::platform {
namespace {

QByteArray Bytes(qsizetype size, char fill = 'a') {
    return QByteArray(size, fill);
}

TEST(FileChunksTest, CountsTheLastShortChunk) {
    EXPECT_EQ(FileChunks::Count(0, 4), 0);
    EXPECT_EQ(FileChunks::Count(4, 4), 1);
    EXPECT_EQ(FileChunks::Count(5, 4), 2);
}

TEST(FileChunksTest, ChangedChunksAgainstTheImageWrittenBefore) {
    const QByteArray twelve = Bytes(12);
    QByteArray middle = twelve;
    middle[5] = 'b';
    struct Case {
        const char* what;
        std::optional<QByteArray> before;
        QByteArray now;
        QList<int> changed;
    };
    const std::vector<Case> cases = {
        {"a new file: every chunk", std::nullopt, Bytes(10), {0, 1, 2}},
        {"the same bytes: none", twelve, twelve, {}},
        {"a byte in the middle", twelve, middle, {1}},
        {"grown within its last chunk", Bytes(10), Bytes(11), {2}},
        {"grown by a chunk", Bytes(8), Bytes(12), {2}},
        {"grown from a short last chunk", Bytes(10), Bytes(12), {2}},
        {"shrunk to a short last chunk", twelve, Bytes(10), {2}},
        {"shrunk by whole chunks", twelve, Bytes(4), {}},
        {"emptied", twelve, QByteArray(), {}},
    };
    for (const Case& c : cases) {
        const QByteArray* before = c.before ? &*c.before : nullptr;
        EXPECT_EQ(FileChunks::Changed(before, c.now, 4), c.changed) << c.what;
    }
}

}  // namespace
}  // namespace jcyl::platform
