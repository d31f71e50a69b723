import QtQuick

// Keeps the banners off its item while that shows, as off a dialog's title and close control. A text keeps them off
// only the letters that it draws.
Listing {
    list: "keptClear"
    onListingChanged: Theme.restackBanners()
}
