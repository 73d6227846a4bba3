pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// A captioned text of a screen: every value beside its own caption, one line every lineStep (at the
// standard text size; step grows with the device's text size). Caption and value come as one line
// element, so they cannot part. Like GameText, it draws nothing once its element
// has gone with the row that held it.
Column {
    id: root

    required property UiCaptionedText element
    // Where the values start, from the captions' left edge.
    property real valueX: 0
    property real lineStep: 46
    readonly property real step: lineStep * GameManager.textScale
    // Where the values start: valueX, or further right when a caption grows wider (a large text size).
    readonly property real valueStart: {
        let widest = 0;
        for (const line of root.element?.lines ?? []) // qmllint disable type
            widest = Math.max(widest, captionMetrics.advanceWidth(line.caption));
        return Math.max(root.valueX, widest + 10);
    }

    visible: element?.visible ?? false

    FontMetrics {
        id: captionMetrics
        font.pixelSize: root.element?.fontSize ?? 1
    }

    Repeater {
        // Qt 6.4's tooling describes no QList<QObject*>; the delegate's required property types each line.
        model: root.element?.lines ?? [] // qmllint disable type
        Item {
            id: line
            required property UiCaptionedLine modelData
            width: root.valueStart + value.width
            height: root.step

            Text {
                text: line.modelData?.caption ?? ""
                textFormat: Text.PlainText
                color: "#ca8f43"
                font.pixelSize: line.modelData?.fontSize ?? 1
                lineHeightMode: Text.FixedHeight
                lineHeight: root.step
                style: Text.Outline
                styleColor: "#66000000"
            }
            GameText {
                id: value
                element: line.modelData
                x: root.valueStart
                verticalAlignment: Text.AlignTop
                lineHeightMode: Text.FixedHeight
                lineHeight: root.step
            }
        }
    }
}
