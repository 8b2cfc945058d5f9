// fit_texts.h: dialogs laid out in fixed pixels that grow where a text needs more room.
#pragma once

class QWidget;

// Widens every label, button and group box inside `container` whose text needs more room than
// its place gives, moves the widgets to its right along, and grows the boxes around it (the
// dialog itself included, fixed size or not) so that nothing is clipped. A layout whose texts
// fit, as the English one does, is left exactly as it is. Word-wrapped labels keep their width.
void GrowToFitTexts(QWidget* container);
