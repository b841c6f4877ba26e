#pragma once
// Helpers the tests share: the whole textbook in a registry, and real mouse and key input.
#include <QTest>
#include <memory>

#include "app/registry.h"
#include "page/controls.h"
#include "page/pagewindow.h"

namespace testing {

// A fresh textbook with every page registered and nothing created yet.
std::unique_ptr<app::Registry> textbook();

// A left click in the middle of the control, delivered as real events; fails the test when
// another control lies in front of it there.
void click(QWidget* w);
// A left click at a point of w, delivered to whatever control lies there in front.
void clickAt(QWidget* w, QPoint at);

// The control with this id on the page; fails the test when missing.
QWidget* find(page::PageWindow* p, const QString& id);

// The page windows that are visible now.
QStringList visiblePages(const app::Registry& r);

// Shows the page by name, as a link would, and waits until it is on view.
page::PageWindow* open(app::Registry& r, const QString& name);

// A page built from a description alone, outside the textbook, shown and exposed.
std::unique_ptr<page::PageWindow> showPage(const page::PageDesc& d);

// Types the text into the widget one key at a time, any letters (Cyrillic included), as the
// keyboard delivers them; a box without the focus is clicked first and typed into at its end.
void type(QWidget* w, const QString& text);
// Presses Backspace n times.
void backspace(QWidget* w, int n = 1);

// The height, in pixels, that a caption takes wrapped in the width the way labels wrap it; line
// breaks and blanks at its end open no line that shows.
int wrappedHeight(const QString& text, const QFont& font, int width);

// The control's background as 0xBBGGRR.
std::uint32_t backOf(page::PageWindow* p, const QString& id);

} // namespace testing
