// The browser build's traditional-to-simplified conversion: JianTiTable over OpenCC's dictionaries, dumped
// from Debian's libopencc-data at build time into the resources (cmake/Web.cmake).
#include <QFile>
#include <cstdio>

#include "platform/JianTi.h"
#include "platform/JianTiTable.h"

namespace jcyl::platform {

namespace {

QString ReadResource(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

JianTiTable MakeTable() {
    JianTiTable table;
    QString error;
    if (!table.Load(ReadResource(QStringLiteral(":/t2s/TSPhrases.txt")),
                    ReadResource(QStringLiteral(":/t2s/TSCharacters.txt")), &error) ||
        table.IsEmpty())
        std::fprintf(stderr, "OpenCC's t2s tables cannot be read (%s); names are checked only as typed\n",
                     error.toUtf8().constData());
    return table;
}

}  // namespace

QString ToJianTi(const QString& text) {
    static const JianTiTable table = MakeTable();
    return table.Convert(text);
}

}  // namespace jcyl::platform
