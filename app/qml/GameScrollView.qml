pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// A scrolling viewport kept in step with a screen's scroll view element: the game sets the content's
// height and moves the position (a restored list, a new text), and the player's flicks write it back.
Flickable {
    id: root

    required property UiScrollView view

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: width
    // The bottom of content that can grow beyond what the game set (cards and rows at a large text size).
    property real grownHeight: 0

    contentHeight: Math.max(view.contentHeight, grownHeight)
    contentY: view.scrollPosition
    onContentYChanged: if (view.scrollPosition !== contentY) view.scrollPosition = contentY
}
