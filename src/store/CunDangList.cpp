#include "store/CunDangList.h"

#include <algorithm>
#include <cstring>

namespace jcyl::cundang {

ListWriter::ListWriter(const QString& separator) : separator_(separator) {}

const QString& ListWriter::Text() {
    if (text_.size() != size_) text_.truncate(size_);
    return text_;
}

QChar* ListWriter::Grow(qsizetype n) {
    if (size_ + n > text_.size()) text_.resize(std::max<qsizetype>(2 * text_.size(), size_ + n + 256));
    QChar* at = text_.data() + size_;
    size_ += n;
    return at;
}

void ListWriter::Separate() {
    if (!empty_) Append(separator_.constData(), separator_.size());
    empty_ = false;
}

void ListWriter::Append(const QChar* chars, qsizetype n) {
    std::copy_n(chars, n, Grow(n));
}

void ListWriter::AppendLatin1(const char* text) {
    AppendLatin1(text, static_cast<qsizetype>(std::strlen(text)));
}

void ListWriter::AppendLatin1(const char* text, qsizetype n) {
    QChar* out = Grow(n);
    for (qsizetype i = 0; i < n; ++i)
        out[i] = QLatin1Char(text[i]);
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
    AppendLatin1(p, end - p);
}

void ListWriter::AppendEnum(const EnumMember* member, int value) {
    if (member)
        AppendLatin1(member->name);
    else
        AppendNumber(value);
}

void ListWriter::AppendDate(const QDate& date) {
    char text[kDateTextSize];
    if (FormatDate(date, text)) {
        AppendLatin1(text, kDateTextSize);
    } else {
        const QString other = DateText(date);
        Append(other.constData(), other.size());
    }
}

ListReader::ListReader(const QString& key, int recordSize, const QString& separator, bool mayBeEmpty)
    : ListReader(key, Get(key), recordSize, separator) {
    if (!mayBeEmpty && pieces_.isEmpty() && Has(key)) Fail();
}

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

bool ListReader::Fail(const char* field) {
    damaged_ = true;
    return Damaged(key_, field ? QString::fromLatin1(field) : QString());
}

}  // namespace jcyl::cundang
