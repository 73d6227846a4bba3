#include "screens/ZiJinChangeModel.h"

#include "screens/PreZiJinChangeItem.h"

namespace jcyl {

int ZiJinChangeModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant ZiJinChangeModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::UserRole || !index.isValid() || index.row() >= items_.size()) return {};
    return QVariant::fromValue(items_[index.row()]);
}

QHash<int, QByteArray> ZiJinChangeModel::roleNames() const {
    return {{Qt::UserRole, QByteArrayLiteral("modelData")}};
}

void ZiJinChangeModel::Append(PreZiJinChangeItem* item) {
    const int row = static_cast<int>(items_.size());
    beginInsertRows(QModelIndex(), row, row);
    items_.append(item);
    endInsertRows();
}

void ZiJinChangeModel::Remove(PreZiJinChangeItem* item) {
    const int row = static_cast<int>(items_.indexOf(item));
    if (row < 0) return;
    beginRemoveRows(QModelIndex(), row, row);
    items_.removeAt(row);
    endRemoveRows();
}

QList<PreZiJinChangeItem*> ZiJinChangeModel::TakeAll() {
    if (items_.isEmpty()) return {};
    beginResetModel();
    QList<PreZiJinChangeItem*> all = std::exchange(items_, {});
    endResetModel();
    return all;
}

}  // namespace jcyl
