pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// The waiting panel with its elapsed-time counter.
Item {
    id: root

    readonly property WaitPanel panel: GameManager.waitPanel

    objectName: "WaitPanel"
    anchors.fill: parent
    visible: panel.visible

    Rectangle {
        anchors.fill: parent
        color: "#99050a14"
        // Swallows taps while it waits; nothing to press.
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
        }
    }

    BorderImage {
        id: box
        width: 560
        height: 420
        anchors.centerIn: parent
        border { left: 64; right: 64; top: 64; bottom: 64 }
        source: "qrc:/images/ui/dialog_frame.svg"

        Image {
            id: spinner
            source: "qrc:/images/ui/spinner.svg"
            sourceSize.width: 150
            sourceSize.height: 150
            anchors.horizontalCenter: parent.horizontalCenter
            y: 56
            RotationAnimator on rotation {
                running: root.visible
                from: 0
                to: 360
                duration: 1400
                loops: Animation.Infinite
            }
        }

        GameText {
            element: root.panel.loadingText
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: spinner.bottom
            anchors.topMargin: 24
            horizontalAlignment: Text.AlignHCenter
        }

        Image {
            source: "qrc:/images/ui/close.svg"
            sourceSize.width: 88
            sourceSize.height: 88
            x: parent.width - width + 10
            y: -10
            MouseArea {
                objectName: "closeButton"
                anchors.fill: parent
                anchors.margins: -12
                onClicked: root.panel.OnCloseButtonClick()
                Accessible.role: Accessible.Button
                Accessible.name: root.panel.closeButton.label
                Accessible.onPressAction: root.panel.OnCloseButtonClick()
            }
        }
    }
}
