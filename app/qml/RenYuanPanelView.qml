pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// The personnel screen: the department tabs beside the doctors of the selected tab; one doctor in detail
// with his patients and cure rates per disease level and the duty, dismissal and training buttons.
StaffFrame {
    id: root

    readonly property RenYuanPanel screen: GameManager.staff.renYuanPanel
    readonly property bool detail: screen.xiangQingBk.visible

    objectName: "RenYuanPanel"
    panel: screen
    title: screen.titleText

    // One doctor of the personnel list: his name (tap to rename), state flags, the values of his two columns
    // and his moods (tap one for what it does).
    component PreRenYuanItemView: BorderImage {
        id: row

        // A list's old rows go at the end of the frame that replaced them; a row whose item has gone draws
        // nothing.
        required property PreRenYuanItem item
        // The height of one line of the two columns, captions and values alike.
        readonly property real lineStep: 42
        // At 特大 the two columns no longer fit side by side: the right one goes under the left.
        readonly property bool stacked: leftValues.x + leftValues.width + 14 + rightValues.width > width - 20

        width: 760
        // Room under the figures for the mood icons (82 at 标准), however many lines they take.
        height: Math.max(390, rightValues.y + rightValues.height + 82)
        border { left: 32; right: 32; top: 32; bottom: 32 }
        source: "qrc:/images/ui/text_box.svg"

        MouseArea {
            objectName: "renYuanBkGo"
            anchors.fill: parent
            onClicked: row.item.OnButtonClick()
            // The row: named by the doctor; pressing it looks at him.
            Accessible.role: Accessible.ListItem
            Accessible.name: row.item?.renYuanNameText.plainText ?? ""
            Accessible.onPressAction: row.item.OnButtonClick()
            ElementAnchor { element: row.item?.renYuanBkGo ?? null }
        }

        Row {
            x: 34
            y: 22
            spacing: 14
            GameText {
                id: name
                element: row.item?.renYuanNameText ?? null
                color: "#f6dc9c"
                MouseArea {
                    objectName: "renYuanNameText"
                    anchors.fill: parent
                    anchors.margins: -12
                    onClicked: row.item.OnRenYuanNameClick()
                    // His name, which renames him when pressed.
                    Accessible.role: Accessible.Button
                    Accessible.name: row.item?.renYuanNameText.plainText ?? ""
                    Accessible.description: GameManager.staff.editRenYuanNamePanel.titleText.plainText
                    Accessible.onPressAction: row.item.OnRenYuanNameClick()
                }
            }
            Image {
                anchors.verticalCenter: name.verticalCenter
                source: "qrc:/images/staff/GaiMing.svg"
                sourceSize.width: 40
                sourceSize.height: 40
                MouseArea {
                    objectName: "renYuanName"
                    anchors.fill: parent
                    anchors.margins: -12
                    onClicked: row.item.OnRenYuanNameClick()
                    // An icon: named after the screen it opens.
                    Accessible.role: Accessible.Button
                    Accessible.name: GameManager.staff.editRenYuanNamePanel.titleText.plainText
                    Accessible.onPressAction: row.item.OnRenYuanNameClick()
                }
            }
        }

        // The state flags, right-aligned on the name line.
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 34
            y: 28
            spacing: 10
            Repeater {
                // A replaced row goes at the end of the frame; until then its item reads as null.
                model: row.item ? [row.item.beiKaoFlgGo, row.item.daiDingFlgGo, row.item.peiYangFlgGo,
                                   row.item.yanJiuFlgGo, row.item.jiaoXueFlgGo] : []
                Rectangle {
                    id: flag
                    required property UiGroup modelData
                    required property int index
                    visible: flag.modelData?.visible ?? false
                    width: flagText.implicitWidth + 24
                    height: 44
                    radius: 10
                    color: ["#2e6fb8", "#8a6a1c", "#1b6458", "#7a3fa0", "#a0522d"][flag.index]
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

        Rectangle {
            x: 34
            y: 84
            width: parent.width - 68
            height: 2
            color: "#4d7fb8c2"
        }
        CaptionedValues {
            id: leftValues
            element: row.item?.leftValueText ?? null
            x: 40
            y: 98
            valueX: 156
            lineStep: row.lineStep
        }
        CaptionedValues {
            id: rightValues
            element: row.item?.rightValueText ?? null
            x: row.stacked ? leftValues.x : Math.max(420, leftValues.x + leftValues.width + 14)
            y: row.stacked ? leftValues.y + leftValues.height + 8 : 98
            valueX: 156
            lineStep: row.lineStep
        }

        Row {
            x: 34
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            spacing: 12
            Repeater {
                // Qt 6.4's tooling describes no QList<QObject*>; the delegate's required property types each icon.
                model: row.item?.rightFlgList ?? [] // qmllint disable type
                Image {
                    id: qingXu
                    required property UiImage modelData
                    required property int index
                    objectName: "rightFlgList" + index
                    visible: qingXu.modelData?.visible ?? false
                    width: 56
                    height: 56
                    source: qingXu.modelData?.url ?? ""
                    sourceSize.width: 56
                    sourceSize.height: 56
                    MouseArea {
                        anchors.fill: parent
                        onClicked: row.item.OnQingXuClick(qingXu.index + 1)
                        // An icon: named after the mood it explains.
                        Accessible.role: Accessible.Button
                        Accessible.name: row.item?.qingXuNames[qingXu.index] ?? ""
                        Accessible.onPressAction: row.item.OnQingXuClick(qingXu.index + 1)
                    }
                }
            }
        }
    }

    frameWidth: 1060
    frameHeight: 1680
    frameTop: 190

    KeShiYeQianView {
        id: tabs
        manager: root.screen.keShiYeQianManager
        x: -20
        y: 0
    }

    GameScrollView {
        id: list
        view: root.screen.scrollView
        x: tabs.width
        width: 760
        height: root.detail ? rows.rowHeight : parent.height
        grownHeight: rows.height

        RowColumn {
            id: rows
            emptyRowHeight: 390
            spacing: 20
            Repeater {
                // Qt 6.4's tooling describes no QList<QObject*>; the delegate's required property types each row.
                model: root.screen.renYuanGoList // qmllint disable type
                PreRenYuanItemView {
                    required property PreRenYuanItem modelData
                    required property int index
                    objectName: "PreRenYuanItem" + index
                    item: modelData
                }
            }
        }
    }

    GameText {
        element: root.screen.yanJiuYuanTiShiText
        anchors.horizontalCenter: list.horizontalCenter
        y: 300
        lineHeight: 1.3
    }

    // The doctor in detail, between his row and the buttons; at a large text size its lines scroll.
    BorderImage {
        visible: root.detail
        x: list.x
        y: list.height + 20
        width: 760
        height: Math.min(Math.max(800, levels.y + levels.height + 30), parent.height - y - buttons.height - 20)
        border { left: 32; right: 32; top: 32; bottom: 32 }
        source: "qrc:/images/ui/text_box.svg"

        Flickable {
            anchors.fill: parent
            anchors.topMargin: 8
            anchors.bottomMargin: 8
            contentWidth: width
            contentHeight: levels.y + levels.height + 22
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height

            GameText {
                element: root.screen.bingRenBiaoTiText
                x: 330 - width / 2
                y: 22
            }
            GameText {
                element: root.screen.zhiYuLvBiaoTiText
                x: 580 - width / 2
                y: 22
            }
            GameText {
                id: levels
                element: root.screen.jiBingDengJiText
                x: 50
                y: 82
                // The lines keep their standard spacing as the type grows, so that the ten fit the box.
                lineHeight: Math.max(1.05, 1.35 / GameManager.textScale)
            }
            GameText {
                element: root.screen.bingRenShuLiangText
                x: 330 - width / 2
                y: 82
                lineHeight: Math.max(1.05, 1.35 / GameManager.textScale)
            }
            GameText {
                element: root.screen.zhiYuLvText
                x: 580 - width / 2
                y: 82
                color: "#93f279"
                lineHeight: Math.max(1.05, 1.35 / GameManager.textScale)
            }
        }
    }

    Row {
        id: buttons
        visible: root.detail
        x: list.x + (list.width - width) / 2
        anchors.bottom: parent.bottom
        spacing: 30
        GameButton {
            objectName: "jieZhenButtonText"
            width: 230
            height: 124
            label: root.screen.jieZhenButtonText.label
            onClicked: root.screen.OnJieZhenButtonClick()
        }
        GameButton {
            objectName: "jieGuButton"
            width: 230
            height: 124
            label: root.screen.jieGuButton.label
            onClicked: root.screen.OnJieGuButtonClick()
        }
        GameButton {
            objectName: "peiYangButton"
            width: 230
            height: 124
            label: root.screen.peiYangButton.label
            onClicked: root.screen.OnPeiYangButtonClick()
        }
    }
}
