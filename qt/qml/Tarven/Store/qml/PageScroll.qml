import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarven.Store

// A page's column of content inside the page margins. When it is taller than
// the page it scrolls, and it scrolls under the page's edges rather than
// stopping at a line inside them.
Flickable {
    id: root
    objectName: "pageScroll"

    default property alias content: column.data
    // Where the column starts within the scrolling content.
    readonly property real columnTop: column.y

    clip: true
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: width
    contentHeight: column.y + column.implicitHeight + Theme.pageMargin
    ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: column
        x: Theme.pageMargin
        y: Theme.pageTop
        width: root.width - 2 * Theme.pageMargin
        spacing: Theme.spacing
    }
}
