#pragma once

#include <QColor>
#include <QIcon>
#include <QWidget>

#include "runtime/ui/look.h"

namespace cuvela::qt {

/// The style, the font, the colours and the Spanish texts of the toolkit's own dialogs.
void applyLook();
/// The Spanish of the toolkit's own texts, before any window is made: the command line's help is one of them.
void speakSpanish();

QIcon iconOf(Icon icon);
QColor colourOf(Colour colour);
Qt::Alignment alignmentOf(Align align);
void applyStyle(QWidget& widget, Style style, Colour colour);

/// The room that so many digits take in the widget's font.
int widthOf(const QWidget& widget, int characters);

inline const QColor accent{0x1F, 0x5A, 0x8C};

}  // namespace cuvela::qt
