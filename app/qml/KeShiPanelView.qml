pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// The department screen: the seven departments, each with its emblems, money figures, research level,
// doctors per title and busyness; one of them in detail with its equipment and the research, expansion
// and strategy buttons. A tap on a row opens its detail, a second tap closes it.
StaffFrame {
    id: root

    readonly property KeShiPanel screen: GameManager.operations.keShiPanel
    readonly property bool detail: screen.xiangQingBk.visible

    objectName: "KeShiPanel"
    panel: screen
    title: screen.titleText

    // One department of the list.
    component PreKeShiItemView: BorderImage {
        id: row

        // A list's old rows go at the end of the frame that replaced them; a row whose item has gone draws
        // nothing.
        required property PreKeShiItem item
        // At 特大 the two columns of figures no longer fit side by side: the right one goes under the left.
        readonly property bool stacked: leftValues.x + leftValues.width + 24 + rightValues.width > width - 24

        width: 960
        height: Math.max(330, rightValues.y + rightValues.height + 36, shield.y + shield.height + 26)
        border { left: 32; right: 32; top: 32; bottom: 32 }
        source: "qrc:/images/ui/text_box.svg"
        scale: area.pressed ? 0.98 : 1
        // A department: named by it; pressing it opens or closes its detail.
        Accessible.role: Accessible.ListItem
        Accessible.name: row.item?.keShiNameText.plainText ?? ""
        Accessible.onPressAction: row.item.OnKeShiButtonClick()

        Image {
            id: emblem
            x: 26
            y: 26
            width: 130
            height: 130
            source: row.item?.keShiFlgImage.url ?? ""
            sourceSize.width: 130
            sourceSize.height: 130
        }
        GameText {
            id: keShiName
            element: row.item?.keShiNameText ?? null
            anchors.horizontalCenter: emblem.horizontalCenter
            y: 166
            font.bold: true
        }
        // The level's shield under the name, however tall the text size makes the name.
        Image {
            id: shield
            anchors.horizontalCenter: emblem.horizontalCenter
            y: Math.max(226, keShiName.y + keShiName.height + 4)
            width: 86
            height: 86
            source: row.item?.keShiDengJiImage.url ?? ""
            sourceSize.width: 86
            sourceSize.height: 86
        }

        Rectangle {
            x: 180
            y: 30
            width: 2
            height: parent.height - 60
            color: "#4d7fb8c2"
        }
        // Each value beside its caption, line for line.
        CaptionedValues {
            id: leftValues
            element: row.item?.leftValueText ?? null
            x: 206
            y: 44
            valueX: 146
        }
        CaptionedValues {
            id: rightValues
            element: row.item?.rightValueText ?? null
            x: row.stacked ? leftValues.x : Math.max(640, leftValues.x + leftValues.width + 24)
            // Under the flags in the corner when they stand side by side with the left column.
            y: row.stacked ? leftValues.y + leftValues.height + 10 : Math.max(44, flags.y + flags.height + 4)
            valueX: 170
        }
        // The busyness, the right column's last line, where the beginner's guide points.
        Item {
            x: rightValues.x
            y: rightValues.y + rightValues.height - rightValues.step
            width: 290
            height: rightValues.step
            ElementAnchor { element: row.item?.keShiFanMangDuZhiDao ?? null }
        }

        // The strategy and research flags, in the row's top corner.
        Row {
            id: flags
            anchors.right: parent.right
            anchors.rightMargin: 24
            y: 10
            spacing: 10
            Repeater {
                model: row.item ? [row.item.ceLueFlg, row.item.keYanFlg] : []
                Rectangle {
                    id: flag
                    required property UiGroup modelData
                    required property int index
                    visible: flag.modelData?.visible ?? false
                    width: flagText.implicitWidth + 28
                    height: 46
                    radius: 10
                    color: ["#23806f", "#7a3fa0"][flag.index]
                    border.color: "#f6dc9c"
                    border.width: 2
                    Text {
                        id: flagText
                        anchors.centerIn: parent
                        text: row.item?.flagNames[flag.index] ?? ""
                        color: "#fdf6e6"
                        font.pixelSize: 28 * GameManager.textScale
                        font.bold: true
                    }
                }
            }
        }

        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: row.item.OnKeShiButtonClick()
        }
        ElementAnchor { element: row.item }
    }

    frameWidth: 1060
    frameHeight: 1680
    frameTop: 190

    GameScrollView {
        id: list
        view: root.screen.scrollView
        width: parent.width
        // The detailed row alone, however tall the text size makes it.
        height: root.detail ? Math.max(350, rows.rowHeight + 20) : parent.height
        grownHeight: rows.y + rows.height
        clip: !root.detail
        interactive: !root.detail

        RowColumn {
            id: rows
            emptyRowHeight: 330
            y: 14
            spacing: 20
            Repeater {
                // Qt 6.4's tooling describes no QList<QObject*>; the delegate's required property types each row.
                model: root.screen.keShiGoList // qmllint disable type
                PreKeShiItemView {
                    required property PreKeShiItem modelData
                    required property int index
                    objectName: "PreKeShiItem" + index
                    item: modelData
                }
            }
        }
    }

    // The department in detail: its equipment, or the word that it has none.
    BorderImage {
        id: box
        visible: root.detail
        y: list.height + 20
        width: parent.width
        height: parent.height - y - 150
        border { left: 32; right: 32; top: 32; bottom: 32 }
        source: "qrc:/images/ui/text_box.svg"

        GameText {
            element: root.screen.keShiText
            anchors.centerIn: parent
        }
        GameScrollView {
            id: sheBeiView
            view: root.screen.sheBeiScrollView
            anchors.fill: parent
            anchors.margins: 24

            grownHeight: sheBeiGrid.height

            Grid {
                id: sheBeiGrid
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 3
                columnSpacing: root.screen.sheBeiGridLayoutGroup.spacingX
                rowSpacing: root.screen.sheBeiGridLayoutGroup.spacingY
                Repeater {
                    // Qt 6.4's tooling describes no QList<QObject*>; the delegate's required property types each item.
                    model: root.screen.sheBeiGoList // qmllint disable type
                    PreSheBeiItemView {
                        required property PreSheBeiItem modelData
                        required property int index
                        objectName: "sheBeiGoList" + index
                        item: modelData
                        // Three cards fit the box's width whole.
                        width: Math.min(root.screen.sheBeiGridLayoutGroup.cellWidth,
                                        Math.floor((sheBeiView.width - 2 * sheBeiGrid.columnSpacing) / 3))
                        minimumHeight: root.screen.sheBeiGridLayoutGroup.cellHeight
                        pictureSize: 170
                    }
                }
            }
        }
    }

    Row {
        visible: root.detail
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: 40
        GameButton {
            objectName: "keYanButtonText"
            width: 260
            height: 124
            label: root.screen.keYanButtonText.label
            onClicked: root.screen.OnKeYanButtonClick()
            ElementAnchor { element: root.screen.keYanButtonText }
        }
        GameButton {
            objectName: "kuoJianButton"
            width: 260
            height: 124
            label: root.screen.kuoJianButton.label
            onClicked: root.screen.OnKuoJianClick()
        }
        GameButton {
            objectName: "ceLueButtonText"
            width: 260
            height: 124
            label: root.screen.ceLueButtonText.label
            onClicked: root.screen.OnJieZhenCeLueButtonClick()
        }
    }
}
