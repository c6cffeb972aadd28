#pragma once

#include <QString>

// The colours the screens and the game's boxes share, named for their role.
namespace tarovin::palette {

// The warm dark brown of the captions on the light panels and of the text in
// the game's boxes.
inline const QString captionBrown = QStringLiteral("#4A2C17");

// The cream of the game's panels and button faces.
inline const QString panelCream = QStringLiteral("#FFF4D6");

// The captions that lie on the sky or the grass at night are the panels' cream.
inline const QString nightCaption = panelCream;

} // namespace tarovin::palette
