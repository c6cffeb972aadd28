#pragma once

#include <cstddef>
#include <string_view>

// Every sound of the game, once: the name its WAV file and its resource carry,
// what it is made of (tools/soundgen synthesises each one at build time) and
// whether it is an effect, played on an event, or the music that goes round
// under the effects. The screens play a sound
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

enum class SoundUse { Effect, Music };

struct SoundEntry {
    Sound sound;
    const char* name; // file "NAME.wav", resource ":/sounds/NAME.wav"
    const char* made; // what soundgen makes it of
    SoundUse use;
};

// One row per Sound, in the enum's order. The build reads the names from the
// rows as they are written here: `{Sound::X, "NAME",` on a line of its own.
inline constexpr SoundEntry soundTable[] = {
    {Sound::Click, "BTNSOUND", "a soft pop that drops in pitch, every button", SoundUse::Effect},
    {Sound::Roar, "VEXO", "the lion's friendly rawr", SoundUse::Effect},
    {Sound::HurtRoar, "AWWREAL", "a pained roar sinking into aww", SoundUse::Effect},
    {Sound::CubCry, "AWWKID", "a cub's high, wobbly cry", SoundUse::Effect},
    {Sound::Happy, "HAPPY", "three quick rising notes of a major chord", SoundUse::Effect},
    {Sound::Eat, "EAT", "four crunchy bites", SoundUse::Effect},
    {Sound::Water, "WATER", "a splash and a few bubbles", SoundUse::Effect},
    {Sound::Effect, "EFFECT", "a rising sweep with sparkles, a power-up", SoundUse::Effect},
    {Sound::GameOver, "GAMEOVER", "four falling trombone notes", SoundUse::Effect},
    {Sound::Totem, "TOTEMSOUND", "a shimmering bell and a softer one a fifth up", SoundUse::Effect},
    {Sound::Yes, "VEXOOK", "a rising arpeggio on a bright chord", SoundUse::Effect},
    {Sound::No, "VEXONO", "a grumpy two-syllable nuh-uh", SoundUse::Effect},
    {Sound::Music, "BGM", "a cheerful walk across the savanna, sixteen bars that loop seamlessly", SoundUse::Music},
};
inline constexpr std::size_t soundCount = std::size(soundTable);

constexpr const SoundEntry& soundEntry(Sound sound) { return soundTable[static_cast<std::size_t>(sound)]; }
constexpr const char* soundName(Sound sound) { return soundEntry(sound).name; }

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
