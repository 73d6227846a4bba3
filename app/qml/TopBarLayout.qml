pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// How the main screen's top bar is laid out at the current text size, for the bar itself and for what
// lies under it (ModalShade, the frames): the date box is as wide as the widest date a hospital reaches,
// so it never jumps as the days pass; the hospital's name beside it fits its width by shrinking, but
// never below the size it has at the standard text size; a name that would have to shrink further takes
// a second line instead, and the grade, the funds and everything under the bar move down by that line.
Item {
    id: layout

    readonly property MainPanel panel: GameManager.screens.mainPanel
    readonly property UiText name: panel.yiYuanNameText
    readonly property UiText date: panel.yiYuanShiJianText
    readonly property real textScale: GameManager.textScale
    // The width of the canvas the bar spans.
    property real barWidth: 1080

    readonly property real nameX: 190
    readonly property real dateBoxWidth: boxWidth(widestDate.advanceWidth)
    readonly property real nameWidth: barWidth - 22 - dateBoxWidth - 16 - nameX
    // The name's size at the standard text size: its own, or smaller where it had to fit.
    readonly property real standardNameWidth: barWidth - 22 - boxWidth(standardDate.advanceWidth) - 16 - nameX
    readonly property real standardNameSize: Math.min(name.baseFontSize,
                                                      Math.floor(name.baseFontSize * standardNameWidth
                                                                 / Math.max(1, standardName.advanceWidth)))
    readonly property bool nameWraps: Math.floor(name.fontSize * nameWidth / Math.max(1, scaledName.advanceWidth))
                                      < standardNameSize
    // What a second line of the name adds to the bar's height.
    readonly property real nameExtra: nameWraps ? wrapped.height * (wrapped.lineCount - 1) / wrapped.lineCount : 0
    // Where the bar ends: 16 under the funds line.
    readonly property real barBottom: 74 + 106 * textScale + nameExtra

    function boxWidth(dateWidth: real): real {
        return Math.max(340, dateWidth + 56);
    }

    visible: false

    TextMetrics {
        id: widestDate
        font.pixelSize: layout.date.fontSize
        text: "第88年12月28日"
    }
    TextMetrics {
        id: standardDate
        font.pixelSize: layout.date.baseFontSize
        text: widestDate.text
    }
    TextMetrics {
        id: standardName
        font.pixelSize: layout.name.baseFontSize
        font.bold: layout.name.bold
        text: layout.name.plainText
    }
    TextMetrics {
        id: scaledName
        font.pixelSize: layout.name.fontSize
        font.bold: layout.name.bold
        text: layout.name.plainText
    }
    Text {
        id: wrapped
        width: layout.nameWidth
        font.pixelSize: layout.name.fontSize
        font.bold: layout.name.bold
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: layout.name.plainText
    }
}
