#include "page/fonts.h"
#include <QStringList>
#include <QtMath>

namespace page {

QFont qtFont(const Font& f)
{
    QFont q;
    const QString n = f.name.toLower();
    bool italic = f.style & Italic;
    if (n.contains(u"times")) {
        q.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    } else if (n.contains(u"corsiva")) {
        // A calligraphic face: the serif face's italic stands in for it.
        q.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
        italic = true;
    } else {
        q.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    }
    q.setPixelSize(qMax(1, qRound(f.points * 96.0 / 72.0)));
    q.setBold(f.style & Bold);
    q.setItalic(italic);
    q.setKerning(false);
    return q;
}

} // namespace page
