#pragma once
// The fund figures in flight, as a list model that tells the view of each figure that arrives and each
// that goes (row inserts and removes), so that a view never rebuilds the figures still rising. The one
// role, "modelData", is the figure.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QAbstractListModel>
#include <QList>

namespace jcyl {

class PreZiJinChangeItem;

class ZiJinChangeModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the main screen")

  public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void Append(PreZiJinChangeItem* item);
    void Remove(PreZiJinChangeItem* item);
    // Every figure taken out at once; the list handed back for its owner to let go of.
    QList<PreZiJinChangeItem*> TakeAll();

    bool isEmpty() const { return items_.isEmpty(); }
    qsizetype size() const { return items_.size(); }
    PreZiJinChangeItem* operator[](qsizetype i) const { return items_[i]; }
    auto begin() const { return items_.cbegin(); }
    auto end() const { return items_.cend(); }

  private:
    QList<PreZiJinChangeItem*> items_;
};

}  // namespace jcyl
