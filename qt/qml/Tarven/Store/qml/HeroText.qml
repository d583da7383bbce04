import QtQuick
import QtQuick.Layouts
import Tarven.Store

// The one large value at the top of a page.
Text {
    property int heroSize: 56

    color: Theme.text
    font.pixelSize: heroSize
    font.weight: Font.Bold
    font.letterSpacing: -0.035 * heroSize
    elide: Text.ElideRight
    horizontalAlignment: Text.AlignLeft
    Layout.fillWidth: true
}
