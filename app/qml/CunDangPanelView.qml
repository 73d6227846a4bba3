pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// The save slot screen: the four slots, and in their place the name input, a slot's details or the
// settings. Every text and every answer comes from the screen's view-model.
Item {
    id: root

    readonly property CunDangPanel panel: GameManager.screens.cunDangPanel

    objectName: "CunDangPanel"
    anchors.fill: parent
    visible: panel.visible

    Image {
        anchors.fill: parent
        source: "qrc:/images/cundang/background.svg"
        sourceSize.width: 1080
        sourceSize.height: 1920
        fillMode: Image.PreserveAspectCrop
        // Nothing of the screens below can be pressed through the slot screen.
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
        }
    }

    GameText {
        id: title
        element: root.panel.biaoTiText
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120
        color: "#f6dc9c"
        font.letterSpacing: 16
        styleColor: "#8a5a22"
    }
    Image {
        id: titleDeco
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: title.bottom
        anchors.topMargin: 14
        source: "qrc:/images/cundang/title_deco.svg"
        sourceSize.width: 640
        sourceSize.height: 40
    }

    // The slots and the screen's two buttons.
    Column {
        id: grid
        visible: root.panel.cunDangGrid.visible
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: titleDeco.bottom
        // The slots grow with the text size; the gaps give way so that the two buttons stay on screen.
        anchors.topMargin: 70 - 160 * (GameManager.textScale - 1)
        spacing: 36 - 66 * (GameManager.textScale - 1)

        Repeater {
            // Qt 6.4's tooling describes no QList<QObject*>; the delegate's required property types each slot.
            model: root.panel.cunDangItemList // qmllint disable type
            PreCunDangItemView {
                required property PreCunDangItem modelData
                required property int index
                objectName: "PreCunDangItem" + index
                item: modelData
            }
        }

        Item { width: 1; height: 20 }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 120
            GameButton {
                width: 300
                height: 124
                objectName: "setButton"
                label: root.panel.setButton.label
                onClicked: root.panel.OnSetClick()
            }
            GameButton {
                width: 300
                height: 124
                objectName: "tuiChuYouXiButton"
                label: root.panel.tuiChuYouXiButton.label
                onClicked: root.panel.OnTuiChuYouXiClick()
            }
        }
    }

    // Naming a new hospital.
    BorderImage {
        visible: root.panel.yiYuanNameShuRuPanel.visible
        width: 920
        height: 680
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -120
        border { left: 64; right: 64; top: 64; bottom: 64 }
        source: "qrc:/images/ui/dialog_frame.svg"

        GameText {
            element: root.panel.shuRuTiShiText
            anchors.horizontalCenter: parent.horizontalCenter
            y: 90
            color: "#f6dc9c"
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 230
            spacing: 24

            BorderImage {
                width: 560
                height: 120
                border { left: 32; right: 32; top: 32; bottom: 32 }
                source: "qrc:/images/ui/text_box.svg"

                TextInput {
                    id: nameInput
                    objectName: "yiYuanNameInputField"
                    anchors.fill: parent
                    anchors.leftMargin: 36
                    anchors.rightMargin: 36
                    verticalAlignment: TextInput.AlignVCenter
                    horizontalAlignment: TextInput.AlignHCenter
                    font.pixelSize: 52 * GameManager.textScale
                    color: "#fdf6e6"
                    selectionColor: "#23806f"
                    // A text field, named by the prompt above it.
                    Accessible.role: Accessible.EditableText
                    Accessible.name: root.panel.shuRuTiShiText.plainText
                    clip: true
                    text: root.panel.yiYuanNameInputField.text
                    onTextEdited: root.panel.yiYuanNameInputField.text = text
                    onAccepted: root.panel.OnQueDingShuRuYiYuanNameClick()
                }
                // A quiet caret mark while nothing is typed.
                Rectangle {
                    visible: nameInput.text.length === 0 && !nameInput.activeFocus
                    anchors.centerIn: parent
                    width: 4
                    height: 56
                    color: "#7fb8c2"
                    opacity: 0.6
                }
            }
            GameText {
                element: root.panel.yiYuanHouZhuiText
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        GameText {
            element: root.panel.shuRuXianZhiText
            anchors.horizontalCenter: parent.horizontalCenter
            y: 370
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 80
            spacing: 120
            GameButton {
                width: 260
                height: 124
                objectName: "quXiaoButton"
                label: root.panel.quXiaoButton.label
                onClicked: root.panel.OnQuXiaoShuRuYiYuanNameClick()
            }
            GameButton {
                width: 260
                height: 124
                objectName: "queDingButton"
                label: root.panel.queDingButton.label
                onClicked: root.panel.OnQueDingShuRuYiYuanNameClick()
            }
        }
    }

    // A slot's details: its timeline of grades reached, entering and deleting.
    BorderImage {
        id: details
        visible: root.panel.xiangQingPanel.visible
        width: 980
        height: timeline.y + timeline.height + 60 + 124 + 76
        anchors.horizontalCenter: parent.horizontalCenter
        // Centred a little low, but never over the title's ornament when the text size makes it tall.
        y: Math.max(titleDeco.y + titleDeco.height + 30, (parent.height - height) / 2 + 90)
        border { left: 64; right: 64; top: 64; bottom: 64 }
        source: "qrc:/images/ui/dialog_frame.svg"

        Row {
            id: detailsTitle
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            spacing: 20
            GameText {
                element: root.panel.xiangQingYiYuanName
                anchors.verticalCenter: parent.verticalCenter
                // A long name at a large text size wraps inside the frame.
                width: Math.min(implicitWidth, details.width - 160 - (flag.visible ? flag.width + 20 : 0))
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            Image {
                id: flag
                visible: root.panel.xiangQingJiXianFlgGo.visible
                source: root.panel.xiangQingJiXianFlgGo.url
                sourceSize.width: 125
                sourceSize.height: 60
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        GameText {
            id: miaoShu
            element: root.panel.jiXianMoShiMiaoShuText
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: detailsTitle.bottom
            anchors.topMargin: 18
            width: element.width
        }

        BorderImage {
            id: timeline
            // Both grow with the text size.
            readonly property int rowHeight: Math.round(76 * GameManager.textScale)
            // A fixed line height puts the glyphs at the top of each row; this centres them on the stripes.
            readonly property int textDrop: Math.round(13 * GameManager.textScale)
            width: 860
            height: rowHeight * 10 + 60
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: miaoShu.visible ? miaoShu.bottom : detailsTitle.bottom
            anchors.topMargin: 36
            border { left: 32; right: 32; top: 32; bottom: 32 }
            source: "qrc:/images/ui/text_box.svg"

            Column {
                x: 30
                y: 30
                Repeater {
                    model: 10
                    Rectangle {
                        required property int index
                        width: 800
                        height: timeline.rowHeight
                        radius: 10
                        color: index % 2 === 0 ? "#1affffff" : "transparent"
                    }
                }
            }
            GameText {
                element: root.panel.yiYuanDengJiListText
                x: 70
                y: 30 + timeline.textDrop
                lineHeight: timeline.rowHeight
                lineHeightMode: Text.FixedHeight
            }
            GameText {
                element: root.panel.yiYuanShiJianXianText
                anchors.right: parent.right
                anchors.rightMargin: 70
                y: 30 + timeline.textDrop
                lineHeight: timeline.rowHeight
                lineHeightMode: Text.FixedHeight
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 76
            spacing: 40
            GameButton {
                width: 240
                height: 124
                objectName: "backButton"
                label: root.panel.backButton.label
                onClicked: root.panel.OnBackButtonClick()
            }
            GameButton {
                width: 270
                height: 124
                objectName: "shanChuCunDangButton"
                danger: root.panel.shanChuCunDangButton.destructive
                label: root.panel.shanChuCunDangButton.label
                onClicked: root.panel.OnShanChuCunDangClick()
            }
            GameButton {
                width: 270
                height: 124
                objectName: "jinRuCunDangButton"
                label: root.panel.jinRuCunDangButton.label
                onClicked: root.panel.OnJinRuCunDangClick()
            }
        }
    }

    // Sound, music and the text size.
    BorderImage {
        visible: root.panel.setPanel.visible
        width: 820
        height: setColumn.y + setColumn.height + 60 + 124 + 76
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -60
        border { left: 64; right: 64; top: 64; bottom: 64 }
        source: "qrc:/images/ui/dialog_frame.svg"

        GameText {
            id: setTitle
            element: root.panel.setBiaoTiText
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            color: "#f6dc9c"
        }

        Column {
            id: setColumn
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: setTitle.bottom
            anchors.topMargin: 60
            spacing: 40

            Repeater {
                model: [
                    { text: root.panel.soundButtonText, name: "soundButtonText", icon: root.panel.soundButtonImage, sound: true },
                    { text: root.panel.musicButtonText, name: "musicButtonText", icon: root.panel.musicButtonImage, sound: false }
                ]
                GameButton {
                    required property var modelData
                    objectName: modelData.name
                    width: 600
                    height: 140
                    label: modelData.text.text
                    onClicked: modelData.sound ? root.panel.OnSoundButtonClick() : root.panel.OnMusicButtonClick()
                    Image {
                        x: 70
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.verticalCenterOffset: -4
                        source: parent.modelData.icon.url
                        sourceSize.width: 76
                        sourceSize.height: 76
                    }
                }
            }

            // The text size: one option each, the chosen one lit; every screen takes it at once.
            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 20
                GameText {
                    element: root.panel.wenZiDaXiaoText
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                Row {
                    spacing: 30
                    Repeater {
                        // Qt 6.4's tooling describes no QList<QObject*>; the delegate's required property types each option.
                        model: root.panel.wenZiDaXiaoButtonList // qmllint disable type
                        GameButton {
                            required property UiButton modelData
                            required property int index
                            objectName: "wenZiDaXiaoButtonList" + index
                            width: 180
                            height: 124
                            checkable: true
                            checked: modelData.checked
                            label: modelData.label
                            onClicked: root.panel.OnWenZiDaXiaoClick(index)
                        }
                    }
                }
            }
        }

        GameButton {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 76
            width: 260
            height: 124
            objectName: "setBackButton"
            label: root.panel.setBackButton.label
            onClicked: root.panel.OnSetBackClick()
        }
    }

    TuiJianGameView {
        game: root.panel.tuiJianGame
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1730
    }
}
