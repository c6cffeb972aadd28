#pragma once

#include <QString>

namespace tarovin {

// A passing flourish: something a screen wants drawn over itself for a moment,
// such as the coins of a tap rising from where it landed. It is no control: it
// has no rectangle that the rules or the clicks see and it takes no clicks,
// so a tap through a fading number still reaches what lies beneath. The
// screen only says what happened and where; the front end decides how it
// moves, how long it lasts and how it fades, and forgets it after.
struct Flourish {
    enum class Kind {
        RisingText, // text rises from a point and fades
        Squash,     // a control's picture squashes and springs back; its rectangle stays
        Pulse,      // a control's caption swells for a moment
    };
    Kind kind = Kind::RisingText;
    QString text;      // RisingText: the words
    int x = 0;         // RisingText: where its middle starts, in twips
    int y = 0;
    QString foreColor; // RisingText: its fill
    QString control;   // Squash, Pulse: the control's name
};

} // namespace tarovin
