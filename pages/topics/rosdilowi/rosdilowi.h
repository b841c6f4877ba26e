#pragma once
// Punctuation in the syntactic constructions studied: the five theory pages, the revision test
// menu, the three practice sheets and the graded test sheet.
#include <QString>
#include <vector>

#include "page/desc.h"
#include "page/theory.h"

namespace app { class Registry; }

namespace pages::topics::rosdilowi {

void registerPages(app::Registry& r);

// The theory pages, each with its buttons back to Rosdilowi1, to the contents and to the
// revision menu.
void registerTheory(app::Registry& r);
page::PageDesc odnoridni();
page::PageDesc wstawni();
page::PageDesc swertanna();
page::PageDesc pramaMowa();
page::PageDesc ture();

page::PageDesc testuRosdilowi();
page::PageDesc wariant1Rosdilowi();  // "Варіант 1"
page::PageDesc wariant3Rosdilowi();  // "Варіант 2"
page::PageDesc wariant4Rosdilowi();  // "Варіант 3"
page::PageDesc wariant2Rosdilowi();  // "Контрольна робота"

// A matching item of the practice sheets: its heading, statements 1 to 4 and sentences А to Г
// (each a label's name and caption), the red instruction, and the table of boxes Text<firstBox>
// on, row by row, with the key cells' columns per row and the heading labels' names.
struct Matching {
    QString heading[2];
    QString statements[4][2], sentences[4][2];
    QString instruction[2];
    QStringList rowHeads, colHeads;  // names of the digit and letter labels
    std::vector<std::vector<int>> keys;
    int firstBox = 1;
    QString button;
    int left = 480, top = 0;
    int lineLeft = 5040;  // the blue line between statements and sentences
    int across = 600;     // the table's cell width
    QString tallBox = {};  // a box 405 twips tall
};
// Lays the item out down from its top and binds its grid; returns the Top below it.
int matchingItem(page::ControlRef f, const Matching& m);

} // namespace pages::topics::rosdilowi
