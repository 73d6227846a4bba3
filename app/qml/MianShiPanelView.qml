pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// The interviews: the waiting candidates; one of them in detail with his cure rates, to hire or turn away.
StaffFrame {
    id: root

    readonly property MianShiPanel screen: GameManager.staff.mianShiPanel
    readonly property bool detail: screen.xiangQingBk.visible
    // Nobody waits (the recruitment still runs): a short frame with the notice and the two buttons.
    readonly property bool empty: screen.kongBaiText.visible

    objectName: "MianShiPanel"
    panel: screen
    title: screen.titleText
    frameHeight: empty ? 720 : 1640
    frameTop: empty ? 560 : 200

    // One candidate: name and age over his titles and salary, his education and department, each value
    // beside its caption.
    component PreMianShiRenYuanItemView: BorderImage {
        id: row

        required property PreMianShiRenYuanItem item
        // The height of one line of the two columns, captions and values alike.
        readonly property real lineStep: 46

        width: 900
        // Taller when its words grow with the text size.
        height: Math.max(300, leftValues.y + leftValues.height + 24)
        border { left: 32; right: 32; top: 32; bottom: 32 }
        source: "qrc:/images/ui/text_box.svg"
        scale: area.pressed ? 0.98 : 1
        // A candidate: named by him; pressing him looks at him.
        Accessible.role: Accessible.ListItem
        Accessible.name: row.item?.renYuanNameText.plainText ?? ""
        Accessible.onPressAction: row.item.OnItemClick()

        GameText {
            id: nameText
            element: row.item?.renYuanNameText ?? null
            x: 40
            y: 26
            color: "#f6dc9c"
        }
        Rectangle {
            id: rule
            x: 40
            y: Math.max(88, nameText.y + nameText.height)
            width: parent.width - 80
            height: 2
            color: "#4d7fb8c2"
        }
        CaptionedValues {
            id: leftValues
            element: row.item?.leftValueText ?? null
            x: 40
            y: rule.y + 18
            valueX: 166
            lineStep: row.lineStep
        }
        CaptionedValues {
            element: row.item?.rightValueText ?? null
            x: 520
            y: rule.y + 18
            valueX: 98
            lineStep: row.lineStep
        }
        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: row.item.OnItemClick()
        }
        ElementAnchor { element: row.item }
    }

    GameScrollView {
        id: list
        view: root.screen.scrollView
        anchors.horizontalCenter: parent.horizontalCenter
        width: 900
        height: root.detail ? rows.rowHeight : parent.height - 180
        grownHeight: rows.height

        RowColumn {
            id: rows
            emptyRowHeight: 300
            spacing: 20
            Repeater {
                // Qt 6.4's tooling describes no QList<QObject*>; the delegate's required property types each row.
                model: root.screen.mianShiRenYuanItemList // qmllint disable type
                PreMianShiRenYuanItemView {
                    required property PreMianShiRenYuanItem modelData
                    required property int index
                    objectName: "PreMianShiRenYuanItem" + index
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
        y: list.height + 30
        width: 900
        height: Math.max(760, levels.y + levels.height + 30)
        border { left: 32; right: 32; top: 32; bottom: 32 }
        source: "qrc:/images/ui/text_box.svg"

        GameText {
            id: levels
            element: root.screen.jiBingDengJiText
            x: 150
            y: 40
            // The lines keep their standard spacing as the type grows, so that the ten fit the box.
            lineHeight: Math.max(1.05, 1.3 / GameManager.textScale)
        }
        GameText {
            element: root.screen.zhiYuLvText
            x: parent.width - 150 - width
            y: 40
            color: "#93f279"
            lineHeight: Math.max(1.05, 1.3 / GameManager.textScale)
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: 80
        GameButton {
            objectName: "pinYongButton"
            visible: root.detail
            width: 300
            height: 130
            label: root.screen.pinYongButton.label
            onClicked: root.screen.OnPinYongClick()
            ElementAnchor { element: root.screen.pinYongButton }
        }
        GameButton {
            objectName: "xieJueButton"
            visible: root.detail
            width: 300
            height: 130
            label: root.screen.xieJueButton.label
            onClicked: root.screen.OnXieJueClick()
        }
        GameButton {
            objectName: "xieJueSuoYouButton"
            visible: !root.detail
            width: 300
            height: 130
            label: root.screen.xieJueSuoYouButton.label
            onClicked: root.screen.OnXieJueSuoYouButtonClick()
        }
        GameButton {
            objectName: "tiQianJieShuButton"
            visible: !root.detail
            width: 300
            height: 130
            label: root.screen.tiQianJieShuButton.label
            onClicked: root.screen.OnTiQianJieShuZhaoPinClick()
        }
    }
}
