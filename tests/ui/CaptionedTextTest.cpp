#include "ui/CaptionedText.h"

#include <gtest/gtest.h>

namespace jcyl::ui {
namespace {

TEST(CaptionedTextTest, EachValueKeepsItsCaptionAndTheTextIsTheValuesLineByLine) {
    CaptionedText text;
    text.setFontSize(32);
    text.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text.SetLines({{QStringLiteral("科室"), QStringLiteral("内科")},
                   {QStringLiteral("工作强度"), QStringLiteral("3<color=#ff0000>+2</color>/10")}});

    EXPECT_EQ(text.text(), QStringLiteral("内科\r\n3<color=#ff0000>+2</color>/10"));
    ASSERT_EQ(text.lines().size(), 2);
    EXPECT_EQ(text.lines()[1]->caption(), QStringLiteral("工作强度"));
    EXPECT_EQ(text.lines()[1]->text(), QStringLiteral("3<color=#ff0000>+2</color>/10"));
    EXPECT_EQ(text.lines()[1]->styledText(), QStringLiteral("3<font color=\"#ff7070\">+2</font>/10"));
    EXPECT_EQ(text.lines()[1]->fontSize(), 32);
    EXPECT_EQ(text.lines()[1]->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
}

TEST(CaptionedTextTest, TheNextRowOfTheSameCaptionsReusesItsLines) {
    CaptionedText text;
    text.SetLines(
        {{QStringLiteral("学历"), QStringLiteral("本科")}, {QStringLiteral("科室"), QStringLiteral("内科")}});
    const CaptionedLine* first = text.lines()[0];
    int remade = 0;
    QObject::connect(&text, &CaptionedText::linesChanged, [&] { ++remade; });

    text.SetLines(
        {{QStringLiteral("学历"), QStringLiteral("硕士")}, {QStringLiteral("科室"), QStringLiteral("外科")}});
    EXPECT_EQ(text.lines()[0], first);
    EXPECT_EQ(remade, 0);
    EXPECT_EQ(text.text(), QStringLiteral("硕士\r\n外科"));

    text.SetLines({{QStringLiteral("学历"), QStringLiteral("博士")}});
    EXPECT_EQ(remade, 1);
    EXPECT_EQ(text.Lines().size(), 1);
}

}  // namespace
}  // namespace jcyl::ui
