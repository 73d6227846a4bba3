pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// A text element of a screen drawn as the game marks it up: colour spans, line breaks, literal brackets,
// in the size and weight of the element, which are the ones the game measures it in, and in its drawn
// colour (the game's warning red lighter, so that it reads on the night-blue frames).
// A list's old rows go at the end of the frame that replaced them, while views nested in their rows may
// still be bound; a text whose element has gone draws nothing.
Text {
    required property UiText element

    text: element?.styledText ?? ""
    textFormat: Text.StyledText
    color: element?.drawColor ?? "transparent"
    visible: element?.visible ?? false
    font.pixelSize: element?.fontSize ?? 1
    font.bold: element?.bold ?? false
    wrapMode: (element?.width ?? 0) > 0 ? Text.Wrap : Text.NoWrap
    horizontalAlignment: (element?.alignment ?? 0) & (Qt.AlignLeft | Qt.AlignRight | Qt.AlignHCenter)
    verticalAlignment: (element?.alignment ?? 0) & (Qt.AlignTop | Qt.AlignBottom | Qt.AlignVCenter)
    style: Text.Outline
    styleColor: "#66000000"
}
