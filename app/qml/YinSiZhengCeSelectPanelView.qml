pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// The consent screen of a first start: the two documents, each opened by its button, and 拒绝 or 同意.
Item {
    id: root

    readonly property YinSiZhengCeSelectPanel panel: GameManager.services.yinSiZhengCeSelectPanel

    objectName: "YinSiZhengCeSelectPanel"
    anchors.fill: parent
    visible: root.panel.visible

    Image {
        anchors.fill: parent
        source: "qrc:/images/cundang/background.svg"
        sourceSize.width: 1080
        sourceSize.height: 1920
        fillMode: Image.PreserveAspectCrop
        // Nothing under the consent screen can be pressed.
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
        }
    }

    BorderImage {
        id: frame
        width: 960
        height: 1520
        anchors.horizontalCenter: parent.horizontalCenter
        y: 200
        border { left: 64; right: 64; top: 64; bottom: 64 }
        source: "qrc:/images/ui/dialog_frame.svg"

        GameText {
            element: root.panel.biaoTiText
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60
            color: "#f6dc9c"
            font.bold: true
            font.letterSpacing: 6
            styleColor: "#8a5a22"
        }

        BorderImage {
            id: textBox
            x: 50
            y: 180
            width: frame.width - 100
            height: 920
            border { left: 32; right: 32; top: 32; bottom: 32 }
            source: "qrc:/images/ui/text_box.svg"

            Flickable {
                id: viewport
                anchors.fill: parent
                anchors.margins: 40
                clip: true
                contentHeight: body.height
                boundsBehavior: Flickable.StopAtBounds
                GameText {
                    id: body
                    element: root.panel.neiRongText
                    width: viewport.width
                    color: "#fdf6e6"
                    lineHeight: 1.2
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: textBox.y + textBox.height + 50
            spacing: 60
            GameButton {
                objectName: "yongHuXieYiButton"
                width: 360
                height: 120
                fontSize: 40
                label: root.panel.yongHuXieYiButton.label
                onClicked: root.panel.OnNeiRongButtonClick(0)
            }
            GameButton {
                objectName: "yinSiZhengCeButton"
                width: 360
                height: 120
                fontSize: 40
                label: root.panel.yinSiZhengCeButton.label
                onClicked: root.panel.OnNeiRongButtonClick(1)
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 70
            spacing: 120
            GameButton {
                objectName: "juJueButton"
                width: 280
                height: 124
                label: root.panel.juJueButton.label
                onClicked: root.panel.OnButtonClick(0)
            }
            GameButton {
                objectName: "tongYiButton"
                width: 280
                height: 124
                label: root.panel.tongYiButton.label
                onClicked: root.panel.OnButtonClick(1)
            }
        }
    }
}
