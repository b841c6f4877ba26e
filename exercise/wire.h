#pragma once
// Binding a mechanism's data to the page being described: the page's wiring calls bind(page, binding)
// once the window is built.
#include "page/desc.h"
#include "page/pagewindow.h"

namespace exercise {

template <class Binding>
void wire(page::PageDesc& d, Binding binding)
{
    d.wire([binding = std::move(binding)](page::PageWindow& w) { bind(w, binding); });
}

} // namespace exercise
