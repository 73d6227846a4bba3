#include "data/ResourceTable.h"

#include <cmath>
#include <limits>

#include "platform/Resources.h"

namespace jcyl {

ResourceTable::ResourceTable(const QString& name) : name_(name) {
    std::optional<QString> text = platform::Resources::ReadText(name);
    if (!text) throw GameDataError((name + QStringLiteral(": resource is missing")).toStdString());
    text_ = std::move(*text);
    table_ = CommonDefine::SplitResourcesCells(text_, GameDatas::splitChar);
}

int ResourceTable::ColumnCount(int row) const {
    const auto r = static_cast<std::size_t>(row);
    return static_cast<int>(table_.RowEnd(r) - table_.rowStarts[r]);
}

QStringList ResourceTable::Row(int row) const {
    return table_.Row(static_cast<std::size_t>(row));
}

QStringView ResourceTable::Cell(int row, int column) const {
    const int count = ColumnCount(row);
    if (column >= count) Fail(row, column, QStringLiteral("column is missing (the row has %1)").arg(count));
    return table_.cells[table_.rowStarts[static_cast<std::size_t>(row)] + static_cast<std::size_t>(column)];
}

void ResourceTable::Fail(int row, int column, const QString& what) const {
    throw GameDataError(QStringLiteral("%1: row %2, column %3: %4")
                            .arg(name_)
                            .arg(row + 1)
                            .arg(column + 1)
                            .arg(what)
                            .toStdString());
}

void ResourceTable::RequireRows(int count) const {
    RequireAtLeastRows(count);
    if (RowCount() > count)
        Fail(count, 0, QStringLiteral("one row too many (the table holds %1 rows)").arg(count));
}

void ResourceTable::RequireAtLeastRows(int count) const {
    if (RowCount() < count)
        Fail(RowCount(), 0, QStringLiteral("row is missing (the table needs %1 rows)").arg(count));
}

QString ResourceTable::Text(int row, int column) const {
    return Cell(row, column).toString();
}

// A broken line break leaves many lines in one cell; the message shows the start of it on one line.
QString ResourceTable::Quote(int row, int column) const {
    QString cell = Text(row, column);
    if (cell.size() > 40) cell = cell.left(40) + QStringLiteral("…");
    cell.replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + cell + QLatin1Char('"');
}

int ResourceTable::Int(int row, int column) const {
    bool ok = false;
    int value = Cell(row, column).toInt(&ok);
    if (!ok) Fail(row, column, Quote(row, column) + QStringLiteral(" is not a whole number"));
    return value;
}

std::int64_t ResourceTable::Int64(int row, int column) const {
    bool ok = false;
    qlonglong value = Cell(row, column).toLongLong(&ok);
    if (!ok) Fail(row, column, Quote(row, column) + QStringLiteral(" is not a whole number"));
    return value;
}

std::uint8_t ResourceTable::Byte(int row, int column) const {
    int value = Int(row, column);
    if (value < 0 || value > std::numeric_limits<std::uint8_t>::max())
        Fail(row, column, Quote(row, column) + QStringLiteral(" is not a number from 0 to 255"));
    return static_cast<std::uint8_t>(value);
}

float ResourceTable::Float(int row, int column) const {
    bool ok = false;
    float value = Cell(row, column).toFloat(&ok);
    if (!ok || !std::isfinite(value))
        Fail(row, column, Quote(row, column) + QStringLiteral(" is not a number"));
    return value;
}

double ResourceTable::Double(int row, int column) const {
    bool ok = false;
    double value = Cell(row, column).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        Fail(row, column, Quote(row, column) + QStringLiteral(" is not a number"));
    return value;
}

}  // namespace jcyl
