import QtQuick
import Tarven.Store

// Holds the place of the Settings page until its contents land.
Flickable {
    objectName: "settingsPage"
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
}
