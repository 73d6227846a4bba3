#pragma once
// The list values of the save formats, "a,b,c" and records of a fixed number of fields, written and read
// field by field. A field's type says how it is written: booleans "True"/"False", dates by DateText,
// enumerations by member name, numbers in decimal, texts as they are, and a literal (the name of a
// name-value pair) as it stands. A reader reports the key damaged at the first field that is missing
// or does not parse, and reads no further.

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <type_traits>

#include "data/GameDatas.h"
#include "store/CunDangValue.h"

namespace jcyl::cundang {

// The text of one field as the save formats write it.
template <typename T>
QString FieldText(const T& value) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool>)
        return BoolText(value);
    else if constexpr (std::is_same_v<D, QDate>)
        return DateText(value);
    else if constexpr (std::is_enum_v<D>)
        return EnumName(value);
    else if constexpr (std::is_same_v<D, int> || std::is_same_v<D, std::int64_t>)
        return QString::number(value);
    else if constexpr (std::is_same_v<D, QString>)
        return value;
    else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>)
        return QLatin1String(value);
    else
        static_assert(!sizeof(T), "no save text for this field type");
}

// Reads a field written by FieldText; false, leaving *out as it was, when the text does not parse.
template <typename T>
bool ToField(const QString& text, T* out) {
    if constexpr (std::is_same_v<T, bool>)
        return ToBool(text, out);
    else if constexpr (std::is_same_v<T, QDate>)
        return ToDate(text, out);
    else if constexpr (std::is_enum_v<T>)
        return ToEnum(text, out);
    else if constexpr (std::is_same_v<T, int>)
        return ToInt(text, out);
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return ToInt64(text, out);
    else if constexpr (std::is_same_v<T, QString>) {
        *out = text;
        return true;
    } else
        static_assert(!sizeof(T), "no save reader for this field type");
}

// The value of a key that holds a single field: `fallback` when the key is missing, and when the value
// does not parse (the key is then reported damaged).
template <typename T>
T ReadValue(const QString& key, T fallback) {
    if (!Has(key)) return fallback;
    T value = fallback;
    if (!ToField(Get(key), &value)) {
        Damaged(key);
        return fallback;
    }
    return value;
}

// The same for a number that must lie in [lo, hi]; one outside is reported as damage of the field.
template <typename T>
T ReadValueIn(const QString& key, T fallback, T lo, T hi, const char* field) {
    const T value = ReadValue(key, fallback);
    if (value >= lo && value <= hi) return value;
    Damaged(key, QString::fromLatin1(field));
    return fallback;
}

// Fields joined by the separator in the order they are added. Each field is written straight into one
// buffer, as FieldText would write it, without a text of its own: a day saves thousands of them.
class ListWriter {
  public:
    explicit ListWriter(const QString& separator = GameDatas::splitChar);
    template <typename T>
    ListWriter& operator<<(const T& field) {
        using D = std::decay_t<T>;
        Separate();
        if constexpr (std::is_same_v<D, bool>)
            AppendLatin1(field ? "True" : "False");
        else if constexpr (std::is_same_v<D, QDate>)
            AppendDate(field);
        else if constexpr (std::is_enum_v<D>)
            AppendEnum(FindEnumMember(field), ToInt(field));
        else if constexpr (std::is_same_v<D, int> || std::is_same_v<D, std::int64_t>)
            AppendNumber(field);
        else if constexpr (std::is_same_v<D, QString>)
            Append(field.constData(), field.size());
        else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>)
            AppendLatin1(field);
        else
            static_assert(!sizeof(T), "no save text for this field type");
        return *this;
    }
    // Each entry of a map as two fields, key then value, in the map's order.
    template <typename Map>
    ListWriter& Pairs(const Map& map) {
        for (const auto& [key, value] : map)
            *this << key << value;
        return *this;
    }
    // The value to store; empty when nothing was added.
    const QString& Text();

  private:
    void Separate();
    // Room for n more characters; returns where they go.
    QChar* Grow(qsizetype n);
    void Append(const QChar* chars, qsizetype n);
    void AppendLatin1(const char* text);
    void AppendLatin1(const char* text, qsizetype n);
    void AppendNumber(std::int64_t n);
    void AppendEnum(const EnumMember* member, int value);
    void AppendDate(const QDate& date);
    QString separator_;
    // Characters 0 to size_ are the text; the rest is room to grow.
    QString text_;
    qsizetype size_ = 0;
    bool empty_ = true;
};

// A stored value cut at the separator (empty pieces kept) and walked in records of `recordSize` fields.
// A value whose pieces do not fill whole records is damaged from the start:
//     ListReader r(key, 2);
//     while (r.Next()) {
//         int id = 0, ciShu = 0;
//         if (!r.Read(&id, &ciShu)) return;  // the key is reported damaged
//         …
//     }
//     if (r.IsDamaged()) return;  // the value was cut short
class ListReader {
  public:
    // The value stored under `key`. The writers delete a key rather than store an empty list, so a key
    // that is there with nothing in it is damaged, unless `mayBeEmpty`.
    ListReader(const QString& key, int recordSize, const QString& separator = GameDatas::splitChar,
               bool mayBeEmpty = false);
    // A part of the value stored under `key` (one record of a list of records), reported as that key.
    ListReader(const QString& key, const QString& value, int recordSize,
               const QString& separator = GameDatas::splitChar);

    qsizetype RecordCount() const { return damaged_ ? 0 : pieces_.size() / recordSize_; }
    // Moves to the next record; false after the last one and once the value is damaged.
    bool Next();
    // Reads the next fields of the current record, in order; false (the key reported damaged) at the
    // first one that the record does not have or that does not parse.
    template <typename... T>
    bool Read(T*... out) {
        return (ReadOne(out) && ...);
    }
    // Returns `ok`; when it is false, reports the key damaged: for a field that parses but cannot stand
    // (department NULL, a negative count), named when given.
    bool Check(bool ok, const char* field = nullptr) { return ok || Fail(field); }
    // Reports the key damaged, and the field when given; returns false.
    bool Fail(const char* field = nullptr);
    bool IsDamaged() const { return damaged_; }

  private:
    template <typename T>
    bool ReadOne(T* out) {
        if (damaged_ || !started_ || field_ >= recordSize_ || start_ + field_ >= pieces_.size())
            return Fail();
        return ToField(pieces_[start_ + field_++], out) || Fail();
    }
    QString key_;
    QStringList pieces_;
    qsizetype recordSize_;
    qsizetype start_ = 0;
    qsizetype field_ = 0;
    bool started_ = false;
    bool damaged_ = false;
};

}  // namespace jcyl::cundang
