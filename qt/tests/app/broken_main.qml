import QtQuick

// A window document that cannot be created.
Item {
    NoSuchTypeAnywhere {}
}
