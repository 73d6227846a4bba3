pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// The developer showcase: the element types, buttons that open each layout of the decision dialog,
// and the notices, over the same layers as the game window.
Item {
    id: window

    required property Gallery gallery

    Rectangle {
        anchors.fill: parent
        color: "#0b1220"
    }

    ReferenceCanvas {
        id: canvas

        Image {
            anchors.fill: parent
            source: "qrc:/images/ui/background.svg"
            sourceSize.width: 1080
            sourceSize.height: 1920
            fillMode: Image.PreserveAspectCrop
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 300
            spacing: 36

            GameText {
                anchors.horizontalCenter: parent.horizontalCenter
                element: window.gallery.titleText
            }

            BorderImage {
                width: 1000
                height: elements.height + 100
                border { left: 64; right: 64; top: 64; bottom: 64 }
                source: "qrc:/images/ui/dialog_frame.svg"

                Column {
                    id: elements
                    x: 50
                    y: 50
                    width: 900
                    spacing: 30

                    GameText {
                        element: window.gallery.sampleText
                        width: element.width
                    }

                    Row {
                        spacing: 30
                        Image {
                            width: 130
                            height: 130
                            sourceSize.width: 130
                            sourceSize.height: 130
                            source: window.gallery.sampleImage.url
                            visible: window.gallery.sampleImage.visible
                        }
                        GameButton {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 230
                            height: 100
                            objectName: "sampleButton"
                            label: window.gallery.sampleButton.label
                            enabled: window.gallery.sampleButton.enabled
                            onClicked: window.gallery.OnSampleButtonClick()
                        }
                        GameButton {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 230
                            height: 100
                            objectName: "disabledButton"
                            label: window.gallery.disabledButton.label
                            enabled: window.gallery.disabledButton.enabled
                        }
                        BorderImage {
                            id: group
                            anchors.verticalCenter: parent.verticalCenter
                            width: 130
                            height: 130
                            border { left: 32; right: 32; top: 32; bottom: 32 }
                            source: "qrc:/images/ui/text_box.svg"
                            visible: window.gallery.sampleGroup.visible
                            Image {
                                anchors.centerIn: parent
                                sourceSize.width: 90
                                sourceSize.height: 90
                                source: window.gallery.sampleImage.url
                            }
                        }
                    }

                    BorderImage {
                        width: 900
                        height: 96
                        border { left: 32; right: 32; top: 32; bottom: 32 }
                        source: "qrc:/images/ui/text_box.svg"
                        TextInput {
                            objectName: "sampleInput"
                            anchors.fill: parent
                            anchors.leftMargin: 32
                            anchors.rightMargin: 32
                            verticalAlignment: TextInput.AlignVCenter
                            font.pixelSize: 40
                            color: "#fdf6e6"
                            selectionColor: "#23806f"
                            // The sample field is named by its own sample words.
                            Accessible.role: Accessible.EditableText
                            Accessible.name: window.gallery.sampleInput.text
                            clip: true
                            text: window.gallery.sampleInput.text
                            onTextEdited: window.gallery.sampleInput.text = text
                        }
                    }

                    Row {
                        spacing: 30
                        BorderImage {
                            width: window.gallery.sampleScroll.width
                            height: window.gallery.sampleScroll.height
                            border { left: 32; right: 32; top: 32; bottom: 32 }
                            source: "qrc:/images/ui/text_box.svg"
                            GameScrollView {
                                view: window.gallery.sampleScroll
                                anchors.fill: parent
                                anchors.margins: 16
                                GameText {
                                    element: window.gallery.scrollText
                                    x: 4
                                    width: element.width
                                }
                            }
                        }
                        Grid {
                            readonly property UiGrid grid: window.gallery.sampleGrid
                            columns: 3
                            columnSpacing: grid.spacingX
                            rowSpacing: grid.spacingX
                            anchors.verticalCenter: parent.verticalCenter
                            Repeater {
                                // Qt 6.4's tooling describes no QList<QObject*>; the delegate's required property types each cell.
                                model: window.gallery.gridCells // qmllint disable type
                                Image {
                                    required property UiImage modelData
                                    width: 96
                                    height: 96
                                    sourceSize.width: 96
                                    sourceSize.height: 96
                                    source: modelData.url
                                }
                            }
                        }
                    }

                    CaptionedValues {
                        element: window.gallery.sampleCaptionedText
                        valueX: 170
                    }
                }
            }

            Grid {
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 3
                columnSpacing: 40
                rowSpacing: 30
                Repeater {
                    model: window.gallery.sampleNames
                    GameButton {
                        required property string modelData
                        required property int index
                        objectName: "sampleNames" + index
                        width: 280
                        height: 100
                        fontSize: 40
                        label: modelData
                        onClicked: window.gallery.ShowDialog(index)
                    }
                }
            }

            GameText {
                anchors.horizontalCenter: parent.horizontalCenter
                element: window.gallery.answerText
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24
                Repeater {
                    model: window.gallery.noticeNames
                    GameButton {
                        required property string modelData
                        required property int index
                        objectName: "noticeNames" + index
                        width: 220
                        height: 96
                        fontSize: 38
                        label: modelData
                        onClicked: window.gallery.ShowNotice(index)
                    }
                }
            }
        }

        PromptPanelView {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 190
        }
        ScreenLayers {}
    }
}
