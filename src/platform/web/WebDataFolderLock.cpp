// The browser's one-program-per-folder rule: the page takes the Web Locks API's lock "jcyl-game" before
// the game's main runs (jcyl-start.pre.js), and a page without it never opens the store. A lock file
// could not tell two tabs apart (every page is process 42) and would be saved with the folder.
#include "platform/DataFolderLock.h"
#include "platform/web/WebPage.h"

namespace jcyl::platform {

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const QString& dbPath, QString* error) {
    if (!WebPage::HoldsLock()) {
        *error = WebPage::kOtherTabText;
        return nullptr;
    }
    static_cast<void>(dbPath);
    // No file is held: the page's lock is.
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(-1));
}

DataFolderLock::~DataFolderLock() = default;

}  // namespace jcyl::platform
