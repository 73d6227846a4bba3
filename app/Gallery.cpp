/*
 * Fills a set of UI elements with fixed sample content and, on request, opens the game's own
 * dialog and notices with sample texts. The constructor prepares the elements; ShowDialog() and
 * ShowNotice() take the index of an entry in sampleNames() or noticeNames(). A dialog's answer
 * comes back through a callback to ShowAnswer(), which writes it into answerText. The dialog and
 * the notices belong to the shared GameManager, so it and its panels must exist before they are
 * asked for, while the constructor touches none of them.
 */
#include "Gallery.h"

#include "core/GameManager.h"
#include "core/MovePromptPanel.h"
#include "core/PromptPanel.h"
#include "core/SelectPanel.h"
#include "core/WaitPanel.h"

namespace jcyl::qml {

namespace {

// Gives 38 lines: a heading, 36 numbered rows and a closing line. Both scrollText and the
// Scrolling dialog show it.
QString LongListText() {
    static const char16_t* names[] = {u"林清和", u"苏念安", u"顾远舟", u"沈知夏", u"陆以宁", u"程书白",
                                      u"韩映雪", u"周慕川", u"叶听澜", u"许半夏", u"唐予安", u"温子衿"};
    static const char16_t* titles[] = {u"住院医师", u"主治医师", u"副主任医师", u"主任医师"};
    QString text = QStringLiteral("本年度职称考试成绩已公布，通过考试的医生如下：");
    for (int i = 0; i < 36; ++i) {
        // Names repeat every 12 rows and titles every 4, so a name keeps its title: i = 13 gives
        // row 14 with names[1] and titles[1], just as i = 1 does. The moduli must follow the array
        // lengths, or the index runs past the end or skips entries.
        text += QStringLiteral("\r\n") + QString::number(i + 1) + QStringLiteral("、<color=#ca8f43>") +
                QString::fromUtf16(names[i % 12]) + QStringLiteral("</color> 晋升为<color=#93f279>") +
                QString::fromUtf16(titles[i % 4]) + QStringLiteral("</color>");
    }
    return text + QStringLiteral("\r\n<color=#cbd5e1>祝贺以上医生！</color>");
}

}  // namespace

// The QML properties over these pointers are CONSTANT, so views are not told of a replacement:
// change an element's content later, never the pointer.
Gallery::Gallery(QObject* parent)
    : QObject(parent),
      titleText(new ui::Text(this)),
      sampleText(new ui::Text(this)),
      answerText(new ui::Text(this)),
      sampleImage(new ui::Image(this)),
      sampleButton(new ui::Button(this)),
      disabledButton(new ui::Button(this)),
      sampleInput(new ui::InputField(this)),
      sampleGroup(new ui::Group(this)),
      sampleGrid(new ui::Grid(this)),
      sampleScroll(new ui::ScrollView(this)),
      scrollText(new ui::Text(this)),
      sampleCaptionedText(new ui::CaptionedText(this)) {
    titleText->setText(QStringLiteral("<color=#f6dc9c>霁川医录</color> · 界面元素一览"));
    titleText->setFontSize(56);
    // Tries a colour nested inside another, which has to resume after the inner tag closes, and
    // angle brackets that are no colour tag.
    sampleText->setText(QStringLiteral(
        "文字：<color=#ca8f43>高亮</color>、<color=#ff0000>警告</color>、<color=#93f279>喜讯</color>、"
        "<color=#cbd5e1>说明<color=#ca8f43>嵌套</color>文字</"
        "color>\r\n尖括号照原样显示：更多好游戏<点击下载>"));
    sampleText->setFontSize(38);
    sampleText->setWidth(900);
    sampleText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    answerText->setText(QStringLiteral("<color=#cbd5e1>尚未作答</color>"));
    answerText->setFontSize(36);
    sampleImage->setSource(QStringLiteral("ui/emblem"));
    sampleButton->setLabel(QStringLiteral("按  钮"));
    disabledButton->setLabel(QStringLiteral("不可用"));
    disabledButton->setEnabled(false);
    sampleInput->setText(QStringLiteral("霁川第一医院"));
    sampleGrid->setCellWidth(96);
    sampleGrid->setCellHeight(96);
    sampleGrid->setSpacingX(24);
    for (int i = 0; i < 5; ++i) {
        auto* image = new ui::Image(this);
        image->setSource(QStringLiteral("ui/emblem"));
        gridImages.append(image);
    }
    scrollText->setText(LongListText());
    scrollText->setFontSize(34);
    scrollText->setWidth(400);
    scrollText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    sampleScroll->setWidth(440);
    sampleScroll->setHeight(300);
    // Read once, so the text, font size and width of scrollText have to be set first; changing
    // them later needs this height set again.
    sampleScroll->setContentHeight(scrollText->preferredHeight());
    sampleCaptionedText->setFontSize(34);
    sampleCaptionedText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    sampleCaptionedText->SetLines(
        {{QStringLiteral("临床职称"), QStringLiteral("主治医师<color=#00ff00>(高)</color>")},
         {QStringLiteral("工作强度"), QStringLiteral("3<color=#ff0000>+2</color>/10")}});
}

// The order must match enum Sample, because ShowDialog() switches on the index: entry 3 is Column,
// for instance.
QStringList Gallery::sampleNames() const {
    return {QStringLiteral("一个按钮"), QStringLiteral("两个按钮"), QStringLiteral("三个按钮"),
            QStringLiteral("竖排选项"), QStringLiteral("单行文字"), QStringLiteral("长文滚动")};
}

QStringList Gallery::noticeNames() const {
    return {QStringLiteral("滚动公告"), QStringLiteral("飘字提示"), QStringLiteral("错误飘字"),
            QStringLiteral("等待面板")};
}

// A QList of Image pointers does not convert to the QList<QObject*> of the property, so the
// pointers are copied one by one; the images stay shared.
QList<QObject*> Gallery::gridCells() const {
    QList<QObject*> cells;
    for (ui::Image* image : gridImages)
        cells.append(image);
    return cells;
}

void Gallery::ScrollDialog(double position) {
    GameManager::gameManagerInsta->selectPanel->scrollRectTransform->setScrollPosition(position);
}

void Gallery::ShowDialog(int which) {
    SelectPanel* panel = GameManager::gameManagerInsta->selectPanel;
    // The answer may come after ShowDialog() has returned, so the sample's index is captured by
    // value. The gallery itself is captured by pointer and must outlive the open dialog.
    auto answer = [this, which](const std::any&, int id) { ShowAnswer(which, id); };
    switch (which) {
        case OneButton:
            panel->ShowPanel(
                {QStringLiteral("确  定")},
                QStringLiteral("本月需支付医生工资<color=#ca8f43>1,286,500</color>元，"
                               "设备维护费<color=#ca8f43>86,000</color>元，"
                               "已从医院资金中扣除。\r\n当前资金：<color=#93f279>3,452,180</color>元"),
                answer, {}, 1);
            break;
        case TwoButtons:
            panel->ShowPanel({QStringLiteral("接  受"), QStringLiteral("拒  绝")},
                             QStringLiteral("患者家属送来红包<color=#ca8f43>5,000</color>元，希望"
                                            "<color=#cbd5e1>心内科</color>的医生多加关照。\r\n"
                                            "<color=#ff0000>收受红包可能招来上级检查。</color>"),
                             answer, {}, 1);
            break;
        case ThreeButtons:
            panel->ShowPanel(
                {QStringLiteral("存档数据"), QStringLiteral("继续游戏"), QStringLiteral("一键培养")},
                QStringLiteral("今日的医院事务已处理完毕，请选择接下来的操作。\r\n"
                               "<color=#cbd5e1>存档后可以放心退出游戏。</color>"),
                answer, {}, 1);
            break;
        case Column:
            // The choices are whole sentences here, and the last argument is 2, where the other
            // samples pass 1.
            panel->ShowPanel({QStringLiteral("1、立即停诊整改，向患者公开道歉"),
                              QStringLiteral("2、赔偿患者家属200,000元，息事宁人"),
                              QStringLiteral("3、拒不承认，等待卫生局调查")},
                             QStringLiteral("<color=#ff0000>医疗事故！</color>外科一名患者术后感染，"
                                            "家属聚集在门诊大厅讨要说法。\r\n院长，您打算如何处理？"),
                             answer, {}, 2);
            break;
        case OneLine:
            panel->ShowPanel({QStringLiteral("确  定")}, QStringLiteral("资金不足，无法购买该设备！"), answer,
                             {}, 1);
            break;
        case Scrolling:
            panel->ShowPanel({QStringLiteral("确  定"), QStringLiteral("取  消")}, LongListText(), answer, {},
                             1);
            break;
        // An index outside the samples, SampleCount included, opens nothing.
        default:
            break;
    }
}

// The id counts from zero and is shown from one: sample 1 with id 0 names the second sample and
// button 1. An unknown sample gives an empty name, since value() does not fail out of range.
void Gallery::ShowAnswer(int sample, int clickButtonId) {
    answerText->setText(QStringLiteral("<color=#cbd5e1>") + sampleNames().value(sample) +
                        QStringLiteral("：按下了第</color><color=#ca8f43>") +
                        QString::number(clickButtonId + 1) +
                        QStringLiteral("</color><color=#cbd5e1>个按钮</color>"));
}

// The cases follow the order of noticeNames(). Cases 1 and 2 use the same panel and differ in the
// text and the warning flag.
void Gallery::ShowNotice(int which) {
    GameManager* gm = GameManager::gameManagerInsta;
    switch (which) {
        case 0:
            gm->promptPanel->ShowPromptText(
                QStringLiteral("小贴士：医生的学历越高，接诊能力越强；记得按时发放工资哦。"), false);
            break;
        case 1:
            gm->movePromptPanel->ShowPanel(QStringLiteral("购买成功！心内科设备已升级"), false, 1.5f);
            break;
        case 2:
            gm->movePromptPanel->ShowPanel(QStringLiteral("资金不足"), true, 1.5f);
            break;
        case 3:
            gm->waitPanel->ShowPanel();
            break;
        default:
            break;
    }
}

void Gallery::OnSampleButtonClick() {
    GameManager::gameManagerInsta->PlayButtonAudio();
    ++presses_;
    sampleButton->setLabel(QStringLiteral("按了") + QString::number(presses_) + QStringLiteral("次"));
    // Toggles from the current state, so two presses bring the group back to where it was.
    sampleGroup->setVisible(!sampleGroup->visible());
}

}  // namespace jcyl::qml
