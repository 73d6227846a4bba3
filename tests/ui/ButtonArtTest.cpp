// The faces that labels are drawn on: every label colour the game writes on a button stands out from the
// face behind it by at least 4.5:1, in every look of the button, wherever the label's glyphs can fall.
#include <gtest/gtest.h>
#include <QColor>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>

namespace jcyl {
namespace {

double Luminance(QColor c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double Contrast(QColor a, QColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ButtonArtTest, LabelsStandOutFromEveryFaceByAtLeastFourAndAHalfToOne) {
    // Cream labels, the department chooser's beige and green, the gold of a lit speed-up label.
    const QColor labels[] = {QColor("#fdf6e6"), QColor("#dcd7bb"), QColor("#50ff3e"), QColor("#f6dc9c")};
    for (const char* face : {"ui/button", "ui/button_pressed", "ui/button_danger", "ui/button_danger_pressed",
                             "MainPanel/YeQianXuanZhong"}) {
        QImage image(QStringLiteral(":/images/") + QString::fromLatin1(face) + QStringLiteral(".svg"));
        ASSERT_FALSE(image.isNull()) << face;
        // The label sits in the middle of the face: its glyphs span the middle half of the height, inside
        // the rim left and right.
        double worst = 1e9;
        for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y)
            for (int x = image.width() / 8; x < image.width() * 7 / 8; ++x)
                for (const QColor& label : labels)
                    worst = std::min(worst, Contrast(label, image.pixelColor(x, y)));
        EXPECT_GE(worst, 4.5) << face;
    }
}

}  // namespace
}  // namespace jcyl
