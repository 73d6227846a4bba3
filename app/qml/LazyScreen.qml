pragma ComponentBehavior: Bound
import QtQuick

// A screen's view built the first time the screen shows and kept from then on, so that the window's first
// frame makes only what it shows. It fills the canvas and stacks as the view it holds.
Loader {
    id: root

    // True while the screen shows.
    required property bool shown
    // Once true, the view is built ahead, a piece at a time between frames, so that its first showing costs
    // what later ones do; a showing that comes first finishes it at once.
    property bool prepare: false

    anchors.fill: parent
    active: false
    z: (root.item as Item)?.z ?? 0
    onShownChanged: root.build()
    onPrepareChanged: root.build()
    Component.onCompleted: root.build()

    function build() {
        if (root.shown) {
            root.asynchronous = false
            root.active = true
        } else if (root.prepare && !root.active) {
            root.asynchronous = true
            root.active = true
        }
    }
}
