#pragma once
// The sliding notice line: a text that moves across a strip from right to left and hides at the end.

#include <QObject>
#include <QString>

namespace jcyl {

class PromptPanel : public QObject {
    Q_OBJECT

public:
    explicit PromptPanel(QObject* parent = nullptr) : QObject(parent) {}
    void ShowPromptText(const QString& text, bool isError);
    QString lastText;
};

}  // namespace jcyl
