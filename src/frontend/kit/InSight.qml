import QtQuick

// Names an item that the tutorial's card leaves in sight while it shows, whatever the card's text talks about, as a
// hint's bubble by a bar. The card keeps clear of it where the screen leaves room besides the card's subject.
Listing {
    list: "inSight"
}
