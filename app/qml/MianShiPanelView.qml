import QtQuick
import Jcyl

// The interviews: the waiting candidates; one of them in detail with his cure rates, to hire or turn away.
StaffFrame {
    id: root

    readonly property MianShiPanel screen: GameManager.staff.mianShiPanel
    readonly property bool detail: screen.xiangQingBk.visible

    panel: screen
    title: screen.titleText

    // One candidate: name and age over his titles and salary, his education and department, each value
    // beside its caption.
    component PreMianShiRenYuanItemView: BorderImage {
        id: root

        required property PreMianShiRenYuanItem item
        // The height of one line of the two columns, captions and values alike.
        readonly property real lineStep: 46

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
        // Each value beside its caption, line for line.
        Caption {
            x: 40
            y: 106
            font.pixelSize: root.item.leftValueText.fontSize
            lineHeight: root.lineStep
            text: "临床职称\n教学职称\n月薪"
        }
        GameText {
            element: root.item.leftValueText
            x: 206
            y: 106
            verticalAlignment: Text.AlignTop
            lineHeightMode: Text.FixedHeight
            lineHeight: root.lineStep
        }
        Caption {
            x: 520
            y: 106
            font.pixelSize: root.item.rightValueText.fontSize
            lineHeight: root.lineStep
            text: "学历\n科室"
        }
        GameText {
            element: root.item.rightValueText
            x: 618
            y: 106
            verticalAlignment: Text.AlignTop
            lineHeightMode: Text.FixedHeight
            lineHeight: root.lineStep
        }
        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: root.item.OnItemClick()
        }
    }

    // The captions of a row's values, one a line, in the screen's caption colour.
    component Caption: Text {
        color: "#ca8f43"
        lineHeightMode: Text.FixedHeight
        style: Text.Outline
        styleColor: "#66000000"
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
