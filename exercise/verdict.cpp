#include "exercise/verdict.h"
#include "exercise/look.h"
#include "page/controls.h"

namespace exercise {

QString captionOf(Verdict v)
{
    switch (v) {
    case Verdict::Right: return QStringLiteral("правильно");
    case Verdict::Wrong: return QStringLiteral("неправильно");
    case Verdict::Error: return QStringLiteral("помилка");
    }
    return {};
}

std::uint32_t colourOf(Verdict v) { return v == Verdict::Right ? kBlue : kRed; }

QString verdictName(bool right, int item, int position, Naming naming)
{
    const bool longer = naming == Naming::Long;
    const QString prefix = right ? (longer ? QStringLiteral("pr") : QStringLiteral("p"))
                                 : (longer ? QStringLiteral("np") : QStringLiteral("n"));
    return prefix + QString::number(item) + QString::number(position);
}

page::ControlRef verdictLabel(page::ControlRef frame, const QString& name, int left, int top, Verdict v, int width, int height)
{
    if (width <= 0)
        width = v == Verdict::Right ? 1455 : 1575;
    return taskLabel(frame, name, left, top, width, height, captionOf(v), colourOf(v)).hidden();
}

void showVerdict(QWidget* right, QWidget* wrong, bool isRight)
{
    if (right)
        right->setVisible(isRight);
    if (wrong)
        wrong->setVisible(!isRight);
}

bool saysRight(const QWidget* label) { return label && page::captionOf(label) == captionOf(Verdict::Right); }

} // namespace exercise
