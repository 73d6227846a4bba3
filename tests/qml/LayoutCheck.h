#pragma once
// Whether the texts a player sees on a screen are laid out cleanly, from the items' geometry (not from
// pixels): no two texts overlap, none runs out of the frame it is drawn in or out of the window, none
// straddles the edge of a frame or covers a small picture it is not drawn on, none is cut off by a view
// that cannot scroll that way or elided, and no short word (a line of four characters or fewer) breaks
// over two lines. A text's box is its content (after wrapping and fitting) without the font's leading above
// and below the glyphs, so that lines set closer than the font's own spacing do not count as overlapping.

#include <QString>
#include <QStringList>

class QQuickItem;

namespace jcyl::testing {

// The problems of the screen on top of the window's reference canvas (a modal screen, the dialog, or the
// main or save slot screen under none), one a line, each naming the texts by their words. The main
// screen's top bar, which stays undimmed above a modal screen, counts as part of the screen on top.
QStringList LayoutProblems(QQuickItem* windowContent);
// The problems among the visible texts under root, taken as one screen.
QStringList LayoutProblemsUnder(QQuickItem* root);

}  // namespace jcyl::testing
