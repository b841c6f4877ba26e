#include "page/pictures.h"
#include "page/fonts.h"
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QTextDocument>

namespace page {

namespace {

QString svgPath(const QString& asset) { return QStringLiteral(":/pictures/") + asset + QStringLiteral(".svg"); }
QString textPath(const QString& asset) { return QStringLiteral(":/text/") + asset + QStringLiteral(".html"); }

QString readText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

} // namespace

bool Pictures::isText(const QString& asset) { return QFile::exists(textPath(asset)); }

bool Pictures::exists(const QString& asset) { return QFile::exists(svgPath(asset)) || isText(asset); }

QSize Pictures::naturalSize(const QString& asset)
{
    static QHash<QString, QSize> sizes;
    auto it = sizes.constFind(asset);
    if (it != sizes.constEnd())
        return *it;
    QSize s;
    if (!isText(asset)) {
        QSvgRenderer r(svgPath(asset));
        if (r.isValid())
            s = r.defaultSize();
    }
    sizes.insert(asset, s);
    return s;
}

QPixmap Pictures::render(const QString& asset, QSize size)
{
    if (size.isEmpty())
        return {};
    const QString key = asset + u'@' + QString::number(size.width()) + u'x' + QString::number(size.height());
    QPixmap pm;
    if (QPixmapCache::find(key, &pm))
        return pm;
    // A drawing shown at another size is its own-size picture stretched, as a bitmap would be;
    // drawing the vectors once is what costs.
    const QSize own = isText(asset) ? QSize() : naturalSize(asset);
    if (!own.isEmpty() && own != size) {
        pm = render(asset, own).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPixmapCache::insert(key, pm);
        return pm;
    }
    pm = QPixmap(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (isText(asset)) {
        QTextDocument doc;
        doc.setDocumentMargin(0);
        doc.setDefaultFont(qtFont(Font{QStringLiteral("Times New Roman"), 10.5, Regular}));
        doc.setHtml(readText(textPath(asset)));
        doc.setTextWidth(size.width());
        doc.drawContents(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    } else {
        QSvgRenderer r(svgPath(asset));
        r.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    p.end();
    QPixmapCache::insert(key, pm);
    return pm;
}

} // namespace page
