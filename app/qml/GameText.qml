pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// A text element of a screen drawn as the game marks it up: colour spans, line breaks, literal brackets.
Text {
    required property UiText element

    text: element.styledText
    textFormat: Text.StyledText
    color: element.color
    visible: element.visible
    font.pixelSize: element.fontSize
    wrapMode: element.width > 0 ? Text.Wrap : Text.NoWrap
    horizontalAlignment: element.alignment & (Qt.AlignLeft | Qt.AlignRight | Qt.AlignHCenter)
    verticalAlignment: element.alignment & (Qt.AlignTop | Qt.AlignBottom | Qt.AlignVCenter)
    style: Text.Outline
    styleColor: "#66000000"
}
