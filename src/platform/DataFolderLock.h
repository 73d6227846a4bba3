#pragma once
// One program per data folder: a lock file beside the store's database, held while the program runs, so
// that a second program never loads a slot that another one goes on writing.

#include <QString>
#include <memory>

namespace jcyl::platform {

class DataFolderLock {
  public:
    // Takes the lock of the database at dbPath (the file dbPath + ".lock"). A lock left by a process that
    // no longer runs is taken over; one held by a running program gives nullptr and a message naming the
    // folder and that program in *error.
    static std::unique_ptr<DataFolderLock> Take(const QString& dbPath, QString* error);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

  private:
    explicit DataFolderLock(int fd) : fd_(fd) {}

    int fd_;
};

}  // namespace jcyl::platform
