#pragma once
// The developer showcase (jcyl --gallery): every element type, the decision dialog in each of its
// layouts, the notice line, the toast and the waiting panel, shown without a running hospital.

#include <QtQml/qqml.h>
#include <QObject>
#include <QStringList>

#include "ui/Button.h"
#include "ui/CaptionedText.h"
#include "ui/Grid.h"
#include "ui/Group.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace jcyl::qml {

class Gallery : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the window")
    // The samples a script opens, which are handlers of no button of the game's.
    Q_CLASSINFO("ShowDialog", "")
    Q_CLASSINFO("ShowNotice", "")
    Q_CLASSINFO("ScrollDialog", "")
    Q_PROPERTY(QStringList sampleNames READ sampleNames CONSTANT)
    Q_PROPERTY(QStringList noticeNames READ noticeNames CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* titleText MEMBER titleText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* sampleText MEMBER sampleText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* answerText MEMBER answerText CONSTANT)
    Q_PROPERTY(jcyl::ui::Image* sampleImage MEMBER sampleImage CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* sampleButton MEMBER sampleButton CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* disabledButton MEMBER disabledButton CONSTANT)
    Q_PROPERTY(jcyl::ui::InputField* sampleInput MEMBER sampleInput CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* sampleGroup MEMBER sampleGroup CONSTANT)
    Q_PROPERTY(jcyl::ui::Grid* sampleGrid MEMBER sampleGrid CONSTANT)
    Q_PROPERTY(QList<QObject*> gridCells READ gridCells CONSTANT)
    Q_PROPERTY(jcyl::ui::ScrollView* sampleScroll MEMBER sampleScroll CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* scrollText MEMBER scrollText CONSTANT)
    Q_PROPERTY(jcyl::ui::CaptionedText* sampleCaptionedText MEMBER sampleCaptionedText CONSTANT)

  public:
    enum Sample { OneButton, TwoButtons, ThreeButtons, Column, OneLine, Scrolling, SampleCount };

    explicit Gallery(QObject* parent = nullptr);

    // Opens the dialog sample of sampleNames()[which].
    Q_INVOKABLE void ShowDialog(int which);
    // 0: the notice line, 1: the toast, 2: a warning toast, 3: the waiting panel.
    Q_INVOKABLE void ShowNotice(int which);
    // Scrolls the open dialog's text as a drag would (the driver's set reaches only what a player types).
    Q_INVOKABLE void ScrollDialog(double position);
    // Counts the presses on its label and shows or hides the sample group, as screens do with their parts.
    Q_INVOKABLE void OnSampleButtonClick();

    QStringList sampleNames() const;
    QStringList noticeNames() const;
    QList<QObject*> gridCells() const;

    ui::Text* titleText;
    ui::Text* sampleText;
    ui::Text* answerText;
    ui::Image* sampleImage;
    ui::Button* sampleButton;
    ui::Button* disabledButton;
    ui::InputField* sampleInput;
    ui::Group* sampleGroup;
    ui::Grid* sampleGrid;
    QList<ui::Image*> gridImages;
    ui::ScrollView* sampleScroll;
    ui::Text* scrollText;
    ui::CaptionedText* sampleCaptionedText;

  private:
    void ShowAnswer(int sample, int clickButtonId);
    int presses_ = 0;
};

}  // namespace jcyl::qml
