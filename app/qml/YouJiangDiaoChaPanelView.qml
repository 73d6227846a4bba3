pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// The prize survey: the reward's heading, the question, the three ways with a detail each, and 提交.
StaffFrame {
    id: root

    readonly property YouJiangDiaoChaPanel screen: GameManager.services.youJiangDiaoChaPanel

    objectName: "YouJiangDiaoChaPanel"
    panel: screen
    title: screen.titleText
    // Taller when the options grow with the text size: room for them, the button and the frame's title and
    // edges (about 220).
    frameHeight: Math.max(1420, options.y + options.height + 30 + 124 + 20 + 220)
    frameTop: 260

    GameText {
        id: heading
        element: root.screen.wenJuanTitleText
        anchors.horizontalCenter: parent.horizontalCenter
        width: element.width
        color: "#fdf6e6"
    }

    GameText {
        id: question
        element: root.screen.wenTiText
        x: 20
        anchors.top: heading.bottom
        anchors.topMargin: 50
        width: element.width
        color: "#f6dc9c"
    }

    Column {
        id: options
        anchors.top: question.bottom
        anchors.topMargin: 30
        width: parent.width
        spacing: 30

        Repeater {
            // Qt 6.4's tooling describes no QList<QObject*>; the delegate's required property types each option.
            model: root.screen.xuanXiangItemList // qmllint disable type
            Item {
                id: option
                required property PreWenJuanXuanXiangItem modelData
                required property int index
                objectName: "PreWenJuanXuanXiangItem" + index
                width: parent.width
                height: field.y + field.height + 20

                MouseArea {
                    id: select
                    objectName: "selectButton"
                    width: parent.width
                    height: Math.max(96, label.height + 20)
                    onClicked: option.modelData.OnSelectButtonClick()
                    // One answer of the question: chosen while its mark is filled.
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: option.modelData.xuanXiangText.plainText
                    Accessible.checkable: true
                    Accessible.checked: option.modelData.selectFlgGo.visible
                    Accessible.onPressAction: option.modelData.OnSelectButtonClick()

                    Rectangle {
                        id: mark
                        x: 20
                        anchors.verticalCenter: parent.verticalCenter
                        width: 56
                        height: 56
                        radius: 28
                        color: "transparent"
                        border.color: "#ca8f43"
                        border.width: 4
                        Rectangle {
                            anchors.centerIn: parent
                            width: 30
                            height: 30
                            radius: 15
                            color: "#f6dc9c"
                            visible: option.modelData.selectFlgGo.visible
                        }
                    }
                    GameText {
                        id: label
                        element: option.modelData.xuanXiangText
                        anchors.left: mark.right
                        anchors.leftMargin: 24
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - x - 10
                        wrapMode: Text.Wrap
                        color: "#fdf6e6"
                    }
                }

                BorderImage {
                    id: field
                    x: 100
                    y: select.height + 14
                    width: parent.width - 120
                    height: 120
                    border { left: 32; right: 32; top: 32; bottom: 32 }
                    source: "qrc:/images/ui/text_box.svg"

                    TextInput {
                        id: input
                        objectName: "inputField"
                        anchors.fill: parent
                        anchors.leftMargin: 36
                        anchors.rightMargin: 36
                        verticalAlignment: TextInput.AlignVCenter
                        font.pixelSize: 40 * GameManager.textScale
                        color: "#fdf6e6"
                        selectionColor: "#23806f"
                        // A text field, named by the hint it shows while empty.
                        Accessible.role: Accessible.EditableText
                        Accessible.name: option.modelData.placeholder.plainText
                        clip: true
                        maximumLength: option.modelData.maxInputLength
                        text: option.modelData.inputField.text
                        onTextEdited: option.modelData.inputField.text = text
                    }
                    GameText {
                        element: option.modelData.placeholder
                        anchors.left: parent.left
                        anchors.leftMargin: 36
                        anchors.verticalCenter: parent.verticalCenter
                        visible: input.text.length === 0
                    }
                }
            }
        }
    }

    GameButton {
        objectName: "tiJiaoButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(parent.height - height - 20, options.y + options.height + 30)
        width: 300
        height: 124
        label: root.screen.tiJiaoButton.label
        onClicked: root.screen.OnTiJiaoButtonClick()
    }
}
