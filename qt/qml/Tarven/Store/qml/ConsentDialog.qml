import QtQuick
import QtQuick.Controls
import Tarven.Store

// Holds the place of the third-party notice: the frame sets `block` and
// opens it; the notice's own text and buttons come with the consent work.
Popup {
    property string block: ""

    parent: Overlay.overlay
    modal: true
    closePolicy: Popup.CloseOnEscape
}
