import QtQuick

// A part the first frame does without: built in the background once its
// window has drawn that frame, or at once when it is wanted before then.
Loader {
    id: root

    // True while the part is on show or about to be.
    property bool wanted: false
    // The part's document, a file name in this module; looked up only when
    // the part is built.
    property string document: ""
    property bool firstFrameDrawn: false

    active: wanted || firstFrameDrawn
    asynchronous: !wanted
    source: active ? document : ""

    function markFirstFrameDrawn() {
        firstFrameDrawn = true
    }

    Connections {
        target: root.Window.window
        enabled: !root.firstFrameDrawn
        // Not within the frame's own signal: the frame's work ends first.
        function onFrameSwapped() {
            Qt.callLater(root.markFirstFrameDrawn)
        }
    }
}
