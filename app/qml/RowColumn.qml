pragma ComponentBehavior: Bound
import QtQuick

// A column of rows of one kind, every row with the same lines: rowHeight is the height of its first row,
// which grows with the text size, so that a screen showing one row alone in detail can fit it.
Column {
    // Before any row is there.
    property real emptyRowHeight: 0
    readonly property real rowHeight: {
        // The Repeater that makes the rows is a child too, of no height.
        for (let i = 0; i < children.length; ++i)
            if (children[i].height > 0) return children[i].height;
        return emptyRowHeight;
    }
}
