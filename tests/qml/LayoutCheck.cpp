#include "LayoutCheck.h"

#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <algorithm>
#include <climits>

namespace jcyl::testing {

namespace {

// A picture smaller than this share of the window's width is a sign or an icon, which no text may cover.
constexpr double kSmallPicture = 0.37;
// Scene pixels of slack: the outline a text is drawn with, rounding of positions.
constexpr double kSlack = 1.0;

struct Drawn {
    QQuickItem* item = nullptr;
    QRectF ink;
    QString words;
};

bool IsText(const QQuickItem* i) {
    return i->inherits("QQuickText");
}
bool IsFrame(const QQuickItem* i) {
    return i->inherits("QQuickBorderImage");
}
bool IsPicture(const QQuickItem* i) {
    return i->inherits("QQuickImage");
}

bool Shows(const QQuickItem* item) {
    if (!item->isVisible()) return false;
    for (const QQuickItem* i = item; i; i = i->parentItem())
        if (i->opacity() < 0.01) return false;
    return true;
}

bool IsAncestor(const QQuickItem* ancestor, const QQuickItem* item) {
    for (const QQuickItem* i = item->parentItem(); i; i = i->parentItem())
        if (i == ancestor) return true;
    return false;
}

QRectF SceneRect(const QQuickItem* i) {
    return i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
}

// What of an item can be seen: its rectangle within every clipped item around it (empty when none).
QRectF SeenRect(const QQuickItem* item) {
    QRectF r = SceneRect(item);
    for (const QQuickItem* a = item->parentItem(); a && !r.isEmpty(); a = a->parentItem())
        if (a->clip()) r = r.intersected(SceneRect(a));
    return r;
}

// The text as it reads, its line breaks kept.
QString Plain(const QQuickItem* text) {
    const QString s = text->property("text").toString();
    // Text.PlainText is 0; the game's texts are styled.
    if (text->property("textFormat").toInt() == 0) return s;
    return QTextDocumentFragment::fromHtml(s).toPlainText();
}

QString Words(const QQuickItem* text) {
    QString plain = Plain(text);
    plain.replace(QChar(QChar::LineSeparator), u' ').replace(u'\n', u' ');
    return plain.simplified();
}

bool Inside(const QRectF& inner, const QRectF& outer) {
    return inner.left() >= outer.left() - kSlack && inner.right() <= outer.right() + kSlack &&
           inner.top() >= outer.top() - kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

bool Meets(const QRectF& a, const QRectF& b) {
    const QRectF both = a.intersected(b);
    return both.width() >= kSlack && both.height() >= kSlack;
}

// The text's content without the font's leading above and below the glyphs, in the item's coordinates.
QRectF InkOf(const QQuickItem* text) {
    const double w = text->property("contentWidth").toReal();
    const double h = text->property("contentHeight").toReal();
    const int horizontal = text->property("effectiveHorizontalAlignment").toInt();
    const int vertical = text->property("verticalAlignment").toInt();
    const double x = horizontal & Qt::AlignRight     ? text->width() - w
                     : horizontal & Qt::AlignHCenter ? (text->width() - w) / 2
                                                     : 0;
    const double y = vertical & Qt::AlignBottom    ? text->height() - h
                     : vertical & Qt::AlignVCenter ? (text->height() - h) / 2
                                                   : 0;
    const QFontMetricsF metrics(text->property("font").value<QFont>());
    const QRectF glyph = metrics.tightBoundingRect(QStringLiteral("国"));
    const double above = std::max(0.0, metrics.ascent() + glyph.top());
    const double below = std::max(0.0, metrics.descent() - glyph.bottom());
    const double inkHeight = std::max(1.0, h - above - below);
    return QRectF(x, y + above, w, inkHeight);
}

struct Scan {
    QList<Drawn> texts;
    QList<QQuickItem*> frames;
    QList<QQuickItem*> pictures;
    QStringList problems;
};

void Collect(QQuickItem* item, Scan& scan) {
    for (QQuickItem* child : item->childItems()) {
        if (!Shows(child)) continue;
        if (IsFrame(child)) scan.frames.append(child);
        if (IsPicture(child)) scan.pictures.append(child);
        if (IsText(child) && !Words(child).isEmpty()) scan.texts.append(Drawn{child, {}, Words(child)});
        Collect(child, scan);
    }
}

QString Name(const Drawn& d) {
    return QLatin1Char('"') + d.words.left(24) + QLatin1Char('"');
}

// Places a text on the scene and checks what cuts it: a view that cannot scroll that way, or any other
// clipped item. False when nothing of it can be seen.
bool Place(Drawn& d, QStringList& problems) {
    QRectF ink = d.item->mapRectToScene(InkOf(d.item));
    for (const QQuickItem* a = d.item->parentItem(); a; a = a->parentItem()) {
        if (!a->clip()) continue;
        const QRectF view = SceneRect(a);
        if (!Meets(ink, view)) return false;
        if (Inside(ink, view)) continue;
        const bool flickable = a->inherits("QQuickFlickable");
        const bool acrossCut = ink.left() < view.left() - kSlack || ink.right() > view.right() + kSlack;
        const bool alongCut = ink.top() < view.top() - kSlack || ink.bottom() > view.bottom() + kSlack;
        const bool scrollsAcross = flickable && a->property("contentWidth").toReal() > a->width() + 0.5;
        const bool scrollsAlong = flickable && a->property("contentHeight").toReal() > a->height() + 0.5;
        // The notice line slides its text through its strip on purpose.
        if (a->objectName() != QLatin1String("promptStrip") &&
            ((acrossCut && !scrollsAcross) || (alongCut && !scrollsAlong)))
            problems.append(Name(d) + QStringLiteral(" is cut off by a view that does not scroll that way"));
        ink = ink.intersected(view);
    }
    d.ink = ink;
    return true;
}

void CheckText(const Drawn& d, const Scan& scan, const QRectF& window, QStringList& problems) {
    const QQuickItem* frame = nullptr;
    for (const QQuickItem* a = d.item->parentItem(); a && !frame; a = a->parentItem())
        if (IsFrame(a) && Shows(a)) frame = a;
    if (frame && !Inside(d.ink, SceneRect(frame)))
        problems.append(Name(d) + QStringLiteral(" runs out of its frame"));
    if (!Inside(d.ink, window)) problems.append(Name(d) + QStringLiteral(" runs out of the window"));
    for (const QQuickItem* f : scan.frames) {
        if (f == frame || IsAncestor(f, d.item)) continue;
        const QRectF r = SeenRect(f);
        if (Meets(d.ink, r) && !Inside(d.ink, r))
            problems.append(Name(d) + QStringLiteral(" straddles the edge of a frame it is not in"));
    }
    for (const QQuickItem* p : scan.pictures) {
        if (IsAncestor(p, d.item)) continue;
        const QRectF r = SeenRect(p);
        if (r.width() < kSmallPicture * window.width() && Meets(d.ink, r))
            problems.append(Name(d) + QStringLiteral(" covers a picture (") +
                            p->property("source").toString() + QLatin1Char(')'));
    }
    if (d.item->property("truncated").toBool()) problems.append(Name(d) + QStringLiteral(" is elided"));
    // A word of up to four characters on a line of its own (a heading, a label) is never broken.
    QString plain = Plain(d.item);
    plain.replace(QChar(QChar::LineSeparator), u'\n');
    const QStringList lines = plain.split(u'\n');
    const bool shortLines = std::all_of(
        lines.begin(), lines.end(), [](const QString& l) { return l.simplified().remove(u' ').size() <= 4; });
    if (shortLines && d.item->property("lineCount").toInt() > lines.size())
        problems.append(Name(d) + QStringLiteral(" breaks inside a word"));
}

QStringList Check(Scan& scan, const QRectF& window) {
    QList<Drawn> placed;
    for (Drawn& d : scan.texts)
        if (Place(d, scan.problems)) placed.append(d);
    for (const Drawn& d : placed)
        CheckText(d, scan, window, scan.problems);
    for (qsizetype i = 0; i < placed.size(); ++i)
        for (qsizetype j = i + 1; j < placed.size(); ++j)
            if (Meets(placed[i].ink, placed[j].ink))
                scan.problems.append(Name(placed[i]) + QStringLiteral(" overlaps ") + Name(placed[j]));
    scan.problems.removeDuplicates();
    return scan.problems;
}

QQuickItem* FindByName(QQuickItem* root, const QString& name) {
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name) return child;
        if (QQuickItem* found = FindByName(child, name)) return found;
    }
    return nullptr;
}

// A screen's view inside the Loader that builds it the first time it shows (LazyScreen).
QQuickItem* Unwrapped(QQuickItem* item) {
    while (item->objectName().isEmpty() && item->childItems().size() == 1)
        item = item->childItems().first();
    return item;
}

}  // namespace

