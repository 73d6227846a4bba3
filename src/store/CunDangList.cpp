#include "store/CunDangList.h"

namespace jcyl::cundang {

ListWriter::ListWriter(const QString& separator) : separator_(separator) {}

void ListWriter::Separate() {
    if (!empty_) text_ += separator_;
    empty_ = false;
}

void ListWriter::AppendNumber(std::int64_t n) {
    char digits[24];
    char* end = digits + sizeof digits;
    char* p = end;
    // Counted in the unsigned form, so that the smallest 64-bit number has a positive magnitude too.
    std::uint64_t magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (n < 0) *--p = '-';
    text_ += QLatin1String(p, end);
}

void ListWriter::AppendEnum(const EnumMember* member, int value) {
    if (member)
        text_ += QLatin1String(member->name);
    else
        AppendNumber(value);
}

void ListWriter::AppendDate(const QDate& date) {
    char text[kDateTextSize];
    if (FormatDate(date, text))
        text_ += QLatin1String(text, kDateTextSize);
    else
        text_ += DateText(date);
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
