import QtQuick
import Tarven.Store

// Holds the place of the Discover page: what the frame and the start-up use.
Item {
    objectName: "discoverPage"

    property int productRow: -1

    function openApp(appId) {
    }
}
