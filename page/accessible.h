#pragma once
// What assistive technology reads of the controls the pages draw themselves: labels and text
// pictures as static text, links that can be followed, clickable words that can be pressed,
// captioned frames as groupings. The interfaces are made only when a client asks for them.
#include <QString>

class QWidget;

namespace page {

// Lets assistive technology ask for the pages' own controls; called before the first page is made.
void installAccessibility();

// What a caption says aloud: its text with the runs of blanks trimmed; nothing for a caption of
// blanks only or one that merely repeats the control's own name ("Frame2" under a banner).
QString spokenCaption(const QWidget* control, const QString& caption);

} // namespace page
