import QtQuick
import QtQuick.Layouts
import Tarven.Store

// The one large value at the top of a page, and the window's text styles.
Text {
    property int heroSize: Theme.hero

    color: Theme.text
    font.pixelSize: heroSize
    font.weight: Font.Bold
    font.letterSpacing: -0.035 * heroSize
    elide: Text.ElideRight
    horizontalAlignment: Text.AlignLeft
    Layout.fillWidth: true

    // The window's text styles, used as HeroText.Body and so on: plain text
    // in a size and a colour of the theme. Where a text stands, and how it
    // wraps or elides, belongs to the document that places it.
    component Caption: Text {
        textFormat: Text.PlainText
        color: Theme.textSecondary
        font.pixelSize: Theme.caption
    }
    component Body: Text {
        textFormat: Text.PlainText
        color: Theme.text
        font.pixelSize: Theme.body
    }
    component Lead: Text {
        textFormat: Text.PlainText
        color: Theme.textSecondary
        font.pixelSize: Theme.bodyLarge
    }
    component Title: Text {
        textFormat: Text.PlainText
        color: Theme.text
        font.pixelSize: Theme.title
        font.weight: Font.DemiBold
    }
    component Heading: Text {
        textFormat: Text.PlainText
        color: Theme.text
        font.pixelSize: Theme.heading
        font.weight: Font.DemiBold
    }
}
