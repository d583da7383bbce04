import QtQuick
import Tarven.Store

// Holds the place of the Arcade page: what the frame uses.
Item {
    objectName: "arcadePage"

    signal openApp(string appId)
}
