import QtQuick
import Jcyl

// One item of equipment, on the purchasing screen or among a department's installed equipment: its
// picture, full name, price or scrap progress, the disease levels it helps and the installed mark. A tap
// goes to the item; it asks to buy only on the purchasing screen.
BorderImage {
    id: root

    property PreSheBeiItem item: null
    property real pictureSize: 200

    objectName: "PreSheBeiItem"
    border { left: 32; right: 32; top: 32; bottom: 32 }
    source: "qrc:/images/ui/text_box.svg"
    scale: area.pressed ? 0.97 : 1

    Loader {
        anchors.fill: parent
        active: root.item !== null
        sourceComponent: Item {
            Image {
                id: picture
                anchors.horizontalCenter: parent.horizontalCenter
                y: 24
                width: root.pictureSize
                height: root.pictureSize
                source: root.item.sheBeiFlgImage.url
                sourceSize: Qt.size(root.pictureSize, root.pictureSize)
            }
            Column {
                anchors.top: picture.bottom
                anchors.topMargin: 12
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 36
                spacing: 10
                GameText {
                    element: root.item.sheBeiNameText
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    font.bold: true
                }
                GameText {
                    element: root.item.sheBeiJiaGeText
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                }
                GameText {
                    element: root.item.zhiYuLvTiShengText
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            // The mark of a kind the department has already.
            Image {
                visible: root.item.yiPeiBeiFlg.visible
                anchors.right: parent.right
                anchors.rightMargin: 14
                y: 14
                width: 72
                height: 72
                source: "qrc:/images/operations/YiPeiBei.svg"
                sourceSize: Qt.size(72, 72)
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.item !== null
        onClicked: root.item.OnSheBeiClick()
    }
}
