#include "ui/Text.h"

#include <gtest/gtest.h>
#include <QRawFont>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <cmath>

#include "core/CommonDefine.h"
#include "platform/TextMetrics.h"

namespace jcyl::ui {
namespace {

struct StyledCase {
    const char* markup;
    const char* styled;
};

TEST(TextTest, StyledTextKeepsTheGamesMarkUpAndShowsEveryOtherBracketLiterally) {
    const StyledCase cases[] = {
        {"普通文字", "普通文字"},
        {"<color=#ca8f43>高亮</color>", "<font color=\"#ca8f43\">高亮</font>"},
        {"<color=#cbd5e1>甲<color=#FF0000>乙</color>丙</color>",
         "<font color=\"#cbd5e1\">甲<font color=\"#ff7070\">乙</font>丙</font>"},
        {"<color=#ca8f43ff>半透</color>", "<font color=\"#ffca8f43\">半透</font>"},
        {"第一行\r\n第二行", "第一行<br>第二行"},
        {"更多好游戏<点击下载>", "更多好游戏&lt;点击下载&gt;"},
        {"甲 & 乙", "甲 &amp; 乙"},
        {"</color>孤立", "&lt;/color&gt;孤立"},
        {"<color=red>名</color>", "&lt;color=red&gt;名&lt;/color&gt;"},
        {"<color=#ff0000>没有收尾", "<font color=\"#ff7070\">没有收尾</font>"},
        // The warning red keeps its transparency; a red that is not the pure one stays as written.
        {"<color=#ff000080>半红</color><color=#ff6b6b>红</color>",
         "<font color=\"#80ff7070\">半红</font><font color=\"#ff6b6b\">红</font>"},
        {"确  定", "确 &nbsp;定"},
        {" 首空格", "&nbsp;首空格"},
        {"<b>粗</b>", "&lt;b&gt;粗&lt;/b&gt;"},
    };
    for (const StyledCase& c : cases)
        EXPECT_EQ(Text::ToStyledText(QString::fromUtf8(c.markup)), QString::fromUtf8(c.styled)) << c.markup;
}

TEST(TextTest, TheWarningRedIsDrawnLighterSoThatItReadsOnTheNightBlueFrames) {
    Text text;
    text.setColor(QColor::fromRgbF(1, 0, 0, 1));
    EXPECT_EQ(text.color(), QColor::fromRgbF(1, 0, 0, 1));
    EXPECT_EQ(text.drawColor(), platform::TextMetrics::kWarningRed);
    text.setColor(QColor(0xca, 0x8f, 0x43));
    EXPECT_EQ(text.drawColor(), QColor(0xca, 0x8f, 0x43));
    // 4.5:1 on the lightest frame colour, where the pure red had 3.1:1.
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double frame = luminance(QColor(0x26, 0x34, 0x4f));
    EXPECT_GE((luminance(platform::TextMetrics::kWarningRed) + 0.05) / (frame + 0.05), 4.5);
    EXPECT_LT((luminance(QColor(0xff, 0, 0)) + 0.05) / (frame + 0.05), 4.5);
}

TEST(TextTest, ATitleThatKeepsWordsWrapsOnlyAfterTheDash) {
    Text title;
    title.setText(QStringLiteral("三级甲等-第30年12月28日"));
    title.setKeepsWords(true);
    const QString wj(QChar(0x2060));
    EXPECT_EQ(title.styledText(), QStringLiteral("三") + wj + "级" + wj + "甲" + wj + "等" + wj + "-第" + wj +
                                      "3" + wj + "0" + wj + "年" + wj + "1" + wj + "2" + wj + "月" + wj +
                                      "2" + wj + "8" + wj + "日");
    // Laid out as the record screen's frame lays it out at the largest text size: two lines, the date
    // whole on the second. Without the joiners the first line would end inside the date.
    for (bool keep : {true, false}) {
        const QString styled = keep ? title.styledText() : Text::ToStyledText(title.text());
        QTextLayout layout(QTextDocumentFragment::fromHtml(styled).toPlainText(),
                           platform::TextMetrics::GameFont(68));
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        QStringList lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(700);
            lines << layout.text().mid(line.textStart(), line.textLength()).remove(QChar(0x2060));
        }
        layout.endLayout();
        if (keep)
            EXPECT_EQ(lines, (QStringList{"三级甲等-", "第30年12月28日"}));
        else
            EXPECT_NE(lines.last(), QStringLiteral("第30年12月28日"));
    }
}

TEST(TextTest, PlainTextDropsColourTagsAndBreaksLines) {
    EXPECT_EQ(platform::TextMetrics::ToPlainText(QStringLiteral("<color=#ff0000>甲</color>\r\n<乙>")),
              QStringLiteral("甲") + QChar(QChar::LineSeparator) + QStringLiteral("<乙>"));
}

TEST(TextTest, TheGameDrawsNotoSansCjkInItsOwnRegularAndBoldFaces) {
    EXPECT_EQ(platform::TextMetrics::FontFamilies(),
              QStringList({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei")}));
    // The face Qt really draws with: a Bold asked of a family without one would be the Regular face,
    // thickened on the fly.
    for (bool bold : {false, true}) {
        const QRawFont face = QRawFont::fromFont(platform::TextMetrics::GameFont(40, bold));
        EXPECT_EQ(face.familyName(), QStringLiteral("Noto Sans CJK SC"));
        EXPECT_EQ(face.styleName(), bold ? QStringLiteral("Bold") : QStringLiteral("Regular"));
    }
}

TEST(TextTest, ABoldTextIsMeasuredInTheBoldFace) {
    Text regular, bold;
    for (Text* t : {&regular, &bold})
        t->setText(QStringLiteral("重疾研发 1,000,000元"));
    bold.setBold(true);
    EXPECT_NE(regular.preferredWidth(), bold.preferredWidth());
    EXPECT_DOUBLE_EQ(bold.preferredWidth(),
                     platform::TextMetrics::PreferredWidth(bold.text(), bold.fontSize(), true));
}

TEST(TextTest, PreferredSizeIgnoresColourAndCountsLines) {
    Text plain, coloured;
    plain.setText(QStringLiteral("医院资金不足"));
    coloured.setText(QStringLiteral("<color=#ff0000>医院</color>资金<color=#93f279>不足</color>"));
    EXPECT_GT(plain.preferredWidth(), 5 * plain.fontSize());
    EXPECT_DOUBLE_EQ(plain.preferredWidth(), coloured.preferredWidth());
    EXPECT_DOUBLE_EQ(plain.preferredHeight(), coloured.preferredHeight());

    Text empty;
    Text two;
    two.setText(QStringLiteral("第一行\r\n第二行"));
    EXPECT_GT(empty.preferredHeight(), 0);
    EXPECT_DOUBLE_EQ(two.preferredHeight(), 2 * empty.preferredHeight());
}

TEST(TextTest, GetTextLineCountsWrappedLinesAtTheTextsWidth) {
    Text t;
    t.setWidth(400);
    EXPECT_EQ(CommonDefine::GetTextLine(t), 1);
    t.setText(QStringLiteral("短"));
    EXPECT_EQ(CommonDefine::GetTextLine(t), 1);
    t.setText(QStringLiteral("甲\r\n乙\r\n丙"));
    EXPECT_EQ(CommonDefine::GetTextLine(t), 3);
    // Thirty characters of 40 units do not fit in 400: they wrap to three lines or more.
    t.setText(QString(30, QChar(u'医')));
    EXPECT_GE(CommonDefine::GetTextLine(t), 3);
    const double height = t.preferredHeight();
    t.setWidth(2000);
    EXPECT_LT(t.preferredHeight(), height);
    EXPECT_EQ(t.text(), QString(30, QChar(u'医')));
}

}  // namespace
}  // namespace jcyl::ui