QStringList LayoutProblemsUnder(QQuickItem* root) {
    Scan scan;
    Collect(root, scan);
    return Check(scan, SceneRect(root->window() ? root->window()->contentItem() : root));
}

QStringList LayoutProblems(QQuickItem* windowContent) {
    QQuickItem* canvas = FindByName(windowContent, QStringLiteral("ReferenceCanvas"));
    if (!canvas) return {QStringLiteral("no ReferenceCanvas in the window")};
    // The screens in the order they cover each other: the canvas's children by z, then those of the
    // layers above every screen (the dialog) in their order. The guide's mask and the toast lie over a
    // screen without being one.
    QList<std::pair<std::pair<double, int>, QQuickItem*>> screens;
    int order = 0;
    for (QQuickItem* child : canvas->childItems()) {
        const bool layers = child->objectName() == QLatin1String("ScreenLayers");
        for (QQuickItem* s : layers ? child->childItems() : QList<QQuickItem*>{child}) {
            ++order;
            s = Unwrapped(s);
            if (!Shows(s) || !s->objectName().endsWith(QLatin1String("Panel")) ||
                s->objectName() == QLatin1String("ZhiDaoPanel"))
                continue;
            screens.append({{layers ? double(INT_MAX) : s->z(), order}, s});
        }
    }
    if (screens.isEmpty()) return {QStringLiteral("no screen shows")};
    std::stable_sort(screens.begin(), screens.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QQuickItem* top = screens.back().second;
    Scan scan;
    Collect(top, scan);
    // Above a modal screen's shade the main screen's top bar stays in sight.
    QQuickItem* main = FindByName(canvas, QStringLiteral("MainPanel"));
    QQuickItem* shade = FindByName(top, QStringLiteral("modalShade"));
    if (main && main != top && Shows(main) && shade && Shows(shade)) {
        const double shadeTop = SceneRect(shade).top();
        Scan bar;
        Collect(main, bar);
        for (Drawn& d : bar.texts)
            if (d.item->mapRectToScene(InkOf(d.item)).bottom() <= shadeTop + kSlack) scan.texts.append(d);
        for (QQuickItem* f : bar.frames)
            if (SceneRect(f).bottom() <= shadeTop + kSlack) scan.frames.append(f);
    }
    QStringList problems = Check(scan, SceneRect(windowContent));
    for (QString& p : problems)
        p = top->objectName() + QStringLiteral(": ") + p;
    return problems;
}

}  // namespace jcyl::testing
