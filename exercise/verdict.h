#pragma once
// Verdict labels: the words "правильно" and "неправильно" (on a few sheets "помилка") beside an
// answer, hidden until the answer is judged.
#include <QString>
#include <QWidget>
#include <cstdint>

#include "page/desc.h"

namespace exercise {

enum class Verdict { Right, Wrong, Error };

QString captionOf(Verdict v);       // "правильно", "неправильно", "помилка"
std::uint32_t colourOf(Verdict v);  // blue for the right verdict, red for the others

// The name the sheets give a verdict label: "p" or "n" (on some sheets "pr" or "np"), the item
// number, the position in the item.
enum class Naming { Short, Long };
QString verdictName(bool right, int item, int position, Naming naming = Naming::Short);

// A hidden verdict label in the sheets' look: bold 9.75 pt, blue or red, transparent; 255 high,
// 1455 wide for "правильно" and 1575 for the others unless given.
page::ControlRef verdictLabel(page::ControlRef frame, const QString& name, int left, int top, Verdict v,
                              int width = 0, int height = 255);

// Shows the label that judges an item right (a "правильно" or a reward label) and hides its wrong
// label, or the opposite; either may be missing.
void showVerdict(QWidget* right, QWidget* wrong, bool isRight);

// Whether the label reads "правильно": a verdict is its caption, not its name.
bool saysRight(const QWidget* label);

} // namespace exercise
