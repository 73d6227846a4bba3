#pragma once
// One packaged comma-separated table while it is being loaded: typed cells, and failures that name the
// resource, the row and the column (both counted from 1 in messages, from 0 in calls).

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/CommonDefine.h"
#include "core/EnumUtil.h"
#include "data/GameDatas.h"

namespace jcyl {

class ResourceTable {
  public:
    // Reads the resource; throws GameDataError when the package has none by that name.
    explicit ResourceTable(const QString& name);
    // The cells point into the text.
    ResourceTable(const ResourceTable&) = delete;
    ResourceTable& operator=(const ResourceTable&) = delete;

    const QString& Name() const { return name_; }
    int RowCount() const { return static_cast<int>(table_.rowStarts.size()); }
    QStringList Row(int row) const;

    // Tables whose keys come from the row number need exactly their rows (or at least some).
    void RequireRows(int count) const;
    void RequireAtLeastRows(int count) const;

    QString Text(int row, int column) const;
    int Int(int row, int column) const;
    std::int64_t Int64(int row, int column) const;
    std::uint8_t Byte(int row, int column) const;
    float Float(int row, int column) const;
    double Double(int row, int column) const;

    // A member name or its number ("ZhuYuanYiShi" or "1").
    template <typename E>
    E Enum(int row, int column, const char* typeName) const {
        E value{};
        if (!ParseEnum(Text(row, column), &value))
            Fail(row, column,
                 Quote(row, column) + QStringLiteral(" is not a member of ") + QLatin1String(typeName));
        return value;
    }
    // A number that must name a member ("1").
    template <typename E>
    E EnumNumber(int row, int column, const char* typeName) const {
        int n = Int(row, column);
        if (!IsEnumMember<E>(n))
            Fail(row, column,
                 Quote(row, column) + QStringLiteral(" is not a number of ") + QLatin1String(typeName));
        return EnumFromInt<E>(n);
    }

    // Adds a row's value under its key; a key seen before stops loading.
    template <typename Map, typename Key, typename Value>
    void InsertUnique(Map& map, const Key& key, Value&& value, int row, int column,
                      const QString& keyText) const {
        if (!map.emplace(key, std::forward<Value>(value)).second)
            Fail(row, column, QStringLiteral("duplicate key ") + keyText);
    }

    [[noreturn]] void Fail(int row, int column, const QString& what) const;

  private:
    QString Quote(int row, int column) const;
    // The cell as a view into text_; fails when the row has no such column.
    QStringView Cell(int row, int column) const;
    int ColumnCount(int row) const;

    QString name_;
    QString text_;
    CommonDefine::ResourceCells table_;
};

}  // namespace jcyl
