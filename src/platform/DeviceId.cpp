#include "platform/DeviceId.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>

namespace jcyl::platform {

bool DeviceId::IsValid(const QString& id) {
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{32}$"));
    return hex.match(id).hasMatch();
}

QString DeviceId::LoadOrMake(const QString& dataDir, QString* problem) {
    const QString path = QDir(dataDir).filePath(kFileName);
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly)) {
        const QString id = QString::fromLatin1(existing.read(64)).trimmed();
        if (IsValid(id)) return id;
    }
    quint32 bits[4];
    QRandomGenerator::system()->fillRange(bits);
    QString id;
    for (quint32 word : bits)
        id += QStringLiteral("%1").arg(word, 8, 16, QLatin1Char('0'));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(id.toLatin1() + '\n') < 0 || !file.commit())
        *problem = path + QStringLiteral(": ") + file.errorString();
    return id;
}

}  // namespace jcyl::platform
