pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// The game's 1080 × 1920 reference layout scaled into the window by GameManager's match rule:
// 1 fits the height (window relatively wider), 0 fits the width. The canvas fills the window, so its
// reference size grows along the axis that is not matched.
Item {
    id: canvas
    objectName: "ReferenceCanvas"

    readonly property real layoutScale: GameManager.canvasScalerMatch === 1 ? parent.height / 1920
                                                                           : parent.width / 1080

    width: parent.width / layoutScale
    height: parent.height / layoutScale
    scale: layoutScale
    transformOrigin: Item.TopLeft
}
