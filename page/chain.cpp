#include "page/chain.h"

namespace page {

QString Chain::before(const QString& page) const
{
    const qsizetype i = pages_.indexOf(page);
    return i > 0 ? pages_[i - 1] : QString();
}

QString Chain::after(const QString& page) const
{
    const qsizetype i = pages_.indexOf(page);
    return i >= 0 && i + 1 < pages_.size() ? pages_[i + 1] : QString();
}

void Chain::arrows(ControlRef bar, const QString& page, const ArrowPlace& back, const ArrowPlace& next) const
{
    Q_ASSERT_X(contains(page), "Chain::arrows", qPrintable(page));
    if (const QString to = before(page); !to.isEmpty())
        bar.image(back.name, back.left, back.top, back.width, back.height)
            .picture(QStringLiteral("arrow_back_91x39"))
            .stretch()
            .link(to);
    if (const QString to = after(page); !to.isEmpty())
        bar.image(next.name, next.left, next.top, next.width, next.height)
            .picture(QStringLiteral("arrow_next_91x53"))
            .stretch()
            .link(to);
}

} // namespace page
