import QtQuick
import Tarven.Store

// Holds the place of the Optimize page until its contents land.
Item {
}
