import QtQuick
import Jcyl

// The interviews: the waiting candidates; one of them in detail with his cure rates, to hire or turn away.
StaffFrame {
    id: root

    readonly property MianShiPanel screen: GameManager.mianShiPanel
    readonly property bool detail: screen.xiangQingBk.visible

    panel: screen
    title: screen.titleText

    // One candidate: name and age over his titles and salary, his education and department.
    component PreMianShiRenYuanItemView: BorderImage {
        id: root

        required property PreMianShiRenYuanItem item

        width: 900
        height: 300
        border { left: 32; right: 32; top: 32; bottom: 32 }
        source: "qrc:/images/ui/text_box.svg"
        scale: area.pressed ? 0.98 : 1

        GameText {
            element: root.item.renYuanNameText
            x: 40
            y: 26
            color: "#f6dc9c"
            font.bold: true
        }
        Rectangle {
            x: 40
            y: 88
            width: parent.width - 80
            height: 2
            color: "#4d7fb8c2"
        }
        GameText {
            element: root.item.leftValueText
            x: 40
            y: 104
            width: 440
            lineHeight: 1.15
        }
        GameText {
            element: root.item.rightValueText
            x: 520
            y: 104
            width: 340
            lineHeight: 1.15
        }
        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: root.item.OnItemClick()
        }
    }

    Flickable {
        id: list
        readonly property UiScrollView view: root.screen.scrollView
        anchors.horizontalCenter: parent.horizontalCenter
        width: 900
        height: root.detail ? 300 : parent.height - 180
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: view.contentHeight
        contentY: view.scrollPosition
        onContentYChanged: if (view.scrollPosition !== contentY) view.scrollPosition = contentY

        Column {
            spacing: 20
            Repeater {
                model: root.screen.mianShiRenYuanItemList
                PreMianShiRenYuanItemView {
                    required property PreMianShiRenYuanItem modelData
                    item: modelData
                }
            }
        }
    }

    GameText {
        element: root.screen.kongBaiText
        anchors.centerIn: list
        lineHeight: 1.3
    }

    // The candidate in detail.
    BorderImage {
        visible: root.detail
        anchors.horizontalCenter: parent.horizontalCenter
        y: 330
        width: 900
        height: 700
        border { left: 32; right: 32; top: 32; bottom: 32 }
        source: "qrc:/images/ui/text_box.svg"

        GameText {
            element: root.screen.jiBingDengJiText
            x: 150
            y: 40
            lineHeight: 1.3
        }
        GameText {
            element: root.screen.zhiYuLvText
            x: parent.width - 150 - width
            y: 40
            color: "#93f279"
            lineHeight: 1.3
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: 80
        GameButton {
            visible: root.detail
            width: 300
            height: 130
            label: root.screen.pinYongButton.label
            onClicked: root.screen.OnPinYongClick()
        }
        GameButton {
            visible: root.detail
            width: 300
            height: 130
            label: root.screen.xieJueButton.label
            onClicked: root.screen.OnXieJueClick()
        }
        GameButton {
            visible: !root.detail
            width: 300
            height: 130
            label: root.screen.xieJueSuoYouButton.label
            onClicked: root.screen.OnXieJueSuoYouButtonClick()
        }
        GameButton {
            visible: !root.detail
            width: 300
            height: 130
            label: root.screen.tiQianJieShuButton.label
            onClicked: root.screen.OnTiQianJieShuZhaoPinClick()
        }
    }
}
