#include "store/CunDangList.h"

namespace jcyl::cundang {

ListWriter::ListWriter(const QString& separator) : separator_(separator) {}

void ListWriter::Add(const QString& field) {
    if (!empty_) text_ += separator_;
    text_ += field;
    empty_ = false;
}

ListReader::ListReader(const QString& key, int recordSize, const QString& separator)
    : ListReader(key, Get(key), recordSize, separator) {}

ListReader::ListReader(const QString& key, const QString& value, int recordSize, const QString& separator)
    : key_(key), pieces_(Pieces(value, separator)), recordSize_(recordSize) {
    if (recordSize_ < 1 || pieces_.size() % recordSize_ != 0) Fail();
}

bool ListReader::Next() {
    if (damaged_) return false;
    if (started_) start_ += recordSize_;
    started_ = true;
    field_ = 0;
    return start_ < pieces_.size();
}

bool ListReader::Fail() {
    damaged_ = true;
    return Damaged(key_);
}

}  // namespace jcyl::cundang
