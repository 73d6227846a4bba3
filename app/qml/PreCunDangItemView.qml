pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// One save slot: the hospital it holds, the invitation to found one, or the damaged look.
Item {
    id: slot

    required property PreCunDangItem item

    width: 940
    // Taller when its words grow with the text size.
    height: Math.max(250, info.height + 40, damage.height + 40)

    // A slot: named by the look it shows, the hospital's name, the invitation or the damage.
    Accessible.role: Accessible.Button
    Accessible.name: slot.item.youCunDangGo.visible ? slot.item.yiYuanNameText.plainText
                   : slot.item.wuCunDangGo.visible ? slot.item.wuCunDangText.plainText
                   : slot.item.sunHuaiText.plainText
    Accessible.onPressAction: slot.item.OnCunDangClick()

    Item {
        id: face
        anchors.fill: parent
        scale: area.pressed ? 0.97 : 1
        Behavior on scale { NumberAnimation { duration: 70 } }

        BorderImage {
            anchors.fill: parent
            border { left: 48; right: 48; top: 48; bottom: 48 }
            source: slot.item.sunHuaiCunDangGo.visible ? "qrc:/images/cundang/slot_damaged.svg"
                  : slot.item.wuCunDangGo.visible ? "qrc:/images/cundang/slot_empty.svg"
                  : "qrc:/images/cundang/slot_frame.svg"
        }

        // The hospital the slot holds.
        Item {
            anchors.fill: parent
            visible: slot.item.youCunDangGo.visible

            Image {
                id: emblem
                x: 40
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/images/cundang/hospital.svg"
                sourceSize.width: 170
                sourceSize.height: 170
            }
            Column {
                id: info
                anchors.left: emblem.right
                anchors.leftMargin: 36
                anchors.right: parent.right
                anchors.rightMargin: 36
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10

                GameText {
                    element: slot.item.yiYuanNameText
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    // A long name at a large text size takes a second line; the card grows with it.
                    wrapMode: Text.Wrap
                }
                Row {
                    spacing: 18
                    GameText {
                        element: slot.item.yiYuanDengJiText
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Image {
                        visible: slot.item.jiXianFlgGo.visible
                        source: slot.item.jiXianFlgGo.url
                        sourceSize.width: 125
                        sourceSize.height: 60
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Image {
                        visible: slot.item.poChanFlgGo.visible
                        source: slot.item.poChanFlgGo.url
                        sourceSize.width: 125
                        sourceSize.height: 60
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                GameText {
                    element: slot.item.jingYingShiChangText
                }
            }
        }

        // An empty slot invites a new hospital; beside the restore button when it keeps a backup.
        Row {
            anchors.verticalCenter: parent.verticalCenter
            x: restore.visible ? 56 : (parent.width - width) / 2
            spacing: 28
            visible: slot.item.wuCunDangGo.visible
            Image {
                source: "qrc:/images/cundang/add.svg"
                sourceSize.width: 110
                sourceSize.height: 110
                anchors.verticalCenter: parent.verticalCenter
            }
            GameText {
                element: slot.item.wuCunDangText
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        // A slot that cannot be read: only deletion is offered.
        Item {
            anchors.fill: parent
            visible: slot.item.sunHuaiCunDangGo.visible
            clip: true

            Image {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                source: "qrc:/images/cundang/crack.svg"
                sourceSize.width: 300
                sourceSize.height: 200
            }
            Image {
                id: warning
                x: 56
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/images/cundang/warning.svg"
                sourceSize.width: 130
                sourceSize.height: 130
            }
            GameText {
                id: damage
                element: slot.item.sunHuaiText
                anchors.left: warning.right
                anchors.leftMargin: 32
                anchors.right: parent.right
                // Room for the restore button beside the text when there is a backup.
                anchors.rightMargin: restore.visible ? restore.width + 60 : 40
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.Wrap
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: slot.item.OnCunDangClick()
    }

    // A damaged slot with a backup that reads cleanly can be restored, and so can an empty one whose
    // hospital only its backup still holds; above the slot's own press.
    GameButton {
        id: restore
        objectName: "huiFuBeiFenButton"
        visible: !slot.item.youCunDangGo.visible && slot.item.huiFuBeiFenButton.visible
        width: 250
        height: 110
        anchors.right: parent.right
        anchors.rightMargin: 36
        anchors.verticalCenter: parent.verticalCenter
        fontSize: 40
        label: slot.item.huiFuBeiFenButton.label
        onClicked: slot.item.OnHuiFuBeiFenClick()
    }
}
