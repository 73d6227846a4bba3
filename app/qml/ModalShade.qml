pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// The shade under a modal screen or the dialog. Nothing under it can be pressed; on the running hospital
// it leaves the main screen's top bar undimmed, so the date with its frozen line stays readable.
Item {
    // Where MainPanelView's top bar ends: 16 under its funds line, which moves down with the text size.
    readonly property real topBarBottom: bar.barBottom

    anchors.fill: parent

    TopBarLayout {
        id: bar
        barWidth: parent.width
    }
    Rectangle {
        objectName: "modalShade"
        anchors.fill: parent
        anchors.topMargin: GameManager.screens.mainPanel.isActive ? parent.topBarBottom : 0
        color: "#b3050a14"
    }
    // Swallows taps on what it dims; nothing to press.
    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
    }
}
