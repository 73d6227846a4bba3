#pragma once
// One recommended game of the maker's: its name, its icon (absent when it could not be loaded), the store
// page address (read, not used) and the download page address, which the element opens.

#include <QImage>
#include <QString>

namespace jcyl {

struct TuiJianData {
    QString gameName;
    QString gameIconName;
    QImage gameIcon;
    QString storeUrl;
    QString downloadUrl;
};

}  // namespace jcyl
