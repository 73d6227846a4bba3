#pragma once
// One program per data folder: a lock file beside the store's database, held while the program runs, so
// that a second program never loads a slot that another one goes on writing.

#include <QLockFile>
#include <QString>
#include <memory>

namespace jcyl::platform {

class DataFolderLock {
  public:
    // Takes the lock of the database at dbPath (the file dbPath + ".lock", in QLockFile's format). A lock
    // that names no live process of the program that wrote it (its process has gone, the number now belongs
    // to another program, it is from before the machine restarted) or that cannot be read (empty, garbage,
    // a folder) is stale and taken over. One held by a running program gives nullptr and a message naming
    // the folder and that program in *error; a folder that cannot be written, a message saying why.
    static std::unique_ptr<DataFolderLock> Take(const QString& dbPath, QString* error);

    explicit DataFolderLock(const QString& lockPath) : file_(lockPath) {}

  private:
    QLockFile file_;
};

}  // namespace jcyl::platform
