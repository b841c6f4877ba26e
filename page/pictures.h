#pragma once
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace page {

// Pictures are assets built into the program: drawings (":/pictures/NAME.svg") and
// text pictures (":/text/NAME.html", rich text drawn on a transparent ground).
// Drawings are drawn once at build time at every size a page shows them, so that a page's
// first show only unpacks them; a size that was not drawn ahead is drawn when needed.
class Pictures {
public:
    struct Prerendered {
        const char* asset;
        int width, height;
        const unsigned char* data;  // premultiplied ARGB32 pixels, compressed unless of the full size
        int size;
    };
    static void addPrerendered(const Prerendered* table, int count);
    // Every drawing's own size, read at build time.
    struct OwnSize {
        const char* asset;
        int width, height;
    };
    static void addOwnSizes(const OwnSize* table, int count);
    static QSize ownSize(const QString& asset);

    static bool exists(const QString& asset);
    static bool isText(const QString& asset);
    static QString textOf(const QString& asset);

    // The size a drawing is drawn at inside a box: the box when stretched, else its own size.
    static QSize drawSize(const QString& asset, QSize box, bool stretch);
    // The drawing at that size.
    static QPixmap pixmap(const QString& asset, QSize size);
    static QImage renderSvg(const QString& asset, QSize size);
    static bool isPrerendered(const QString& asset, QSize size);

private:
    static QPixmap unpack(const QString& asset, QSize size);
};

} // namespace page
