import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarven.Store

// The notice before installing a product that other authors made. Continue
// gives the store a yes for this one install and starts it.
Popup {
    id: consent
    objectName: "consentDialog"

    property string block: ""
    readonly property bool vobble: block === "vobble"

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(440, parent.width - 48) : 480 - 48
    padding: 24
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape

    Overlay.modal: Rectangle {
        color: Theme.scrim
    }
    background: Rectangle {
        radius: 18
        color: Theme.glassTint
        border.width: 1
        border.color: Theme.rim

        // The glass stands on the canvas, so the page's text cannot read
        // through it.
        Rectangle {
            anchors.fill: parent
            z: -1
            radius: parent.radius
            color: Theme.canvas
        }
    }

    component Notice: HeroText.Body {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        color: Theme.textSecondary
    }

    // The overlay stands outside the window's mirrored column.
    contentItem: ColumnLayout {
        spacing: 14
        LayoutMirroring.enabled: store.rtl
        LayoutMirroring.childrenInherit: true

        HeroText.Heading {
            objectName: "consentTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: qsTr("Install this product?")
        }
        Notice {
            objectName: "consentNotice"
            text: consent.vobble
                  ? qsTr("A mod by its own authors, not made by Pelmont Developer Program. Pelmont Store downloads it straight from Modrinth when you press Install, because its licence does not allow Pelmont Developer Program to host it. Client-side only.")
                  : qsTr("A product by its own authors, not made by Pelmont Developer Program.")
        }
        Notice {
            objectName: "fabricApiLine"
            visible: consent.vobble
            text: qsTr("Fabric API is also needed. If it is missing from your mods folder, Pelmont Store downloads it from Modrinth as well, and checks it before anything is installed.")
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            Item {
                Layout.fillWidth: true
            }
            TarvenButton {
                objectName: "cancelConsent"
                text: qsTr("Cancel")
                onClicked: consent.close()
            }
            TarvenButton {
                objectName: "continueConsent"
                filled: true
                // An acceptance given while another task runs would start
                // nothing and wait for whichever install came next.
                enabled: !store.busy
                text: qsTr("Continue")
                onClicked: {
                    store.noticeAccepted = true
                    store.install(consent.block)
                    // The store takes the yes only when the install started.
                    if (store.noticeAccepted)
                        store.noticeAccepted = false
                    consent.close()
                }
            }
        }
    }
}
