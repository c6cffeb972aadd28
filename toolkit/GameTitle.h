#pragma once

#include <QString>

namespace tarovin {

// The game's name: the title of every window and of most of its boxes.
inline const QString gameTitle = QStringLiteral("咕嚕果");

} // namespace tarovin
