pragma ComponentBehavior: Bound
import QtQuick

// A screen's view built the first time the screen shows and kept from then on, so that the window's first
// frame makes only what it shows. It fills the canvas and stacks as the view it holds.
Loader {
    id: root

    // True while the screen shows.
    required property bool shown

    anchors.fill: parent
    active: false
    z: (root.item as Item)?.z ?? 0
    onShownChanged: if (root.shown) root.active = true
    Component.onCompleted: if (root.shown) root.active = true
}
