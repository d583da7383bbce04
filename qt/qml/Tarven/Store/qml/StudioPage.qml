import QtQuick
import Tarven.Store

// Holds the place of the Server page until its contents land.
Item {
    objectName: "studioPage"
}
