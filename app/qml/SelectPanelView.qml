pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// The decision dialog. Every size and position comes from the dialog's view-model, which places the
// centres relative to the frame's centre with y pointing up.
Item {
    id: root

    readonly property SelectPanel panel: GameManager.selectPanel

    objectName: "SelectPanel"
    anchors.fill: parent
    visible: panel.isOpen

    ModalShade { id: shade }

    BorderImage {
        id: frame
        readonly property UiGroup rect: root.panel.bk1RectTransfrom
        objectName: "bk1RectTransfrom"
        width: rect.width
        height: rect.height
        x: (root.width - width) / 2 + rect.x
        // Where the game centres it, but never over the main screen's top bar, which a tall dialog at a
        // large text size would reach.
        y: Math.max((root.height - height) / 2 - rect.y,
                    GameManager.screens.mainPanel.isActive ? shade.topBarBottom + 10 : 0)
        border { left: 64; right: 64; top: 64; bottom: 64 }
        source: "qrc:/images/ui/dialog_frame.svg"
        // A short entry: the question grows into place; its buttons take taps only once it has been
        // shown a moment (SelectPanel.tapsArmed), so a question opening under a finger is not answered blind.
        // It does not fade in as well: with the software renderer a frame of the fade took some 15 ms to
        // draw, one of the growth alone 3 ms.
        scale: 0.92 + 0.08 * root.panel.entryProgress
        // The frame, for the beginner's guide, which leaves a question it asks the player to read undimmed.
        ElementAnchor { element: root.panel.panelGo }

        BorderImage {
            id: textBox
            readonly property UiGroup rect: root.panel.bk2RectTransfrom
            width: rect.width
            height: rect.height
            x: (frame.width - width) / 2 + rect.x
            y: (frame.height - height) / 2 - rect.y
            border { left: 32; right: 32; top: 32; bottom: 32 }
            source: "qrc:/images/ui/text_box.svg"

            GameScrollView {
                id: viewport
                view: root.panel.scrollRectTransform
                width: view.width
                height: view.height
                anchors.centerIn: parent

                GameText {
                    objectName: "panelText"
                    element: root.panel.panelText
                    x: (viewport.width - width) / 2
                    width: element.width
                    height: Math.max(viewport.view.contentHeight, viewport.height)
                }
            }

            // Shows how far a long text is scrolled.
            Rectangle {
                visible: viewport.contentHeight > viewport.height
                x: viewport.x + viewport.width - 14
                y: viewport.y + viewport.visibleArea.yPosition * viewport.height
                width: 6
                radius: 3
                height: viewport.visibleArea.heightRatio * viewport.height
                color: "#ca8f43"
                opacity: 0.8
            }
        }

        Row {
            id: row
            readonly property UiGrid grid: root.panel.buttonGrid1
            visible: grid.visible
            spacing: grid.spacingX
            x: (frame.width - width) / 2 + grid.x
            y: frame.height / 2 - grid.y
            Repeater {
                // Qt 6.4's tooling describes no QList<QObject*>; the delegate's required property types each button.
                model: root.panel.buttonTextList1 // qmllint disable type
                GameButton {
                    id: rowButton
                    required property UiButton modelData
                    required property int index
                    // The buttons of the layout shown are the dialog's buttonTextList.
                    objectName: "buttonTextList" + index
                    width: row.grid.cellWidth
                    height: row.grid.cellHeight
                    faceInset: 12
                    label: modelData.label
                    visible: modelData.visible
                    enabled: modelData.enabled
                    danger: modelData.destructive
                    onClicked: if (root.panel.tapsArmed) root.panel.OnButtonClick(index)
                    ElementAnchor { element: rowButton.modelData }
                }
            }
        }

        Column {
            id: column
            readonly property UiGrid grid: root.panel.buttonGrid2
            visible: grid.visible
            spacing: grid.spacingY
            x: (frame.width - width) / 2 + grid.x
            y: frame.height / 2 - grid.y
            Repeater {
                // Qt 6.4's tooling describes no QList<QObject*>; the delegate's required property types each button.
                model: root.panel.buttonTextList2 // qmllint disable type
                GameButton {
                    id: columnButton
                    required property UiButton modelData
                    required property int index
                    objectName: "buttonTextList" + index
                    width: column.grid.cellWidth
                    height: column.grid.cellHeight
                    wide: true
                    fontSize: 38
                    faceInset: 6
                    label: modelData.label
                    visible: modelData.visible
                    enabled: modelData.enabled
                    danger: modelData.destructive
                    onClicked: if (root.panel.tapsArmed) root.panel.OnButtonClick(index)
                    ElementAnchor { element: columnButton.modelData }
                }
            }
        }
    }
}
