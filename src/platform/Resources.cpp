#include "platform/Resources.h"

#include <QFile>

namespace jcyl::platform {

QString Resources::overrideDir_;

std::optional<QString> Resources::ReadText(const QString& name) {
    QString path = overrideDir_.isEmpty() ? QStringLiteral(":/") + name + QStringLiteral(".txt")
                                          : overrideDir_ + QLatin1Char('/') + name + QStringLiteral(".txt");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

QString Resources::ImageUrl(const QString& name) {
    for (const char* ext : {".svg", ".png"}) {
        QString path = QStringLiteral(":/images/") + name + QLatin1String(ext);
        if (QFile::exists(path)) return QStringLiteral("qrc") + path;
    }
    return {};
}

void Resources::SetTextOverrideDir(const QString& dir) {
    overrideDir_ = dir;
}

}  // namespace jcyl::platform
