import QtQuick

// Names the item that the tutorial's text may talk about, so that the guide's card keeps clear of it while it shows.
// Of several that show, the one that showed last is meant, as a dialog's over the screen below it.
Listing {
    list: "subjects"
}
