#pragma once

// The score of the game's background music: sixteen bars in F major at 120 beats a minute,
// a marimba tune over a plucked bass, off-beat kalimba chords, a hand drum and a shaker: a
// sunny walk across the savanna. The piece is written as one round: the last bar leads back
// into the first, and soundgen renders it so that the end joins the start without a seam.
//
// Pitches are semitones above F4 (349.23 Hz); times and lengths are in eighth notes.
namespace music {

constexpr double tonicHz = 349.23; // F4
constexpr int beatsPerMinute = 120;
constexpr int bars = 16;
constexpr int eighthsPerBar = 8;
constexpr int rest = -100;

struct Note {
    int semitones; // or rest
    int eighths;
};

// The tune, bar after bar; every bar adds up to eight eighths (checked by soundgen).
constexpr Note tune[] = {
    // A: the call
    {7, 1}, {4, 1}, {7, 1}, {12, 2}, {11, 1}, {12, 1}, {14, 1},       // F
    {17, 2}, {14, 1}, {12, 1}, {14, 3}, {rest, 1},                   // Bb
    {12, 1}, {11, 1}, {7, 1}, {11, 1}, {14, 2}, {11, 2},             // C
    {12, 3}, {7, 1}, {9, 1}, {12, 1}, {rest, 2},                     // F
    // A': the call again, climbing higher
    {7, 1}, {4, 1}, {7, 1}, {12, 2}, {14, 1}, {16, 1}, {17, 1},      // F
    {19, 2}, {17, 1}, {14, 1}, {17, 2}, {14, 2},                     // Bb
    {14, 1}, {12, 1}, {9, 1}, {12, 1}, {11, 1}, {14, 1}, {16, 2},    // Gm C
    {17, 2}, {16, 1}, {14, 1}, {12, 4},                              // F
    // B: an answer in the shade
    {9, 1}, {12, 1}, {16, 2}, {14, 1}, {12, 1}, {9, 2},              // Dm
    {5, 1}, {9, 1}, {12, 2}, {14, 1}, {12, 1}, {9, 2},               // Bb
    {7, 1}, {12, 1}, {16, 2}, {14, 1}, {16, 1}, {19, 2},             // F
    {19, 2}, {16, 1}, {14, 1}, {11, 2}, {7, 2},                      // C
    // A'': home, and a turn back to the start
    {7, 1}, {4, 1}, {7, 1}, {12, 2}, {11, 1}, {12, 1}, {14, 1},      // F
    {17, 2}, {14, 1}, {12, 1}, {14, 3}, {rest, 1},                   // Bb
    {12, 1}, {16, 1}, {19, 1}, {16, 1}, {14, 1}, {11, 1}, {7, 2},    // F C
    {11, 2}, {14, 1}, {12, 1}, {11, 1}, {9, 1}, {rest, 2},           // C
};

// The harmony, two chords a bar (one per half bar): root in semitones above F4, and whether
// it is minor. The bass plays the root and its fifth; the kalimba plays the triad.
struct Chord {
    int root;
    bool minor;
};
constexpr Chord F{0, false};
constexpr Chord Bb{5, false};
constexpr Chord C{7, false};
constexpr Chord Gm{2, true};
constexpr Chord Dm{9, true};
constexpr Chord harmony[bars][2] = {
    {F, F}, {Bb, Bb}, {C, C}, {F, F},
    {F, F}, {Bb, Bb}, {Gm, C}, {F, F},
    {Dm, Dm}, {Bb, Bb}, {F, F}, {C, C},
    {F, F}, {Bb, Bb}, {F, C}, {C, C},
};

} // namespace music
