pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// The technology research centre: the department tabs beside the count of its researchers, the
// researchers and, last, the slot that appoints the next one; one researcher in detail with his ten
// research discounts and ten income bonuses and the button that dismisses him. Its close button returns
// to the function menu.
StaffFrame {
    id: root

    readonly property JiShuYanJiuPanel screen: GameManager.operations.jiShuYanJiuPanel
    readonly property bool detail: screen.xiangQingGo.visible

    objectName: "JiShuYanJiuPanel"
    panel: screen
    title: screen.titleText
    frameWidth: 1060
    frameHeight: 1680
    frameTop: 190

    // One researcher: name and age, then his two columns of values with their captions.
    component PreYanJiuYuanItemView: BorderImage {
        id: row

        // A list's old rows go at the end of the frame that replaced them; a row whose item has gone draws
        // nothing.
        required property PreYanJiuYuanItem item

        width: 770
        // The grid's cell, or taller when its words grow with the text size.
        height: Math.max(root.screen.gridLayoutGroup.cellHeight, leftValues.y + leftValues.height + 20)
        border { left: 32; right: 32; top: 32; bottom: 32 }
        source: "qrc:/images/ui/text_box.svg"
        scale: area.pressed ? 0.98 : 1
        // A researcher: named by him; pressing him looks at him.
        Accessible.role: Accessible.ListItem
        Accessible.name: row.item?.renYuanNameText.plainText ?? ""
        Accessible.onPressAction: row.item.OnYiShengClick()

        GameText {
            id: nameText
            element: row.item?.renYuanNameText ?? null
            x: 34
            y: 22
        }
        Rectangle {
            id: rule
            x: 34
            y: Math.max(84, nameText.y + nameText.height)
            width: parent.width - 68
            height: 2
            color: "#4d7fb8c2"
        }
        CaptionedValues {
            id: leftValues
            element: row.item?.leftValueText ?? null
            x: 40
            y: rule.y + 16
            valueX: 140
            lineStep: 44
        }
        CaptionedValues {
            element: row.item?.rightValueText ?? null
            x: Math.max(420, leftValues.x + leftValues.width + 20)
            y: rule.y + 16
            valueX: 140
            lineStep: 44
        }
        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: row.item.OnYiShengClick()
        }
    }

    KeShiYeQianView {
        id: tabs
        manager: root.screen.keShiYeQianManager
        x: -20
        y: 0
    }

    GameText {
        id: count
        element: root.screen.yanJiuYuanShuLiangText
        x: list.x + (list.width - width) / 2
        y: 0
    }

    GameScrollView {
        id: list
        view: root.screen.scrollView
        x: tabs.width
        y: count.height + 20
        width: parent.width - x + 20
        height: root.detail ? rows.rowHeight : parent.height - y
        interactive: !root.detail
        grownHeight: rows.height

        RowColumn {
            id: rows
            emptyRowHeight: root.screen.gridLayoutGroup.cellHeight
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: root.screen.gridLayoutGroup.spacingY
            Repeater {
                // Qt 6.4's tooling describes no QList<QObject*>; the delegate's required property types each row.
                model: root.screen.yanJiuYuanItemGoList // qmllint disable type
                PreYanJiuYuanItemView {
                    required property PreYanJiuYuanItem modelData
                    required property int index
                    objectName: "PreYanJiuYuanItem" + index
                    item: modelData
                }
            }
            // The appointment slot, always the last entry; one that may not be pressed only sounds.
            BorderImage {
                visible: root.screen.renMingYanJiuYuanText.visible
                width: 770
                height: root.screen.gridLayoutGroup.cellHeight
                border { left: 32; right: 32; top: 32; bottom: 32 }
                source: "qrc:/images/ui/text_box.svg"
                opacity: root.screen.isKeRenMing ? 1 : 0.8
                scale: slotArea.pressed ? 0.98 : 1
                GameText {
                    element: root.screen.renMingYanJiuYuanText
                    anchors.centerIn: parent
                }
                MouseArea {
                    id: slotArea
                    objectName: "renMingYanJiuYuanText"
                    anchors.fill: parent
                    onClicked: root.screen.DoRenMingClick()
                    Accessible.role: Accessible.Button
                    Accessible.name: root.screen.renMingYanJiuYuanText.plainText
                    Accessible.onPressAction: root.screen.DoRenMingClick()
                }
            }
        }
    }

    // The researcher in detail: what he takes off each research level's cost and adds to each disease
    // level's income.
    BorderImage {
        id: box
        visible: root.detail
        x: list.x + (list.width - width) / 2
        y: list.y + list.height + 20
        width: 770
        height: Math.max(600, discounts.y + discounts.height + 30)
        border { left: 32; right: 32; top: 32; bottom: 32 }
        source: "qrc:/images/ui/text_box.svg"

        GameText {
            id: discountTitle
            element: root.screen.keYanZheKouBiaoTiText
            x: 200 - width / 2
            y: 30
        }
        GameText {
            element: root.screen.zhiYuShouYiBiaoTiText
            x: 570 - width / 2
            y: 30
        }
        CaptionedValues {
            id: discounts
            element: root.screen.keYanZheKouValueText
            x: 110
            y: Math.max(90, discountTitle.y + discountTitle.height + 8)
            valueX: 100
            lineStep: 48
        }
        CaptionedValues {
            element: root.screen.zhiYuShouYiValueText
            x: 480
            y: discounts.y
            valueX: 100
            lineStep: 48
        }
    }

    GameButton {
        visible: root.detail
        objectName: "jieChuButton"
        x: box.x + (box.width - width) / 2
        y: box.y + box.height + 30
        width: 260
        height: 124
        label: root.screen.jieChuButton.label
        onClicked: root.screen.OnJieChuClick()
    }
}
