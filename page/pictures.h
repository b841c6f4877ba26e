#pragma once
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <memory>

class QTextDocument;

namespace page {

// Pictures are assets built into the program: drawings (":/pictures/NAME.svg") and
// text pictures drawn on a transparent ground: rich text (":/text/NAME.html") or plain lines
// (":/text/NAME.txt", one paragraph a line, a blank line a blank paragraph), which a teacher
// can mend in any editor.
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
    // A text picture's rich text, plain lines turned into paragraphs.
    static QString textOf(const QString& asset);
    // The text picture laid out in a width in pixels, as its image draws it.
    static std::unique_ptr<QTextDocument> layOut(const QString& asset, int width);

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
