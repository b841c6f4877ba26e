#pragma once
// A numbered row of plus boxes under a text or a statement: a ruled table of two lines, the numbers
// to choose from (sentence numbers, counts) in its head line and one plus box under each. The
// rows of an item are bound together as one PlusGrid, a row to each of its rows.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "exercise/look.h"
#include "page/desc.h"

namespace exercise {

struct RowTable {
    int left = 0, top = 0;         // the table's outer top left corner
    int across = 600, down = 480;  // cell pitch
    QStringList heads;             // "1" ... or the counts
    QStringList headNames = {};    // the head labels' names where the page has them
    QStringList boxes;             // the boxes' ids, left to right
    int boxWidth = 375, boxHeight = 285;
    int headWidth = 375, headHeight = 255;
    double headPoints = 12;        // bold, centred, on the frame's colour
    std::uint32_t headFore = kBlue;
};
// Draws the table and places its boxes 120 in from each cell's left and top line; binds nothing.
void plusRow(page::ControlRef frame, const RowTable& table);

} // namespace exercise
