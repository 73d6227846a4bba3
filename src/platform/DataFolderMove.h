#pragma once
// The default data folder is the platform's app data folder without an organisation (~/.local/share/jcyl);
// earlier versions named the organisation too, so their folder lies one level deeper (~/.local/share/jcyl/
// jcyl). A folder found there is moved up once, before anything opens it: by renames only, each atomic,
// through a sibling staging folder, so that a kill at any moment leaves the saves whole in one place, which
// the next start finds and finishes.

#include <QString>

namespace jcyl::platform {

class DataFolderMove {
  public:
    // The default data folder, with any old one moved into it first; when the old one cannot be moved (the
    // new one holds other files, or a program still runs on it), the old folder, and why in *problem.
    static QString DefaultFolder(QString* problem);

    // The move for a default folder `folder` (tests name their own): false, with the reason, when the old
    // folder stays where it is.
    static bool MoveInto(const QString& folder, QString* problem);
    static QString OldFolder(const QString& folder);
    static QString StagingFolder(const QString& folder);
};

}  // namespace jcyl::platform
