/*
 * Picks a marked line's colours and font from its marker: "V" and "H" take the palette's team
 * colours in either list, and the play-list markers get fixed colours, with "<" and "c" also bold
 * italic.
 */
#include "viewer/Colors.h"

MarkedLineStyle markedLineStyle(char marker, MarkedList list, const ViewerPalette& palette)
{
    MarkedLineStyle style;
    auto colours = [&style](TColor back, TColor text) {
        style.listColors = false;
        style.back = back;
        style.text = text;
    };
    if (marker == 'V') {
        colours(palette.visBackColor, palette.visTextColor);
        return style;
    }
    if (marker == 'H') {
        colours(palette.homeBackColor, palette.homeTextColor);
        return style;
    }
    // On the scoring list, every marker other than V and H keeps the list's own colours.
    if (list != MarkedList::Plays)
        return style;
    switch (marker) {
    case '>':
        colours(clBlack, clWhite);
        break;
    case '<':
    case 'c':
        colours(clWhite, clGray);
        style.boldItalic = true;
        break;
    case 's':
        colours(clYellow, clBlack);
        break;
    default:
        break;
    }
    return style;
}
