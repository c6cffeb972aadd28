#pragma once

#include <cstddef>
#include <string_view>

// Every sound of the game, once: the name its WAV file and its resource carry,
// what it is made of (tools/soundgen synthesises each one at build time) and
// whether a screen reads it ahead of its first play. The screens play a sound
// by its enumerator, so a slip in a name stops the build; the build makes the
// files and the resources from this table, and the tests read it too.
//
// Plain C++ without Qt, so that the build's sound generator can read it.
namespace tarovin {

enum class Sound {
    Click,
    Roar,
    HurtRoar,
    CubCry,
    Happy,
    Eat,
    Water,
    Effect,
    GameOver,
    Totem,
    Yes,
    No,
    Music,
};

enum class Preload { No, ByAScreen };

struct SoundSpec {
    Sound sound;
    const char* name; // file "NAME.wav", resource ":/sounds/NAME.wav"
    const char* made; // what soundgen makes it of
    Preload preload;
};

// One row per Sound, in the enum's order. The build reads the names from the
// rows as they are written here: `{Sound::X, "NAME",` on a line of its own.
inline constexpr SoundSpec soundTable[] = {
    {Sound::Click, "BTNSOUND", "a soft pop that drops in pitch, every button", Preload::ByAScreen},
    {Sound::Roar, "VEXO", "the lion's friendly rawr", Preload::ByAScreen},
    {Sound::HurtRoar, "AWWREAL", "a pained roar sinking into aww", Preload::ByAScreen},
    {Sound::CubCry, "AWWKID", "a cub's high, wobbly cry", Preload::ByAScreen},
    {Sound::Happy, "HAPPY", "three quick rising notes of a major chord", Preload::ByAScreen},
    {Sound::Eat, "EAT", "four crunchy bites", Preload::ByAScreen},
    {Sound::Water, "WATER", "a splash and a few bubbles", Preload::ByAScreen},
    {Sound::Effect, "EFFECT", "a rising sweep with sparkles, a power-up", Preload::ByAScreen},
    {Sound::GameOver, "GAMEOVER", "four falling trombone notes", Preload::ByAScreen},
    {Sound::Totem, "TOTEMSOUND", "a shimmering bell and a softer one a fifth up", Preload::ByAScreen},
    {Sound::Yes, "VEXOOK", "a rising arpeggio on a bright chord", Preload::ByAScreen},
    {Sound::No, "VEXONO", "a grumpy two-syllable nuh-uh", Preload::ByAScreen},
    {Sound::Music, "BGM", "four bars of a bouncy tune that loops", Preload::No},
};
inline constexpr std::size_t soundCount = std::size(soundTable);

constexpr const SoundSpec& soundSpec(Sound sound) { return soundTable[static_cast<std::size_t>(sound)]; }
constexpr const char* soundName(Sound sound) { return soundSpec(sound).name; }

namespace detail {
constexpr bool soundRowsInEnumOrder()
{
    for (std::size_t i = 0; i < soundCount; ++i)
        if (static_cast<std::size_t>(soundTable[i].sound) != i)
            return false;
    return true;
}
constexpr bool soundNamesDistinct()
{
    for (std::size_t i = 0; i < soundCount; ++i)
        for (std::size_t j = i + 1; j < soundCount; ++j)
            if (std::string_view(soundTable[i].name) == std::string_view(soundTable[j].name))
                return false;
    return true;
}
} // namespace detail
static_assert(detail::soundRowsInEnumOrder(), "the sound table must list every Sound once, in the enum's order");
static_assert(static_cast<std::size_t>(Sound::Music) + 1 == soundCount, "every Sound needs its row");
static_assert(detail::soundNamesDistinct(), "two sounds of one name");

} // namespace tarovin
