// Draws, at build time, every drawing at each size a page of the textbook shows it, and writes
// the pixels as data the program carries: a table in C++ and the pixels in assembly, compressed
// but for the start page's.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTextStream>
#include <cstdio>

#include "app/registry.h"
#include "app/startup.h"
#include "page/controls.h"
#include "page/pictures.h"
#include "page/units.h"

int main(int argc, char** argv)
{
    QApplication a(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    app::prepareApplication(a);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    app::Registry r;
    app::registerAllPages(r);

    const QString startPage = QStringLiteral("Tutyl");
    QSet<QString> seen;
    struct Entry { QString asset; QSize size; QString file; int bytes; };
    QList<Entry> entries;
    for (const QString& name : r.names()) {
        const page::PageDesc d = r.describe(name);
        for (const page::ControlDesc& c : d.controls) {
            if (c.kind != page::Kind::Image || c.picture.isEmpty() || page::Pictures::isText(c.picture))
                continue;
            const QSize box = page::Image::innerSize(QSize(page::px(c.width), page::px(c.height)), c.border);
            const QSize size = page::Pictures::drawSize(c.picture, box, c.stretch);
            const QString key = c.picture + u'@' + QString::number(size.width()) + u'x' + QString::number(size.height());
            if (size.isEmpty() || seen.contains(key))
                continue;
            seen.insert(key);
            const QImage img = page::Pictures::renderSvg(c.picture, size);
            const QByteArray pixels(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
            // The start page's pictures are carried unpacked, so that start-up does not wait on them.
            const QByteArray packed = name == startPage ? pixels : qCompress(pixels, 9);
            const QString file = QStringLiteral("picture%1.bin").arg(entries.size());
            QFile f(out.filePath(file));
            if (!f.open(QIODevice::WriteOnly) || f.write(packed) != packed.size())
                return 1;
            entries.append({c.picture, size, file, int(packed.size())});
        }
    }

    QFile s(out.filePath(QStringLiteral("prerendered.S")));
    QFile cpp(out.filePath(QStringLiteral("prerendered.cpp")));
    if (!s.open(QIODevice::WriteOnly | QIODevice::Truncate) || !cpp.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream as(&s), cs(&cpp);
    as << "    .section .rodata\n";
    cs << "// Generated at build time: the drawings of the pages, drawn ahead.\n"
          "#include \"page/pictures.h\"\n\nextern \"C\" {\n";
    for (int i = 0; i < entries.size(); ++i) {
        as << "    .global zorelynka_picture" << i << "\n    .balign 16\nzorelynka_picture" << i << ":\n    .incbin \""
           << out.absoluteFilePath(entries[i].file) << "\"\n";
        cs << "extern const unsigned char zorelynka_picture" << i << "[];\n";
    }
    as << "    .section .note.GNU-stack,\"\",@progbits\n";
    cs << "}\n\nnamespace {\nconst page::Pictures::Prerendered kPictures[] = {\n";
    for (int i = 0; i < entries.size(); ++i)
        cs << "    {\"" << entries[i].asset << "\", " << entries[i].size.width() << ", " << entries[i].size.height()
           << ", zorelynka_picture" << i << ", " << entries[i].bytes << "},\n";
    if (entries.isEmpty())
        cs << "    {\"\", 0, 0, nullptr, 0},\n";
    cs << "};\nconst page::Pictures::OwnSize kOwnSizes[] = {\n";
    const QStringList drawings = QDir(QStringLiteral(":/pictures")).entryList({QStringLiteral("*.svg")});
    for (const QString& file : drawings) {
        const QString asset = file.chopped(4);
        const QSize own = page::Pictures::ownSize(asset);
        cs << "    {\"" << asset << "\", " << own.width() << ", " << own.height() << "},\n";
    }
    if (drawings.isEmpty())
        cs << "    {\"\", 0, 0},\n";
    cs << "};\nconst bool kAdded = (page::Pictures::addPrerendered(kPictures, " << entries.size()
       << "), page::Pictures::addOwnSizes(kOwnSizes, " << drawings.size() << "), true);\n}\n";
    std::printf("%lld drawings drawn ahead\n", static_cast<long long>(entries.size()));
    return 0;
}
