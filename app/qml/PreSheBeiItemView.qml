pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// One item of equipment, on the purchasing screen or among a department's installed equipment: its
// picture, full name, price or scrap progress, the disease levels it helps and the installed mark. A tap
// goes to the item; it asks to buy only on the purchasing screen. Like GameText, it draws nothing once its
// item has gone with the list that held it.
BorderImage {
    id: root

    required property PreSheBeiItem item
    property real pictureSize: 200
    // The grid's cell height; the card grows beyond it when its words need more room (a large text size).
    property real minimumHeight: 0

    height: Math.max(minimumHeight, texts.y + texts.height + 20)

    border { left: 32; right: 32; top: 32; bottom: 32 }
    source: "qrc:/images/ui/text_box.svg"
    scale: area.pressed ? 0.97 : 1

    // An item: named by the equipment, described by its price or scrap progress.
    Accessible.role: Accessible.ListItem
    Accessible.name: root.item?.sheBeiNameText.plainText ?? ""
    Accessible.description: root.item?.sheBeiJiaGeText.plainText ?? ""
    Accessible.onPressAction: if (root.item) root.item.OnSheBeiClick()

    Image {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        width: root.pictureSize
        height: root.pictureSize
        source: root.item?.sheBeiFlgImage.url ?? ""
        sourceSize.width: root.pictureSize
        sourceSize.height: root.pictureSize
    }
    Column {
        id: texts
        anchors.top: picture.bottom
        anchors.topMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 36
        spacing: 10
        GameText {
            element: root.item?.sheBeiNameText ?? null
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.bold: true
        }
        GameText {
            element: root.item?.sheBeiJiaGeText ?? null
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        GameText {
            element: root.item?.zhiYuLvTiShengText ?? null
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        // How many the department has, under the installed mark's item.
        GameText {
            element: root.item?.yiPeiBeiText ?? null
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.bold: true
        }
    }
    // The mark of a kind the department has already.
    Image {
        visible: root.item?.yiPeiBeiFlg.visible ?? false
        anchors.right: parent.right
        anchors.rightMargin: 14
        y: 14
        width: 72
        height: 72
        source: "qrc:/images/operations/YiPeiBei.svg"
        sourceSize.width: 72
        sourceSize.height: 72
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.item !== null
        onClicked: root.item.OnSheBeiClick()
    }
}
