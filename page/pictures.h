#pragma once
#include <QPixmap>
#include <QSize>
#include <QString>

namespace page {

// Pictures are assets built into the program: drawings (":/pictures/NAME.svg") and
// text pictures (":/text/NAME.html", rich text drawn on a transparent ground).
class Pictures {
public:
    // The picture's own size in pixels; a text picture has none (an empty size).
    static QSize naturalSize(const QString& asset);
    // The picture drawn at the given size, cached for later shows.
    static QPixmap render(const QString& asset, QSize size);
    static bool exists(const QString& asset);
    static bool isText(const QString& asset);
};

} // namespace page
