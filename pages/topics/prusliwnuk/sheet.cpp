// What the adverb sheets share: their button bar's three buttons and their blue heading.
#include "exercise/exercise.h"
#include "pages/topics/prusliwnuk/prusliwnuk.h"

using namespace exercise;
using namespace Qt::StringLiterals;

namespace pages::topics::prusliwnuk {

SheetFrame sheetFrame(const QString& heading)
{
    SheetFrame s;
    s.buttonTop = 120;
    s.buttons = {{u"Command3"_s, u"Повернутися"_s, 1920, 1575, u"Testu_prusliwnuk"_s},
                 {u"Command1"_s, u"Прислівник "_s, 3840, 1455, u"Prusliwnuk"_s},
                 {u"Command2"_s, u"Зміст"_s, 5640, 1095, u"Smict"_s}};
    s.heading = heading;
    s.headingName = u"Label1"_s;
    s.headingFore = kBlue;
    return s;
}

} // namespace pages::topics::prusliwnuk
